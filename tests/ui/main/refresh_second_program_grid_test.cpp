// The refresh of the second program grid: the translated gradient aligned with the first grid's rows
// (same level count, one more, one fewer), its rounding, its read-only look one refresh after the
// switch into the translator, and the library and modeller runs, each refresh run twice.
#include "refresh_fixture.h"

#include "toolkit/panel.h"

#include <array>

namespace {

class SecondGridTest : public RefreshTest {
protected:
    void SetUp() override {
        RefreshTest::SetUp();
        for (int k = 1; k <= 16; ++k) {
            mt().level_time[54][k] = k + 0.5;
            mt().level_setpoint[54][k] = 10 * k;
            mt().level_flow[54][k] = 1;
        }
    }
    // Fills the first grid's time rows 0..rows-1 and %B levels 1..levels; empties the rest.
    void firstGrid(int rows, int levels) {
        const std::array<toolkit::Edit*, 8> times{f().pramp10, f().pramp11, f().pramp12, f().pramp13,
                                                  f().pramp14, f().pramp15, f().pramp16, f().pramp17};
        const std::array<toolkit::Edit*, 8> b{f().pres11, f().pres12, f().pres13, f().pres14,
                                              f().pres15, f().pres16, f().pres17, f().pres18};
        for (int j = 0; j < 8; ++j)
            put(times[j], j < rows ? "1" : "");
        for (int j = 0; j < 8; ++j)
            put(b[j], j < levels ? "1" : "");
    }
    std::array<std::string, 8> timeColumn() {
        return {text(f().pramp21), text(f().pramp22), text(f().pramp23), text(f().pramp24),
                text(f().pramp25), text(f().pramp26), text(f().pramp27), text(f().eramp28)};
    }
    std::array<std::string, 9> bColumn() {
        return {text(f().pres21), text(f().pres22), text(f().pres23), text(f().pres24), text(f().pres25),
                text(f().pres26), text(f().pres27), text(f().pres28), text(f().epres29)};
    }
};

struct AlignRow {
    const char* name;
    int k1, k54, rows, levels;
    std::array<const char*, 8> times;
    std::array<const char*, 9> b;
};
const AlignRow align_rows[] = {
    {"same level count",
     4,
     4,
     4,
     4,
     {"1.5", "2.5", "3.5", "", "", "", "", ""},
     {"10", "20", "30", "40", "", "", "", "", ""}},
    // An inserted initial hold: the translation's rows follow one row earlier.
    {"one level more",
     3,
     4,
     3,
     3,
     {"1.5", "2.5", "3.5", "", "", "", "", ""},
     {"10", "20", "30", "40", "", "", "", "", ""}},
    {"one level fewer",
     4,
     3,
     4,
     4,
     {"1.5", "2.5", "", "", "", "", "", ""},
     {"10", "20", "30", "", "", "", "", "", ""}},
    // A single ramp: its end level shows beside the first grid's second level.
    {"a single ramp",
     2,
     2,
     2,
     2,
     {"1.5", "", "", "", "", "", "", ""},
     {"10", "20", "", "", "", "", "", "", ""}},
    // Eight levels: the last row shows level 9 and time 8 of the translation.
    {"eight levels",
     8,
     8,
     8,
     8,
     {"1.5", "2.5", "3.5", "4.5", "5.5", "6.5", "7.5", "8.5"},
     {"10", "20", "30", "40", "50", "60", "70", "80", "90"}},
};

TEST_F(SecondGridTest, TranslatedRowsFollowTheFirstGrid) {
    for (const auto& r : align_rows) {
        SCOPED_TRACE(r.name);
        cs().max_pres_level2[1] = r.k1;
        cs().max_pres_level2[54] = r.k54;
        // Start from a full grid so that emptied cells show.
        firstGrid(8, 8);
        cs().max_pres_level2[1] = cs().max_pres_level2[54] = 8;
        refresh_second_program_grid(*window);
        cs().max_pres_level2[1] = r.k1;
        cs().max_pres_level2[54] = r.k54;
        firstGrid(r.rows, r.levels);
        twice(refresh_second_program_grid);
        const auto times = timeColumn();
        const auto b = bColumn();
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(times[k], r.times[k]) << "time row " << k + 1;
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(b[k], r.b[k]) << "level " << k + 1;
    }
}

TEST_F(SecondGridTest, TranslatedValuesAreRounded) {
    cs().max_pres_level2[1] = cs().max_pres_level2[54] = 5;
    firstGrid(5, 5);
    mt().level_time[54][1] = 2.0051;
    mt().level_time[54][3] = 2.0051;
    mt().level_time[54][4] = 2.0051;
    mt().level_setpoint[54][2] = 0.125;
    struct Row {
        double first_flow;
        const char* shown;
    };
    // Each flow with the decimals the translation rounds it to: 0.0152 and the tie 0.125 as held.
    for (const auto& r :
         {Row{0.005, "0.005"}, Row{0.0152, "0.0152"}, Row{0.125, "0.125"}, Row{0.01, "0.01"}}) {
        SCOPED_TRACE(r.first_flow);
        mt().level_flow[54][1] = r.first_flow;
        mt().level_flow[54][9] = 0.125;
        twice(refresh_second_program_grid);
        EXPECT_EQ(text(f().ehold21), r.shown);
        EXPECT_EQ(text(f().einitialflow2), r.shown);
    }
    // Four decimals of 2.0051 would not fit the 42-pixel cell in the window's font: three do.
    EXPECT_EQ(text(f().pramp21), "2.005");
    EXPECT_EQ(text(f().pramp23), "2.005") << "the first three rows take up to four decimals";
    EXPECT_EQ(text(f().pramp24), "2.01");
    EXPECT_EQ(text(f().pres22), "0.12");
    // The flow column is written in all nine rows whatever the level counts.
    EXPECT_EQ(text(f().ehold28), "1");
    EXPECT_EQ(text(f().eflow29), "0.125");
}

TEST_F(SecondGridTest, ReadOnlyLookFollowsTheSwitchIntoTheTranslator) {
    cs().method_translate = false;
    cs().lib_active = false;
    f().pres21->setColor(look::white);
    f().pres22->setColor(look::white);
    f().pramp22->setColor(look::white);
    twice(refresh_second_program_grid);
    EXPECT_TRUE(f().ppres2grid->enabled());

    cs().method_translate = true;
    refresh_second_program_grid(*window);
    EXPECT_FALSE(f().ppres2grid->enabled());
    EXPECT_EQ(f().pramp20->color(), look::computed);
    EXPECT_EQ(f().pramp20->fontColor(), look::computed_text);
    EXPECT_EQ(f().pres22->color(), look::white) << "the first refresh leaves the other cells";

    refresh_second_program_grid(*window);
    for (toolkit::Edit* e : {f().pres21, f().pres22, f().pres26, f().pramp21, f().pramp22, f().pramp25}) {
        SCOPED_TRACE(e->objectName().toStdString());
        EXPECT_EQ(e->color(), look::computed);
        EXPECT_EQ(e->fontColor(), look::computed_text);
    }
    EXPECT_EQ(f().ppres2grid->left(), 334);
    EXPECT_TRUE(f().ls2->isHidden());
}

TEST_F(SecondGridTest, LibraryRunOfTheModeller) {
    cs().method_translate = false;
    mt().level_setpoint[2][1] = 5;
    mt().level_flow[2][1] = 1.25;
    mt().level_setpoint[2][2] = 95;
    mt().level_flow[2][11] = 0.75;
    put(f().pres12, "1");
    put(f().pres13, "");
    put(f().ehold25, "x");
    put(f().pres22, "old");
    put(f().pres23, "old");
    twice(refresh_second_program_grid);
    EXPECT_EQ(text(f().pres21), "5");
    EXPECT_EQ(text(f().ehold21), "1.2");
    EXPECT_EQ(text(f().pres22), "95");
    EXPECT_EQ(text(f().pres23), "");
    EXPECT_EQ(text(f().ehold25), "0.8") << "row 4 shows the flow of level 11";
    EXPECT_EQ(f().ppres2grid->left(), 346);
    EXPECT_TRUE(f().ppres2grid->enabled());
}

TEST_F(SecondGridTest, ModellerWithoutRunsChangesNoCellText) {
    cs().method_translate = false;
    cs().lib_active = false;
    cs().exp_active = false;
    const std::array<toolkit::Edit*, 6> cells{f().pres21,  f().pres22,  f().ehold21,
                                              f().pramp24, f().ehold25, f().einitialflow2};
    for (auto* e : cells)
        put(e, "7");
    twice(refresh_second_program_grid);
    for (auto* e : cells)
        EXPECT_EQ(text(e), "7") << e->objectName().toStdString();
}

// In the library run and in a measured second run alike, level 3's %B shows beside a filled first-grid
// level 3, or beside level 2 when the translation has a level more (an inserted hold).
TEST_F(SecondGridTest, LevelThreeShowsBesideItsFirstGridLevel) {
    cs().method_translate = false;
    refresh::right_run_slot = 4;
    mt().level_setpoint[2][3] = 45;
    mt().level_setpoint[4][3] = 45;
    struct row {
        const char* first_b2;
        const char* first_b3;
        int k54;
        const char* shown;
    } rows[] = {{"1", "", 4, "45"}, {"1", "", 3, ""}, {"", "1", 3, "45"}, {"", "", 4, ""}};
    for (const bool library : {true, false}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(testing::Message()
                         << (library ? "library" : "measured") << " run, pres12 '" << r.first_b2
                         << "', pres13 '" << r.first_b3 << "', " << r.k54 << " translated levels");
            cs().lib_active = library;
            cs().exp_active = !library;
            cs().max_pres_level2[1] = 3;
            cs().max_pres_level2[54] = r.k54;
            put(f().pres12, r.first_b2);
            put(f().pres13, r.first_b3);
            put(f().pres23, "old");
            twice(refresh_second_program_grid);
            EXPECT_EQ(text(f().pres23), r.shown);
        }
    }
}

