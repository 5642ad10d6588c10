// The engine state record: every setting, model table and result of every column slot, in one
// zero-filled heap record reached through engine_state. Field groups live in state/record/.
#pragma once

#include <cstddef>
#include <type_traits>

#include "state/record/carrier_gas_lines.h"
#include "state/record/column_flow.h"
#include "state/record/column_identity.h"
#include "state/record/compound_model.h"
#include "state/record/compound_results.h"
#include "state/record/corrections.h"
#include "state/record/coupled_injector.h"
#include "state/record/hold_up_grid.h"
#include "state/record/lc_method.h"
#include "state/record/lc_retention_model.h"
#include "state/record/mode_flags.h"
#include "state/record/run_results.h"

namespace engine {

// The 406 fields, one group per base. Fields are reached by name (engine_state->comp_no[1]); the order
// of the groups in memory carries no meaning. The record is plain data: it is created by zero-filling
// its storage (every number 0, every flag false, every text empty) and is never copied as a whole.
struct common_stuff : column_identity_fields,
                      compound_model_fields,
                      lc_retention_model_fields,
                      compound_results_fields,
                      carrier_gas_lines_fields,
                      run_results_fields,
                      mode_flags_fields,
                      corrections_fields,
                      column_flow_fields,
                      hold_up_grid_fields,
                      lc_method_fields,
                      coupled_injector_fields {};

static_assert(std::is_trivially_copyable_v<common_stuff>);
static_assert(std::is_trivially_default_constructible_v<common_stuff>);
static_assert(std::is_trivially_destructible_v<common_stuff>);

// The one state record; null until the engine starts.
extern common_stuff* engine_state;

// Obtains the record zero-filled and sets engine_state. Pages of tables nobody writes are never
// touched, so they take no resident memory. Returns false (engine_state stays null) when the storage
// cannot be obtained. Does nothing and returns true when the record already exists.
bool allocate_engine_state();

// Releases the managed texts and returns the record's storage; engine_state becomes null.
void release_engine_state();

} // namespace engine
