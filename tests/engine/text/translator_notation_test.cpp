// Reading the translator notation: slots 1 and 54 as the writer writes them, the gradient levels,
// value lists and bounds, where a broken text stops the reading, and the values kept after the
// translated flow (detector volumes, temperature, named compounds).
#include "method_text_fixture.h"

#include "lc/named_compounds.h"
#include "text/kept_value_ranges.h"
#include "text/method_reader.h"
#include "text/read_back.h"

#include <sstream>

namespace engine {
namespace {

class TranslatorNotation : public MethodText {
protected:
    void read(const std::string& text, bool with_adv = true) {
        startup_complete = with_adv;
        cs().method_translate = true;
        scan_text = text;
        parse_input_string();
    }
};

// The gradient element of the example, for edits.
const std::string example_gradient = "<gradient><level><percent_b>5</percent_b><flow>1</flow><time>10</"
                                     "time></level><level><percent_b>95</percent_b>"
                                     "<flow>1</flow><time>0</time></level></gradient>";

TEST_F(TranslatorNotation, ReadsBothSlots) {
    // A read text puts the slot's translation goal on "Custom", whatever goal was chosen before.
    cs().custom[1] = false;
    cs().best_eff[1] = true;
    cs().fast_run[1] = true;
    read(translator_example);
    ASSERT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().phase[1], "C18");
    EXPECT_DOUBLE_EQ(cs().lc_inj_vol[1], 5);
    EXPECT_FALSE(adv);
    EXPECT_DOUBLE_EQ(cs().dwell_volume[1], 1);
    EXPECT_DOUBLE_EQ(extra_column_volume[1], 2);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs().u[1], 4.6);
    EXPECT_DOUBLE_EQ(cs().df[1], 5);
    EXPECT_DOUBLE_EQ(cs().p_value[1], 0.63);
    EXPECT_EQ(no_injections, 1);
    EXPECT_DOUBLE_EQ(org_ret_time, 5.2);
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_TRUE(cs().gradient[1]);
    EXPECT_TRUE(cs().gradient[54]);
    EXPECT_EQ(cs().max_pres_level2[54], 2);
    EXPECT_DOUBLE_EQ(mt().level_setpoint[1][1], 5);
    EXPECT_DOUBLE_EQ(mt().level_setpoint[1][2], 95);
    EXPECT_DOUBLE_EQ(mt().level_time[1][1], 10);
    EXPECT_DOUBLE_EQ(isocratic_time, 10);
    EXPECT_DOUBLE_EQ(measured_runs->measured_level_b[1][2], 95);
    EXPECT_TRUE(elution_b_view);
    EXPECT_TRUE(time_label_mode);
    EXPECT_EQ(cs().phase[54], "C18");
    for (int l = 1; l <= 16; ++l)
        EXPECT_DOUBLE_EQ(mt().level_flow[54][l], 0.8);
    EXPECT_TRUE(keep_translated_flow);
    EXPECT_EQ(column_slot, 54);
    EXPECT_EQ(active_slot, 1);
    EXPECT_TRUE(cs().custom[1]);
    EXPECT_FALSE(cs().best_eff[1]);
    EXPECT_FALSE(cs().fast_run[1]);
}

struct gradient_row {
    const char* what;
    std::string gradient;
    bool valid;
    int levels;   // max_pres_level2[1] when read
    int levels54; // max_pres_level2[54]
    double b1, flow2, time_last;
};

