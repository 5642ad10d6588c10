// Start values of the engine's work blocks: the default oven and run programs of a two-run index
// determination (°C, s, °C/min), the byte-filled program rates, the required resolution 1.5, the
// per-slot defaults, and the copies of the blocks taken right after they get their start values.
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"

#include <cmath>

namespace engine {

namespace {

// Sets every cell of a table of rows to one value; each row must offer fill, so this serves the
// per-slot two-level tables of the blocks below.
template <typename Table> void fill_table(Table& table, double value) {
    for (auto& row : table)
        row.fill(value);
}

// Element 0 of solver_bound, trace_height_copy and each limit array is set to 0 after the fill, so
// only indices from 1 carry the 1000 or 100 start value.
void start_solver_record(solver_record_block& r) {
    for (auto& work : r.work_arrays)
        work.fill(0.0);
    r.solver_bound.fill(1000.0);
    r.solver_bound[0] = 0.0;
    r.trace_height_copy.fill(1000.0);
    r.trace_height_copy[0] = 0.0;
    r.spare_int = 0;
    for (auto& index : r.index_arrays)
        index.fill(0);
    for (auto& limit : r.limit_arrays) {
        limit.fill(100);
        limit[0] = 0;
    }
    // The setup is value-initialized first, then the two type fields get -1 in place of the 0 that
    // initialization leaves.
    r.saved_setup = saved_column_setup{};
    r.saved_setup.regulation_type = -1;
    r.saved_setup.spare_type = -1;
    r.saved_setup.oven_temp = 100.0;
    r.saved_setup.spare_temp = 100.0;
    r.atmosphere_kpa = 101.325;
    r.spare_constant = 0.007;
    r.estimate_factor = 0.25;
    r.solver_scales.fill(1.0);
    // A solver_choice already in 1..3 survives the start; any other value, including the 0 of a
    // zero-filled block, becomes 1.
    if (r.solver_choice < 1 || r.solver_choice > 3)
        r.solver_choice = 1;
}

void start_column_setup(column_setup_block& c) {
    c.setup_name_1.clear();
    c.setup_name_2.clear();
    c.setup_token.clear();
    c.setup_name_3.clear();
    c.setup_value = 1;
    c.arrangement = 1; // single column
    c.setup_flag = false;
}

// Both columns of the pair take the same geometry; each outlet pressure copies atm_pres of the
// same index, so the state record must hold those pressures before this runs.
void start_column_pair(column_pair_record_block& p, const common_stuff& s) {
    for (int i = 1; i <= 2; ++i) {
        column_description& column = p.columns[i];
        column.name.clear();
        column.length = 30.0;
        column.diameter = 0.25;
        column.film = 0.5;
        column.outlet_pressure = s.atm_pres[i];
    }
}

void start_gc_work_record(gc_work_record_block& w, const common_stuff& s) {
    w.work_mode = 1;
    w.atm_pres_copy = s.atm_pres[1];
    w.work_ints.fill(1);
    // Row r takes first_entries[r - 1] in column 1: rows 1 and 4 get 30.0, the others 0.25, and
    // every other cell of the row stays 0.
    constexpr double first_entries[] = {30.0, 0.25, 0.25, 30.0, 0.25, 0.25};
    for (int row = 1; row <= 6; ++row) {
        w.column_rows[row].fill(0.0);
        w.column_rows[row][1] = first_entries[row - 1];
    }
    w.work_ints_b[1] = 1;
    w.work_ints_b[2] = 1;
    w.work_ints_b[3] = 0;
    for (auto& area : w.work_areas)
        area.fill(0.0);
}

void start_measured_runs(measured_runs_block& m) {
    // No retention time is measured in any run 1..54 (run 0 keeps what it holds).
    for (int run = 1; run <= max_slots; ++run)
        m.peak_time[run].fill(0.0);
    fill_table(m.run_temp, 0.0);
    fill_table(m.run_hold, 0.0);
    // Ramp cells not set below keep byte_fill_double rather than 0.
    fill_table(m.run_ramp, byte_fill_double);
    // Run 1: 50 °C at 5 °C/min to 300 °C, held 900 s; run 2: 50 °C at 20 °C/min to 310 °C, held 900 s.
    m.run_temp[1][1] = 50.0;
    m.run_temp[1][2] = 300.0;
    m.run_hold[1][2] = 900.0;
    m.run_ramp[1][1] = 5.0;
    m.run_temp[2][1] = 50.0;
    m.run_temp[2][2] = 310.0;
    m.run_hold[2][2] = 900.0;
    m.run_ramp[2][1] = 20.0;
    m.fit_mode_value = 2;
    m.solver_test_flag_a = false;
    m.alt_input = false;
    m.start_flag = true;
    m.solver_test_flag_b = false;
    m.fit_text.clear();
    m.fit_settings.fill(1);
}

void start_method_table(method_table_block& t) {
    fill_table(t.level_temp, 0.0);
    fill_table(t.level_hold, 0.0);
    fill_table(t.level_ramp, 0.0);
    fill_table(t.level_setpoint, 0.0);
    fill_table(t.setpoint_hold, 0.0);
    fill_table(t.setpoint_ramp, byte_fill_double);
    t.regulation_mode[1] = 1; // constant pressure
    t.regulation_mode[2] = 1;
    t.alt_regulation_mode[1] = 2;
    t.alt_regulation_mode[2] = 2;
    // Slot 1 oven: 50 °C, ramp 4 °C/min to 330 °C.
    t.level_temp[1][1] = 50.0;
    t.level_temp[1][2] = 330.0;
    t.level_ramp[1][1] = 4.0;
    t.level_setpoint[1][1] = 83.0;
    t.level_setpoint[2][1] = 83.0;
}

void start_level_program_record(level_program_record_block& l) {
    for (auto& program : l.programs)
        program.fill(0.0);
    l.programs[1][1] = 40.0;
    l.programs[1][2] = 270.0;
    l.programs[3][1] = 4.0;
}

// program_option is kept when it lies in 0..2 and reset to 0 otherwise; the inlet value is gauge
// pressure, e.g. pi 250 with atm_pres 101.325 gives 148.675 in programs 1 and 4.
void start_program_record(program_record_block& p, const common_stuff& s) {
    p.program_mode = 1;
    if (p.program_option < 0 || p.program_option > 2)
        p.program_option = 0;
    p.program_regulation = 3;
    p.program_values[1] = 30.0;
    p.program_values[2] = 0.0;
    p.program_values[3] = 0.0;
    p.program_values[4] = s.temp_set[1];
    for (auto& program : p.programs)
        program.fill(0.0);
    const double gauge_inlet = s.pi[1] - s.atm_pres[1];
    p.programs[1][1] = gauge_inlet;
    p.programs[4][1] = gauge_inlet;
}

void start_measured_peaks(measured_peaks_block& m) {
    m.measured_peak_count = 0;
    m.unchecked_count = 0;
    m.peak_compound.fill(0);
    m.peak_order.fill(0);
    m.peak_compound_map.fill(0);
    m.spare_values.fill(1.0);
}

void start_solve_settings(solve_settings_block& s) {
    // Value-initializing the whole block first leaves every entry not named below at its default,
    // so stale values from an earlier run do not survive.
    s = solve_settings_block{};
    s.required_resolution = 1.5;
    s.run_time_limit = 3600.0;
    s.entry_5 = 687.0;
    s.entry_7 = 35.0;
    s.entry_8 = 330.0;
    s.entry_9 = 689.66;
    s.entry_10 = 50.0;
}

// Both public routines return without writing anything when this is false, so calling them before
// the blocks exist does nothing.
bool blocks_ready() {
    return engine_state != nullptr && gc_translation_snapshot != nullptr; // the last block obtained
}

} // namespace

void init_column_slot_defaults() {
    if (!blocks_ready())
        return;
    common_stuff& s = *engine_state;
    slot_defaults_block& d = *slot_defaults;
    for (int slot = 1; slot <= max_slots; ++slot) {
        s.custom_setpoint[slot] = 0;
        // These scalar rows are rewritten with the same value on every pass; only the indexed rows
        // differ per slot.
        d.row_1 = 103634.0;
        d.row_2 = 1.0;
        d.row_6 = 10000.0;
        d.row_7 = 5.0;
        // The square root of row_1's 103634, about 321.9.
        d.row_8[slot] = std::sqrt(103634.0);
        d.row_9[slot] = 90.0;
        d.row_10[slot] = 0.001;
        d.row_11[slot] = 0.0;
        // Every slot copies the first entry of gas_dg, not its own.
        d.row_12[slot] = s.gas_dg[1];
        d.row_13[slot] = 3.3e-07;
        d.row_14[slot] = 0.15;
    }
    // Rows 3 and 4 are filled after the loop so the copy taken next holds every row at its start
    // value.
    d.row_3.fill(100.0);
    d.row_4.fill(100.0);
    *slot_defaults_copy = d;
}

// Copies are taken right after their block is started, so each copy holds start values; the column
// pair, work record and program record read atm_pres, pi and temp_set from the state record, which
// must already be set.
void set_engine_block_start_values() {
    if (!blocks_ready())
        return;
    const common_stuff& s = *engine_state;

    // The index-solve record: both search roads off, their per-compound times cleared.
    indices_record->fit_target_time.fill(0.0);
    indices_record->fit_reference_time.fill(0.0);
    indices_record->fit_search_switch = false;
    indices_record->fit_target_switch = false;

    start_solver_record(*solver_record);
    start_column_setup(*column_setup);
    *column_setup_copy = *column_setup;
    // Zeroed before its copy is taken, so the copy also starts at zero.
    aux_settings->values.fill(0.0);
    *aux_settings_copy = *aux_settings;
    start_column_pair(*column_pair_record, s);
    *column_pair_record_copy = *column_pair_record;
    start_gc_work_record(*gc_work_record, s);
    start_measured_runs(*measured_runs);
    start_method_table(*method_table);
    *method_table_copy = *method_table;
    start_level_program_record(*level_program_record);
    start_program_record(*program_record, s);
    start_measured_peaks(*measured_peaks);
    // Flags 1 to 3 start off and flag 4 starts on.
    gc_translation_flags->flags[1] = false;
    gc_translation_flags->flags[2] = false;
    gc_translation_flags->flags[3] = false;
    gc_translation_flags->flags[4] = true;
    start_solve_settings(*solve_settings);
}

} // namespace engine
