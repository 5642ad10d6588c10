// Compound libraries: the phase list, the libraries of a phase, loading one into the library record
// and the slot, merged libraries, "Refresh Libraries", and damaged library files refused whole.
#include "../main/screen_scan.h"
#include "files_fixture.h"
#include "library_text.h"

#include "files/compound_library.h"
#include "files/library_state.h"
#include "state/engine_blocks.h"

#include <QFontMetrics>

#include <functional>

#include <sys/stat.h>

using namespace engine;

using library_text::lines_of;
using library_text::neutrals;
using library_text::replaced;

// Lines of the library (library_text.h), counted from 1: 3 the column, 8 the temperatures, 9 the phase type,
// 17 "Library", 18 the condition count, 19 and 20 the compounds, 21 "end".
TEST_F(FilesTest, ALibraryIsReadAsWrittenOrRefusedWithTheLineAtFault) {
    startInDataFolder();
    const std::string good = neutrals;
    std::string many = replaced(good, "end\n", ""); // compounds c0.. on lines 21..
    for (int c = 0; c < 300; ++c)
        many += "c" + std::to_string(c) + ",x,1,1,1\n";
    many += "end\n";
    using check = std::function<void(const files::library_file&)>;
    struct row {
        const char* name;
        std::string text;
        const char* problem; // empty: read
        std::size_t compounds;
        std::vector<int> not_numbers, skipped, beyond_limit;
        check more;
    } rows[] = {
        {"good", good, "", 2, {}, {}, {}, {}},
        {"value out of range: its line is skipped",
         replaced(good, "0.1,0.5", "1000000.01,0.5"),
         "",
         1,
         {},
         {},
         {},
         [](const files::library_file& l) {
             EXPECT_EQ(l.compounds[0].name, "caffeine");
             ASSERT_EQ(l.notes.out_of_range.size(), 1u);
             EXPECT_EQ(l.notes.out_of_range[0].line, 19);
         }},
        {"column field not a number: the value before it",
         replaced(good, "150,4.6,5", "150,4.6,five"),
         "",
         2,
         {3},
         {},
         {},
         [](const files::library_file& l) { EXPECT_DOUBLE_EQ(l.header.particle, 4.6); }},
        // A bore that is no number would take the 150 mm read before it, which no bore field takes.
        {"two points",
         replaced(good, "150,4.6,5", "150,4.6.1,5"),
         "line 3: the internal diameter \"4.6.1\" is not a number (from 0.1 to 100 mm)",
         0,
         {},
         {},
         {},
         {}},
        {"empty field",
         replaced(good, "150,4.6,5", "150,,5"),
         "line 3: the internal diameter \"\" is not a number",
         0,
         {},
         {},
         {},
         {}},
        {"blanks before the commas",
         replaced(good, "150,4.6,5", "150 ,4.6  ,5"),
         "",
         2,
         {},
         {},
         {},
         [](const files::library_file& l) {
             EXPECT_DOUBLE_EQ(l.header.diameter, 4.6);
             EXPECT_DOUBLE_EQ(l.header.particle, 5);
         }},
        {"compound value not a number",
         replaced(good, "2.5,8", "2.5,eight"),
         "",
         2,
         {20},
         {},
         {},
         [](const files::library_file& l) {
             EXPECT_EQ(l.compounds[1].values, (std::vector<double>{2.5, 2.5}));
         }},
        {"first field of a line not a number takes the last of the line before",
         replaced(good, "caffeine,58-08-2,2,", "caffeine,58-08-2,x,"),
         "",
         2,
         {20},
         {},
         {},
         [](const files::library_file& l) { EXPECT_DOUBLE_EQ(l.compounds[1].value, 0.5); }},
        {"three temperatures: the first two are read",
         replaced(good, "1,30\n", "3,30,40,50\n"),
         "",
         2,
         {},
         {},
         {},
         [](const files::library_file& l) {
             EXPECT_EQ(l.header.temp_runs, 3);
             EXPECT_DOUBLE_EQ(l.header.temp_1, 30);
             EXPECT_DOUBLE_EQ(l.header.temp_2, 40);
         }},
        {"phase type in quotes",
         replaced(good, "Reversed-Phase", "\"Normal-Phase\""),
         "",
         2,
         {},
         {},
         {},
         [](const files::library_file& l) { EXPECT_EQ(l.header.phase_type, "Normal-Phase"); }},
        {"compound line short: skipped",
         replaced(good, "2.5,8", "2.5"),
         "",
         1,
         {},
         {20},
         {},
         [](const files::library_file& l) { EXPECT_EQ(l.compounds[0].name, "uracil"); }},
        {"blank line among the compounds", replaced(good, "end\n", "\n  \nend\n"), "", 2, {}, {}, {}, {}},
        {"302 compounds: the first 300",
         many,
         "",
         300,
         {},
         {},
         {319, 320},
         [](const files::library_file& l) { EXPECT_EQ(l.compounds.back().name, "c297"); }},
        {"end with blanks around it", replaced(good, "end\n", " end \n"), "", 2, {}, {}, {}, {}},
        {"header ends early", "Vantor C18\nTitle\n150,4.6,5\n", "header", 0, {}, {}, {}, {}},
        {"header without its tenth line",
         good.substr(0, good.find("2,2,0.5,0.01\n")),
         "header",
         0,
         {},
         {},
         {},
         {}},
        {"ten header lines and nothing after them",
         good.substr(0, good.find("Gradient 1\n")),
         "gradients",
         0,
         {},
         {},
         {},
         {}},
        {"four eluent parts, the most a line holds",
         replaced(good, "1,1,acetonitrile", "4,1,acetonitrile,25,methanol,25,thf,25,water,25"),
         "",
         2,
         {},
         {},
         {},
         [](const files::library_file& l) {
             EXPECT_EQ(l.header.b_parts, 4);
             ASSERT_EQ(l.header.b.size(), 4u);
             EXPECT_EQ(l.header.b[3].name, "water");
             EXPECT_EQ(l.header.b[3].values, std::vector<double>{25});
         }},
        {"ends at a pointer line",
         good.substr(0, good.find("Library\n")) + "Pointer/s to Library/ies\n",
         "Library",
         0,
         {},
         {},
         {},
         {}},
        {"five eluent parts",
         replaced(good, "1,1,water,100", "5,1,a,1,b,1,c,1,d,1,e,1"),
         "line 4",
         0,
         {},
         {},
         {},
         {}},
        {"header line shorter than its counts",
         replaced(good, "1,1,water,100", "2,1,water,100"),
         "line 4",
         0,
         {},
         {},
         {},
         {}},
        {"55 conditions", replaced(good, "Library\n1\n", "Library\n55\n"), "line 18", 0, {}, {}, {}, {}},
        {"no Library line", replaced(good, "Library\n", ""), "Library", 0, {}, {}, {}, {}},
        {"no end line", replaced(good, "end\n", ""), "end", 0, {}, {}, {}, {}},
        {"ends at Library", good.substr(0, good.find("Library\n") + 8), "condition count", 0, {}, {}, {}, {}},
        {"column of 0 x 0 mm, 0 um", replaced(good, "150,4.6,5", "0,0,0"), "line 3", 0, {}, {}, {}, {}},
        {"particles of 0 um", replaced(good, "150,4.6,5", "150,4.6,0"), "line 3", 0, {}, {}, {}, {}},
        {"negative bore", replaced(good, "150,4.6,5", "150,-4.6,5"), "line 3", 0, {}, {}, {}, {}},
        {"first gradient of 0 min", replaced(good, "20,5,1", "0,5,1"), "line 12", 0, {}, {}, {}, {}},
        {"second gradient at flow 0",
         replaced(good, "Gradient 2\n60,5,1\n0,95,1", "Gradient 2\n60,5,1\n0,95,0"),
         "line 16",
         0,
         {},
         {},
         {},
         {}},
        {"both gradients of 0 min at flow 0",
         replaced(replaced(good, "20,5,1\n0,95,1", "0,5,0\n0,95,0"), "60,5,1\n0,95,1", "0,5,0\n0,95,0"),
         "line 12",
         0,
         {},
         {},
         {},
         {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const files::library_file lib = files::parse_library(lines_of(r.text));
        if (*r.problem == 0)
            EXPECT_TRUE(lib.problem.isEmpty()) << lib.problem.toStdString();
        else
            EXPECT_TRUE(lib.problem.contains(r.problem)) << lib.problem.toStdString();
        EXPECT_EQ(lib.compounds.size(), r.compounds);
        EXPECT_EQ(lib.notes.not_numbers, r.not_numbers);
        EXPECT_EQ(lib.notes.skipped, r.skipped);
        EXPECT_EQ(lib.notes.beyond_limit, r.beyond_limit);
        if (r.more && lib.problem.isEmpty())
            r.more(lib);
    }
    EXPECT_EQ(scan_text.rfind("<input", 0), 0u) << "the method text is put back";
    EXPECT_FALSE(files::parse_merged_library({"x", "Library"}, 1, 2).problem.isEmpty());
    EXPECT_FALSE(files::parse_merged_library({"Library", "1", "toluene,t,1,1,1"}, 1, 2).problem.isEmpty());
}

// The user refreshes the libraries of the phase; the library has a field that is no number, three
// temperatures, the phase type in quotes and two compound lines cut short, one between sound lines.
TEST_F(FilesTest, ALibraryWithUnreadableLinesLoadsWhatIsSoundAndNamesTheLinesOnce) {
    std::string text = replaced(neutrals, "150,4.6,5", "150,4.6,five");
    text = replaced(text, "1,30\n", "3,30,40,50\n");
    text = replaced(text, "Reversed-Phase", "\"Normal-Phase\"");
    text = replaced(text, "2.5,8", "2.5,eight");
    text = replaced(text, "end\n", "toluene,108-88-3\nend\n");
    text = replaced(text, "caffeine", "phenol,108-95-2,1\ncaffeine");
    writeDataFile("neutrals.mlc", text.c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);

    EXPECT_EQ(f().cdesign->currentText(), "Test neutrals");
    const common_stuff& cs = *engine_state;
    EXPECT_DOUBLE_EQ(cs.lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs.u[1], 4.6);
    EXPECT_DOUBLE_EQ(cs.df[1], 4.6) << "the particle size takes the number read before it";
    EXPECT_EQ(cs.lc_temp_runs[1], 3);
    EXPECT_EQ(f().ltemplc->caption(), "30 - 40 °C");
    EXPECT_FALSE(reversed_phase_library) << "\"Normal-Phase\" in quotes is normal phase";
    const library_record_block& lib = *library_record;
    ASSERT_EQ(lib.lib_compound_count, 2) << "the short lines are no compounds, the line after one is";
    EXPECT_DOUBLE_EQ(lib.lib_lcw[1][2], 2.5);
    EXPECT_DOUBLE_EQ(lib.lib_lcs[1][2], 2.5);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(),
              "The compound library \"neutrals.mlc\" was loaded, but not every line was read as "
              "written: lines 3 and 21 hold a field that is not a number; the value read before "
              "each was used; lines 20 and 22 were skipped: they end before their fields do.");
}

// Past ten unreadable lines, the message names the first ten and counts the others: twelve compound
// lines cut short after caffeine (lines 21 to 32) leave two beyond the ten named.
TEST_F(FilesTest, OfMoreThanTenUnreadableLinesTheMessageNamesTenAndCountsTheRest) {
    std::string cut_short;
    for (int k = 0; k < 12; ++k)
        cut_short += "toluene,108-88-3\n";
    writeDataFile("neutrals.mlc", replaced(neutrals, "end\n", cut_short + "end\n").c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);

    EXPECT_EQ(library_record->lib_compound_count, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].toStdString(),
              "The compound library \"neutrals.mlc\" was loaded, but not every line was read as "
              "written: lines 21, 22, 23, 24, 25, 26, 27, 28, 29, 30 and 2 more were skipped: they end "
              "before their fields do.");
}

