// Writing slots 1 and 54 as tagged method text: the exact text of a known method, and every written
// field read back unchanged, also for values the general number form would write with an exponent.
#include "method_text_fixture.h"

#include "comma_locale.h"

#include "lc/method_translation.h"
#include "lc/named_compounds.h"
#include "lc/peak_of_interest.h"
#include "text/method_reader.h"
#include "text/method_writer.h"

#include <cmath>
#include <set>
#include <string>

namespace engine {
namespace {

class MethodWriter : public MethodText {
protected:
    // Slot 1: a two-level gradient on a 150 mm x 4.6 mm, 5 µm C18 column at 30 °C with uracil; slot 54
    // the same at 0.8 mL/min; detector volumes 0.005 and 0.002 mL; 10 column rinses and a critical
    // pair to be resolved to 2, as the program starts.
    void set_example_method() {
        startup_complete = true;
        adv = false;
        for (const int s : {1, 54}) {
            cs().phase[s] = "C18";
            cs().dwell_volume[s] = 1;
            extra_column_volume[s] = 2;
            cs().lengths[s] = 150;
            cs().u[s] = 4.6;
            cs().df[s] = 5;
            cs().p_value[s] = 0.63;
        }
        cs().lc_inj_vol[1] = 5;
        cs().max_pres_level2[1] = 2;
        cs().isocratic[1] = false;
        cs().gradient[1] = true;
        method_table->level_setpoint[1][1] = 5;
        method_table->level_setpoint[1][2] = 95;
        method_table->level_flow[1][1] = 1;
        method_table->level_flow[1][2] = 1;
        method_table->level_time[1][1] = 10;
        method_table->level_time[1][2] = 0;
        method_table->level_flow[54][1] = 0.8;
        no_injections = 1;
        org_ret_time = 5.2;
        cs().detector_volume[1] = 0.005;
        cs().detector_volume[54] = 0.002;
        method_table->level_temp[1][1] = 30;
        named_compounds.count = 1;
        named_compounds.name[1] = "uracil";
        named_compounds.ln_k0[1] = 0.2;
        named_compounds.slope[1] = 1;
        cs().column_rinses[1] = 10;
        critical_pair_rs_shown = 2;
    }

