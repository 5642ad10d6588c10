// The engine's work blocks beside the state record: the program level table, the library and
// measured-run blocks, the solver, index-solve and GC work records and the per-slot defaults.
// Each is one zero-filled heap block reached through its pointer, obtained once at engine start.
#pragma once

#include "state/library_blocks.h"
#include "state/method_table.h"
#include "state/work_blocks.h"

namespace engine {

// The tagged method text reader's work record; its fields belong to the reader (text/parse_status.h).
struct parse_status_record;

// The blocks, in the order the engine obtains them (the state record comes first, before them).
extern measured_runs_block* measured_runs;
extern measured_peaks_block* measured_peaks;
extern method_table_block* method_table;
extern solver_record_block* solver_record;
extern method_table_block* method_table_spare;
extern solver_record_block* solver_record_spare;
extern column_setup_block* column_setup;
extern column_pair_record_block* column_pair_record;
extern aux_settings_block* aux_settings;
extern level_program_record_block* level_program_record;
extern program_record_block* program_record;
extern program_record_block* program_record_spare;
extern gc_work_record_block* gc_work_record;
extern column_setup_block* column_setup_spare;
extern column_pair_record_block* column_pair_record_spare;
extern aux_settings_block* aux_settings_b;
extern level_program_record_block* level_program_record_spare;
extern program_record_block* program_record_spare_b;
extern solve_settings_block* solve_settings_spare;
extern solve_settings_block* solve_settings;
extern slot_defaults_block* slot_defaults;
extern slot_defaults_block* slot_defaults_copy;
extern method_table_block* method_table_copy;
extern column_setup_block* column_setup_copy;
extern column_pair_record_block* column_pair_record_copy;
extern aux_settings_block* aux_settings_copy;
extern spare_block* spare_block_a;
extern gc_translation_flags_block* gc_translation_flags;
extern parse_status_record* parse_status;
extern indices_record_block* indices_record;
extern spare_block* spare_block_b;
extern spare_block* spare_block_c;
extern library_record_block* library_record;
extern gc_translation_snapshot_block* gc_translation_snapshot;

// Obtains every block above, zero-filled, in the order listed, setting each pointer as its block is
// obtained. Does nothing when the blocks already exist. Returns false, with no block held, when the
// memory cannot be had.
bool allocate_engine_blocks();

// Gives every block back and clears its pointer (the program never does; tests reset the engine).
void release_engine_blocks();

// Fills slot_defaults and clears custom_setpoint of every slot in the state record, then copies
// slot_defaults into slot_defaults_copy (the copy is taken here, as the last step of this routine).
// Needs the state record and the blocks; runs after the carrier-gas tables have been built.
void init_column_slot_defaults();

// Start values of the blocks, in this order: solver_record, column_setup and column_setup_copy,
// aux_settings and aux_settings_copy, column_pair_record and column_pair_record_copy, gc_work_record,
// measured_runs, method_table and method_table_copy, level_program_record, program_record,
// measured_peaks, gc_translation_flags, solve_settings. Reads atm_pres, pi and temp_set of the state
// record, so it runs after the record has its start values.
void set_engine_block_start_values();

} // namespace engine