// The same library saved by other desktops: UTF-8 with and without its mark, UTF-16 either way round,
// Windows-1252 (the micro sign is the byte 0xB5 there, the en dash 0x96), and UTF-8 that another
// editor gave a Windows-1252 micro sign and "é" (its en dash and degree sign are UTF-8).
TEST_F(FilesTest, ALibraryIsReadInTheEncodingItWasSavedIn) {
    for (const char* fixture :
         {"utf-8.mlc", "utf-8 with mark.mlc", "utf-16le with mark.mlc", "utf-16be with mark.mlc",
          "windows-1252.mlc", "utf-8 with stray windows-1252 bytes.mlc"}) {
        SCOPED_TRACE(fixture);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\n");
        ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/tests/ui/files/encodings/") + fixture,
                                folder() + "/data/" + fixture));
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(f().cdesign->currentText(), "Neutrals 5 \u00b5m \u2013 25 \u00b0C");
        EXPECT_EQ(library_record->lib_compound_count, 2);
        EXPECT_EQ(library_record->lib_name[2], "caf\u00e9ine");
        EXPECT_EQ(f().ltemplc->caption(), "25 \u00b0C");
    }
}

TEST_F(FilesTest, TheLibrariesOfThePhaseAreListedAndTheFirstIsLoaded) {
    writeDataFile("a neutrals.mlc", neutrals);
    writeDataFile(
        "b acids.mlc",
        replaced(replaced(neutrals, "Test neutrals", "Test acids"), "uracil", "benzoic acid").c_str());
    writeDataFile("c other.mlc", replaced(neutrals, "Vantor C18", "Lumar C8").c_str());
    writeDataFile("tiny.mlc", "Vantor C18");
    writeDataFile(files::phase_list_file, "Vantor C18\r\nLumar C8\r\nFennic Phenyl\r\n");
    startInDataFolder();
    results_ready = false;
    window->get_lcphases(window.get());
    EXPECT_EQ(f().cphase3->count(), 3);
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
    ASSERT_EQ(f().cdesign->count(), 2);
    EXPECT_EQ(f().cdesign->itemText(0), "Test neutrals");
    EXPECT_EQ(f().cdesign->itemText(1), "Test acids");
    EXPECT_EQ(library_record->lib_compound_count, 2);
    EXPECT_EQ(library_record->lib_name[1], "uracil");
    EXPECT_EQ(compound_library_names[2], "Test neutrals");

    // The user picks the second library, then a phase without libraries.
    f().cdesign->setItemIndex(1);
    window->cdesignChange(f().cdesign);
    EXPECT_EQ(library_record->lib_name[1], "benzoic acid");
    f().cphase3->setItemIndex(2);
    window->cphase3Change(f().cphase3);
    EXPECT_EQ(f().cdesign->count(), 1);
    EXPECT_EQ(f().cdesign->currentText(), "No Libraries Found");
    EXPECT_EQ(library_record->lib_compound_count, 0);
    EXPECT_FALSE(f().namegrid->visible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, ALoadedLibrarySetsTheSlotsConditionsAndCompounds) {
    writeDataFile("neutrals.mlc", neutrals);
    startInDataFolder();
    f().ltitle->setCaption(QStringLiteral("Mine"));
    window->get_lclibraries(window.get());
    const common_stuff& cs = *engine_state;
    const method_table_block& mt = *method_table;
    EXPECT_DOUBLE_EQ(cs.lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs.u[1], 4.6);
    EXPECT_DOUBLE_EQ(cs.df[1], 5);
    EXPECT_EQ(cs.slv_a[1], 1);
    EXPECT_EQ(cs.pa_name[1][1], "water");
    EXPECT_DOUBLE_EQ(cs.pa_level[1][1], 100);
    EXPECT_EQ(cs.pb_name[1][1], "acetonitrile");
    EXPECT_DOUBLE_EQ(cs.ph_level[1][1], 2.7);
    EXPECT_DOUBLE_EQ(cs.paa_level[1][1], 10);
    EXPECT_TRUE(library_ph_on);
    EXPECT_FALSE(library_mm_on);
    EXPECT_DOUBLE_EQ(library_buffer_step, 0.1);
    EXPECT_DOUBLE_EQ(mt.level_temp[1][1], 30);
    EXPECT_EQ(cs.max_pres_level2[1], 2);
    EXPECT_DOUBLE_EQ(mt.level_time[1][1], 20);
    EXPECT_DOUBLE_EQ(mt.level_setpoint[1][2], 95);
    EXPECT_DOUBLE_EQ(mt.level_time[2][1], 60);
    EXPECT_DOUBLE_EQ(cs.dwell_volume[1], 0.5);
    EXPECT_DOUBLE_EQ(library_gradient_time_1, 20);
    EXPECT_DOUBLE_EQ(library_gradient_time_2, 60);
    EXPECT_DOUBLE_EQ(library_flow, 1);
    EXPECT_TRUE(cs.custom[1]);
    EXPECT_EQ(cs.comp_no[1], 0) << "the compounds are chosen from the grid";
    EXPECT_EQ(f().ltitle->caption(), "Untitled");
    EXPECT_EQ(slot_titles[1], "Untitled");

    const library_record_block& lib = *library_record;
    EXPECT_EQ(lib.lib_condition_count, 1);
    EXPECT_EQ(lib.lib_compound_count, 2);
    EXPECT_EQ(lib.lib_text[2], "58-08-2");
    EXPECT_DOUBLE_EQ(lib.lib_value[2], 2);
    EXPECT_DOUBLE_EQ(lib.lib_lcw[1][2], 2.5);
    EXPECT_DOUBLE_EQ(lib.lib_lcs[1][2], 8);

    // Texts of the library page: one part, one condition shows the name alone.
    EXPECT_EQ(f().leluenta->caption(), "water");
    EXPECT_EQ(f().ladditivea->caption(), "formic acid  10 mM, pH 2.7");
    EXPECT_EQ(f().ltemplc->caption(), "30 °C");
    EXPECT_EQ(f().lphmm->caption(), "pH");
    EXPECT_FALSE(refine_eluents[1]);
    EXPECT_EQ(f().pternarycover->left(), 10);
}

// The gradient counts and two reference gradients of three levels each, a level as its time, %B and
// flow: 25, 10 and 0 min at 10, 50 and 90 %B and 1.5 mL/min; 50, 20 and 0 min at 20, 50 and 80 %B
// and 2 mL/min.
using library_text::three_level_gradients;

// A library of two parts and two conditions in every eluent and additive, two temperatures and three
// gradient levels, loaded over the small one: every count, name and value of its header replaces the
// small library's, and the page shows each condition text.
TEST_F(FilesTest, EveryHeaderValueOfALibraryReplacesThatOfTheLibraryBefore) {
    const std::string rich = library_text::rich_head + "Library\n"
                                                       "8\n"
                                                       "end\n";
    writeDataFile("a.mlc", neutrals);
    startInDataFolder();
    window->get_lclibraries(window.get());
    ASSERT_EQ(library_record->lib_compound_count, 2);
    common_stuff& cs = *engine_state;
    // What the loading resets, set otherwise.
    cs.best_eff[1] = cs.fast_run[1] = true;
    cs.comp_no[1] = 3;
    library_time_factor[1] = 2;
    gradient_time_ratio = 2;
    additive_warning = additive_hint_shown = true;
    window_state::eluent_out_of_range = true;
    refine_percent_b[1] = refine_gradient[1] = true;
    f().crefinegradient->setEnabled(true);
    f().crefinepercentb->setEnabled(false);
    f().lswitch->setVisible(true);
    f().ltitle->setCaption(QStringLiteral("Mine"));
    slot_titles[1] = "Mine";
    writeDataFile("a.mlc", rich.c_str());
    window->get_lclibraries(window.get());
    EXPECT_TRUE(messages.empty());

    // (The B part count and part 1's level are the window's refresh's own: one part at 100 %.)
    const method_table_block& mt = *method_table;
    const struct {
        const char* name;
        double got, expected;
    } numbers[] = {
        {"length", cs.lengths[1], 100},
        {"bore", cs.u[1], 3},
        {"particle", cs.df[1], 2.7},
        {"library length", library_length, 100},
        {"library bore", library_diameter, 3},
        {"A parts", double(cs.slv_a[1]), 2},
        {"A runs", double(cs.slv_a_runs[1]), 2},
        {"A part 1 run 1", library_composition_1[1][1], 100},
        {"A part 1 run 2", library_composition_1[1][2], 90},
        {"A part 2 run 1", library_composition_1[1][10], 0},
        {"A part 2 run 2", library_composition_1[1][11], 10},
        {"A part 1 level", cs.pa_level[1][1], 100},
        {"A part 2 level", cs.pa_level[1][2], 0},
        {"B runs", double(cs.slv_b_runs[1]), 2},
        {"B run 1 part 1", library_composition_2[1][1], 60},
        {"B run 1 part 2", library_composition_2[1][2], 40},
        {"B run 2 part 1", library_composition_2[1][10], 40},
        {"B run 2 part 2", library_composition_2[1][11], 60},
        {"B part 2 level", cs.pb_Level[1][2], 40},
        {"A additives", double(cs.add_a[1]), 2},
        {"A additive runs", double(cs.slv_aa_runs[1]), 2},
        {"A additive concentration", cs.paa_level[1][1], 10},
        {"A additive second value", cs.paa_level[1][2], 1},
        {"A additive pH run 1", library_condition_values_1[1][1], 3},
        {"A additive pH run 2", library_condition_values_1[1][2], 4},
        {"A additive mM run 1", library_condition_values_2[1][1], 10},
        {"A additive mM run 2", library_condition_values_2[1][2], 20},
        {"B additives", double(cs.add_b[1]), 2},
        {"B additive runs", double(cs.slv_ba_runs[1]), 2},
        {"B additive concentration", cs.pba_level[1][1], 7},
        {"B additive second value", cs.pba_level[1][2], 3},
        {"B additive pH run 1", library_condition_values_3[1][1], 9},
        {"B additive pH run 2", library_condition_values_3[1][2], 10},
        {"B additive mM run 1", library_condition_values_4[1][1], 7},
        {"B additive mM run 2", library_condition_values_4[1][2], 8},
        {"pH run 1 (eluent B's, read last)", cs.ph_level[1][1], 9},
        {"pH run 2", cs.ph_level[1][2], 10},
        {"buffer low (mM)", library_buffer_low, 10},
        {"buffer high (mM)", library_buffer_high, 20},
        {"buffer step (mM)", library_buffer_step, 1},
        {"temperature runs", double(cs.lc_temp_runs[1]), 2},
        {"oven", mt.level_temp[1][1], 35},
        {"library temperature 1", library_temperatures[1][1], 35},
        {"library temperature 2", library_temperatures[1][2], 55},
        {"temperature low", library_temp_low, 35},
        {"temperature high", library_temp_high, 55},
        {"gradient runs", double(cs.lc_grad_runs[1]), 3},
        {"gradient levels", double(cs.max_pres_level2[1]), 3},
        {"dwell volume", cs.dwell_volume[1], 0.7},
        {"detector volume", cs.detector_volume[1], 0.02},
        {"library dwell volume", library_dwell_volume, 0.7},
        {"gradient 1 level 1 time", mt.level_time[1][1], 25},
        {"gradient 1 level 2 time", mt.level_time[1][2], 10},
        {"gradient 1 level 3 %B", mt.level_setpoint[1][3], 90},
        {"gradient 1 level 2 flow", mt.level_flow[1][2], 1.5},
        {"gradient 2 level 1 time", mt.level_time[2][1], 50},
        {"gradient 2 level 2 %B", mt.level_setpoint[2][2], 50},
        {"gradient 2 level 3 flow", mt.level_flow[2][3], 2},
        {"%B low", library_percent_b_low, 10},
        {"%B high", library_percent_b_high, 90},
        {"gradient time 1 (the shorter first level)", library_gradient_time_1, 25},
        {"gradient time 2", library_gradient_time_2, 50},
        {"range flow", library_flow, 1.5},
        {"design gradient time fast", gradient_time_fast[1], 25},
        {"design gradient time slow", gradient_time_slow[1], 50},
        {"design %B start", refresh::design_range_start_b[1], 10},
        {"design %B end", refresh::design_range_end_b[1], 90},
        {"design temperature low", design_temp_low[1], 35},
        {"design temperature high", design_temp_high[1], 55},
        {"design buffer low", design_ph_low[1], 10},
        {"design buffer high", design_ph_high[1], 20},
        {"design B share high", design_ternary_high[1], 60},
        {"design B share low", design_ternary_low[1], 40},
        {"time factor", library_time_factor[1], 1},
        {"gradient time ratio", gradient_time_ratio, 1},
        {"conditions", double(library_record->lib_condition_count), 8},
        {"compounds", double(library_record->lib_compound_count), 0},
        {"compound chosen", double(cs.comp_no[1]), 0},
    };
    for (const auto& n : numbers)
        EXPECT_DOUBLE_EQ(n.got, n.expected) << n.name;

    const struct {
        const char* name;
        std::string got, expected;
    } texts[] = {
        {"A part 1", std::string(cs.pa_name[1][1].view()), "aqueous"},
        {"A part 2", std::string(cs.pa_name[1][2].view()), "methanol"},
        {"A part 2 (page)", eluent_a_names[1][2], "methanol"},
        {"B part 1", std::string(cs.pb_name[1][1].view()), "acetonitrile"},
        {"B part 2", std::string(cs.pb_name[1][2].view()), "propanol"},
        {"B part 2 (page)", eluent_b_names[1][2], "propanol"},
        {"A additive 1", std::string(cs.paa_name[1][1].view()), "formate"},
        {"A additive 2", std::string(cs.paa_name[1][2].view()), "acetate"},
        {"A additive 2 (page)", additive_a_names[1][2], "acetate"},
        {"B additive 1", std::string(cs.pba_name[1][1].view()), "ammonia"},
        {"B additive 2", std::string(cs.pba_name[1][2].view()), "tris"},
        {"B additive 2 (page)", additive_b_names[1][2], "tris"},
        {"library phase", std::string(library_record->lib_phase.view()), "Vantor C18"},
        {"eluent A", f().leluenta->caption().toStdString(), "aqueous : methanol  (10090 / 010)"},
        {"eluent B", f().leluentb->caption().toStdString(), "acetonitrile : propanol  (60-40 / 40-60)"},
        {"B share names", f().lternaryrange->caption().toStdString(), "acetonitrile : propanol"},
        {"B share range", f().lterrange->caption().toStdString(), "60-40"},
        {"additive A", f().ladditivea->caption().toStdString(),
         "formate : acetate  10 - 20 : 5 - 6 : 12 : 00 mM, pH 3"},
        {"additive B", f().ladditiveb->caption().toStdString(),
         "ammonia : tris  7 - 8 : 1 - 2 : 34 : 12 mM, pH 9 - 10"},
        {"temperatures", f().ltemplc->caption().toStdString(), "35 - 55 \u00b0C"},
        {"temperature range", f().ltemprange->caption().toStdString(), "35 - 55 \u00b0C"},
        {"buffer range", f().lphrange->caption().toStdString(), "10 - 20"},
        {"buffer unit", f().lphmm->caption().toStdString(), "mM"},
        {"buffer unit (design)", f().lrophmm->caption().toStdString(), "mM"},
        {"title", f().ltitle->caption().toStdString(), "Untitled"},
        {"slot title", slot_titles[1], "Untitled"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.got, t.expected) << t.name;

    const struct {
        const char* name;
        bool got, expected;
    } flags[] = {
        {"concentration varied", library_mm_on, true},
        {"pH varied", library_ph_on, false},
        {"reversed phase", reversed_phase_library, false},
        {"custom goal", cs.custom[1], true},
        {"best efficiency", cs.best_eff[1], false},
        {"fast run", cs.fast_run[1], false},
        {"refine eluents", refine_eluents[1], true},
        {"refine pH", refine_ph[1], true},
        {"refine temperature", refine_temp[1], true},
        {"additive warning", additive_warning, false},
        {"additive hint shown", additive_hint_shown, false},
        {"B share out of range", window_state::eluent_out_of_range, false},
        {"pH switch ticked", f().crefineph->isChecked(), true},
        {"pH switch enabled", f().crefineph->isEnabled(), true},
        {"temperature switch ticked", f().crefinelctemp->isChecked(), true},
        {"temperature switch enabled", f().crefinelctemp->isEnabled(), true},
        {"B cover open", f().pleftb->visible(), true},
        {"temperature cover open", f().pleftc->visible(), true},
        {"compound scroll bar", f().snamegrid->visible(), false},
        {"refine %B", refine_percent_b[1], false},
        {"refine gradient", refine_gradient[1], false},
        {"gradient switch enabled", f().crefinegradient->isEnabled(), false},
        {"%B switch enabled", f().crefinepercentb->isEnabled(), true},
        {"switch label", f().lswitch->visible(), false},
    };
    for (const auto& b : flags)
        EXPECT_EQ(b.got, b.expected) << b.name;
    EXPECT_EQ(f().pternarycover->left(), 490);
    EXPECT_EQ(f().ptempcover->left(), 490);
}

// The method holds four pH levels and two gradient programs. A library of five pH runs on each eluent
// gives the method the first four pH values (eluent B's, read last: 9, 10, 10.5, 11) and keeps the fifth
// in the library's table only; its two gradients fill the method's first two programs. Slot 2's pH and
// slot 3's program, set beforehand, stay as they were.
TEST_F(FilesTest, AFivePhRunLibraryFillsFourPhLevelsAndTwoProgramsAndNothingBeyond) {
    const std::string five_runs = std::string("Vantor C18\n"
                                              "Five\n"
                                              "100,3,2.7\n"
                                              "1,1,aqueous,100\n"
                                              "1,1,acetonitrile\n"
                                              "1,5,formate,10,1,3,20,2,4,30,3,5,40,4,6,50,5,7,off,on\n"
                                              "1,5,ammonia,7,3,9,8,4,10,9,5,10.5,10,6,11,11,7,11.5\n"
                                              "1,35\n"
                                              "Reversed-Phase\n") +
                                  three_level_gradients +
                                  "Library\n"
                                  "5\n"
                                  "end\n";
    startInDataFolder();
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    cs.ph_level[2][1] = 6.5;
    mt.level_time[3][1] = 7;
    mt.level_setpoint[3][1] = 33;
    mt.level_flow[3][1] = 0.4;
    writeDataFile("a.mlc", five_runs.c_str());
    window->get_lclibraries(window.get());
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(cs.slv_ba_runs[1], 5);

    const struct {
        const char* name;
        double got, expected;
    } numbers[] = {
        {"pH 1", cs.ph_level[1][1], 9},
        {"pH 2", cs.ph_level[1][2], 10},
        {"pH 3", cs.ph_level[1][3], 10.5},
        {"pH 4", cs.ph_level[1][4], 11},
        {"A additive pH run 5", library_condition_values_1[1][5], 7},
        {"B additive pH run 5", library_condition_values_3[1][5], 11.5},
        {"slot 2 pH", cs.ph_level[2][1], 6.5},
        {"program 2 time", mt.level_time[2][1], 50},
        {"program 2 %B", mt.level_setpoint[2][3], 80},
        {"slot 3 time", mt.level_time[3][1], 7},
        {"slot 3 %B", mt.level_setpoint[3][1], 33},
        {"slot 3 flow", mt.level_flow[3][1], 0.4},
    };
    for (const auto& n : numbers)
        EXPECT_DOUBLE_EQ(n.got, n.expected) << n.name;
}

// Choosing a library starts the design's gradient-time range at the library's two reference times
// (20.25 and 60.5 min on its own 150 mm column), also when a longer column had scaled the range of the
// library before: the range never stays at 0 min or at the other column's times.
TEST_F(FilesTest, ChoosingALibraryStartsTheGradientTimeRangeAtItsReferenceTimes) {
    writeDataFile("neutrals.mlc",
                  replaced(replaced(neutrals, "20,5,1\n", "20.25,5,1\n"), "60,5,1\n", "60.5,5,1\n").c_str());
    startInDataFolder();
    window->get_lclibraries(window.get());
    EXPECT_EQ(f().egradfast->text(), "20.25");
    EXPECT_EQ(f().egradslow->text(), "60.5");

    // A column twice as long doubles the range, rounded to 0.1 min.
    engine_state->lengths[1] = 300;
    window->reset_screen(window.get());
    ASSERT_EQ(f().egradfast->text(), "40.5");
    ASSERT_EQ(f().egradslow->text(), "121");

    f().cdesign->setItemIndex(0);
    window->cdesignChange(f().cdesign);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 150);
    EXPECT_EQ(f().egradfast->text(), "20.25");
    EXPECT_EQ(f().egradslow->text(), "60.5");
    EXPECT_DOUBLE_EQ(gradient_time_fast[1], 20.25);
    EXPECT_DOUBLE_EQ(gradient_time_slow[1], 60.5);
}

// An additive whose pH and concentration are both fixed varies no factor: the additive text shows its
// one condition, and the factor's range and unit labels stay blank (no pH range of 2.7 appears).
TEST_F(FilesTest, AnAdditiveVaryingNeitherPhNorConcentrationShowsNoFactorRange) {
    writeDataFile(
        "neutrals.mlc",
        replaced(neutrals, "1,1,formic acid,10,0,2.7,off,on", "1,1,formic acid,10,0,2.7,off,off").c_str());
    startInDataFolder();
    EXPECT_EQ(f().lphrange->caption(), "");
    EXPECT_EQ(f().lphmm->caption(), "");
    design_ph_low[1] = 2.5;
    design_ph_high[1] = 3.5;
    window->get_lclibraries(window.get());
    EXPECT_DOUBLE_EQ(design_ph_low[1], 2.5) << "no factor range of the library replaces the design's";
    EXPECT_DOUBLE_EQ(design_ph_high[1], 3.5);
    EXPECT_FALSE(library_ph_on);
    EXPECT_FALSE(library_mm_on);
    EXPECT_EQ(f().ladditivea->caption(), "formic acid  10 mM, pH 2.7");
    EXPECT_EQ(f().lphrange->caption(), "");
    EXPECT_EQ(f().lphmm->caption(), "");
    EXPECT_EQ(f().lrophmm->caption(), "pH") << "the start caption";
}

// The additive texts of the library page for each way an additive line can read. Eluent A: one
// condition gives concentrations and pH; two or more with both switches on add the second values and
// give the pH range; with the concentration switch alone, the first pH; otherwise the first
// concentration and the pH range. Eluent B: one additive gives concentrations and "pH" with the pH
// values straight after it; two or more add the second values.
TEST_F(FilesTest, EachWayOfAnAdditiveLineHasItsOwnText) {
    const struct {
        const char* additive_a;
        const char* additive_b;
        const char* text_a;
        const char* text_b;
    } rows[] = {
        {"1,1,formic acid,10,0,2.7,off,on", "0,0", "formic acid  10 mM, pH 2.7", "   mM, pH"},
        {"1,2,formate,10,1,3,20,2,4,on,on", "1,1,ammonia,5,0,9", "formate  10 - 20 : 12 mM, pH 3 - 4",
         "ammonia  5 mM, pH9"},
        {"1,2,formate,10,1,3,20,2,4,on,off", "1,2,ammonia,5,0,9,6,0,10", "formate  10 - 20 : 12 mM, pH 3",
         "ammonia  5 - 6 mM, pH9 - 10"},
        {"1,2,formate,10,1,3,20,2,4,off,on", "2,1,ammonia,5,1,9,tris,7,2,8", "formate  10 mM, pH 3 - 4",
         "ammonia : tris  5 : 7 : 1 : 2 mM, pH 9"},
        {"1,2,formate,10,1,3,20,2,4,off,off", "0,0", "formate  10 mM, pH 3 - 4", "   mM, pH"},
    };
    startInDataFolder();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.additive_a);
        std::string text = replaced(neutrals, "1,1,formic acid,10,0,2.7,off,on", r.additive_a);
        text = replaced(text, "\n0,0\n", std::string("\n") + r.additive_b + "\n");
        text = replaced(text, "uracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n", "");
        writeDataFile("neutrals.mlc", text.c_str());
        window->get_lclibraries(window.get());
        EXPECT_EQ(f().ladditivea->caption().toStdString(), r.text_a);
        EXPECT_EQ(f().ladditiveb->caption().toStdString(), r.text_b);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, TwoEluentConditionsAndTwoTemperaturesSwitchOnTheirFactors) {
    // Header only: "end" right after the condition count gives an empty library.
    std::string text = replaced(neutrals, "1,1,acetonitrile", "2,2,acetonitrile,60,40,methanol,40,60");
    text = replaced(text, "1,1,formic acid,10,0,2.7,off,on", "1,2,formate,10,0,3,20,0,4,on,off");
    text = replaced(text, "1,30\n", "2,30,50\n");
    text = replaced(text, "\n0,0\n", "\n1,1,ammonia,5,0,9\n"); // an additive in eluent B
    text = replaced(text, "Library\n1\nuracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n", "Library\n8\n");
    writeDataFile("neutrals.mlc", text.c_str());
    startInDataFolder();
    // A B share typed outside the runs of the library loaded before had marked the share field.
    window_state::eluent_out_of_range = true;
    window->get_lclibraries(window.get());
    const common_stuff& cs = *engine_state;
    EXPECT_EQ(library_record->lib_compound_count, 0);
    EXPECT_EQ(library_record->lib_condition_count, 8);
    EXPECT_TRUE(refine_eluents[1]);
    EXPECT_TRUE(refine_temp[1]);
    EXPECT_TRUE(refine_ph[1]);
    EXPECT_TRUE(f().crefineph->isChecked());
    EXPECT_TRUE(f().crefinelctemp->isChecked());
    EXPECT_TRUE(f().pleftb->visible());
    EXPECT_EQ(f().pternarycover->left(), 490);
    EXPECT_EQ(f().ptempcover->left(), 490);
    EXPECT_EQ(cs.slv_b_runs[1], 2);
    EXPECT_EQ(cs.pb_name[1][2], "methanol");
    EXPECT_DOUBLE_EQ(cs.pb_Level[1][2], 40) << "part 2 at the first run";
    EXPECT_EQ(cs.slv_aa_runs[1], 2);
    EXPECT_EQ(cs.pba_name[1][1], "ammonia");
    // The concentration varied over two runs: the concentrations 10 - 20, the second values 0 and 0
    // written without a joiner, and the first pH alone.
    EXPECT_EQ(f().ladditivea->caption().toStdString(), "formate  10 - 20 : 00 mM, pH 3");
    EXPECT_EQ(cs.lc_temp_runs[1], 2);
    EXPECT_DOUBLE_EQ(library_dwell_volume, 0.5);
    EXPECT_DOUBLE_EQ(cs.detector_volume[1], 0.01);
    EXPECT_DOUBLE_EQ(library_percent_b_low, 5);
    EXPECT_DOUBLE_EQ(library_percent_b_high, 95);
    // The slot's design space starts as the library's: B share 60 to 40 % of part 1, 10 to 20 mM.
    EXPECT_DOUBLE_EQ(design_ternary_high[1], 60);
    EXPECT_DOUBLE_EQ(design_ternary_low[1], 40);
    EXPECT_DOUBLE_EQ(design_ph_low[1], 10);
    EXPECT_DOUBLE_EQ(design_ph_high[1], 20);
    EXPECT_DOUBLE_EQ(design_temp_low[1], 30);
    EXPECT_DOUBLE_EQ(library_composition_2[1][1], 60) << "run 1, part 1";
    EXPECT_DOUBLE_EQ(library_composition_2[1][10], 40) << "run 2, part 1";
    EXPECT_DOUBLE_EQ(library_condition_values_2[1][2], 20);
    EXPECT_DOUBLE_EQ(library_buffer_low, 10);
    EXPECT_DOUBLE_EQ(library_buffer_high, 20);
    EXPECT_DOUBLE_EQ(library_buffer_step, 1.0);
    EXPECT_DOUBLE_EQ(library_temperatures[1][2], 50);
    EXPECT_DOUBLE_EQ(design_temp_high[1], 50);
    // The library's temperature range bounds the design temperatures the user may type.
    EXPECT_DOUBLE_EQ(library_temp_low, 30);
    EXPECT_DOUBLE_EQ(library_temp_high, 50);
    EXPECT_EQ(f().leluentb->caption(), "acetonitrile : methanol  (60-40 / 40-60)");
    EXPECT_EQ(f().lterrange->caption(), "60-40");
    EXPECT_EQ(f().ltemprange->caption(), "30 - 50 °C");
    EXPECT_EQ(f().lphrange->caption(), "10 - 20");
    EXPECT_EQ(f().lrophmm->caption(), "mM");
    EXPECT_TRUE(f().leluentbCaption->visible());
    EXPECT_EQ(f().leluentb->left(), 80);

    // With the eluent held (its arrows on), the share field of the new library is white, not marked.
    refine_eluents[1] = false;
    window->reset_screen(window.get());
    EXPECT_EQ(f().emeoh1->color(), 16777215);
}

