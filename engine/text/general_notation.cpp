// Reader of the general notation of the tagged method text: the input type that sets the mode, the
// solution targets, the column (regulation, set points, efficiency, dimensions in mm and µm), the
// eluents and additives (%, mM), the column temperature (°C), the gradient and the compound lists.
#include "base/number_format.h"
#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/field_readers.h"
#include "text/reader_steps.h"
#include "text/scan_text.h"

#include <algorithm>
#include <string>

namespace engine::method_text {
namespace {

bool is_quote(char c) {
    return c == '"' || c == '\'';
}

// The input type: which mode the method puts the system in.
void apply_input_type(const std::string& type) {
    common_stuff& cs = *engine_state;
    // mt switches to method translation: two column elements are read, and the original slot is
    // made custom with neither efficiency nor speed as its goal. A type outside the six handled
    // here changes no mode flag.
    if (type == "mt") {
        cs.method_translate = true;
        column_setup->arrangement = 4;
        cs.best_eff[original_slot] = false;
        cs.fast_run[original_slot] = false;
        cs.translate_only = false;
        cs.custom[original_slot] = true;
        cs.vandeemter = false;
        fake_peaks_mode = true;
    } else if (type == "fc") {
        cs.flow_calculator = true;
        cs.single_column = true;
    } else if (type == "we") {
        cs.multiple_programs = true;
    } else if (type == "re") {
        cs.multiple_programs = true;
        slot_multiple_programs[original_slot] = true;
        cs.optimization = true;
        optimizer_mode = true;
        cs.single_column = true;
    } else if (type == "pe") {
        cs.optimization = true;
        optimizer_mode = true;
        cs.single_column = true;
    } else if (type == "lb") {
        // lb turns measured data on and the library off, and clears the peak counters so that
        // peaks of an earlier text are not counted again.
        cs.exp_active = true;
        cs.lib_active = false;
        measured_peaks->measured_peak_count = 0;
        measured_peaks->unchecked_count = 0;
    }
}

// The solution block of the types we, re and pe: run targets (we, re) and the required resolution.
void read_solution_block(reader_cursor& cursor, bool multi_program) {
    common_stuff& cs = *engine_state;
    cursor.skip_to('>');
    // An optional fh element is read and its word dropped before the targets.
    std::string name = cursor.name_to('>');
    if (name == "<fh") {
        cursor.name_to('<', '>'); // the fh word: no effect
        cursor.skip_to('>');
        name = cursor.name_to('>');
    }
    name = cursor.name_to('>');
    if (multi_program) {
        // Each target tag is checked against the name the notation expects at that place; a
        // mismatch stops the reading with that name as token.
        cursor.stop_if_invalid();
        if (name != "<tarsol")
            cursor.error_and_stop(name);
        // The number of solutions is read as a real and rounded to an integer for the work record.
        const double solutions = cursor.real('<', '<', -0.001, 10000);
        cursor.stop_if_invalid();
        gc_work_record->reader_value = round_int(solutions);
        cursor.skip_to('>');
        name = cursor.name_to('>');
        if (name != "<rtl")
            cursor.error_and_stop(name);
        cursor.real(solve_settings->run_time_limit, '<', '<', 0.1, 3000);
        cursor.stop_if_invalid();
        cursor.skip_to('>');
        name = cursor.name_to('>');
    }
    cursor.stop_if_invalid();
    if (name != "<mres")
        cursor.error_and_stop(name);
    cursor.real(cs.hard_res, '<', '<', -0.001, 10);
    // The required resolution is kept both in the common state and in the solve settings.
    solve_settings->required_resolution = cs.hard_res;
    cursor.stop_if_invalid();
    cursor.skip_to('>');
    // A target resolution element follows only for we and re.
    if (multi_program) {
        name = cursor.name_to('>');
        cursor.stop_if_invalid();
        if (name != "<tres")
            cursor.error_and_stop(name);
        cursor.real(cs.desired_resolution, '<', '<', 0.1, 10000);
        cursor.stop_if_invalid();
        cursor.skip_to('>');
    }
}

// The regulation and set-point key of a set point sets the quantity the flow model holds constant.
void apply_setpoint_key(int s, const std::string& key) {
    common_stuff& cs = *engine_state;
    int quantity = 0;
    // ip and dv both select quantity 1. A key outside the list sets nothing unless it is fo, which
    // makes a custom set point of kind 1 with regulation 2 and clears custom, so the value branch
    // for regulation 2 is not taken. The program record and controlled quantity change only for
    // the listed keys.
    if (key == "ip" || key == "dv")
        quantity = 1;
    else if (key == "av")
        quantity = 3;
    else if (key == "of")
        quantity = 2;
    else if (key == "ht")
        quantity = 4;
    if (quantity != 0) {
        cs.type_regulation[s] = quantity;
        program_record->program_regulation = quantity;
        controlled_quantity[s] = quantity;
    } else if (key == "fo") {
        cs.custom_setpoint[s] = 1;
        cs.type_regulation[s] = 2;
        cs.custom[s] = false;
    }
}

// The set points of a column element; `key` is the first set-point name.
void read_setpoints(reader_cursor& cursor, int s, std::string key) {
    common_stuff& cs = *engine_state;
    parse_status_record& ps = *parse_status;
    // setpoint_count runs over all keys of the element, not per key, so the max_levels limit
    // covers the whole element.
    ps.setpoint_count = 0;
    cs.custom[s] = true;
    cs.best_eff[s] = false;
    cs.fast_run[s] = false;
    cs.custom_setpoint[s] = 0;
    for (;;) {
        apply_setpoint_key(s, key);
        // Values are read until the cursor stands on '<'; the regulation that the key set picks
        // the fields read: 1 a dwell volume, 2 with custom a value, 3 a linear value, and a custom
        // set point a goal word.
        do { // the values of this set point
            if (ps.setpoint_count == max_levels)
                cursor.error_and_stop(key);
            const int count = ++ps.setpoint_count;
            if (cs.type_regulation[s] == 1)
                cursor.real(cs.dwell_volume[s], ',', '<', 0, 333101);
            if (cs.custom[s] && cs.type_regulation[s] == 2) {
                cursor.real(ps.setpoint_value[count], ',', '<', 0.1, 10000000);
                // Only the first value becomes the flow of level 1, however many are listed: with
                // values 1.2,1.5 level_flow gets 1.2.
                method_table->level_flow[s][1] = ps.setpoint_value[1];
            }
            if (cs.custom_setpoint[s] != 0) {
                // eff, spd and trs set custom_setpoint to 1, 2 or 3 and all force regulation 2;
                // any other word leaves both as they were.
                const std::string goal = cursor.name_to('<', ',');
                if (goal == "eff") {
                    cs.best_eff[s] = true;
                    cs.type_regulation[s] = 2;
                    cs.custom_setpoint[s] = 1;
                } else if (goal == "spd") {
                    cs.fast_run[s] = true;
                    cs.custom_setpoint[s] = 2;
                    cs.type_regulation[s] = 2;
                } else if (goal == "trs") {
                    cs.translate_only = true;
                    cs.custom_setpoint[s] = 3;
                    cs.type_regulation[s] = 2;
                }
            }
            if (cs.type_regulation[s] == 3) {
                cursor.real(ps.setpoint_value[count], ',', '<', 0.1, 10000000);
                cs.linear_initial[s] = ps.setpoint_value[1];
            }
            cursor.stop_if_invalid();
        } while (cursor.current_char() != '<');
        // The element ends on /setpoints> read up to '<' or on /setpoints read as a tag name; any
        // other tag name becomes the next key.
        const std::string closing = cursor.name_to('<');
        if (closing == "/setpoints>")
            return;
        key = cursor.name_to('>');
        if (key == "/setpoints")
            return;
    }
}

// Solvent part names of one eluent: `count` names separated by ','; the stored names keep their
// blanks, the name lists hold them trimmed.
void read_part_names(reader_cursor& cursor, int count, indexed_array<str55, 1, 8>& names,
                     indexed_array<std::string, 1, 9>& trimmed_names) {
    // The first name is read before the loop, so a count of 0 still consumes one token and drops
    // it.
    std::string token = cursor.name_to(',', '<');
    for (int i = 1; i <= count; ++i) {
        names[i] = token;
        trimmed_names[i] = trimmed(token);
        if (i < count)
            token = cursor.name_to('<', ',');
    }
}

// A solvent or additive count; more parts than the state holds make the text unreadable.
void read_part_count(reader_cursor& cursor, int& count, int high, int capacity) {
    // start keeps the cursor before the count, so the error token is the count's own text without
    // its delimiter.
    const int start = cursor.position;
    cursor.integer(count, ',', '<', 0, high);
    // The reader bound and the capacity differ for eluents: a count accepted by the reader but
    // above the capacity is capped, then stops the reading.
    if (count > capacity) {
        const std::string field = scan_text.substr(static_cast<std::size_t>(start),
                                                   static_cast<std::size_t>(cursor.position - start - 1));
        count = capacity;
        cursor.error_and_stop(field);
    }
}

// Eluents, additives, oven and gradient of a column element (from the pH element on); `name` is the
// element name read before them. Returns the name read after them.
std::string read_eluents_to_gradient(reader_cursor& cursor, int s, std::string name) {
    common_stuff& cs = *engine_state;
    // The pH element is optional: when it is named lph or lcp it is read, otherwise the eluent
    // counts follow at once.
    if (name == "lph" || name == "lcp") {
        const double old_ph = cs.ph_level[s][1];
        // The reader accepts up to 200000, so a value such as 14.5 passes it, is stored, and is
        // then replaced by old_ph.
        cursor.real(cs.ph_level[s][1], ',', '<', 0, 200000);
        if (cs.ph_level[s][1] > 13)
            cs.ph_level[s][1] = old_ph; // above pH 13: keep the old value
        cursor.skip_to('<');
        cursor.skip_to('<', '>');
    }
    read_part_count(cursor, cs.slv_a[s], 200, max_eluent_parts);
    cursor.skip_to('<');
    cursor.skip_to('<', '>');
    read_part_count(cursor, cs.slv_b[s], 200, max_eluent_parts);
    cursor.skip_to('<');
    cursor.skip_to('<', '>');

    // Eluent A names come first, then its levels as comma-separated reals, then the B names and
    // levels in the same way.
    read_part_names(cursor, cs.slv_a[s], cs.pa_name[s], eluent_a_names[s]);
    cursor.skip_to('>');
    cursor.skip_to('>');
    for (int i = 1; i <= cs.slv_a[s]; ++i)
        cursor.real(cs.pa_level[s][i], ',', '<', 0, 200);
    cursor.skip_to('<', '>');
    cursor.skip_to('>');
    read_part_names(cursor, cs.slv_b[s], cs.pb_name[s], eluent_b_names[s]);
    cursor.skip_to('>'); // the B levels follow the closing tag of the names directly
    for (int i = 1; i <= cs.slv_b[s]; ++i)
        cursor.real(cs.pb_Level[s][i], ',', '<', 0, 200);

    cursor.skip_to('>');
    cursor.skip_to('>');
    // Each side holds at most two additives; bound and capacity are both 2 here.
    read_part_count(cursor, cs.add_a[s], 2, 2);
    cursor.skip_to('<');
    cursor.skip_to('<', '>');
    read_part_count(cursor, cs.add_b[s], 2, 2);
    cursor.skip_to('>');
    name = cursor.name_to('>');
    // Additive A names are stored trimmed in both places, B names as read. With a count of 0 a
    // block is skipped and name stays the tag read before it.
    if (cs.add_a[s] > 0) {
        std::string token = cursor.name_to('<', ',');
        for (int i = 1; i <= cs.add_a[s]; ++i) {
            cs.paa_name[s][i] = trimmed(token);
            additive_a_names[s][i] = trimmed(token);
            if (i != cs.add_a[s])
                token = cursor.name_to('<', ',');
        }
        cursor.skip_to('>');
        cursor.skip_to('>');
        for (int i = 1; i <= cs.add_a[s]; ++i)
            cursor.real(cs.paa_level[s][i], ',', '<', 0, 2000);
        cursor.skip_to('<', '>');
        name = cursor.name_to('>');
    }
    if (cs.add_b[s] > 0) {
        std::string token = cursor.name_to('<', ',');
        for (int i = 1; i <= cs.add_b[s]; ++i) {
            cs.pba_name[s][i] = token;
            additive_b_names[s][i] = token;
            if (i < cs.add_b[s])
                token = cursor.name_to('<', ',');
        }
        cursor.skip_to('>');
        cursor.skip_to('>');
        for (int i = 1; i <= cs.add_b[s]; ++i)
            cursor.real(cs.pba_level[s][i], ',', '<', 0, 1000);
        cursor.skip_to('>');
        name = cursor.name_to('>');
    }

    // The oven element is optional; its temperature becomes level 1 of the method table and, with
    // measured data active, the temperature of the first run as well.
    if (name == "oven" || name == "<oven") {
        cursor.skip_to('<', '>');
        cursor.real(method_table->level_temp[s][1], ',', '<', 0, 200);
        if (cs.exp_active)
            measured_runs->run_temp[s][1] = method_table->level_temp[s][1];
        cursor.skip_to('<', '>');
        cursor.skip_to('<');
        name = cursor.name_to('<', '>');
    }
    if (name == "gradient") {
        // read_gradient returns the level count: one level or fewer makes the slot isocratic, more
        // makes it a gradient.
        const int levels = read_gradient(cursor, true);
        cs.max_pres_level2[s] = levels;
        cs.isocratic[s] = levels <= 1;
        cs.gradient[s] = levels > 1;
        store_staged_levels(s);
        --cursor.position; // back onto the closing gradient tag
        cursor.skip_to('<');
        name = cursor.name_to('>');
    }
    return name;
}

// One column element of the general notation, after the skip to its id; c is its ordinal.
void read_column_element(reader_cursor& cursor, int c, int s) {
    common_stuff& cs = *engine_state;
    int id = 0;
    cursor.integer(id, '"', '\'', 1, 12); // the id: its value is not kept
    // column_slot points the shared readers at this slot while the element is read, and comp_no is
    // reset so the compound lists count from 1.
    column_slot = s;
    cs.comp_no[s] = 0;
    cursor.skip_to('"', '\'');
    if (!is_quote(cursor.next_char()))
        cs.phase[s] = cursor.name_to('"', '\''); // empty: unchanged
    cursor.skip_to('<');
    std::string name = cursor.name_to('>');

    if (!(cs.exp_active && c == 2)) { // the second run of a measured text has no column description
        // Only the flow calculator reads an injector temperature and volume before the regulation.
        if (cs.flow_calculator) {
            cursor.real(cs.injector_temp[s], '<', '<', -250, 1000);
            cursor.skip_to('>');
            cursor.skip_to('>');
            cursor.real(cs.injector_volume[s], '<', '<', -250, 1000);
            cursor.skip_to('>');
            cursor.skip_to('>');
            cursor.skip_to('<', '>');
        }
        cursor.skip_to('>');
        const std::string regulation = cursor.name_to('<');
        // A regulation word other than these four stops the reading with that word as token.
        if (regulation != "constant" && regulation != "programmed" && regulation != "linear" &&
            regulation != "PRES_PROG")
            cursor.error_and_stop(regulation);
        cursor.skip_to('>');
        cursor.skip_to('>');
        cursor.skip_to('/', '<');
        const std::string key = cursor.name_to('<', '>');
        // An empty setpoints element gives /setpoints at once, and no set point is read.
        if (key != "/setpoints")
            read_setpoints(cursor, s, key);

        name = cursor.name_to('<', '>');
        // The efficiency block is optional; without it the length follows directly.
        if (name == "<ph" || name == "ph") { // efficiency block
            cursor.skip_to('>');
            cursor.real(column_efficiency[s], '<', '<', 40, 110);
            cursor.skip_to('<', '>');
            cursor.skip_to('<', '>');
            cursor.real(diffusion_reference_temp, ',', '<', 20, 150);
            cursor.skip_to('>');
            cursor.skip_to('<', '>');
            cursor.real(plate_record_input, ',', '<', 0.1, 150);
            cursor.skip_to('>');
            cursor.skip_to('>');
            cursor.real(cs.lc_inj_vol[s], ',', '<', 0.1, 150);
            cursor.skip_to('>');
            if (cursor.name_to('>') == "<ex") {
                cursor.real(extra_column_volume[s], ',', '<', 0.1, 150);
                cursor.skip_to('>');
                cursor.skip_to('>');
            }
            cursor.skip_to('<', '>');
            parse_status->text_valid = true; // no error of the fields so far makes the text unreadable
        }
        // Length, u and df follow in this order, each reached by passing two tags.
        cursor.real(cs.lengths[s], '<', '<', 0.001, 1000);
        cursor.skip_to('<', '>');
        cursor.skip_to('<', '>');
        cursor.real(cs.u[s], ',', '<', 0.001, 1000);
        cursor.skip_to('<', '>');
        cursor.skip_to('<', '>');
        cursor.real(cs.df[s], ',', '<', 0, 100);
        cursor.skip_to('<');
        name = cursor.name_to('<', '>');
    }
    name = read_eluents_to_gradient(cursor, s, name);
    read_compound_lists(cursor, s, name);
}

} // namespace

// Reads the three attributes of the input tag, the optional measured-run and solution blocks, then
// one or two column elements: the first into the original slot, the second into the translated
// slot. At the end the active and column slots are set back to the original one and text_valid is
// set.
void read_general_notation(reader_cursor& cursor) {
    common_stuff& cs = *engine_state;
    cursor.skip_to('"', '\'');
    const std::string type = cursor.name_to('"', '\'');
    apply_input_type(type);
    cursor.skip_to('"', '\'');
    cursor.name_to('"', '\''); // coltype: no effect
    // Method translation reads two column elements, and measured data sets two as well below.
    int columns = cs.method_translate ? 2 : 1;
    column_slot = active_slot;
    cursor.skip_to('"', '\'');
    cs.modify = cursor.name_to('"', '\'');

    if (cs.exp_active) { // measured runs: their count and two yes/no words
        verification_run = false;
        second_fit_phase = false;
        fit_phase_active = false;
        measured_runs->alt_input = false;
        cursor.skip_to('>');
        cursor.skip_to('>');
        // The run count is followed by two words: yes marks a verification run and the second fit
        // phase, and any other word leaves them false after the reset above.
        cursor.integer(measured_runs->run_count, '<', '<', 1, 12);
        columns = 2;
        cursor.skip_to('>');
        cursor.skip_to('>');
        if (cursor.name_to('<', '>') == "yes")
            verification_run = true;
        cursor.skip_to('>');
        cursor.skip_to('>');
        if (cursor.name_to('<', '>') == "yes")
            second_fit_phase = true;
    }

    // pe has the solution block without run targets; we and re also read the targets.
    if (type == "we" || type == "re" || type == "pe")
        read_solution_block(cursor, type != "pe");
    cursor.skip_to('>');
    // The flow calculator passes one '>' fewer before the first column element.
    if (!cs.flow_calculator)
        cursor.skip_to('>');

    for (int c = 1; c <= columns; ++c) {
        const int s = c == 1 ? original_slot : translated_slot;
        cursor.skip_to('"', '\'');
        if (c > 1) {
            method_table->regulation_mode[c] = method_table->regulation_mode[original_slot];
            cs.type_regulation[c] = cs.type_regulation[original_slot];
            cs.flow_initial[c] = cs.flow_initial[original_slot];
        }
        if (cs.method_translate)
            columns = 2;
        read_column_element(cursor, c, s);
    }

    active_slot = original_slot;
    column_slot = original_slot;
    // Compares the two runs by name: counter 1 holds the difference of the compound counts, and
    // counter 2 the number of pairs (i, j) whose names differ. With three compounds each and two
    // names matching one to one, counter 2 is 9 - 2 = 7.
    if (cs.exp_active) { // compare the compound lists of the two runs
        // Clamping keeps the loops inside the compound arrays; counter 1 uses the counts as they
        // stand.
        const int first = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
        const int second = std::clamp(cs.comp_no[second_column_slot], 0, max_compounds);
        index_fit_counters[3] = 0;
        index_fit_counters[1] = std::abs(cs.comp_no[original_slot] - cs.comp_no[second_column_slot]);
        index_fit_counters[2] = 0;
        index_fit_counters[5] = 0;
        // Columns 1 to 10 of the fit work table are cleared for each compound of the first run.
        for (int i = 1; i <= first; ++i)
            for (int r = 1; r <= 10; ++r)
                fit_work_table[i][r] = 0;
        for (int i = 1; i <= first; ++i)
            for (int j = 1; j <= second; ++j)
                if (!(cs.comp_name[original_slot][i] == cs.comp_name[second_column_slot][j]))
                    ++index_fit_counters[2];
    }
    parse_status->text_valid = true;
}

} // namespace engine::method_text
