// Reader of the tagged method text: entry and reset of the mode state, the translator notation
// (slots 1 and 54 as the writer writes them) and the gradient element of both notations.
// Volumes in µL (injection) and mL (dwell), lengths in mm, times in min, flows in mL/min.
#include "text/method_reader.h"

#include "lc/method_translation.h"
#include "lc/named_compounds.h"
#include "lc/peak_of_interest.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/kept_value_ranges.h"
#include "text/reader_steps.h"
#include "text/scan_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace method_text {
namespace {

// One value list of a gradient level (values separated by ','), staged into `values`[level].
void read_value_list(reader_cursor& cursor, const std::string& name, int level, per_level<int>& counts,
                     per_level<per_level<double>>& values, value_range range) {
    for (;;) {
        if (counts[level] == max_list_values)
            cursor.error_and_stop(name);
        ++counts[level];
        cursor.real(values[level][counts[level]], ',', '<', range.low, range.high);
        cursor.stop_if_invalid();
        if (cursor.last == '<')
            return;
    }
}

} // namespace

int read_gradient(reader_cursor& cursor, bool general_notation) {
    parse_status_record& ps = *parse_status;
    for (int l = 1; l <= max_gradient_levels; ++l) {
        ps.grad_b_count[l] = 0;
        ps.grad_flow_count[l] = 0;
        ps.grad_time_count[l] = 0;
    }
    int level = 0;
    std::string name;
    for (;;) {
        if (level == max_gradient_levels)
            cursor.error_and_stop(name); // no 17th level
        ++level;
        ps.grad_b[level][1] = 0;
        ps.grad_flow[level][1] = 0;
        ps.grad_time[level][1] = 0;

        if (level == 1)
            cursor.skip_to('>'); // the first level's tag; later ones were read below
        name = cursor.name_to('>');
        cursor.stop_if_invalid();
        if (element_name(name) == "/gradient")
            return level;
        if (element_name(name) != "percent_b")
            cursor.error_and_stop(name);
        read_value_list(cursor, name, level, ps.grad_b_count, ps.grad_b, saved_level_percent_b_range());

        cursor.skip_to('>');
        name = cursor.name_to('>');
        cursor.stop_if_invalid();
        if (element_name(name) == "/gradient")
            return level;
        if (element_name(name) != (general_notation ? "hold" : "flow"))
            cursor.error_and_stop(name);
        // At most 8 levels of a general-notation gradient carry a hold element.
        if (general_notation && !engine_state->method_translate && level >= 9)
            cursor.error_and_stop(name);
        read_value_list(cursor, name, level, ps.grad_flow_count, ps.grad_flow, saved_level_flow_range());

        cursor.skip_to('>');
        name = cursor.name_to('>');
        cursor.stop_if_invalid();
        if (element_name(name) == "/gradient")
            return level;
        if (element_name(name) != "time")
            cursor.error_and_stop(name);
        read_value_list(cursor, name, level, ps.grad_time_count, ps.grad_time, saved_level_time_range());

        cursor.skip_to('>'); // closing tag of the time
        cursor.skip_to('>'); // closing tag of the level
        name = cursor.name_to('>');
        if (element_name(name) == "/gradient")
            return level;
    }
}

void store_staged_levels(int s) {
    common_stuff& cs = *engine_state;
    const parse_status_record& ps = *parse_status;
    // The count may be one left from an earlier reading; never beyond the program table.
    const int count = std::clamp(cs.max_pres_level2[s], 0, max_gradient_levels);
    for (int l = 1; l <= count; ++l) {
        method_table->level_setpoint[s][l] = ps.grad_b[l][1];
        method_table->level_flow[s][l] = ps.grad_flow[l][1];
        method_table->level_time[s][l] = ps.grad_time[l][1];
    }
    isocratic_time = method_table->level_time[original_slot][1];
    if (cs.gradient[original_slot] && count >= 1)
        method_table->level_time[s][count] = 0; // a gradient ends at its last level
    for (int l = 1; l <= count; ++l) {
        measured_runs->measured_level_b[s][l] = method_table->level_setpoint[s][l];
        measured_runs->measured_level_time[s][l] = method_table->level_time[s][l];
    }
}