// The "B:" caption stands beside an eluent-B text narrower than 361 pixels, the text from 80 pixels;
// a text of 361 pixels or more hides the caption and starts at 10 pixels.
TEST_F(FilesTest, EluentCaptionGivesWayToATextOf361Pixels) {
    startInDataFolder();
    const QFontMetrics metrics(f().leluentb->font());
    // A name of "m"s and "i"s measuring exactly the given width in the label's font.
    const auto name_of_width = [&](int width) {
        for (int m = 60; m >= 0; --m) // few characters: a long name is cut short
            for (int i = 0; i < 200; ++i) {
                const std::string name = std::string(m, 'm') + std::string(i, 'i');
                if (metrics.horizontalAdvance(QString::fromStdString(name)) == width)
                    return name;
            }
        return std::string();
    };
    const struct {
        int width;
        bool caption_shown;
        int text_left;
    } cases[] = {{360, true, 80}, {361, false, 10}, {362, false, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const std::string name = name_of_width(c.width);
        ASSERT_FALSE(name.empty());
        writeDataFile("neutrals.mlc", replaced(neutrals, "1,1,acetonitrile", "1,1," + name).c_str());
        window->get_lclibraries(window.get());
        ASSERT_EQ(f().leluentb->caption().toStdString(), name);
        EXPECT_EQ(f().leluentbCaption->visible(), c.caption_shown);
        EXPECT_EQ(f().leluentb->left(), c.text_left);
    }
}

// With two additive runs and two eluent-A runs, each compound line carries, per condition, ln kw and
// S and then the additive model: curvature a, b, c and the ln k levels 2, 3 and 1 in that order; the
// eluent-A runs go run by run into the library's eluent-A table.
TEST_F(FilesTest, AdditiveRunsReadTheAdditiveModelOfEachCompound) {
    std::string text = replaced(neutrals, "1,1,water,100", "1,2,water,100,90");
    text = replaced(text, "1,1,formic acid,10,0,2.7,off,on", "1,2,formate,10,0,3,20,0,4,on,off");
    text = replaced(text, "uracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n",
                    "uracil,66-22-8,1,0.1,0.5,1,2,3,4,5,6\n");
    writeDataFile("neutrals.mlc", text.c_str());
    startInDataFolder();
    window->get_lclibraries(window.get());
    const library_record_block& lib = *library_record;
    ASSERT_EQ(lib.lib_compound_count, 1);
    EXPECT_DOUBLE_EQ(lib.lib_lcw[1][1], 0.1);
    EXPECT_DOUBLE_EQ(lib.lib_lcs[1][1], 0.5);
    EXPECT_DOUBLE_EQ(lib.lib_mpa[1][1], 1);
    EXPECT_DOUBLE_EQ(lib.lib_mpb[1][1], 2);
    EXPECT_DOUBLE_EQ(lib.lib_mpc[1][1], 3);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_2[1][1], 4);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_3[1][1], 5);
    EXPECT_DOUBLE_EQ(lib.lib_mplnk_1[1][1], 6);
    EXPECT_DOUBLE_EQ(library_composition_1[1][1], 100);
    EXPECT_DOUBLE_EQ(library_composition_1[1][2], 90);
    EXPECT_TRUE(messages.empty());
}