TEST_F(TranslatorNotation, GradientLevels) {
    const auto level = [](const char* b, const char* f, const char* t) {
        return std::string("<level><percent_b>") + b + "</percent_b><flow>" + f + "</flow><time>" + t +
               "</time></level>";
    };
    const gradient_row rows[] = {
        {"two levels: the last time is 0",
         "<gradient>" + level("5", "1", "10") + level("95", "1", "7") + "</gradient>", true, 2, 2, 5, 1, 0},
        {"three levels: slot 54 still gets 2",
         "<gradient>" + level("5", "1", "2") + level("50", "1.5", "8") + level("95", "1", "9") +
             "</gradient>",
         true, 3, 2, 5, 1.5, 0},
        {"one level is isocratic", "<gradient>" + level("30", "2", "12") + "</gradient>", true, 1, 1, 30, 0,
         12},
        {"a list stages its values and uses the first",
         "<gradient>" + level("10,20,30", "1", "5") + level("90", "1", "0") + "</gradient>", true, 2, 2, 10,
         1, 0},
        {"1001 %B is accepted",
         "<gradient>" + level("1001", "1", "5") + level("90", "1", "0") + "</gradient>", true, 2, 2, 1001, 1,
         0},
        {"a level that ends after its %B",
         "<gradient>" + level("5", "1", "4") + "<level><percent_b>60</percent_b></gradient>", true, 2, 2, 5,
         0, 0},
        {"1001.5 %B stops the reading", "<gradient>" + level("1001.5", "1", "5") + "</gradient>", false, 0, 0,
         0, 0, 0},
        {"an empty gradient is refused", "<gradient></gradient>", false, 0, 0, 0, 0, 0},
        {"seventeen values in a list",
         "<gradient>" + level("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17", "1", "5") + "</gradient>", false,
         0, 0, 0, 0, 0},
        {"a level without a %B element", "<gradient><level><flow>1</flow></level></gradient>", false, 0, 0, 0,
         0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        read(replaced(translator_example, example_gradient, r.gradient));
        EXPECT_EQ(parse_status->text_valid, r.valid);
        if (!r.valid)
            continue;
        EXPECT_EQ(cs().max_pres_level2[1], r.levels);
        EXPECT_EQ(cs().max_pres_level2[54], r.levels54);
        EXPECT_EQ(cs().isocratic[1], r.levels == 1);
        EXPECT_EQ(cs().isocratic[54], r.levels == 1);
        EXPECT_DOUBLE_EQ(mt().level_setpoint[1][1], r.b1);
        EXPECT_DOUBLE_EQ(mt().level_flow[1][2], r.flow2);
        EXPECT_DOUBLE_EQ(mt().level_time[1][r.levels], r.time_last);
        if (r.levels == 1) {
            EXPECT_DOUBLE_EQ(isocratic_time, 12);
        }
    }
}

TEST_F(TranslatorNotation, SeventeenLevelsAreRefused) {
    std::string gradient = "<gradient>";
    for (int l = 1; l <= 17; ++l)
        gradient += "<level><percent_b>5</percent_b><flow>1</flow><time>1</time></level>";
    gradient += "</gradient>";
    read(replaced(translator_example, example_gradient, gradient));
    EXPECT_FALSE(parse_status->text_valid);
    EXPECT_EQ(parse_status->error_token, "<level");
    EXPECT_NE(cs().max_pres_level2[1], 17);
}

struct broken_row {
    const char* what;
    const char* from;
    const char* to;
    const char* error_token; // the error stands just behind it
};

// The example text with one field broken; none of them may be read as valid.
constexpr broken_row broken_rows[] = {
    {"length 0 stops at the gradient", "<le>150</le>", "<le>0</le>", "0"},
    {"a number with two points", "<dv>1</dv>", "<dv>1.2.3</dv>", "1.2.3"},
    {"a lone minus", "<ex>2</ex>", "<ex>-</ex>", "-"},
    {"a minus inside a number", "<ps>5</ps>", "<ps>1-2</ps>", "1-2"},
    {"a lone point", "<di>4.6</di>", "<di>.</di>", "."},
    {"exponent form", "<dv>1</dv>", "<dv>1E-6</dv>", "1E"},
    {"no injections out of range", "<no_injections>1<", "<no_injections>0<", "0"},
    {"a translated flow of nothing", "<flow_change>0.8<", "<flow_change>0<", "0"},
};

TEST_F(TranslatorNotation, BrokenFieldsMakeTheTextUnreadable) {
    for (const auto& r : broken_rows) {
        SCOPED_TRACE(r.what);
        restart();
        const std::string text = replaced(translator_example, r.from, r.to);
        read(text);
        EXPECT_FALSE(parse_status->text_valid);
        const std::string to = r.to;
        const auto token_start = text.find(to) + to.find('>') + 1; // 0-based
        EXPECT_EQ(parse_status->error_pos,
                  static_cast<int>(token_start + std::string(r.error_token).size()) + 1);
        EXPECT_EQ(parse_status->error_token, r.error_token);
    }
}

// A text without a gradient element keeps slot 1's level count, and its levels take again the
// values the last gradient read left staged: 5 and 95 %B at 1 mL/min, times 10 and 0 min.
TEST_F(TranslatorNotation, TextWithoutAGradientRestoresTheLastReadLevels) {
    read(translator_example);
    ASSERT_TRUE(parse_status->text_valid);
    for (int l = 1; l <= 2; ++l) {
        mt().level_setpoint[1][l] = 40;
        mt().level_flow[1][l] = 2;
        mt().level_time[1][l] = 7;
    }
    read(replaced(translator_example, example_gradient, ""));
    ASSERT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_DOUBLE_EQ(mt().level_setpoint[1][1], 5);
    EXPECT_DOUBLE_EQ(mt().level_setpoint[1][2], 95);
    EXPECT_DOUBLE_EQ(mt().level_flow[1][1], 1);
    EXPECT_DOUBLE_EQ(mt().level_time[1][1], 10);
    EXPECT_DOUBLE_EQ(mt().level_time[1][2], 0);
    EXPECT_DOUBLE_EQ(isocratic_time, 10);
}

TEST_F(TranslatorNotation, LengthZeroLeavesTheGradientAndSlot54Unread) {
    read(replaced(translator_example, "<le>150</le>", "<le>0</le>"));
    EXPECT_FALSE(parse_status->text_valid);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 0); // stored all the same
    EXPECT_EQ(cs().phase[54], "");        // the second column element was not read
}

