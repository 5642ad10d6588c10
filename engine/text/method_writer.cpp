// Writer of the tagged method text (translator notation): column, volumes (µL, mL), dimensions
// (mm, µm), column factor, injections, end time (min) and gradient (%B, mL/min, min).
#include "text/method_writer.h"

#include "base/number_format.h"
#include "base/short_string.h"
#include "lc/named_compounds.h"
#include "lc/peak_of_interest.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/scan_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

namespace engine {

std::string method_text_number(double x) {
    std::string text = format_plain(x);
    constexpr std::size_t longest = str80::capacity; // the reader keeps no more of a field
    if (text.size() <= longest || !std::isfinite(x))
        return text;
    if (std::fabs(x) >= 1)
        return format_general(x); // beyond 10^79: no plain text fits, and the reader refuses this one
    // Far below 0.00001: as many decimals as fit, rounded; trailing zeros dropped.
    text = format_fixed(x, 0, static_cast<int>(longest) - (x < 0 ? 3 : 2));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

namespace {

// The element of each value, as it is opened and closed.
struct value_element {
    method_value value;
    std::string_view open;
    std::string_view close;
};

constexpr value_element value_elements[] = {
    {method_value::injection_volume, "injvol", "injvol"},
    {method_value::dwell_volume, "dv", "dv"},
    {method_value::extra_column_volume, "ex", "ex"},
    {method_value::column_length, "le", "le"},
    {method_value::column_diameter, "di", "di"},
    {method_value::particle_size, "ps", "ps"},
    {method_value::column_factor, "p_value", "pvalue"}, // closed without the underscore: not compared
    {method_value::injection_count, "no_injections", "no_injections"},
    {method_value::retention_time, "org_ret_time", "org_ret_time"},
    {method_value::gradient_b, "percent_b", "percent_b"},
    {method_value::gradient_flow, "flow", "flow"},
    {method_value::gradient_time, "time", "time"},
    {method_value::translated_flow, "flow_change", "flow_change"},
    {method_value::detector_volume, "detector", "detector"},
    {method_value::translated_detector_volume, "detector_translated", "detector_translated"},
    {method_value::column_temperature, "temp", "temp"},
    {method_value::dwell_nudge_b, "dwell_nudge_b", "dwell_nudge_b"},
    {method_value::dwell_nudge_time, "dwell_nudge_time", "dwell_nudge_time"},
    {method_value::compound_slope, "ls", "ls"},
    {method_value::compound_ln_k0, "lw", "lw"},
    {method_value::column_rinses, "column_rinses", "column_rinses"},
    {method_value::critical_pair_rs, "critical_pair_rs", "critical_pair_rs"},
};

const value_element& element_entry(method_value value) {
    for (const value_element& e : value_elements)
        if (e.value == value)
            return e;
    static constexpr value_element nothing{method_value::none, "", ""};
    return nothing;
}

// A phase name as an attribute value: a double quote would end the attribute early, so none is written.
std::string attribute_text(std::string_view text) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
    return out;
}

void append_element(std::string& text, method_value what, std::string_view number) {
    const value_element& e = element_entry(what);
    text += '<';
    text += e.open;
    text += '>';
    text += number;
    text += "</";
    text += e.close;
    text += '>';
}
void append_element(std::string& text, method_value what, double value) {
    append_element(text, what, method_text_number(value));
}

// After the translated flow, where a reader of the earlier notation stops: the detector volumes of both
// methods (mL), the column temperature of the method to be translated (°C; the translation runs at
// it), the arrow nudges of the dwell compensation, the named compounds with their ln k lines, and
// after them the column rinses and the resolution wanted for the critical pair. These values
// reproduce the page after a reload.
void append_kept_values() {
    const common_stuff& cs = *engine_state;
    append_element(scan_text, method_value::detector_volume, cs.detector_volume[original_slot]);
    append_element(scan_text, method_value::translated_detector_volume, cs.detector_volume[translated_slot]);
    append_element(scan_text, method_value::column_temperature, method_table->level_temp[original_slot][1]);
    append_element(scan_text, method_value::dwell_nudge_b, dwell_shift_1);
    append_element(scan_text, method_value::dwell_nudge_time, dwell_shift_2);
    scan_text += "<ti>";
    const named_compound_list& named = named_compounds;
    for (int i = 1; i <= std::clamp(named.count, 0, max_compounds); ++i) {
        scan_text += "<pk id=\"" + attribute_text(named.name[i].view()) + "\">";
        append_element(scan_text, method_value::compound_slope, named.slope[i]);
        append_element(scan_text, method_value::compound_ln_k0, named.ln_k0[i]);
        scan_text += "</pk>";
    }
    scan_text += "</ti>";
    append_element(scan_text, method_value::column_rinses, cs.column_rinses[original_slot]);
    append_element(scan_text, method_value::critical_pair_rs, critical_pair_rs_shown);
}

} // namespace

void append_gradient() {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int levels = std::clamp(cs.max_pres_level2[s], 0, max_levels);
    scan_text += "<gradient>";
    for (int l = 1; l <= levels; ++l) {
        scan_text += "<level>";
        append_element(scan_text, method_value::gradient_b, method_table->level_setpoint[s][l]);
        append_element(scan_text, method_value::gradient_flow, method_table->level_flow[s][l]);
        append_element(scan_text, method_value::gradient_time,
                       cs.isocratic[original_slot] ? isocratic_time : method_table->level_time[s][l]);
        scan_text += "</level>";
    }
    scan_text += "</gradient>";
}

void build_input_string() {
    const common_stuff& cs = *engine_state;
    optimizer_mode = true;
    scan_text = "<input type=\"mt\" coltype=\"LC\" mod=\"input MT\">";
    for (const int id : {1, 2}) {
        const int s = id == 1 ? original_slot : translated_slot;
        column_slot = s;
        scan_text +=
            "<col id=\"" + method_text_number(id) + "\" phase=\"" + attribute_text(cs.phase[s]) + "\">";
        if (s != translated_slot)
            append_element(scan_text, method_value::injection_volume, cs.lc_inj_vol[s]);
        if (startup_complete && s != translated_slot)
            scan_text += adv ? "<adv>\"on\"</adv>" : "<adv>\"off\"</adv>";
        append_element(scan_text, method_value::dwell_volume, cs.dwell_volume[s]);
        append_element(scan_text, method_value::extra_column_volume, extra_column_volume[s]);
        append_element(scan_text, method_value::column_length, cs.lengths[s]);
        append_element(scan_text, method_value::column_diameter, cs.u[s]);
        append_element(scan_text, method_value::particle_size, cs.df[s]);
        append_element(scan_text, method_value::column_factor, cs.p_value[s]);
        if (s == translated_slot) {
            append_element(scan_text, method_value::translated_flow,
                           method_table->level_flow[translated_slot][1]);
            append_kept_values();
        } else {
            append_element(scan_text, method_value::injection_count, no_injections);
            append_element(scan_text, method_value::retention_time, peak_of_interest_text());
            append_gradient();
        }
        scan_text += "</col>";
    }
    scan_text += "</input>";
}

std::string_view element_of(method_value value) {
    return element_entry(value).open;
}

method_value value_in_element(std::string_view element) {
    for (const value_element& e : value_elements)
        if (e.open == element)
            return e.value;
    return method_value::none;
}

} // namespace engine