// With two eluent-B runs and two additive runs a condition carries fourteen values: ln kw and S, the
// eluent model (curvature a, b, c, ln k levels 2, 3, 1), then the additive model in the same order.
// Two conditions: the second condition's fourteen follow the first's.
TEST_F(FilesTest, EluentAndAdditiveRunsFillAllFourteenTablesOfEveryCondition) {
    std::string text = replaced(neutrals, "1,1,acetonitrile", "2,2,acetonitrile,60,40,methanol,40,60");
    text = replaced(text, "1,1,formic acid,10,0,2.7,off,on", "1,2,formate,10,0,3,20,0,4,on,off");
    std::string compound = "toluene,108-88-3,7";
    for (int v = 1; v <= 28; ++v)
        compound += "," + std::to_string(v);
    text = replaced(text, "Library\n1\nuracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n",
                    "Library\n2\n" + compound + "\n");
    writeDataFile("neutrals.mlc", text.c_str());
    startInDataFolder();
    window->get_lclibraries(window.get());
    EXPECT_TRUE(messages.empty());
    const library_record_block& lib = *library_record;
    ASSERT_EQ(lib.lib_compound_count, 1);
    EXPECT_EQ(lib.lib_name[1], "toluene");
    EXPECT_EQ(lib.lib_text[1], "108-88-3");
    EXPECT_DOUBLE_EQ(lib.lib_value[1], 7);
    EXPECT_EQ(compound_library_names[1], "Test neutrals");
    const condition_table library_record_block::*tables[14] = {
        &library_record_block::lib_lcw,     &library_record_block::lib_lcs,
        &library_record_block::lib_mba,     &library_record_block::lib_mbb,
        &library_record_block::lib_mbc,     &library_record_block::lib_mlnk_2,
        &library_record_block::lib_mlnk_3,  &library_record_block::lib_mlnk_1,
        &library_record_block::lib_mpa,     &library_record_block::lib_mpb,
        &library_record_block::lib_mpc,     &library_record_block::lib_mplnk_2,
        &library_record_block::lib_mplnk_3, &library_record_block::lib_mplnk_1};
    for (int i = 1; i <= 2; ++i)
        for (int t = 0; t < 14; ++t)
            EXPECT_DOUBLE_EQ((lib.*tables[t])[i][1], 14 * (i - 1) + t + 1)
                << "condition " << i << ", table " << t;
}