TEST_F(SecondGridTest, MeasuredSecondRunShowsHoldsInMinutesFromTheFourthLevel) {
    cs().method_translate = false;
    cs().lib_active = false;
    cs().exp_active = true;
    refresh::right_run_slot = 4;
    mt().level_setpoint[4][1] = 12.125; // a half: to the even neighbour
    mt().setpoint_hold[4][1] = 30;
    mt().setpoint_hold[4][4] = 90;
    mt().setpoint_hold[4][5] = 150;
    mt().setpoint_hold[4][6] = 45;
    put(f().hold24, "1");
    put(f().ehold25, "1");
    put(f().hold26, "1");
    put(f().ehold21, "");
    twice(refresh_second_program_grid);
    EXPECT_EQ(text(f().pres21), "12.12");
    EXPECT_EQ(text(f().ehold21), "30");
    EXPECT_EQ(text(f().einitialflow2), "30");
    EXPECT_EQ(text(f().ehold24), "1.5");
    EXPECT_EQ(text(f().ehold25), "2.5");
    EXPECT_EQ(text(f().ehold26), "0.75");
}

// The second run's time after level 2 shows even at 0 min and in an empty cell when the method to be
// translated is a single ramp (two levels): that time is the ramp's end. With three levels an empty
// cell stays empty at 0 min and a filled one shows the time.
TEST_F(SecondGridTest, SecondTimeOfTheMeasuredRunShowsForASingleRamp) {
    cs().method_translate = false;
    cs().lib_active = false;
    cs().exp_active = true;
    refresh::right_run_slot = 4;
    struct row {
        int levels;
        const char* before;
        const char* shown;
    } rows[] = {{2, "", "0"}, {3, "", ""}, {3, "7", "0"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.levels << " levels, cell '" << r.before << "'");
        cs().max_pres_level2[1] = r.levels;
        mt().level_time[4][2] = 0;
        put(f().pramp22, r.before);
        twice(refresh_second_program_grid);
        EXPECT_EQ(text(f().pramp22), r.shown);
    }
}

