// Writer of the tagged method text (translator notation): column, volumes (µL, mL), dimensions
// (mm, µm), column factor, injections, end time (min) and gradient (%B, mL/min, min).
#include "text/method_writer.h"

#include "base/number_format.h"
#include "base/short_string.h"
#include "lc/named_compounds.h"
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

// A phase name as an attribute value: a double quote would end the attribute early, so none is written.
std::string attribute_text(std::string_view text) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), '"'), out.end());
    return out;
}

void append_element(std::string& text, const char* open, double value, const char* close) {
    text += open;
    text += method_text_number(value);
    text += close;
}

// After the translated flow, where a reader of the earlier notation stops: the detector volumes of both
// methods (mL), the column temperature of the method to be translated (°C; the translation runs at
// it), the arrow nudges of the dwell compensation, the named compounds with their ln k lines, and
// after them the column rinses and the resolution wanted for the critical pair. These values
// reproduce the page after a reload.
void append_kept_values() {
    const common_stuff& cs = *engine_state;
    append_element(scan_text, "<detector>", cs.detector_volume[original_slot], "</detector>");
    append_element(scan_text, "<detector_translated>", cs.detector_volume[translated_slot],
                   "</detector_translated>");
    append_element(scan_text, "<temp>", method_table->level_temp[original_slot][1], "</temp>");
    append_element(scan_text, "<dwell_nudge_b>", dwell_shift_1, "</dwell_nudge_b>");
    append_element(scan_text, "<dwell_nudge_time>", dwell_shift_2, "</dwell_nudge_time>");
    scan_text += "<ti>";
    const named_compound_list& named = named_compounds;
    for (int i = 1; i <= std::clamp(named.count, 0, max_compounds); ++i) {
        scan_text += "<pk id=\"" + attribute_text(named.name[i].view()) + "\">";
        append_element(scan_text, "<ls>", named.slope[i], "</ls>");
        append_element(scan_text, "<lw>", named.ln_k0[i], "</lw>");
        scan_text += "</pk>";
    }
    scan_text += "</ti>";
    append_element(scan_text, "<column_rinses>", cs.column_rinses[original_slot], "</column_rinses>");
    append_element(scan_text, "<critical_pair_rs>", critical_pair_rs_shown, "</critical_pair_rs>");
}

} // namespace

void append_gradient() {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int levels = std::clamp(cs.max_pres_level2[s], 0, max_levels);
    scan_text += "<gradient>";
    for (int l = 1; l <= levels; ++l) {
        scan_text += "<level>";
        append_element(scan_text, "<percent_b>", method_table->level_setpoint[s][l], "</percent_b>");
        append_element(scan_text, "<flow>", method_table->level_flow[s][l], "</flow>");
        append_element(scan_text, "<time>",
                       cs.isocratic[original_slot] ? isocratic_time : method_table->level_time[s][l],
                       "</time>");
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
            append_element(scan_text, "<injvol>", cs.lc_inj_vol[s], "</injvol>");
        if (startup_complete && s != translated_slot)
            scan_text += adv ? "<adv>\"on\"</adv>" : "<adv>\"off\"</adv>";
        append_element(scan_text, "<dv>", cs.dwell_volume[s], "</dv>");
        append_element(scan_text, "<ex>", extra_column_volume[s], "</ex>");
        append_element(scan_text, "<le>", cs.lengths[s], "</le>");
        append_element(scan_text, "<di>", cs.u[s], "</di>");
        append_element(scan_text, "<ps>", cs.df[s], "</ps>");
        append_element(scan_text, "<p_value>", cs.p_value[s], "</pvalue>");
        if (s == translated_slot) {
            append_element(scan_text, "<flow_change>", method_table->level_flow[translated_slot][1],
                           "</flow_change>");
            append_kept_values();
        } else {
            append_element(scan_text, "<no_injections>", no_injections, "</no_injections>");
            append_element(scan_text, "<org_ret_time>", org_ret_time, "</org_ret_time>");
            append_gradient();
        }
        scan_text += "</col>";
    }
    scan_text += "</input>";
}

} // namespace engine