// The compound grid shows 14 names a page; its scroll bar has one position per page, the maximum the
// nearest whole number (halves to even) of n / 14 + 0.5, less 1, and shows from 15 compounds on. A
// bar left beyond the new maximum comes back to it.
TEST_F(FilesTest, TheCompoundScrollBarHasOnePositionPerPageOfFourteenNames) {
    const auto library_of = [](int n) {
        std::string compounds;
        for (int k = 1; k <= n; ++k)
            compounds += "c" + std::to_string(k) + ",x,1,1,1\n";
        return replaced(neutrals, "uracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n", compounds);
    };
    writeDataFile("neutrals.mlc", library_of(2).c_str());
    startInDataFolder();
    const struct {
        int compounds;
        int max;      // 14: 1.5 -> 2; 15: 1.57 -> 2; 28: 2.5 -> 2; 29: 2.57 -> 3; 43: 3.57 -> 4
        bool visible; // from 15 compounds on
    } rows[] = {{43, 3, true}, {29, 2, true}, {28, 1, true}, {15, 1, true}, {14, 1, false}, {0, 0, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.compounds);
        writeDataFile("neutrals.mlc", library_of(r.compounds).c_str());
        f().snamegrid->setMax(9);
        f().snamegrid->setPosition(9);
        window->get_lclibraries(window.get());
        ASSERT_EQ(library_record->lib_compound_count, r.compounds);
        EXPECT_EQ(f().snamegrid->max(), r.max);
        EXPECT_EQ(f().snamegrid->position(), r.max);
        EXPECT_EQ(f().snamegrid->visible(), r.visible);
    }
}

