// Obtaining and giving back the engine's work blocks. Every block is zero-filled; plain blocks come
// from calloc, so the pages of the large tables cost nothing until a routine writes them.
#include "state/engine_blocks.h"

#include "text/parse_status.h"

#include <cstdlib>
#include <new>
#include <type_traits>

namespace engine {

measured_runs_block* measured_runs = nullptr;
measured_peaks_block* measured_peaks = nullptr;
method_table_block* method_table = nullptr;
solver_record_block* solver_record = nullptr;
method_table_block* method_table_spare = nullptr;
solver_record_block* solver_record_spare = nullptr;
column_setup_block* column_setup = nullptr;
column_pair_record_block* column_pair_record = nullptr;
aux_settings_block* aux_settings = nullptr;
level_program_record_block* level_program_record = nullptr;
program_record_block* program_record = nullptr;
program_record_block* program_record_spare = nullptr;
gc_work_record_block* gc_work_record = nullptr;
column_setup_block* column_setup_spare = nullptr;
column_pair_record_block* column_pair_record_spare = nullptr;
aux_settings_block* aux_settings_b = nullptr;
level_program_record_block* level_program_record_spare = nullptr;
program_record_block* program_record_spare_b = nullptr;
solve_settings_block* solve_settings_spare = nullptr;
solve_settings_block* solve_settings = nullptr;
slot_defaults_block* slot_defaults = nullptr;
slot_defaults_block* slot_defaults_copy = nullptr;
method_table_block* method_table_copy = nullptr;
column_setup_block* column_setup_copy = nullptr;
column_pair_record_block* column_pair_record_copy = nullptr;
aux_settings_block* aux_settings_copy = nullptr;
spare_block* spare_block_a = nullptr;
gc_translation_flags_block* gc_translation_flags = nullptr;
parse_status_record* parse_status = nullptr;
indices_record_block* indices_record = nullptr;
spare_block* spare_block_b = nullptr;
spare_block* spare_block_c = nullptr;
library_record_block* library_record = nullptr;
gc_translation_snapshot_block* gc_translation_snapshot = nullptr;

namespace {

// Plain blocks (trivial to create and destroy) live in calloc'ed memory; a block with owning members
// is value-initialised with new, which zero-fills its plain members.
template <typename T>
constexpr bool plain_block =
    std::is_trivially_default_constructible_v<T>&& std::is_trivially_destructible_v<T>;

template <typename T> bool obtain(T*& pointer) {
    if constexpr (plain_block<T>) {
        pointer = static_cast<T*>(std::calloc(1, sizeof(T)));
    } else {
        pointer = new (std::nothrow) T();
    }
    return pointer != nullptr;
}

template <typename T> void give_back(T*& pointer) {
    if constexpr (plain_block<T>) {
        std::free(pointer);
    } else {
        delete pointer;
    }
    pointer = nullptr;
}

// Every block in the order of obtaining; Action is called with each pointer in turn and stops the
// walk by returning false.
template <typename Action> bool for_each_block(Action&& action) {
    return action(measured_runs) && action(measured_peaks) && action(method_table) && action(solver_record) &&
           action(method_table_spare) && action(solver_record_spare) && action(column_setup) &&
           action(column_pair_record) && action(aux_settings) && action(level_program_record) &&
           action(program_record) && action(program_record_spare) && action(gc_work_record) &&
           action(column_setup_spare) && action(column_pair_record_spare) && action(aux_settings_b) &&
           action(level_program_record_spare) && action(program_record_spare_b) &&
           action(solve_settings_spare) && action(solve_settings) && action(slot_defaults) &&
           action(slot_defaults_copy) && action(method_table_copy) && action(column_setup_copy) &&
           action(column_pair_record_copy) && action(aux_settings_copy) && action(spare_block_a) &&
           action(gc_translation_flags) && action(parse_status) && action(indices_record) &&
           action(spare_block_b) && action(spare_block_c) && action(library_record) &&
           action(gc_translation_snapshot);
}

} // namespace

bool allocate_engine_blocks() {
    if (gc_translation_snapshot != nullptr)
        return true; // the last block exists: all of them do
    const bool all = for_each_block([](auto*& pointer) { return obtain(pointer); });
    if (!all)
        release_engine_blocks();
    return all;
}

void release_engine_blocks() {
    for_each_block([](auto*& pointer) {
        give_back(pointer);
        return true;
    });
}

} // namespace engine
