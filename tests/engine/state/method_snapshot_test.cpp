// The copy of the method taken before a method text is read: put back, it gives every value written
// since then its old value (zero where nothing had been written), the texts of any length too, each
// on its own string, so that nothing is freed twice or lost when the engine stops; and every value
// the method text reader or the library reader writes beside the record comes back with it.
#include "state/method_snapshot.h"

#include "../text/method_text_fixture.h"
#include "library_text.h"

#include "init/engine_start.h"
#include "lc/named_compounds.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/default_method.h"
#include "text/library_slot.h"
#include "text/method_reader.h"
#include "text/parse_status.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
namespace {

TEST(MethodSnapshot, PutsBackRecordBlocksKeptValuesAndTextsOfAnyLength) {
    shutdown_engine();
    ASSERT_TRUE(initialise_engine());
    common_stuff& cs = *engine_state;
    cs.comp_no[1] = 12;
    cs.lcs[54][3][7] = 4.5;
    cs.merge_lib = "first merged library";
    method_table->level_time[1][2] = 20;
    no_injections = 3;
    const method_snapshot before;

    cs.comp_no[1] = 0;
    cs.lcs[54][3][7] = 9;
    cs.lcw[1][50][300] = 2.5; // in a table nothing had written: zeros when copied
    cs.design_lib = "a design library written after the copy";
    cs.merge_lib = "another merged library, longer than the first";
    method_table->level_time[1][2] = 35;
    no_injections = 100;
    before.restore();

    EXPECT_EQ(cs.comp_no[1], 12);
    EXPECT_EQ(cs.lcs[54][3][7], 4.5);
    EXPECT_EQ(cs.lcw[1][50][300], 0);
    EXPECT_EQ(cs.merge_lib.view(), "first merged library");
    EXPECT_TRUE(cs.design_lib.empty());
    EXPECT_EQ(method_table->level_time[1][2], 20);
    EXPECT_EQ(no_injections, 3);
    shutdown_engine(); // frees each text once
}

// A value as it was when the row was made: same() tells whether it still is.
struct value_row {
    const char* name;
    std::function<bool()> same;
};

template <class T> value_row row(const char* name, const T& value) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        auto was = std::make_shared<std::vector<char>>(sizeof(T));
        std::memcpy(was->data(), &value, sizeof(T));
        return {name, [&value, was] { return std::memcmp(&value, was->data(), sizeof(T)) == 0; }};
    } else { // the eluent and additive names of every slot
        return {name, [&value, was = value] {
                    for (int s = 1; s <= max_slots; ++s)
                        for (int i = 1; i <= 9; ++i)
                            if (value[s][i] != was[s][i])
                                return false;
                    return true;
                }};
    }
}