// A library file holding the phase line alone (more than the 10 bytes of an empty file) names no
// library: the list says there is none, and nothing is read past its one line.
TEST_F(FilesTest, ALibraryFileOfThePhaseLineAloneIsNoLibrary) {
    writeDataFile("short.mlc", "Vantor C18\r\n");
    startInDataFolder();
    engine_state->phase[1] = "Vantor C18";
    window->get_lclibraries(window.get());
    ASSERT_EQ(f().cdesign->count(), 1);
    EXPECT_EQ(f().cdesign->itemText(0), "No Libraries Found");
    EXPECT_EQ(library_record->lib_compound_count, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, ADamagedLibraryIsReportedAndTheLoadedOneStays) {
    writeDataFile("a neutrals.mlc", neutrals);
    writeDataFile("b broken.mlc", replaced(neutrals, "Library\n1\n", "Library\n55\n").c_str());
    startInDataFolder();
    window->get_lclibraries(window.get());
    engine_state->lengths[1] = 250;
    f().cdesign->setItemIndex(1);
    window->cdesignChange(f().cdesign);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("b broken.mlc"));
    EXPECT_TRUE(messages[0].contains("line 18"));
    EXPECT_EQ(library_record->lib_compound_count, 2);
    EXPECT_DOUBLE_EQ(library_record->lib_lcs[1][2], 8);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250) << "the slot is untouched";

    // A list without a choice loads nothing.
    f().cdesign->setItemIndex(-1);
    window->cdesignChange(f().cdesign);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(library_record->lib_compound_count, 2);
}

TEST_F(FilesTest, MergedLibrariesAddOnlyCompoundsNotYetPresent) {
    writeDataFile("neutrals.mlc",
                  replaced(neutrals, "Library\n",
                           "Pointer/s to Library/ies\n<lib>Extra\\Missing\\More\\</lib>\nLibrary\n")
                      .c_str());
    writeDataFile("Vantor C18 Extra.mlm",
                  "merged\nLibrary\n1\ntoluene,108-88-3,3,4,9\nuracil,dup,9,9,9\nend\n");
    writeDataFile("Vantor C18 More.mlm", "Library\n1\ntoluene,again,5,5,5\nphenol,108-95-2,4,1.5,6\nend\n");
    startInDataFolder();
    window->get_lclibraries(window.get());
    const library_record_block& lib = *library_record;
    ASSERT_EQ(lib.lib_compound_count, 4);
    EXPECT_EQ(lib.lib_name[3], "toluene");
    EXPECT_EQ(lib.lib_text[3], "108-88-3") << "the first merged file's compound stays";
    EXPECT_DOUBLE_EQ(lib.lib_lcs[1][3], 9);
    EXPECT_EQ(compound_library_names[3], "Vantor C18 Extra.mlm");
    EXPECT_EQ(lib.lib_name[4], "phenol");
    EXPECT_EQ(lib.lib_text[1], "66-22-8") << "the library's own uracil keeps its data";
    EXPECT_DOUBLE_EQ(lib.lib_lcw[1][1], 0.1);
    EXPECT_TRUE(messages.empty()) << "a missing merged library is skipped quietly";

    // A name list of four characters or fewer loads nothing.
    writeDataFile(
        "neutrals.mlc",
        replaced(neutrals, "Library\n", "Pointer/s to Library/ies\n<lib>Ex\\</lib>\nLibrary\n").c_str());
    writeDataFile("Vantor C18 Ex.mlm", "Library\n1\ntoluene,108-88-3,3,4,9\nend\n");
    window->get_lclibraries(window.get());
    EXPECT_EQ(lib.lib_compound_count, 2);
}

TEST_F(FilesTest, DamagedOddOrOverfullMergedLibrariesAreReportedInOneMessage) {
    std::string full = "Library\n1\n";
    for (int c = 0; c < 299; ++c)
        full += "m" + std::to_string(c) + ",x,1,1,1\n";
    full += "end\n";
    writeDataFile(
        "neutrals.mlc",
        replaced(neutrals, "Library\n", "Pointer/s to Library/ies\n<lib>Broken\\Odd\\Full\\</lib>\nLibrary\n")
            .c_str());
    writeDataFile("Vantor C18 Broken.mlm", "Library\n1\nbenzene,71-43-2,3,4,9\n");
    writeDataFile("Vantor C18 Odd.mlm", "Library\n1\ntoluene,108-88-3,3,x,9\nend\n");
    writeDataFile("Vantor C18 Full.mlm", full.c_str());
    startInDataFolder();
    window->get_lclibraries(window.get());
    EXPECT_EQ(library_record->lib_compound_count, 300);
    EXPECT_EQ(library_record->lib_name[3], "toluene");
    EXPECT_DOUBLE_EQ(library_record->lib_lcw[1][3], 3) << "the value read before the field";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].contains("\"Vantor C18 Broken.mlm\" is damaged (its compound list has no closing line"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("in \"Vantor C18 Odd.mlm\", line 3 holds a field that is not a number"));
    EXPECT_TRUE(messages[0].contains("2 compounds of \"Vantor C18 Full.mlm\" were not added"));
}

