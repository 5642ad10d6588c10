// The refresh of the program panels and the first gradient grid: panel sizes by step count, the
// back-pressure warning, the isocratic and gradient headers, the grid values (two decimals, halves to
// even) and the flow-cell looks by regulation mode, each refresh run twice.
#include "refresh_fixture.h"

#include "toolkit/panel.h"

#include <QScreen>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

namespace {

// The grid cells of the columns given, blanked so that the refresh has to write each one.
void blank(std::initializer_list<std::span<toolkit::Edit* const>> columns) {
    for (const auto column : columns)
        for (auto* e : column)
            e->setText(QStringLiteral(" "));
}

struct LayoutRow {
    int steps1, steps54;
    int block_top, grid1_height, program_height;
    bool logo_shown;
};
// Row pitch 21 pixels (edits of 23 less 2).
constexpr LayoutRow layout_rows[] = {
    {4, 4, 30, 84, 175, true},   {5, 5, 72, 105, 175, true},  {3, 3, 30, 63, 175, true},
    {6, 5, 93, 126, 196, false}, {5, 6, 72, 105, 196, false}, {8, 8, 135, 168, 238, false},
};

TEST_F(RefreshTest, ProgramPanelsFollowTheStepCounts) {
    for (const auto& r : layout_rows) {
        SCOPED_TRACE(testing::Message() << r.steps1 << " and " << r.steps54 << " steps");
        cs().max_pres_level2[1] = r.steps1;
        cs().max_pres_level2[54] = r.steps54;
        twice(refresh_program_panels);
        EXPECT_EQ(f().pelutionblock->top(), r.block_top);
        EXPECT_EQ(f().pelutionblock->left(), 464);
        EXPECT_EQ(f().ppres1grid->height(), r.grid1_height);
        EXPECT_EQ(f().ppres2grid->height(), 21 * r.steps54);
        EXPECT_EQ(f().pflowpressureprogram->height(), r.program_height);
        EXPECT_EQ(!f().logopanel->isHidden(), r.logo_shown);
        EXPECT_EQ(f().MTbot->top(), f().pflowpressureprogram->top() + r.program_height - 18);
        EXPECT_EQ(f().pmtmain->height(), f().MTbot->top() + 257);
        EXPECT_EQ(text(f().elclevels), std::to_string(r.steps1));
    }
    cs().method_translate = false;
    cs().max_level2[1] = 1; // the refresh's first stretch gives the LC oven one level
    twice(refresh_program_panels);
    EXPECT_EQ(f().pelutionblock->left(), 315);
    EXPECT_EQ(text(f().MaxLevel1), "0") << "one isothermal oven level";
}

TEST_F(RefreshTest, BackPressureWarningFromNinetyPercent) {
    engine::lc_max_pressure = 800;
    struct Row {
        double back_pressure;
        int font;
    };
    for (const auto& r : {Row{720, look::red}, Row{800, look::red}, Row{719.2, look::computed_text}}) {
        SCOPED_TRACE(r.back_pressure);
        cs().gauge_pi[1] = r.back_pressure;
        twice(refresh_program_panels);
        EXPECT_EQ(f().Inlet1->fontColor(), r.font);
        EXPECT_FALSE(f().pinlet1->enabled());
    }
}

TEST_F(RefreshTest, IsocraticAndGradientHeaders) {
    cs().max_pres_level2[1] = 1;
    cs().isocratic[1] = true;
    put(f().pramp10, "12.5");
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pramp10), "12.5") << "the isocratic run time is an input";
    EXPECT_EQ(f().pramp10->color(), look::white);
    EXPECT_TRUE(f().pgradientonly->enabled());
    EXPECT_TRUE(f().plclevels->isHidden());
    EXPECT_TRUE(f().lpresramp1->isHidden());

    cs().max_pres_level2[1] = 3;
    cs().isocratic[1] = false;
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pramp10), "0");
    EXPECT_EQ(text(f().pramp20), "0");
    EXPECT_EQ(f().pramp10->color(), look::computed);
    EXPECT_EQ(f().pramp10->fontColor(), look::computed_text);
    EXPECT_FALSE(f().pgradientonly->enabled());
    EXPECT_FALSE(f().plclevels->isHidden());
    EXPECT_FALSE(f().lholdlc22->isHidden());
}

TEST_F(RefreshTest, FirstGridValuesInTheCellsInUse) {
    cs().max_pres_level2[1] = 4;
    const double b[] = {33.3333, 2.5, 12, 0.125};
    for (int k = 1; k <= 4; ++k) {
        mt().level_setpoint[1][k] = b[k - 1];
        mt().level_flow[1][k] = 0.125 * k;
        mt().level_time[1][k] = 2.0051 * k;
    }
    const std::array<toolkit::Edit*, 4> b_cells{f().pres11, f().pres12, f().pres13, f().pres14};
    const std::array<toolkit::Edit*, 4> flows{f().ehold11, f().ehold12, f().ehold13, f().ehold14};
    const std::array<toolkit::Edit*, 3> times{f().pramp11, f().pramp12, f().pramp13};
    blank({b_cells, flows, times});
    put(f().pres15, "");
    put(f().ehold15, "");
    put(f().pramp14, "");
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pres11), "33.33");
    EXPECT_EQ(text(f().pres12), "2.5");
    EXPECT_EQ(text(f().pres13), "12");
    EXPECT_EQ(text(f().pres14), "0.12");
    EXPECT_EQ(text(f().ehold11), "0.12");
    EXPECT_EQ(text(f().ehold12), "0.25");
    EXPECT_EQ(text(f().einitialflow), "0.12");
    EXPECT_EQ(text(f().pramp11), "2.01") << "step 1 ends where row 2 starts";
    EXPECT_EQ(text(f().pramp13), "6.02");
    // Cells of steps not in use stay empty, whatever the program holds.
    mt().level_setpoint[1][5] = 80;
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pres15), "");
    EXPECT_EQ(text(f().ehold15), "");
    EXPECT_EQ(text(f().pramp14), "");

    // The first %B cell is written even when empty, but not over two blanks; the initial flow always.
    put(f().pres11, "");
    put(f().einitialflow, "");
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pres11), "33.33");
    EXPECT_EQ(text(f().einitialflow), "0.12");
    put(f().pres11, "  ");
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pres11), "  ");
}