    void read_back() {
        cs().method_translate = true;
        parse_input_string();
    }
};

TEST_F(MethodWriter, WritesTheExampleMethodExactly) {
    set_example_method();
    build_input_string();
    // The earlier notation, then after the translated flow the values it did not carry.
    EXPECT_EQ(scan_text, replaced(translator_example, "</flow_change>",
                                  "</flow_change><detector>0.005</detector><detector_translated>0.002"
                                  "</detector_translated><temp>30</temp><dwell_nudge_b>0</dwell_nudge_b>"
                                  "<dwell_nudge_time>0</dwell_nudge_time><ti><pk id=\"uracil\"><ls>1</ls>"
                                  "<lw>0.2</lw></pk></ti><column_rinses>10</column_rinses>"
                                  "<critical_pair_rs>2</critical_pair_rs>"));
    EXPECT_EQ(column_slot, 54);
    EXPECT_TRUE(optimizer_mode);
}

// Every element of the written text that holds a number names the value it holds (a refused one is
// named so in a save's message), and every value has its element in the text; the elements that
// frame the values name none.
TEST_F(MethodWriter, EveryElementOfAValueNamesItsValue) {
    set_example_method();
    build_input_string();
    const std::string text = scan_text;
    const std::set<std::string> framing = {"input", "col", "adv", "gradient", "level", "ti", "pk"};
    std::set<method_value> named;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        if (text[at + 1] == '/')
            continue;
        const std::string name = text.substr(at + 1, text.find_first_of(" >", at) - at - 1);
        SCOPED_TRACE(name);
        const method_value value = value_in_element(name);
        EXPECT_EQ(value == method_value::none, framing.count(name) == 1);
        if (value != method_value::none) {
            EXPECT_EQ(element_of(value), name);
            named.insert(value);
        }
    }
    EXPECT_EQ(named.size(), 22u) << "injection volume to critical-pair resolution";
    EXPECT_EQ(element_of(method_value::column_factor), "p_value");
    EXPECT_EQ(value_in_element("pvalue"), method_value::none) << "the closing name is no element of a value";
    EXPECT_EQ(element_of(method_value::none), "");
}

// Without named compounds the compound list is written empty, whatever the first entry still holds.
TEST_F(MethodWriter, NoNamedCompoundsWriteAnEmptyList) {
    set_example_method();
    named_compounds.count = 0;
    build_input_string();
    EXPECT_NE(scan_text.find("<dwell_nudge_time>0</dwell_nudge_time><ti></ti><column_rinses>"),
              std::string::npos)
        << scan_text;
}

TEST_F(MethodWriter, AdvElementOnlyAfterStartUp) {
    set_example_method();
    startup_complete = false;
    build_input_string();
    EXPECT_EQ(scan_text.find("<adv>"), std::string::npos);
    startup_complete = true;
    adv = true;
    build_input_string();
    EXPECT_NE(scan_text.find("<injvol>5</injvol><adv>\"on\"</adv><dv>"), std::string::npos);
}

TEST_F(MethodWriter, IsocraticSlotWritesItsRunTimeAtEveryLevel) {
    set_example_method();
    cs().isocratic[1] = true;
    isocratic_time = 12.5;
    build_input_string();
    EXPECT_NE(
        scan_text.find("<flow>1</flow><time>12.5</time></level><level><percent_b>95</percent_b><flow>1</flow>"
                       "<time>12.5</time>"),
        std::string::npos);
}

// Slots 1 and 54 with values chosen to show a field that is lost or shifted, with and without adv.
TEST_F(MethodWriter, RoundTripRestoresEveryWrittenField) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        restart();
        startup_complete = started;
        adv = true;
        const double values1[] = {7.5, 0.25, 3.5, 250, 2.1, 1.7, 0.5};
        const double values54[] = {0, 0.35, 6, 100, 3, 2.7, 0.61};
        struct slot_values {
            int s;
            const double* v;
        };
        for (const auto& [s, v] : {slot_values{1, values1}, slot_values{54, values54}}) {
            cs().phase[s] = s == 1 ? "Vantor C18 100 A" : "phenyl-hexyl";
            cs().lc_inj_vol[s] = v[0];
            cs().dwell_volume[s] = v[1];
            extra_column_volume[s] = v[2];
            cs().lengths[s] = v[3];
            cs().u[s] = v[4];
            cs().df[s] = v[5];
            cs().p_value[s] = v[6];
        }
        cs().max_pres_level2[1] = 4;
        cs().isocratic[1] = false;
        const double b[] = {5, 30, 60, 95}, flow[] = {0.4, 0.45, 0.5, 0.55}, time[] = {1, 7.25, 12.125, 0};
        for (int l = 1; l <= 4; ++l) {
            method_table->level_setpoint[1][l] = b[l - 1];
            method_table->level_flow[1][l] = flow[l - 1];
            method_table->level_time[1][l] = time[l - 1];
        }
        method_table->level_flow[54][1] = 0.21;
        no_injections = 3;
        org_ret_time = 17.75;
        cs().detector_volume[1] = 0.005;
        cs().detector_volume[54] = 0.0125;
        method_table->level_temp[1][1] = 26.5;
        named_compounds.count = 2;
        named_compounds.name[1] = "caffeine \"anhydrous\"";
        named_compounds.ln_k0[1] = 3.125;
        named_compounds.slope[1] = 8;
        named_compounds.name[2] = "2,4-dinitrophenol";
        named_compounds.ln_k0[2] = 0.000001;
        named_compounds.slope[2] = -0.5;
        cs().column_rinses[1] = 3;
        critical_pair_rs_shown = 1.75;
        build_input_string();
        const std::string written = scan_text;