TEST_F(TranslatorNotation, FlowChangeOfNothingIsStoredButRefused) {
    read(replaced(translator_example, "<flow_change>0.8<", "<flow_change>0<"));
    EXPECT_FALSE(parse_status->text_valid);
    for (int l = 1; l <= 16; ++l)
        EXPECT_DOUBLE_EQ(mt().level_flow[54][l], 0);
}

// Values the page or the translation puts into the method, read back at and beyond the ends they
// reach. By hand: the retention time follows the dead time of a 2000 x 100 mm column at 0.01 mL/min
// (pi x 50^2 x 2000 x 0.6 / 0.01 / 1000 = 942477.8 min), the dwell time of 1000 mL at that flow
// (100000 min) and a level time of 4000 min pushed 16 levels on (4016 min): up to 1046493.8 min. The
// direct translation scales 0.01 to 10000 mL/min by (100 / 0.1)^2 x sqrt(49000 / 0.01) = 2.2136e9 either
// way, with a tenth of room: 4.07e-12 to 2.435e13 mL/min. The column temperature reaches 30 below a
// library measured at -30 °C and 40 above one at 200 °C, whichever library is loaded at the reading.
// The column factor of either column reads from 0.01 to 10, as it always has: wider than its fields
// (0.01 to 0.999 and 0.1 to 3).
TEST_F(TranslatorNotation, ValuesThePageAndTheTranslationReachAreRead) {
    const struct {
        const char* from;
        const char* to;
        bool reads;
    } rows[] = {
        {"<org_ret_time>5.2<", "<org_ret_time>1050<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>1051<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>4000<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>9424.8<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>1046493<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>0.0000008<", true},
        {"<org_ret_time>5.2<", "<org_ret_time>1046495<", false},
        {"<org_ret_time>5.2<", "<org_ret_time>-0.5<", false},
        {"<flow_change>0.8<", "<flow_change>0.0000000000041<", true},
        {"<flow_change>0.8<", "<flow_change>0.00005<", true},
        {"<flow_change>0.8<", "<flow_change>24000000000000<", true},
        {"<flow_change>0.8<", "<flow_change>0.000000000004<", false},
        {"<flow_change>0.8<", "<flow_change>25000000000000<", false},
        {"</flow_change>", "</flow_change><temp>-60</temp>", true},
        {"</flow_change>", "</flow_change><temp>240</temp>", true},
        {"</flow_change>", "</flow_change><temp>-61</temp>", false},
        {"</flow_change>", "</flow_change><temp>241</temp>", false},
        {"<p_value>0.63<", "<p_value>10<", true},
        {"<p_value>0.63<", "<p_value>10.5<", false},
        {"<p_value>0.63<", "<p_value>0.01<", true},
        {"<p_value>0.63<", "<p_value>0.009<", false},
        {"<p_value>0.63</pvalue><flow_change>", "<p_value>0.01</pvalue><flow_change>", true},
        {"<p_value>0.63</pvalue><flow_change>", "<p_value>10</pvalue><flow_change>", true},
        {"<p_value>0.63</pvalue><flow_change>", "<p_value>0.009</pvalue><flow_change>", false},
        {"<p_value>0.63</pvalue><flow_change>", "<p_value>10.5</pvalue><flow_change>", false},
        {"<no_injections>1<", "<no_injections>100000<", true},
        {"<no_injections>1<", "<no_injections>100001<", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.to);
        restart();
        library_temp_low = library_temp_high = 30; // a library at 30 °C is loaded now
        read(replaced(translator_example, r.from, r.to));
        EXPECT_EQ(parse_status->text_valid, r.reads);
    }
    read(replaced(translator_example, "<org_ret_time>5.2<", "<org_ret_time>9424.8<"));
    EXPECT_DOUBLE_EQ(org_ret_time, 9424.8);
}