// The measured second run's holds of its first three levels show as stored, each in its own row.
TEST_F(SecondGridTest, MeasuredSecondRunShowsTheHoldsOfItsFirstLevelsAsStored) {
    cs().method_translate = false;
    cs().lib_active = false;
    cs().exp_active = true;
    refresh::right_run_slot = 4;
    mt().setpoint_hold[4][1] = 30;
    mt().setpoint_hold[4][2] = 45;
    mt().setpoint_hold[4][3] = 75;
    mt().setpoint_hold[4][4] = 600;
    for (toolkit::Edit* e : {f().ehold21, f().ehold22, f().ehold23})
        put(e, "1");
    twice(refresh_second_program_grid);
    EXPECT_EQ(text(f().ehold21), "30");
    EXPECT_EQ(text(f().ehold22), "45");
    EXPECT_EQ(text(f().ehold23), "75");
}

// Every cell of the measured second run after its first hold, in three cases: every cell it follows
// filled and the run's times 0; none filled with times above 0; none filled with times 0. The run holds
// 20..60 %B at levels 2..6, times of 2.5..5.5 min at levels 2..5, holds of 45 and 75 (as stored) and
// of 90, 150 and 45 s (in minutes). A cell not written is emptied or keeps its text, as the cell goes.
TEST_F(SecondGridTest, EachCellOfTheMeasuredRunFollowsItsCell) {
    cs().method_translate = false;
    cs().lib_active = false;
    cs().exp_active = true;
    refresh::right_run_slot = 4;
    cs().max_pres_level2[1] = 3;
    cs().max_pres_level2[54] = 3;
    for (int k = 2; k <= 6; ++k)
        mt().level_setpoint[4][k] = 10 * k;
    const double holds[] = {0, 0, 45, 75, 90, 150, 45};
    for (int k = 2; k <= 6; ++k)
        mt().setpoint_hold[4][k] = holds[k];
    using F = Ui::TForm1;
    struct cell {
        toolkit::Edit* F::*shown;
        toolkit::Edit* F::*follows; // the cell whose text decides; the shown cell itself for some
        const char* value;
        int time_level; // a time, also written while above 0; 0 for none
        bool emptied;   // else keeps its text when not written
    } cells[] = {
        {&F::pres22, &F::pres12, "20", 0, true},     {&F::ehold22, &F::ehold22, "45", 0, true},
        {&F::pramp22, &F::pramp22, "2.5", 2, false}, {&F::ehold23, &F::ehold23, "75", 0, false},
        {&F::pramp23, &F::pramp23, "3.5", 3, false}, {&F::pres24, &F::temp24, "40", 0, false},
        {&F::ehold24, &F::hold24, "1.5", 0, true},   {&F::pramp24, &F::pramp24, "4.5", 4, false},
        {&F::pres25, &F::temp25, "50", 0, false},    {&F::ehold25, &F::ehold25, "2.5", 0, false},
        {&F::pramp25, &F::pramp25, "5.5", 5, false}, {&F::pres26, &F::pres26, "60", 0, false},
        {&F::ehold26, &F::hold26, "0.75", 0, false},
    };
    struct scenario {
        const char* name;
        bool filled;
        bool times;
    } scenarios[] = {{"cells filled, times 0", true, false},
                     {"cells empty, times above 0", false, true},
                     {"cells empty, times 0", false, false}};
    for (const auto& sc : scenarios) {
        for (int k = 2; k <= 5; ++k)
            mt().level_time[4][k] = sc.times ? k + 0.5 : 0;
        for (const auto& c : cells) {
            const bool own = c.follows == c.shown;
            put(f().*c.shown, own ? (sc.filled ? "1" : "") : "kept");
            if (!own)
                put(f().*c.follows, sc.filled ? "1" : "");
        }
        twice(refresh_second_program_grid);
        for (const auto& c : cells) {
            const bool own = c.follows == c.shown;
            const bool written = sc.filled || (sc.times && c.time_level > 0);
            const std::string times_zero = c.time_level > 0 ? "0" : c.value;
            const std::string value = sc.times ? c.value : times_zero;
            const std::string expected = written ? value : own || c.emptied ? "" : "kept";
            EXPECT_EQ(text(f().*c.shown), expected)
                << sc.name << ", " << (f().*c.shown)->objectName().toStdString();
        }
    }
}