        restart(); // read into a fresh engine
        startup_complete = started;
        adv = false;
        scan_text = written;
        read_back();
        ASSERT_TRUE(parse_status->text_valid) << written;
        for (const auto& [s, v] : {slot_values{1, values1}, slot_values{54, values54}}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(cs().phase[s], s == 1 ? "Vantor C18 100 A" : "phenyl-hexyl");
            if (s == 1) {
                EXPECT_DOUBLE_EQ(cs().lc_inj_vol[s], v[0]);
            }
            EXPECT_DOUBLE_EQ(cs().dwell_volume[s], v[1]);
            EXPECT_DOUBLE_EQ(extra_column_volume[s], v[2]);
            EXPECT_DOUBLE_EQ(cs().lengths[s], v[3]);
            EXPECT_DOUBLE_EQ(cs().u[s], v[4]);
            EXPECT_DOUBLE_EQ(cs().df[s], v[5]);
            EXPECT_DOUBLE_EQ(cs().p_value[s], v[6]);
        }
        EXPECT_EQ(adv, started); // written "on" only after start-up
        EXPECT_EQ(cs().max_pres_level2[1], 4);
        for (int l = 1; l <= 4; ++l) {
            EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][l], b[l - 1]);
            EXPECT_DOUBLE_EQ(method_table->level_flow[1][l], flow[l - 1]);
            EXPECT_DOUBLE_EQ(method_table->level_time[1][l], time[l - 1]);
        }
        EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.21);
        EXPECT_EQ(no_injections, 3);
        EXPECT_DOUBLE_EQ(org_ret_time, 17.75);
        EXPECT_TRUE(cs().gradient[1]);
        EXPECT_DOUBLE_EQ(cs().detector_volume[1], 0.005);
        EXPECT_DOUBLE_EQ(cs().detector_volume[54], 0.0125);
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 26.5);
        ASSERT_EQ(named_compounds.count, 2);
        EXPECT_EQ(named_compounds.name[1], "caffeine anhydrous"); // a quote would end the name early
        EXPECT_DOUBLE_EQ(named_compounds.ln_k0[1], 3.125);
        EXPECT_DOUBLE_EQ(named_compounds.slope[1], 8);
        EXPECT_EQ(named_compounds.name[2], "2,4-dinitrophenol");
        EXPECT_DOUBLE_EQ(named_compounds.ln_k0[2], 0.000001);
        EXPECT_DOUBLE_EQ(named_compounds.slope[2], -0.5);
        EXPECT_EQ(cs().column_rinses[1], 3);
        EXPECT_DOUBLE_EQ(critical_pair_rs_shown, 1.75);
    }
}