TEST_F(FilesTest, RefreshLibrariesKeepsThePhaseAndTakesTheLibraryDataOfTheMethodsCompounds) {
    // Compounds "1" and "2" of the default method, with other retention data.
    writeDataFile("demo.mlc", replaced(replaced(neutrals, "uracil", "1"), "caffeine", "2").c_str());
    writeDataFile(files::phase_list_file, "Lumar C8\nVantor C18\n");
    startInDataFolder();
    const int compounds = engine_state->comp_no[1];
    ASSERT_GT(compounds, 2);
    window->prefreshlibClick(f().prefreshlib);
    const common_stuff& cs = *engine_state;
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
    EXPECT_EQ(cs.phase[1], "Vantor C18");
    EXPECT_EQ(f().cdesign->currentText(), "Test neutrals");
    EXPECT_EQ(cs.comp_no[1], compounds) << "the method keeps its compounds";
    int found = 0;
    for (int j = 1; j <= cs.comp_no[1]; ++j) {
        if (cs.comp_name[1][j] == "2") {
            EXPECT_DOUBLE_EQ(cs.lcw[1][1][j], 2.5);
            EXPECT_DOUBLE_EQ(cs.lcs[1][1][j], 8);
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(files::library_refresh_active);
    EXPECT_FALSE(library_copy_active);
    EXPECT_EQ(undo_count[1], 1);
    EXPECT_GT(cs.ret_comp[54][1], 0) << "recomputed";

    // Hover colours of the button.
    f().prefreshlib->onMouseEnter();
    EXPECT_EQ(f().prefreshlib->color(), 16110458);
    f().prefreshlib->onMouseLeave();
    EXPECT_EQ(f().prefreshlib->color(), 14590993);
}

// "Refresh Libraries" keeps the phase and the library chosen while they are still there; a library
// gone leaves the last library of the phase chosen, a phase gone the first phase of the list.
TEST_F(FilesTest, RefreshLibrariesKeepsTheChoiceWhileItIsThereAndOtherwiseTakesTheLast) {
    for (const char* l : {"A", "B", "C"}) {
        const std::string name = std::string(l);
        writeDataFile(
            (name + ".mlc").c_str(),
            replaced(replaced(neutrals, "Test neutrals", "Library " + name), "uracil", name + " first")
                .c_str());
    }
    writeDataFile(files::phase_list_file, "Lumar C8\nVantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(f().cdesign->count(), 3);
    f().cdesign->setItemIndex(1);
    window->cdesignChange(f().cdesign);
    ASSERT_EQ(library_record->lib_name[1], "B first");

    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
    EXPECT_EQ(f().cdesign->currentText(), "Library B");
    EXPECT_EQ(library_record->lib_name[1], "B first");

    ASSERT_TRUE(QFile::remove(QStringLiteral("B.mlc")));
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cdesign->count(), 2);
    EXPECT_EQ(f().cdesign->currentText(), "Library C");
    EXPECT_EQ(library_record->lib_name[1], "C first");

    writeDataFile(files::phase_list_file, "Lumar C8\nFennic Phenyl\n");
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cphase3->currentText(), "Lumar C8");
    EXPECT_EQ(engine_state->phase[1], "Lumar C8");
    EXPECT_EQ(f().cdesign->currentText(), "No Libraries Found");
    EXPECT_TRUE(messages.empty());
}

// "Refresh Libraries" after the phase list was edited down to one other phase: the phase box shows
// that phase and the method takes it; a method whose phase is empty takes the first phase of the list.
TEST_F(FilesTest, RefreshLibrariesTakesTheOnePhaseLeftOrTheFirstForAMethodWithoutAPhase) {
    writeDataFile(files::phase_list_file, "Lumar C8\nVantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(f().cphase3->currentText(), "Vantor C18");

    writeDataFile(files::phase_list_file, "Fennic Phenyl\n");
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cphase3->count(), 1);
    EXPECT_EQ(f().cphase3->itemIndex(), 0);
    EXPECT_EQ(f().cphase3->currentText(), "Fennic Phenyl");
    EXPECT_EQ(engine_state->phase[1], "Fennic Phenyl");

    // A method that names no phase (a translation saved with phase=""), no phase chosen in the box.
    writeDataFile(files::phase_list_file, "Lumar C8\nVantor C18\n");
    window->prefreshlibClick(f().prefreshlib);
    f().cphase3->setItemIndex(-1);
    engine_state->phase[1] = "";
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cphase3->itemIndex(), 0);
    EXPECT_EQ(f().cphase3->currentText(), "Lumar C8");
    EXPECT_EQ(engine_state->phase[1], "Lumar C8");
    EXPECT_TRUE(messages.empty());
}

// A phase name longer than the 55 characters a method keeps: "Refresh Libraries" keeps the phase
// chosen in the list by its full name, also when the edited list puts another phase before it.
TEST_F(FilesTest, RefreshLibrariesKeepsAChosenPhaseWithALongName) {
    // 60 characters; the method keeps "Vantor C18 Polar-Embedded Wide-Pore Phase for Basic Ana".
    const char* const long_name = "Vantor C18 Polar-Embedded Wide-Pore Phase for Basic Analytes";
    writeDataFile(files::phase_list_file, (std::string(long_name) + "\nLumar C8\n").c_str());
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(f().cphase3->itemIndex(), 0);
    EXPECT_EQ(engine_state->phase[1], "Vantor C18 Polar-Embedded Wide-Pore Phase for Basic Ana");

    writeDataFile(files::phase_list_file, (std::string("Lumar C8\n") + long_name + "\n").c_str());
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_EQ(f().cphase3->itemIndex(), 1);
    EXPECT_EQ(f().cphase3->currentText(), long_name);
    EXPECT_EQ(engine_state->phase[1], "Vantor C18 Polar-Embedded Wide-Pore Phase for Basic Ana");
}

// The user starts the program with a library of the phase that is refused and refreshes the
// libraries: the message names the file, and the page keeps every figure it showed.
TEST_F(FilesTest, ARefusedLibraryOnRefreshChangesNothingOnThePage) {
    const auto page = [this] {
        QStringList shown;
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window.get()))
                continue;
            if (auto* e = qobject_cast<const toolkit::Edit*>(w))
                shown << w->objectName() + "=" + e->text();
            else if (auto* l = qobject_cast<const toolkit::Label*>(w))
                shown << w->objectName() + "=" + l->caption();
        }
        return shown;
    };
    const std::string good = replaced(replaced(neutrals, "uracil", "1"), "caffeine", "2");
    struct row {
        const char* name;
        std::string text;
        const char* says = ""; // what the message says is wrong, where the row checks it
    } rows[] = {
        {"header cut", good.substr(0, good.find("1,1,acetonitrile"))},
        {"no end line", replaced(good, "end\n", "")},
        {"cut within a line", good.substr(0, good.find("0,95,1\nGradient 2") + 2)},
        {"binary body", good.substr(0, good.find("Reversed")) + std::string("\x01\xff\x00\x7f\x80", 5)},
        {"55 conditions", replaced(good, "Library\n1\n", "Library\n55\n")},
        {"a level count of 999999999", replaced(good, "2,2,0.5,0.01", "2,999999999,0.5,0.01")},
        {"a column of 0 x 0 mm, 0 um", replaced(good, "150,4.6,5", "0,0,0")},
        {"gradients of 0 min at flow 0",
         replaced(replaced(good, "20,5,1\n0,95,1", "0,5,0\n0,95,0"), "60,5,1\n0,95,1", "0,5,0\n0,95,0")},
        // Values the page's own fields refuse: the dwell volume (edv1), the %B of the levels (pres11),
        // the column temperature; numbers no column or gradient has.
        {"a dwell volume of -1 mL", replaced(good, "2,2,0.5,0.01", "2,2,-1,0.01"),
         "line 10: the dwell volume is -1 mL, out of range (from 0 to 1000 mL)"},
        {"levels at -50 and 250 %B", replaced(replaced(good, "20,5,1", "20,-50,1"), "0,95,1", "0,250,1"),
         "line 12: a %B of reference gradient 1 is -50 %, out of range"},
        {"a temperature of -300 \u00b0C", replaced(good, "1,30\n", "1,-300\n"),
         "line 8: a temperature is -300 \u00b0C, out of range"},
        {"a column length of 1e308", replaced(good, "150,4.6,5", "1e308,4.6,5"),
         "line 3: the column length is 1e+308 mm, out of range"},
        {"a column length of nan", replaced(good, "150,4.6,5", "nan,4.6,5"),
         "line 3: the column length \"nan\" is not a number"},
        {"a gradient time of 1e308", replaced(good, "60,5,1", "1e308,5,1"),
         "line 15: a level time of reference gradient 2 is 1e+308 min, out of range"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile("demo.mlc", QByteArray(r.text.data(), static_cast<qsizetype>(r.text.size())));
        writeDataFile(files::phase_list_file, "Vantor C18\n");
        messages.clear();
        startInDataFolder();
        ASSERT_TRUE(messages.empty());
        const QStringList before = page();
        const double rs = engine_state->ret_comp[54][1];
        ASSERT_GT(rs, 0);
        // Three methods in the undo history, the second one shown after an undo.
        for (int k = 1; k <= 3; ++k)
            undo_history[1][k] = "method " + std::to_string(k);
        undo_count[1] = 3;
        undo_position[1] = 2;

        window->prefreshlibClick(f().prefreshlib);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("demo.mlc")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(r.says))) << messages[0].toStdString();
        EXPECT_TRUE(screen_scan::non_numbers_on_screen(*window).isEmpty())
            << screen_scan::non_numbers_on_screen(*window).join('\n').toStdString();
        EXPECT_EQ(page(), before);
        EXPECT_DOUBLE_EQ(engine_state->ret_comp[54][1], rs);
        EXPECT_FALSE(files::library_refresh_active);
        EXPECT_EQ(undo_count[1], 3) << "the undo history stays";
        EXPECT_EQ(undo_position[1], 2);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(undo_history[1][k], "method " + std::to_string(k));
    }
}