// Every value the method text reader (both notations and the compound lists) and the library reader
// (header and compound lines) write beside the state record and its blocks.
std::vector<value_row> values_either_reader_writes() {
    return {
        row("column_slot", column_slot),
        row("active_slot", active_slot),
        row("optimizer_mode", optimizer_mode),
        row("vacuum_inlet_view", vacuum_inlet_view),
        row("restrictor_requested", restrictor_requested),
        row("elution_b_view", elution_b_view),
        row("tRs_label_mode", tRs_label_mode),
        row("time_label_mode", time_label_mode),
        row("translate_ramp", translate_ramp),
        row("reader_flag_cleared", reader_flag_cleared),
        row("fake_peaks_mode", fake_peaks_mode),
        row("slot_multiple_programs", slot_multiple_programs),
        row("verification_run", verification_run),
        row("second_fit_phase", second_fit_phase),
        row("fit_phase_active", fit_phase_active),
        row("index_fit_counters", index_fit_counters),
        row("fit_work_table", fit_work_table),
        row("eluent_a_names", eluent_a_names),
        row("additive_a_names", additive_a_names),
        row("eluent_b_names", eluent_b_names),
        row("additive_b_names", additive_b_names),
        row("diffusion_reference_temp", diffusion_reference_temp),
        row("plate_record_input", plate_record_input),
        row("controlled_quantity", controlled_quantity),
        row("column_efficiency", column_efficiency),
        row("extra_column_volume", extra_column_volume),
        row("adv", adv),
        row("no_injections", no_injections),
        row("org_ret_time", org_ret_time),
        row("org_ret_time_unset", org_ret_time_unset),
        row("isocratic_time", isocratic_time),
        row("keep_translated_flow", keep_translated_flow),
        row("dwell_shift_1", dwell_shift_1),
        row("dwell_shift_2", dwell_shift_2),
        row("adopt_nudges", adopt_nudges),
        row("critical_pair_rs_shown", critical_pair_rs_shown),
        row("named_compounds", named_compounds),
        row("named_peaks_original", named_peaks_original),
        row("named_peaks_translated", named_peaks_translated),
        // The library reader's.
        row("library_length", library_length),
        row("library_diameter", library_diameter),
        row("library_composition_1", library_composition_1),
        row("library_composition_2", library_composition_2),
        row("library_condition_values_1", library_condition_values_1),
        row("library_condition_values_2", library_condition_values_2),
        row("library_condition_values_3", library_condition_values_3),
        row("library_condition_values_4", library_condition_values_4),
        row("library_mm_on", library_mm_on),
        row("library_ph_on", library_ph_on),
        row("library_buffer_low", library_buffer_low),
        row("library_buffer_high", library_buffer_high),
        row("library_buffer_step", library_buffer_step),
        row("library_temperatures", library_temperatures),
        row("library_temp_low", library_temp_low),
        row("library_temp_high", library_temp_high),
        row("reversed_phase_library", reversed_phase_library),
        row("library_dwell_volume", library_dwell_volume),
        row("library_percent_b_low", library_percent_b_low),
        row("library_percent_b_high", library_percent_b_high),
        row("library_gradient_time_1", library_gradient_time_1),
        row("library_gradient_time_2", library_gradient_time_2),
        row("library_flow", library_flow),
        row("design_temp_low", design_temp_low),
        row("design_temp_high", design_temp_high),
        row("design_ph_low", design_ph_low),
        row("design_ph_high", design_ph_high),
        row("design_ternary_high", design_ternary_high),
        row("design_ternary_low", design_ternary_low),
        row("refine_eluents", refine_eluents),
        row("refine_ph", refine_ph),
        row("refine_temp", refine_temp),
        row("library_time_factor", library_time_factor),
        row("gradient_time_fast", gradient_time_fast),
        row("gradient_time_slow", gradient_time_slow),
        row("gradient_time_ratio", gradient_time_ratio),
        row("additive_warning", additive_warning),
        row("additive_hint_shown", additive_hint_shown),
        row("compound_library_names", compound_library_names),
    };
}

class ValuesBesideTheRecord : public MethodText {
protected:
    // The method as the page may hold it before a reading: flags and counts set the other way from
    // what the readings below leave, so that each reading changes every value it writes.
    void SetUp() override {
        MethodText::SetUp();
        startup_complete = true; // the translator notation reads the adv element then
        column_slot = active_slot = 12;
        optimizer_mode = vacuum_inlet_view = restrictor_requested = translate_ramp = true;
        reader_flag_cleared = tRs_label_mode = fit_phase_active = adv = true;
        slot_multiple_programs[original_slot] = true;
        fit_work_table[1][1] = 7;
        index_fit_counters[3] = 4;
        named_peaks_original.count = named_peaks_translated.count = 3;
        reversed_phase_library = additive_warning = additive_hint_shown = true;
        org_ret_time_unset = true; // the reading sets the time of the text
        library_mm_on = !library().header.mm_on;
        library_ph_on = !library().header.ph_on;
    }