// Each value a saved translation keeps, at the low and the high end of the field (or arrows) that set
// it, is written and read back: the column's length 0.001 to 100 000 mm, internal diameter 0.1 to
// 10 000 mm (what the fields took before they were held to 1 to 2000 mm and 0.1 to 100 mm: older
// copies still read) and particle size 0.01 µm to 490 times the diameter, injection volume 0.01 to 200 µL,
// dwell volume 0 to 1000 mL, extra-column volume 0 to 2000 µL, mL of detector volume 0 to 5, °C of
// column temperature 30
// below the library's lowest (not below 0 for a library above 0) to 40 above its highest (not above
// 100 for a library below 100; −30 to 40 with no library), 0 to 25 rinses, a critical-pair
// resolution of 0.1 to 100, the dwell nudges 0 to 100 %B and 0 to 201 tenths of a minute, the column
// factor 0.01 to 0.999 of the method to be translated and 0.01 (its original's, which the translation
// starts from) to 3 of the translation, 1 to 100000 injections.
TEST_F(MethodWriter, EveryKeptValueTheFieldsAcceptIsReadBack) {
    const struct {
        const char* what;
        double library_low, library_high; // °C; 0 and 0 with no library
        double low, high;
        void (*set)(double);
        double (*get)();
    } rows[] = {
        {"length", 0, 0, 0.001, 100000, [](double v) { engine_state->lengths[1] = v; },
         [] { return engine_state->lengths[1]; }},
        {"internal diameter", 0, 0, 0.1, 10000, [](double v) { engine_state->u[1] = v; },
         [] { return engine_state->u[1]; }},
        {"particle size in a 10 000 mm column", 0, 0, 0.01, 4900000,
         [](double v) {
             engine_state->u[1] = 10000;
             engine_state->df[1] = v;
         },
         [] { return engine_state->df[1]; }},
        {"injection volume", 0, 0, 0.01, 200, [](double v) { engine_state->lc_inj_vol[1] = v; },
         [] { return engine_state->lc_inj_vol[1]; }},
        {"dwell volume", 0, 0, 0, 1000, [](double v) { engine_state->dwell_volume[1] = v; },
         [] { return engine_state->dwell_volume[1]; }},
        {"extra-column volume", 0, 0, 0, 2000, [](double v) { extra_column_volume[1] = v; },
         [] { return extra_column_volume[1]; }},
        {"translated extra-column volume", 0, 0, 0, 2000, [](double v) { extra_column_volume[54] = v; },
         [] { return extra_column_volume[54]; }},
        {"detector volume", 0, 0, 0, 5, [](double v) { engine_state->detector_volume[1] = v; },
         [] { return engine_state->detector_volume[1]; }},
        {"translated detector volume", 0, 0, 0, 5, [](double v) { engine_state->detector_volume[54] = v; },
         [] { return engine_state->detector_volume[54]; }},
        {"temperature, no library", 0, 0, -30, 40, [](double v) { method_table->level_temp[1][1] = v; },
         [] { return method_table->level_temp[1][1]; }},
        {"temperature, library 30 to 60", 30, 60, 0, 100,
         [](double v) { method_table->level_temp[1][1] = v; }, [] { return method_table->level_temp[1][1]; }},
        {"temperature, library -10 to 20", -10, 20, -40, 60,
         [](double v) { method_table->level_temp[1][1] = v; }, [] { return method_table->level_temp[1][1]; }},
        {"temperature, library 110 to 170", 110, 170, 80, 210,
         [](double v) { method_table->level_temp[1][1] = v; }, [] { return method_table->level_temp[1][1]; }},
        {"column rinses", 0, 0, 0, 25, [](double v) { engine_state->column_rinses[1] = static_cast<int>(v); },
         [] { return static_cast<double>(engine_state->column_rinses[1]); }},
        {"critical pair resolution", 0, 0, 0.1, 100, [](double v) { critical_pair_rs_shown = v; },
         [] { return critical_pair_rs_shown; }},
        {"dwell nudge of the start %B", 0, 0, 0, 100, [](double v) { dwell_shift_1 = static_cast<int>(v); },
         [] { return static_cast<double>(dwell_shift_1); }},
        {"dwell nudge of the times", 0, 0, 0, 201, [](double v) { dwell_shift_2 = static_cast<int>(v); },
         [] { return static_cast<double>(dwell_shift_2); }},
        {"column factor", 0, 0, 0.01, 0.999, [](double v) { engine_state->p_value[1] = v; },
         [] { return engine_state->p_value[1]; }},
        {"translated column factor", 0, 0, 0.01, 3, [](double v) { engine_state->p_value[54] = v; },
         [] { return engine_state->p_value[54]; }},
        {"injections", 0, 0, 1, 100000, [](double v) { no_injections = static_cast<int>(v); },
         [] { return static_cast<double>(no_injections); }},
    };
    for (const auto& r : rows)
        for (const double value : {r.low, r.high}) {
            SCOPED_TRACE(std::string(r.what) + " " + std::to_string(value));
            restart();
            library_temp_low = r.library_low;
            library_temp_high = r.library_high;
            set_example_method();
            r.set(value);
            build_input_string();
            const std::string written = scan_text;
            r.set(r.low == value ? r.high : r.low);
            read_back();
            ASSERT_TRUE(parse_status->text_valid) << written;
            EXPECT_DOUBLE_EQ(r.get(), value);
        }
}