// The library run's cells from level 4 on each follow their own text (a time also while above 0): the
// run holds 40..60 %B at levels 4..6, times of 4.5 and 5.5 min, a flow of 0.75 mL/min at level 11 and
// of 0.125 at level 12 (R1 and R2: one and two decimals, halves to even).
TEST_F(SecondGridTest, EachLaterCellOfTheLibraryRunFollowsItsOwnText) {
    cs().method_translate = false;
    cs().lib_active = true;
    cs().exp_active = false;
    cs().max_pres_level2[1] = 3;
    cs().max_pres_level2[54] = 3;
    for (int k = 4; k <= 6; ++k)
        mt().level_setpoint[2][k] = 10 * k;
    mt().level_flow[2][11] = 0.75;
    mt().level_flow[2][12] = 0.125;
    using F = Ui::TForm1;
    struct cell {
        toolkit::Edit* F::*shown;
        const char* value;
        int time_level;
    } cells[] = {{&F::pres24, "40", 0},   {&F::pramp24, "4.5", 4}, {&F::pres25, "50", 0},
                 {&F::ehold25, "0.8", 0}, {&F::pramp25, "5.5", 5}, {&F::pres26, "60", 0},
                 {&F::ehold26, "0.12", 0}};
    struct scenario {
        const char* name;
        const char* before;
        bool times;
    } scenarios[] = {{"filled, times 0", "1", false}, {"empty, times above 0", "", true}};
    for (const auto& sc : scenarios) {
        for (int k = 4; k <= 5; ++k)
            mt().level_time[2][k] = sc.times ? k + 0.5 : 0;
        for (const auto& c : cells)
            put(f().*c.shown, sc.before);
        twice(refresh_second_program_grid);
        for (const auto& c : cells) {
            const bool written = *sc.before != '\0' || (sc.times && c.time_level > 0);
            const std::string value = c.time_level > 0 && !sc.times ? "0" : c.value;
            EXPECT_EQ(text(f().*c.shown), written ? value : "")
                << sc.name << ", " << (f().*c.shown)->objectName().toStdString();
        }
    }
}

} // namespace