    // A library of two runs of each eluent and additive, two temperatures and three gradient levels,
    // with one compound.
    static const library_read& library() {
        static const library_read lib = read_compound_library(library_text::lines_of(
            library_text::rich_head +
            "Library\n1\ncaffeine,58-08-2,194.2,1,2,3,4,5,6,7,8,9,10,11,12,13,14\nend\n"));
        return lib;
    }

    // A library read into slot 1; a saved translation with its kept values and compounds; a measured
    // runs text of two runs; and a text of the general notation cut off after its mode: refused.
    void readALibraryAndThreeMethodTexts() {
        const library_read& lib = library();
        ASSERT_TRUE(lib.problem.ok());
        ASSERT_EQ(lib.compounds.size(), 1u);
        store_library_header(lib.header, original_slot);
        store_library_compound(1, lib.compounds.front(), "Rich", lib.header.conditions, lib.header.b_runs,
                               lib.header.aa_runs);

        cs().method_translate = true;
        scan_text = replaced(translator_example, "<flow_change>0.8</flow_change>",
                             "<flow_change>0.8</flow_change><detector>0.01</detector>"
                             "<detector_translated>0.02</detector_translated><temp>35</temp>"
                             "<dwell_nudge_b>2</dwell_nudge_b><dwell_nudge_time>1</dwell_nudge_time>"
                             "<ti><pk id=\"phenol\"><ls>9</ls><lw>4</lw></pk></ti>"
                             "<column_rinses>3</column_rinses><critical_pair_rs>1.5</critical_pair_rs>");
        parse_input_string();
        ASSERT_TRUE(parse_status->text_valid) << parse_status->error_token.view();

        const std::string general = build_default_method_text();
        std::string runs = replaced(replaced(general, "type=\"pe\"", "type=\"lb\""),
                                    "<sols><sol><mres>1.5</mres></sol></sols>",
                                    "<exp><runs>2</runs><ver>yes</ver><chk>yes</chk></exp>");
        const auto first = runs.find("<col ");
        const auto end = runs.find("</col>") + std::string("</col>").size();
        std::string second = replaced(runs.substr(first, end - first), "id=\"1\"", "id=\"2\"");
        second.erase(second.find("<inlet>"), second.find("<lph>") - second.find("<inlet>"));
        runs.insert(end, second);
        cs().method_translate = false;
        scan_text = runs;
        parse_input_string();
        ASSERT_TRUE(parse_status->text_valid) << parse_status->error_token.view();

        const std::string translation = replaced(general, "type=\"pe\"", "type=\"mt\"");
        cs().method_translate = false;
        scan_text = translation.substr(0, translation.find("<setpoints>"));
        parse_input_string();
        ASSERT_FALSE(parse_status->text_valid) << "a text cut off is refused";
    }
};

// After a library and three method texts, the last one refused, the copy taken before them puts back
// each value the two readers write beside the record; each of them was changed by the readings.
TEST_F(ValuesBesideTheRecord, ARefusedReadingPutsBackEachValueEitherReaderWrites) {
    const std::vector<value_row> rows = values_either_reader_writes();
    const method_snapshot before;
    readALibraryAndThreeMethodTexts();
    for (const value_row& r : rows)
        EXPECT_FALSE(r.same()) << r.name << " is written by a reading";
    before.restore();
    for (const value_row& r : rows)
        EXPECT_TRUE(r.same()) << r.name << " is put back";
}

// The record of the values beside the state is put back whole: a value added to it comes back with
// the others.
TEST_F(ValuesBesideTheRecord, ARefusedReadingPutsBackTheRecordWhole) {
    const auto was = std::make_unique<values_beside_record>(beside_record);
    const method_snapshot before;
    readALibraryAndThreeMethodTexts();
    EXPECT_FALSE(beside_record == *was);
    before.restore();
    EXPECT_TRUE(beside_record == *was);
}

} // namespace
} // namespace engine