namespace {

// End of the translator notation's gradient of slot 1 with `levels` levels: slot 1 and the
// translated slot 54 become isocratic or gradient methods together.
void end_translator_gradient(int levels) {
    common_stuff& cs = *engine_state;
    cs.max_pres_level2[original_slot] = levels;
    cs.custom[original_slot] = true;
    cs.best_eff[original_slot] = false;
    cs.fast_run[original_slot] = false;
    const bool is_gradient = levels > 1;
    for (const int s : {original_slot, translated_slot}) {
        cs.isocratic[s] = !is_gradient;
        cs.gradient[s] = is_gradient;
    }
    cs.max_pres_level2[translated_slot] = is_gradient ? 2 : 1;
    tRs_label_mode = !is_gradient;
    elution_b_view = is_gradient;
    if (is_gradient)
        time_label_mode = true;
    store_staged_levels(1);
}

// The values written after the translated flow (detector volumes in mL, the column temperature in
// °C, the named compounds), each read only where the text has it: a text of the earlier notation ends
// after the flow, and its method keeps these values as they are. The cursor stands on the '<' of the
// flow's closing tag.
void read_kept_values(reader_cursor& cursor) {
    const std::string_view text = scan_text;
    std::size_t at = static_cast<std::size_t>(cursor.position - 1); // 0-based, on the '<'
    const auto next_is = [&](std::string_view tag) {
        return text.substr(std::min(at, text.size())).starts_with(tag);
    };
    const auto pass = [&](std::string_view tag) {
        if (!next_is(tag)) {
            cursor.position = static_cast<int>(std::min(at, text.size())) + 1;
            cursor.error_and_stop(text.substr(std::min(at, text.size()), tag.size()));
        }
        at += tag.size();
    };
    // A number up to the next '<', between low and high; `at` ends on that '<'.
    const auto number = [&](double& value, double low, double high) {
        cursor.position = static_cast<int>(at); // 1-based, on the '>' before the number
        cursor.real(value, '<', '<', low, high);
        cursor.stop_if_invalid();
        at = static_cast<std::size_t>(cursor.position - 1);
    };
    // Each kept value in its element, where the text has it, read within the range of the field (or
    // arrows) that set it, or the wider range it was read within before (the detector volumes).
    struct kept_element {
        std::string_view open, close;
        double* value;
        int* count; // a count kept as a whole number, where `value` is null
        value_range (*range)();
    };
    const auto read_element = [&](const kept_element& e) {
        if (!next_is(e.open))
            return;
        at += e.open.size();
        const value_range r = e.range();
        if (e.value) {
            number(*e.value, r.low, r.high);
        } else {
            double read = *e.count;
            number(read, r.low, r.high);
            *e.count = static_cast<int>(std::lround(read));
        }
        pass(e.close);
        if (e.count == &dwell_shift_1 || e.count == &dwell_shift_2)
            adopt_dwell_nudges(); // they belong to the translation read
    };
    if (!next_is("</flow_change>"))
        return;
    at += std::string_view("</flow_change>").size();
    common_stuff& cs = *engine_state;
    const kept_element before_compounds[] = {
        {"<detector>", "</detector>", &cs.detector_volume[original_slot], nullptr,
         saved_detector_volume_range},
        {"<detector_translated>", "</detector_translated>", &cs.detector_volume[translated_slot], nullptr,
         saved_detector_volume_range},
        {"<temp>", "</temp>", &method_table->level_temp[original_slot][1], nullptr,
         kept_column_temperature_range},
        {"<dwell_nudge_b>", "</dwell_nudge_b>", nullptr, &dwell_shift_1, dwell_nudge_b_range},
        {"<dwell_nudge_time>", "</dwell_nudge_time>", nullptr, &dwell_shift_2, dwell_nudge_time_range}};
    for (const auto& e : before_compounds)
        read_element(e);
    if (!next_is("<ti>"))
        return;
    at += std::string_view("<ti>").size();
    named_compound_list read{};
    const value_range kept = compound_value_range();
    while (next_is("<pk id=\"")) {
        at += std::string_view("<pk id=\"").size();
        if (read.count == max_compounds) { // a 301st compound: the list holds no more
            cursor.position = static_cast<int>(at);
            cursor.error_and_stop("pk");
        }
        const std::size_t end = text.find('"', at);
        if (end == std::string_view::npos) {
            cursor.position = static_cast<int>(text.size());
            cursor.error_and_stop(text.substr(at));
        }
        const int k = ++read.count;
        read.name[k] = text.substr(at, end - at);
        at = end;
        pass("\">");
        pass("<ls>");
        number(read.slope[k], kept.low, kept.high);
        pass("</ls>");
        pass("<lw>");
        number(read.ln_k0[k], kept.low, kept.high);
        pass("</lw>");
        pass("</pk>");
    }
    pass("</ti>");
    // After the compounds, where a reader that knows no more stops: the column rinses and the
    // resolution wanted for the critical pair.
    const kept_element after_compounds[] = {{"<column_rinses>", "</column_rinses>", nullptr,
                                             &cs.column_rinses[original_slot], column_rinses_range},
                                            {"<critical_pair_rs>", "</critical_pair_rs>",
                                             &critical_pair_rs_shown, nullptr, critical_pair_rs_range}};
    for (const auto& e : after_compounds)
        read_element(e);
    named_compounds = read;
    named_peaks_original.count = named_peaks_original.eluted = 0;
    named_peaks_translated.count = named_peaks_translated.eluted = 0;
}

// A number up to '<' (or `delimiter`) within `range`.
void read_within(reader_cursor& cursor, double& value, char delimiter, value_range range) {
    cursor.real(value, delimiter, '<', range.low, range.high);
}

// From the '<' of a closing tag to the '>' of the next element's opening tag.
void to_next_value(reader_cursor& cursor) {
    cursor.skip_to('>');
    cursor.skip_to('>');
}

void read_translator_notation(reader_cursor& cursor) {
    common_stuff& cs = *engine_state;
    for (int attribute = 1; attribute <= 3; ++attribute) { // type, coltype and mod: not checked
        cursor.skip_to('"');
        cursor.skip_to('"');
    }
    for (const int s : {original_slot, translated_slot}) {
        column_slot = s;
        cursor.skip_to('"'); // the id, not checked
        cursor.skip_to('"');
        cursor.skip_to('"');
        if (cursor.next_char() == '"') {
            cs.phase[s] = "";
            ++cursor.position; // onto the closing quote
        } else {
            cs.phase[s] = cursor.name_to('"');
        }
        cursor.skip_to('>'); // onto the '>' of the first element
        // Each within the range of its field, or the wider range a saved translation was read within
        // before the field took its own.
        if (s == original_slot) {
            read_within(cursor, cs.lc_inj_vol[s], '<', saved_injection_volume_range());
            if (startup_complete) {
                to_next_value(cursor);
                adv = cursor.name_to('<') == "on";
            }
            to_next_value(cursor);
        }
        read_within(cursor, cs.dwell_volume[s], '<', dwell_volume_range());
        to_next_value(cursor);
        read_within(cursor, extra_column_volume[s], '<', extra_column_volume_range());
        to_next_value(cursor);
        read_within(cursor, cs.lengths[s], '<', saved_column_length_range());
        to_next_value(cursor);
        read_within(cursor, cs.u[s], ',', saved_column_diameter_range());
        to_next_value(cursor);
        read_within(cursor, cs.df[s], ',', saved_particle_size_range(cs.u[s]));
        to_next_value(cursor);
        read_within(cursor, cs.p_value[s], ',', saved_column_factor_range());

        cursor.skip_to('>');
        std::string name = cursor.name_to('>');
        if (s == original_slot) {
            if (element_name(name) != "gradient") {
                const value_range injections = injection_count_range();
                cursor.integer(no_injections, ',', '<', static_cast<int>(injections.low),
                               static_cast<int>(injections.high));
                to_next_value(cursor);
                // The retention time follows the run's end and the dead time, both of which may lie far
                // past the 1050 min it was once read within. Its characters tell a time not set apart.
                const int before_time = cursor.position; // on the '>' before the time
                double time = org_ret_time;
                read_within(cursor, time, ',', retention_time_range());
                const std::string_view text = scan_text;
                const int from = std::max(before_time, 0);          // 0-based, the time's first character
                const int to = std::max(cursor.position - 1, from); // 0-based, its delimiter
                read_peak_of_interest(time, text.substr(std::min(static_cast<std::size_t>(from), text.size()),
                                                        static_cast<std::size_t>(to - from)));
                cursor.skip_to('>');
                name = cursor.name_to('>');
            }
            if (element_name(name) == "gradient")
                end_translator_gradient(read_gradient(cursor, false));
            else
                store_staged_levels(1); // no gradient: the old level count and staging stay
        } else if (element_name(name) == "flow_change") {
            double flow = 0;
            read_within(cursor, flow, ',', translated_flow_range());
            for (int l = 1; l <= max_gradient_levels; ++l)
                method_table->level_flow[translated_slot][l] = flow;
            keep_translated_flow = true;
            read_kept_values(cursor);
        }
    }
}

} // namespace
} // namespace method_text