// Every save wrote a compound retention time never set as 1000, and such a text still means "not
// set". A time set to 1000 min (typed, or the end of a 1000-min gradient), and any set time whose 15
// figures read 1000, is written as 1000.0 and reads back as a time set; 999 is a time like any other.
TEST_F(MethodWriter, ACompoundRetentionTimeOf1000MinutesKeepsWhetherItWasSet) {
    const struct {
        bool set;
        double time;
        const char* written;
        double read;
    } rows[] = {
        {true, 998, "998", 998},      {true, 999, "999", 999},
        {true, 1000, "1000.0", 1000}, {true, std::nextafter(1000.0, 0.0), "1000.0", 1000},
        {true, 1001, "1001", 1001},   {false, 1000, "1000", 1000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.written);
        set_example_method();
        if (r.set)
            set_peak_of_interest(r.time);
        else
            clear_peak_of_interest();
        build_input_string();
        const std::string written = scan_text;
        EXPECT_NE(written.find("<org_ret_time>" + std::string(r.written) + "</org_ret_time>"),
                  std::string::npos)
            << written;

        restart();
        startup_complete = true;
        clear_peak_of_interest(); // the page held a time never set before the reading
        scan_text = written;
        read_back();
        ASSERT_TRUE(parse_status->text_valid);
        EXPECT_EQ(org_ret_time, r.read);
        EXPECT_EQ(peak_of_interest_unset(), !r.set);
    }

    // Texts of earlier saves, and the same time in other decimals.
    const struct {
        const char* time;
        bool unset;
    } texts[] = {{"1000", true},   {" 1000", true},    {"1000.0", false},
                 {"1000.", false}, {"1000.00", false}, {"999", false}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.time);
        restart();
        startup_complete = true;
        if (t.unset) // the reading changes what the page held
            set_peak_of_interest(12);
        else
            clear_peak_of_interest();
        scan_text =
            replaced(translator_example, "<org_ret_time>5.2<", std::string("<org_ret_time>") + t.time + "<");
        read_back();
        ASSERT_TRUE(parse_status->text_valid);
        EXPECT_EQ(peak_of_interest_unset(), t.unset);
    }
}

// The dwell nudges a saved translation keeps belong to the translation read with them: translated
// again, it keeps them. The translated system holds 3 mL of dwell volume at 0.8 mL/min against 1 mL at
// 1 mL/min, so its gradient arrives later and the nudges have room.
TEST_F(MethodWriter, ReadDwellNudgesBelongToTheTranslationRead) {
    set_example_method();
    cs().dwell_volume[54] = 3;
    dwell_shift_1 = 2;
    dwell_shift_2 = 3;
    build_input_string();
    read_back();
    ASSERT_TRUE(parse_status->text_valid);
    ASSERT_EQ(dwell_shift_1, 2);
    ASSERT_EQ(dwell_shift_2, 3);
    column_slot = 54;
    auto_translate_method();
    EXPECT_EQ(dwell_shift_1, 2);
    EXPECT_EQ(dwell_shift_2, 3);
}

// A saved translation without nudges (it carries its column rinses only) adopts none: the nudges
// left from another translation are dropped when it is translated.
TEST_F(MethodWriter, ATextWithoutNudgesAdoptsNone) {
    set_example_method();
    cs().dwell_volume[54] = 3;
    build_input_string();
    scan_text =
        replaced(scan_text, "<dwell_nudge_b>0</dwell_nudge_b><dwell_nudge_time>0</dwell_nudge_time>", "");
    forget_dwell_nudge_translation();
    dwell_shift_1 = 2;
    dwell_shift_2 = 3;
    read_back();
    ASSERT_TRUE(parse_status->text_valid);
    ASSERT_EQ(cs().column_rinses[1], 10);
    column_slot = 54;
    auto_translate_method();
    EXPECT_EQ(dwell_shift_1, 0);
    EXPECT_EQ(dwell_shift_2, 0);
}