// A saved translation's values read within the ranges the reader has always taken, wider than the
// fields that set them now: each value at its range's end reads, one just past it does not. The ends
// by hand: injection volume 0.001 to 1000 µL (the field 0.01 to 200); length 0.001 to 100000 mm (1 to
// 2000); diameter 0.001 to 10000 mm (0.1 to 100); particle size from 0.001 µm to 100000 µm, or to 490
// times the diameter where that is more (490 x 1000 mm = 490000 µm); detector volumes 0 to 1000 mL (0
// to 5); a gradient level's %B 0 to 1001, flow -0.0000001 to 10000 mL/min and time -35 to 10000 min. The
// dwell and extra-column volumes read within their fields' 0 to 1000 mL and 0 to 2000 µL.
TEST_F(TranslatorNotation, SavedValuesReadWithinTheReadersRanges) {
    const std::string slot54_column = "</le><di>4.6</di><ps>5</ps><p_value>0.63</pvalue><flow";
    const struct {
        const char* what;
        std::string from;
        std::string to;         // with # for the value
        value_range (*named)(); // the reader's range as the ranges' file names it
        double low, high;
        const char* edges; // at the low end, just below it, at the high end, just above it
    } rows[] = {
        {"injection volume", "<injvol>5<", "<injvol>#<", saved_injection_volume_range, 0.001, 1000,
         "0.001 0.0009 1000 1000.001"},
        {"dwell volume", "<dv>1<", "<dv>#<", dwell_volume_range, 0, 1000, "0 -0.001 1000 1000.001"},
        {"extra-column volume", "<ex>2<", "<ex>#<", extra_column_volume_range, 0, 2000,
         "0 -0.001 2000 2000.001"},
        {"column length", "<le>150<", "<le>#<", saved_column_length_range, 0.001, 100000,
         "0.001 0.0009 100000 100000.01"},
        {"translated column length", "<le>150" + slot54_column, "<le>#" + slot54_column, nullptr, 0.001,
         100000, "0.001 0.0009 100000 100000.01"},
        {"internal diameter", "<di>4.6<", "<di>#<", saved_column_diameter_range, 0.001, 10000,
         "0.001 0.0009 10000 10000.01"},
        {"particle size in a 4.6 mm bore", "<ps>5<", "<ps>#<", [] { return saved_particle_size_range(4.6); },
         0.001, 100000, "0.001 0.0009 100000 100000.01"},
        {"particle size in a 1000 mm bore", "<di>4.6</di><ps>5<", "<di>1000</di><ps>#<",
         [] { return saved_particle_size_range(1000); }, 0.001, 490000, "0.001 0.0009 490000 490000.1"},
        {"detector volume", "</flow_change>", "</flow_change><detector>#</detector>",
         saved_detector_volume_range, 0, 1000, "0 -0.001 1000 1000.001"},
        {"translated detector volume", "</flow_change>",
         "</flow_change><detector_translated>#</detector_translated>", saved_detector_volume_range, 0, 1000,
         "0 -0.001 1000 1000.001"},
        {"a level's %B", "<percent_b>5<", "<percent_b>#<", saved_level_percent_b_range, 0, 1001,
         "0 -0.001 1001 1001.001"},
        {"a level's flow", "<flow>1<", "<flow>#<", saved_level_flow_range, -0.0000001, 10000,
         "-0.0000001 -0.0000002 10000 10000.001"},
        {"a level's time", "<time>10<", "<time>#<", saved_level_time_range, -35, 10000,
         "-35 -35.001 10000 10000.001"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.named) {
            EXPECT_EQ(r.named().low, r.low);
            EXPECT_EQ(r.named().high, r.high);
        }
        std::istringstream edges(r.edges);
        std::string value;
        for (int k = 0; edges >> value; ++k) {
            SCOPED_TRACE(value);
            restart();
            std::string to = r.to;
            to.replace(to.find('#'), 1, value);
            read(replaced(translator_example, r.from, to));
            EXPECT_EQ(parse_status->text_valid, k % 2 == 0) << "the ends read, beyond them not";
        }
    }
}