void parse_input_string() {
    using namespace method_text;
    common_stuff& cs = *engine_state;
    column_slot = original_slot;
    active_slot = original_slot;
    reader_cursor cursor;
    parse_status->error_pos = 0;
    parse_status->text_valid = true;
    parse_status->text_ended = false;

    cs.flow_calculator = false;
    cs.optimization = false;
    cs.exp_active = false;
    cs.match = false;
    cs.dual_column = false;
    cs.precolumn_used = false;
    cs.corrections_widths = false;
    cs.gcxgc = false;
    cs.vacuum_inlet = false;
    cs.single_column2 = false;
    cs.dual_column2 = false;
    cs.gcxgc2 = false;
    cs.vacuum_inlet2 = false;
    cs.multiple_programs = false;
    cs.lib_active = true;
    cs.single_column = true;
    translate_ramp = false;
    vacuum_inlet_view = false;
    reader_flag_cleared = false;
    optimizer_mode = false;
    restrictor_requested = false;
    slot_multiple_programs[original_slot] = false;
    measured_runs->peak_count = 0;

    try {
        if (cs.method_translate)
            read_translator_notation(cursor);
        else
            read_general_notation(cursor);
    } catch (const reading_stopped&) {
        // The reading ends where a step stopped it; text_valid says whether the text was read.
    }
    if (parse_status->text_ended)
        parse_status->text_valid = false; // a cut-off text is never read
}

std::string cut_element(std::string_view text) {
    const auto name_of = [](std::string_view tag) { // "<col id=\"2\">" -> "col"
        tag.remove_prefix(1);
        return tag.substr(0, tag.find_first_of(" >"));
    };
    std::vector<std::string_view> open; // opening tags as written, outermost first
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::size_t close = text.find('>', at);
        if (close == std::string_view::npos)
            return std::string(text.substr(at)); // the text ends inside this tag
        const std::string_view tag = text.substr(at, close - at + 1);
        if (tag.size() > 2 && tag[1] == '/') {
            const std::string_view name = tag.substr(2, tag.size() - 3);
            for (std::size_t k = open.size(); k-- > 0;)
                if (name_of(open[k]) == name) {
                    open.resize(k);
                    break;
                }
        } else {
            open.push_back(tag);
        }
        at = close + 1;
    }
    return open.empty() ? std::string() : std::string(open.back());
}

} // namespace engine