// The user refreshes the libraries with a phase list that cannot give phases: one message says what
// is wrong with it, and the phases listed stay as they were.
TEST_F(FilesTest, APhaseListThatGivesNoPhasesIsReportedOnRefresh) {
    const QString list = QString::fromLatin1(files::phase_list_file);
    struct row {
        const char* name;
        std::function<void()> make;
        const char* words;
    } rows[] = {
        {"missing", [] { QFile::remove(files::phase_list_file); }, "is not in the data folder"},
        {"empty", [this] { writeDataFile(files::phase_list_file, ""); }, "holds no phase name"},
        {"blank lines", [this] { writeDataFile(files::phase_list_file, "\r\n \r\n"); },
         "holds no phase name"},
        {"a folder",
         [&] {
             QFile::remove(list);
             ASSERT_TRUE(QDir().mkdir(list));
         },
         "it is a folder, not a file"},
        {"a named pipe",
         [&] {
             QFile::remove(list);
             ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0644), 0);
         },
         "it is not an ordinary file"},
        {"binary",
         [this] {
             writeDataFile(files::phase_list_file, QByteArray("Lumar C8\n\x7f"
                                                              "ELF\x02\x01\x01\x00\x00\n",
                                                              17));
         },
         "line 2 holds characters that are not text"},
        {"UTF-16 without a byte order mark",
         [this] { writeDataFile(files::phase_list_file, QByteArray("L\0u\0m\0a\0r\0 \0C\0\x38\0\n\0", 18)); },
         "is not text"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\nLumar C8\n");
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        ASSERT_TRUE(messages.empty());
        ASSERT_EQ(f().cphase3->count(), 2);

        r.make();
        window->prefreshlibClick(f().prefreshlib);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("\"lcphases.txt\"")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        EXPECT_EQ(f().cphase3->count(), 2);
        EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
        EXPECT_EQ(engine_state->phase[1], "Vantor C18");
    }

    // A list of two phases a line each, 7 bytes in all, is a list.
    writeDataFile(files::phase_list_file, "C8\nC18\n");
    messages.clear();
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f().cphase3->count(), 2);
    EXPECT_EQ(f().cphase3->itemText(1), "C18");
}

// Of more library files than are looked at, the message says how many there are and which are left.
TEST_F(FilesTest, MoreLibraryFilesThanAreLookedAtAreReported) {
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    for (int k = 1; k <= 1002; ++k)
        writeDataFile(QStringLiteral("lib %1.mlc").arg(k, 4, 10, QLatin1Char('0')).toLatin1().constData(),
                      k == 1002 ? neutrals : "Lumar C8\nOther\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("holds 1002 compound libraries")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("first 1000 by name, up to \"lib 1000.mlc\""))
        << messages[0].toStdString();
    EXPECT_EQ(f().cdesign->currentText(), QString::fromStdString(files::no_libraries_found));
}

// The user chooses a second library, which is then damaged, and refreshes: the refused library puts
// back the leading values of the method's compounds that the refresh had taken from the library in
// use (123.5 and 456.5, values no method starts with).
TEST_F(FilesTest, ARefusedLibraryOnRefreshPutsBackTheLeadingValuesItTook) {
    writeDataFile("a.mlc", neutrals);
    const std::string second = replaced(replaced(neutrals, "uracil,66-22-8,1,", "uracil,66-22-8,123.5,"),
                                        "caffeine,58-08-2,2,", "caffeine,58-08-2,456.5,");
    writeDataFile("b.mlc", replaced(second, "Test neutrals", "Second").c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    f().cdesign->setItemIndex(0);
    window->cdesignChange(f().cdesign);
    f().cdesign->setItemIndex(1);
    window->cdesignChange(f().cdesign);
    ASSERT_EQ(f().cdesign->currentText(), "Second");
    ASSERT_DOUBLE_EQ(library_record->lib_value[1], 123.5);
    const common_stuff& cs = *engine_state;
    const double leading_1 = cs.lcr[1][1], leading_2 = cs.lcr[1][2];
    ASSERT_NE(leading_1, 123.5);
    ASSERT_NE(leading_2, 456.5);

    writeDataFile("b.mlc",
                  replaced(replaced(second, "Test neutrals", "Second"), "2,2,0.5", "2,2,-1").c_str());
    messages.clear();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("b.mlc"));
    EXPECT_DOUBLE_EQ(cs.lcr[1][1], leading_1);
    EXPECT_DOUBLE_EQ(cs.lcr[1][2], leading_2);
}

// "Refresh Libraries" reads the library the user has chosen, never the list's first library again:
// the first library of the phase has a compound line cut short, which would be reported if it were read.
TEST_F(FilesTest, RefreshLibrariesReadsOnlyTheChosenLibrary) {
    writeDataFile(
        "a.mlc",
        replaced(replaced(neutrals, "Test neutrals", "First"), "end\n", "toluene,108-88-3\nend\n").c_str());
    writeDataFile("b.mlc",
                  replaced(replaced(neutrals, "Test neutrals", "Second"), "uracil", "thiourea").c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    for (int refresh = 1; refresh <= 2; ++refresh) {
        SCOPED_TRACE(refresh);
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_EQ(f().cdesign->currentText(), "Second");
        EXPECT_EQ(library_record->lib_name[1], "thiourea");
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    }
}

// A library whose header values lie exactly at the edges of the fields' ranges loads as written:
// no dwell volume, a 5 mL detector, a 0.05 mL/min second level, 0 and 100 %B, -30 and 200 °C.
TEST_F(FilesTest, ALibraryAtTheEdgesOfTheFieldsRangesLoads) {
    std::string text = replaced(neutrals, "2,2,0.5,0.01", "2,2,0,5");
    text = replaced(text, "20,5,1\n0,95,1", "20,0,1\n0,100,0.05");
    text = replaced(text, "1,30\n", "2,-30,200\n");
    writeDataFile("demo.mlc", text.c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(f().cdesign->currentText(), "Test neutrals");
    const common_stuff& cs = *engine_state;
    EXPECT_DOUBLE_EQ(cs.dwell_volume[1], 0);
    EXPECT_DOUBLE_EQ(cs.detector_volume[1], 5);
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][2], 100);
    EXPECT_EQ(f().ltemplc->caption(), "-30 - 200 \u00b0C");
}

// A compound line holding a value a saved translation could not keep (a ln k slope of 1e308, a ln k
// just above a million) is skipped, and the message says which value, as written, on which line lies
// outside what range.
TEST_F(FilesTest, ACompoundValueOutOfRangeSkipsItsLineWithTheValueSaid) {
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    struct row {
        const char* to;
        const char* said;
    } rows[] = {{"2.5,1e308", "1e+308 on line 20 lies outside -1000000 to 1000000"},
                {"1000000.01,8", "1000000.01 on line 20 lies outside -1000000 to 1000000"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.to);
        writeDataFile("neutrals.mlc", replaced(neutrals, "2.5,8", r.to).c_str());
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_EQ(library_record->lib_compound_count, 1);
        EXPECT_EQ(library_record->lib_name[1], "uracil");
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].toStdString(),
                  std::string("The compound library \"neutrals.mlc\" was loaded, but not every line was read "
                              "as written: line 20 was skipped: it holds a value out of range (") +
                      r.said + ").");
        QDir::setCurrent(folder());
    }
}