TEST_F(TranslatorNotation, AdvElementMustMatchTheStartUpState) {
    read(translator_example, false); // written with adv, read without: out of step
    EXPECT_FALSE(parse_status->text_valid);
}

TEST_F(TranslatorNotation, CutOffTextIsNeverRead) {
    // The last field read is the flow change; every shorter text ends inside the reading.
    const auto last_field_end = translator_example.find("</flow_change>") + 1;
    for (std::size_t n = 0; n < last_field_end; ++n) {
        SCOPED_TRACE(n);
        read(translator_example.substr(0, n));
        EXPECT_FALSE(parse_status->text_valid);
        EXPECT_GT(parse_status->error_pos, 0);
    }
    read(translator_example.substr(0, last_field_end));
    EXPECT_TRUE(parse_status->text_valid);
}

// A text cut short is named by the element it ends in: the tag it stops inside, else the innermost
// element it leaves open. A closing tag nothing opened (the "</peb>" of the built-in method) is passed.
TEST(CutElement, IsTheTagTheTextEndsInOrTheInnermostOneLeftOpen) {
    struct row {
        const char* text;
        const char* element;
    } const rows[] = {
        {"<input type=\"pe\"><col id=\"1\"><le>150</le></col><col id=\"2\"", "<col id=\"2\""},
        {"<input><col id=\"1\"><le>15", "<le>"},
        {"<input><col id=\"1\"><le>150</le>", "<col id=\"1\">"},
        {"<input><slvb>acetonitrile</slvb>100</peb><oven><temp>40</temp>", "<oven>"},
        {"<input><ti><pk id=\"0a\"><sel>1</sel></pk></ti></input>", ""},
        {"no tags at all", ""},
        {"<input><", "<"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(cut_element(r.text), r.element);
    }
}

// The values the writer keeps after the translated flow: detector volumes (mL), the column
// temperature (°C) and the named compounds with their ln k lines (a name may hold a comma).
const std::string kept_values =
    "<detector>0.005</detector><detector_translated>0.002</detector_translated><temp>30</temp><ti>"
    "<pk id=\"uracil\"><ls>1</ls><lw>0.2</lw></pk><pk id=\"2,4-dinitrophenol\"><ls>9.5</ls><lw>6.1</lw></pk>"
    "</ti>";

std::string with_kept(const std::string& values = kept_values) {
    return replaced(translator_example, "</flow_change>", "</flow_change>" + values);
}

TEST_F(TranslatorNotation, ValuesKeptAfterTheTranslatedFlowAreRead) {
    // Peaks of the compounds named before: a new list has none until it is simulated.
    for (named_peak_list* peaks : {&named_peaks_original, &named_peaks_translated}) {
        peaks->count = 3;
        peaks->eluted = 2;
    }
    read(with_kept());
    ASSERT_TRUE(parse_status->text_valid);
    for (const named_peak_list* peaks : {&named_peaks_original, &named_peaks_translated}) {
        EXPECT_EQ(peaks->count, 0);
        EXPECT_EQ(peaks->eluted, 0);
    }
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_DOUBLE_EQ(mt().level_flow[54][1], 0.8);
    EXPECT_DOUBLE_EQ(cs().detector_volume[1], 0.005);
    EXPECT_DOUBLE_EQ(cs().detector_volume[54], 0.002);
    EXPECT_DOUBLE_EQ(mt().level_temp[1][1], 30);
    ASSERT_EQ(named_compounds.count, 2);
    EXPECT_EQ(named_compounds.name[1], "uracil");
    EXPECT_DOUBLE_EQ(named_compounds.slope[1], 1);
    EXPECT_DOUBLE_EQ(named_compounds.ln_k0[1], 0.2);
    EXPECT_EQ(named_compounds.name[2], "2,4-dinitrophenol");
    EXPECT_DOUBLE_EQ(named_compounds.slope[2], 9.5);
    EXPECT_DOUBLE_EQ(named_compounds.ln_k0[2], 6.1);
}

// A compound's ln k line is read from -1000000 to 1000000, each end included: the values a library
// may give a compound.
TEST_F(TranslatorNotation, CompoundLinesAtTheEndsOfTheirRangeAreRead) {
    read(with_kept("<ti><pk id=\"early\"><ls>1000000</ls><lw>-1000000</lw></pk>"
                   "<pk id=\"late\"><ls>-1000000</ls><lw>1000000</lw></pk></ti>"));
    ASSERT_TRUE(parse_status->text_valid);
    ASSERT_EQ(named_compounds.count, 2);
    EXPECT_DOUBLE_EQ(named_compounds.slope[1], 1000000);
    EXPECT_DOUBLE_EQ(named_compounds.ln_k0[1], -1000000);
    EXPECT_DOUBLE_EQ(named_compounds.slope[2], -1000000);
    EXPECT_DOUBLE_EQ(named_compounds.ln_k0[2], 1000000);
}

// A text of the earlier notation ends after the translated flow: what it does not carry stays.
TEST_F(TranslatorNotation, ValuesATextDoesNotCarryStayAsTheyWere) {
    const struct {
        const char* what;
        std::string text;
        double detector, detector54, temp;
        int compounds;
    } rows[] = {
        {"earlier notation", translator_example, 0.01, 0.02, 40, 1},
        {"temperature only", with_kept("<temp>35</temp>"), 0.01, 0.02, 35, 1},
        {"an empty compound list", with_kept("<ti></ti>"), 0.01, 0.02, 40, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        cs().detector_volume[1] = 0.01;
        cs().detector_volume[54] = 0.02;
        mt().level_temp[1][1] = 40;
        named_compounds.count = 1;
        named_compounds.name[1] = "caffeine";
        read(r.text);
        ASSERT_TRUE(parse_status->text_valid);
        EXPECT_DOUBLE_EQ(cs().detector_volume[1], r.detector);
        EXPECT_DOUBLE_EQ(cs().detector_volume[54], r.detector54);
        EXPECT_DOUBLE_EQ(mt().level_temp[1][1], r.temp);
        EXPECT_EQ(named_compounds.count, r.compounds);
    }
}

TEST_F(TranslatorNotation, BrokenKeptValuesMakeTheTextUnreadableAndKeepTheCompounds) {
    std::string many = "<ti>";
    for (int i = 1; i <= 301; ++i)
        many += "<pk id=\"c" + std::to_string(i) + "\"><ls>1</ls><lw>1</lw></pk>";
    many += "</ti>";
    const struct {
        const char* what;
        std::string values;
    } rows[] = {
        {"a detector volume that is no number", "<detector>x</detector>"},
        {"a temperature above 200", "<temp>250</temp>"},
        {"26 column rinses", "<ti></ti><column_rinses>26</column_rinses>"},
        {"a critical-pair resolution of 0", "<ti></ti><critical_pair_rs>0</critical_pair_rs>"},
        {"a name without its closing quote", "<ti><pk id=\"uracil"},
        {"a compound without its slope", "<ti><pk id=\"uracil\"><lw>0.2</lw></pk></ti>"},
        {"a ln k above a million", "<ti><pk id=\"uracil\"><ls>1</ls><lw>1000000.5</lw></pk></ti>"},
        {"a slope below minus a million", "<ti><pk id=\"uracil\"><ls>-1000000.5</ls><lw>1</lw></pk></ti>"},
        {"a list without its end", "<ti><pk id=\"uracil\"><ls>1</ls><lw>0.2</lw></pk></col></input>"},
        {"301 compounds", many},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        restart();
        named_compounds.count = 1;
        named_compounds.name[1] = "caffeine";
        read(with_kept(r.values));
        EXPECT_FALSE(parse_status->text_valid);
        EXPECT_GT(parse_status->error_pos, 0) << "a refused text says where";
        EXPECT_EQ(named_compounds.count, 1);
        EXPECT_EQ(named_compounds.name[1], "caffeine");
    }
    // The 301st compound is where the error stands, past the 300 the list holds.
    restart();
    const std::string text = with_kept(many);
    read(text);
    EXPECT_GT(parse_status->error_pos, static_cast<int>(text.find("<pk id=\"c301\"")));
    EXPECT_LT(parse_status->error_pos, static_cast<int>(text.find("<pk id=\"c301\"")) + 20);
}

// A text read back for a save leaves the method, the text on screen and the reader's record as they
// were; a refused one names its element and value.
TEST_F(TranslatorNotation, AReadBackPutsTheMethodBack) {
    startup_complete = true;
    read(translator_example);
    ASSERT_TRUE(parse_status->text_valid);
    scan_text = "shown";
    column_slot = 3;
    active_slot = 3; // the reader makes the method to be translated the active slot
    const read_back_result fine =
        read_back_method_text(replaced(translator_example, "<le>150</le>", "<le>250</le>"));
    EXPECT_TRUE(fine.reads);
    const read_back_result refused =
        read_back_method_text(replaced(translator_example, "<org_ret_time>5.2<", "<org_ret_time>-2<"));
    EXPECT_FALSE(refused.reads);
    EXPECT_EQ(refused.element, "org_ret_time");
    EXPECT_EQ(refused.token, "-2");
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_DOUBLE_EQ(org_ret_time, 5.2);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(scan_text, "shown");
    EXPECT_EQ(column_slot, 3);
    EXPECT_EQ(active_slot, 3);
}

// Positions counted by hand in <col id="1"><le>150</le><ti></ti>: the tag <col id="1"> holds 1 to 12,
// <le> 13 to 16 (its '>' at 16, where the reader stands before the value), 150 17 to 19, </le> 20 to
// 24, <ti> 25 to 28 and </ti> 29 to 33.
TEST(ElementAt, IsTheElementWhoseContentHoldsThePosition) {
    const std::string text = "<col id=\"1\"><le>150</le><ti></ti>";
    const struct {
        int position;
        const char* element;
    } rows[] = {{17, "le"},
                {20, "le"},
                {16, "le"},
                {23, ""},
                {29, "ti"},
                {0, ""},
                {200, ""},
                // The first character, and a tag's own characters (its name, its attribute): no content.
                {1, ""},
                {2, ""},
                {14, ""},
                {6, ""},
                {10, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.position);
        EXPECT_EQ(element_at(text, r.position), r.element);
    }
}

} // namespace
} // namespace engine