TEST_F(RefreshTest, FirstGridShowsTheLeftRunOutsideLibraryMode) {
    cs().lib_active = false;
    cs().exp_active = true;
    refresh::left_run_slot = 3;
    mt().level_setpoint[3][1] = 42;
    mt().level_setpoint[1][1] = 5;
    twice(refresh_program_panels);
    EXPECT_EQ(text(f().pres11), "42");
}

TEST_F(RefreshTest, FlowCellLooksByRegulationMode) {
    const std::array<toolkit::Edit*, 7> later1{f().ehold12, f().ehold13, f().ehold14, f().ehold15,
                                               f().ehold16, f().ehold17, f().ehold18};
    const std::array<toolkit::Edit*, 6> second{f().ehold21, f().ehold22, f().ehold23,
                                               f().ehold24, f().ehold25, f().ehold26};
    // Constant first flow: the later flows are computed and locked.
    mt().regulation_mode[1] = 1;
    twice(refresh_program_panels);
    for (auto* e : later1) {
        EXPECT_EQ(e->color(), look::computed);
        EXPECT_EQ(e->fontColor(), look::computed_text);
    }
    for (auto* e : second) {
        EXPECT_EQ(e->color(), look::computed);
        EXPECT_EQ(e->fontColor(), look::computed_text);
    }
    EXPECT_EQ(f().ehold11->color(), look::white);
    EXPECT_EQ(f().ehold11->fontColor(), look::flow_text);
    for (toolkit::Panel* p : {f().pphold2, f().phold3, f().phold8, f().phold2, f().phold22, f().phold26})
        EXPECT_FALSE(p->enabled()) << p->objectName().toStdString();

    // Programmed flow: white cells with blue flow text, editable.
    mt().regulation_mode[1] = 2;
    twice(refresh_program_panels);
    for (auto* e : later1) {
        EXPECT_EQ(e->color(), look::white);
        EXPECT_EQ(e->fontColor(), look::flow_text);
    }
    for (auto* e : second) {
        EXPECT_EQ(e->color(), look::white);
        EXPECT_EQ(e->fontColor(), look::flow_text);
    }
    for (toolkit::Panel* p : {f().phold1, f().pphold2, f().phold3, f().phold8, f().phold2, f().phold22})
        EXPECT_TRUE(p->enabled()) << p->objectName().toStdString();
}

// A long gradient program pushes the results bar down: the window grows to show the page down to
// the bar's foot, as far as its screen reaches.
TEST_F(RefreshTest, TheWindowGrowsToShowTheResultsBarOfALongProgram) {
    QWidget& top = *f().pback->window();
    top.resize(top.width(), 300);
    cs().max_pres_level2[1] = 8;
    cs().max_pres_level2[54] = 8;
    twice(refresh_program_panels);
    const int foot = f().pback->top() + f().pback->height();
    ASSERT_GT(foot, 300);
    ASSERT_NE(top.screen(), nullptr);
    EXPECT_EQ(top.height(), std::min(foot, top.screen()->availableGeometry().height()));
}

// An eight-step program fills every cell of the first grid: %B and flow of each step, and the time
// each of the first seven steps ends.
TEST_F(RefreshTest, AnEightStepProgramFillsEveryCellOfTheFirstGrid) {
    cs().max_pres_level2[1] = 8;
    for (int k = 1; k <= 8; ++k) {
        mt().level_setpoint[1][k] = 10 * k;
        mt().level_flow[1][k] = 0.25 * k;
        mt().level_time[1][k] = 3 * k;
    }
    const std::array<toolkit::Edit*, 8> b_cells{f().pres11, f().pres12, f().pres13, f().pres14,
                                                f().pres15, f().pres16, f().pres17, f().pres18};
    const std::array<toolkit::Edit*, 8> flows{f().ehold11, f().ehold12, f().ehold13, f().ehold14,
                                              f().ehold15, f().ehold16, f().ehold17, f().ehold18};
    const std::array<toolkit::Edit*, 7> times{f().pramp11, f().pramp12, f().pramp13, f().pramp14,
                                              f().pramp15, f().pramp16, f().pramp17};
    blank({b_cells, flows, times});
    twice(refresh_program_panels);
    const char* b[] = {"10", "20", "30", "40", "50", "60", "70", "80"};
    const char* flow[] = {"0.25", "0.5", "0.75", "1", "1.25", "1.5", "1.75", "2"};
    const char* end[] = {"3", "6", "9", "12", "15", "18", "21"};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(text(b_cells[k]), b[k]);
        EXPECT_EQ(text(flows[k]), flow[k]);
        if (k < 7) {
            EXPECT_EQ(text(times[k]), end[k]);
        }
    }
}

} // namespace