TEST_F(MethodWriter, QuoteInAPhaseNameIsNotWritten) {
    set_example_method();
    cs().phase[1] = "C18 \"AQ\"";
    build_input_string();
    EXPECT_NE(scan_text.find("phase=\"C18 AQ\">"), std::string::npos);
    read_back();
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().phase[1], "C18 AQ");
}

struct number_row {
    double value;
    const char* text;
};

// Plain decimals keep the general form's 15 significant digits at every magnitude the reader's 80
// characters hold; far below that the decimals that fit are kept, rounded.
const number_row number_rows[] = {
    {0.000001, "0.000001"},
    {0.0000012345, "0.0000012345"},
    {-0.000003, "-0.000003"},
    {1e-16, "0.0000000000000001"},
    {0.00001, "0.00001"},
    {4.6, "4.6"},
    {250, "250"},
    {1.23456789012345e-6, "0.00000123456789012345"},
    {1.234567890123456e-6, "0.00000123456789012346"},
    {1e15, "1000000000000000"},
    {-2.5e20, "-250000000000000000000"},
    {1.5e-70, "0.00000000000000000000000000000000000000000000000000000000000000000000015"},
    {1.25e-78, "0.000000000000000000000000000000000000000000000000000000000000000000000000000001"},
    {-1.25e-78, "0"},
    // 80 digits: the most a field holds.
    {1e79, "10000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    {1e80, "1E80"}, // no plain text fits: left for the reader to refuse
};

TEST_F(MethodWriter, NumbersAreNeverWrittenInExponentForm) {
    for (const auto& r : number_rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(method_text_number(r.value), r.text);
    }
}

TEST_F(MethodWriter, TinyDwellVolumeIsReadBack) {
    set_example_method();
    cs().dwell_volume[1] = 0.000001;
    build_input_string();
    EXPECT_NE(scan_text.find("<dv>0.000001</dv>"), std::string::npos);
    read_back();
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_DOUBLE_EQ(cs().dwell_volume[1], 0.000001);
}

// On a desktop with the decimal comma the text is the same, byte for byte, and it reads back to the
// same values there and under the C locale.
TEST_F(MethodWriter, TextIsTheSameAndReadsBackUnderACommaLocale) {
    comma_locale german;
    if (!german.active())
        GTEST_SKIP() << german.why_not();
    set_example_method();
    cs().dwell_volume[1] = 0.000001234;
    cs().u[54] = 2.1;
    method_table->level_flow[54][1] = 0.21;
    method_table->level_temp[1][1] = 32.5;
    named_compounds.ln_k0[1] = -0.35;
    build_input_string();
    const std::string comma_text = scan_text;
    comma_locale::use_c();
    build_input_string();
    EXPECT_EQ(comma_text, scan_text);
    EXPECT_EQ(comma_text.find(','), std::string::npos);
    for (const char* written : {"<dv>0.000001234</dv>", "<di>2.1</di>", "<flow_change>0.21</flow_change>",
                                "<temp>32.5</temp>", "<lw>-0.35</lw>"})
        EXPECT_NE(comma_text.find(written), std::string::npos) << written;

    for (const bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "read under the comma locale" : "read under the C locale");
        restart();
        startup_complete = true;
        if (comma)
            ASSERT_TRUE(comma_locale::use_comma());
        else
            comma_locale::use_c();
        scan_text = comma_text;
        read_back();
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().dwell_volume[1], 0.000001234);
        EXPECT_EQ(cs().u[1], 4.6);
        EXPECT_EQ(cs().u[54], 2.1);
        EXPECT_EQ(cs().p_value[1], 0.63);
        EXPECT_EQ(method_table->level_flow[54][1], 0.21);
        EXPECT_EQ(org_ret_time, 5.2);
        EXPECT_EQ(cs().detector_volume[1], 0.005);
        EXPECT_EQ(method_table->level_temp[1][1], 32.5);
        ASSERT_EQ(named_compounds.count, 1);
        EXPECT_EQ(named_compounds.ln_k0[1], -0.35);
        build_input_string();
        EXPECT_EQ(scan_text, comma_text) << "written again as read";
    }
}

} // namespace
} // namespace engine
