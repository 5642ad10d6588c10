// The refresh after a calculation and the first stretch of the window refresh: each example runs the
// refresh twice in a row, since the texts of the fields carry state from one refresh to the next.
#include "main_window_fixture.h"

#include "base/number_format.h"
#include "lc/translation_indicators.h"

#include "toolkit/checkbox.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/trackbar.h"

#include <vector>

using namespace engine;

namespace {

// A window that records the chart routines' calls; its design-point chart leaves slot 2 behind and,
// when asked, flips the verification-run box as a refresh step would.
class RecordingWindow : public TForm1 {
public:
    void chrom_chart5() override {
        ++chart_calls;
        column_slot = 2;
        if (flip_verification)
            form()->rverification_run->setChecked(!form()->rverification_run->isChecked());
    }
    int chart_calls = 0;
    bool flip_verification = false;
};

} // namespace

class RefreshFrameTest : public MainWindowTest {
protected:
    static std::string text(const QLineEdit* e) { return e->text().toStdString(); }
    static std::string text(const QLabel* l) { return l->text().toStdString(); }
};

TEST_F(RefreshFrameTest, RunTimesOfAllInjectionsInLibraryMode) {
    start();
    no_injections = 3;
    cs().max_pres_level2[1] = 2;
    cs().gradient[1] = true;
    cs().isocratic[1] = false;
    method_table->level_time[1][1] = 12.5;
    refreshTwice();
    EXPECT_EQ(text(f().Runtime1), "     37.50");
    EXPECT_EQ(text(f().lrol), "12.5 min") << "a two-level gradient reaches its last %B at level 1";
}

TEST_F(RefreshFrameTest, DesignPointBrowserOutsideLibraryMode) {
    start();
    modeller();
    cs().lib_active = false;
    opt_level = 1;
    window_state::design_point_selected[1] = 4;
    design_results[1][1][4] = 1.234;
    window_state::design_rs_max[1][1] = 2.25;
    window_state::design_rs_min[1][1] = 0.95;
    window_state::design_tg_first[1][1] = 5;
    window_state::design_tg_last[1][1] = 30;
    refreshTwice();
    EXPECT_EQ(text(f().lrolb), "1.23 Rs");
    EXPECT_EQ(text(f().lror), "2.2 Rs") << "halves to even";
    EXPECT_EQ(text(f().lror2), "1 Rs");
    EXPECT_EQ(text(f().ltgbotr), "5");
    EXPECT_EQ(text(f().ltgbotl), "30");
    EXPECT_EQ(text(f().ltgbot), "tG (min)");
}

TEST_F(RefreshFrameTest, FactorArrowsByTheGradientLevelCount) {
    struct row {
        int levels;
        bool refine_gradient;
        bool left_shown;
        int arrow_colour; // of llefttg for fewer than 5 levels, of lrighttg from 5 on
        int grid_width;
    } rows[] = {{4, true, true, 7813135, 134},
                {4, false, true, 15650184, 120},
                {5, false, false, 7813135, 134},
                {5, true, false, 15650184, 120}};
    start();
    modeller();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.levels * 10 + r.refine_gradient);
        cs().max_pres_level2[1] = r.levels;
        refine_gradient[1] = r.refine_gradient;
        window->reset_screena(window.get());
        window->reset_screen(window.get());
        EXPECT_EQ(f().plefttg->visible(), r.left_shown);
        EXPECT_EQ(f().lrighttg->visible(), !r.left_shown);
        if (r.left_shown) {
            EXPECT_EQ(f().plefttg->top(), 49);
            EXPECT_EQ(f().llefttg->fontColor(), r.arrow_colour);
        } else {
            EXPECT_EQ(f().lrighttg->top(), 35);
            EXPECT_EQ(f().lrighttg->fontColor(), r.arrow_colour);
        }
        EXPECT_EQ(f().ppres1grid->width(), r.grid_width);
        EXPECT_EQ(f().ls2->visible(), r.levels >= 5);
    }
}

TEST_F(RefreshFrameTest, DesignPointLines) {
    start();
    modeller();
    window_state::region_count = 1;
    refine_eluents[1] = refine_temp[1] = refine_ph[1] = false; // only the additive is shown
    group_min_resolution[1][1] = 1.75;
    refine_gradient[1] = false;
    cs().paa_level[1][1] = 10;
    f().lregion2->setCaption("kept");
    refreshTwice();
    EXPECT_EQ(text(f().lregion1),
              " Design Point 1     " + std::string(" 1.8") + std::string(9 + 7 + 6 + 7, ' ') + "     10");
    EXPECT_EQ(text(f().lregion2), "kept");
    EXPECT_EQ(f().pregions->height(), 49);
}

// With every factor refined the line shows, right-aligned in its column, the resolution (4 wide), the
// gradient end (9), %B (7; the default method's eluent B is pure acetonitrile), temperature (6), pH (7)
// and the additive (7).
TEST_F(RefreshFrameTest, DesignPointLineWithEveryFactorRefined) {
    start();
    modeller();
    window_state::region_count = 1;
    refine_gradient[1] = refine_eluents[1] = refine_temp[1] = refine_ph[1] = true;
    group_min_resolution[1][1] = 1.84;
    cs().max_pres_level2[1] = 2;
    method_table->level_time[1][1] = 12.5;
    method_table->level_temp[1][1] = 40;
    cs().ph_level[1][1] = 4.5;
    cs().paa_level[1][1] = 10;
    refreshTwice();
    EXPECT_EQ(text(f().lregion1), " Design Point 1     " + std::string(" 1.8") + "     12.5" + "    100" +
                                      "    40" + "    4.5" + "     10");
}

// Six to nine design points blank the lines 7 to 10 left from an earlier, longer list; ten keep none.
TEST_F(RefreshFrameTest, DesignPointLinesBeyondTheListAreBlanked) {
    start();
    modeller();
    refine_gradient.fill(false);
    refine_eluents.fill(false);
    refine_temp.fill(false);
    refine_ph.fill(false);
    for (const int regions : {6, 9, 10}) {
        SCOPED_TRACE(regions);
        window_state::region_count = regions;
        const std::vector<QLabel*> lines = {f().lregion1, f().lregion2, f().lregion3, f().lregion4,
                                            f().lregion5, f().lregion6, f().lregion7, f().lregion8,
                                            f().lregion9, f().lregion10};
        const char* const prefixes[] = {" Design Point 1   ", " Design Point 2   ", " Design Point 3   ",
                                        " Design Point 4   ", " Design Point 5   ", " Design Point 6   ",
                                        " Design Point 7   ", " Design Point 8   ", " Desgin Point 9   ",
                                        " Design Point 10  "};
        for (QLabel* l : lines)
            l->setText("earlier");
        refreshTwice();
        for (int i = 1; i <= 10; ++i) {
            SCOPED_TRACE(i);
            if (i <= regions)
                EXPECT_EQ(text(lines[i - 1]).substr(0, 18), prefixes[i - 1]);
            else
                EXPECT_EQ(text(lines[i - 1]), "");
        }
    }
    EXPECT_EQ(f().pregions->height(), 247) << "ten lines of 22 px below a 27 px head";
}

TEST_F(RefreshFrameTest, OneLevelMethodReadsNoLevelBeforeTheFirst) {
    start();
    modeller();
    cs().max_pres_level2[1] = 1;
    cs().isocratic[1] = true;
    cs().gradient[1] = false;
    window_state::region_count = 1;
    refine_gradient[1] = true;
    refreshTwice();
    EXPECT_EQ(text(f().lrol), "0 min");
    EXPECT_EQ(text(f().lregion1).substr(18 + 2 + 4, 9), "      0.0");
}

TEST_F(RefreshFrameTest, LooksOfTheLcPanel) {
    start();
    modeller();
    // A pH outside the library's pH runs, with the pH arrows live.
    refine_ph[1] = false;
    library_ph_on = true;
    cs().slv_aa_runs[1] = 3;
    library_condition_values_1[1][1] = 3;
    library_condition_values_1[1][3] = 7;
    cs().ph_level[1][1] = 8;
    // Extra-column options off.
    adv = false;
    refreshTwice();
    EXPECT_EQ(f().epha->color(), 65535);
    EXPECT_EQ(f().epha->fontColor(), 16711935);
    EXPECT_EQ(f().ephb->color(), 65535);
    EXPECT_EQ(text(f().epha), "8");
    for (const auto* e : {f().eecv1, f().eecv2, f().edv1, f().edv2})
        EXPECT_EQ(e->color(), 16245691);
    for (const auto* p : {f().pecv1, f().pecv2, f().ppdv1, f().ppdv2}) {
        EXPECT_EQ(p->color(), 15715717);
        EXPECT_FALSE(p->enabled());
    }
    cs().ph_level[1][1] = 5;
    window->reset_screena(window.get());
    EXPECT_EQ(f().epha->color(), 16777215);
    EXPECT_EQ(f().epha->fontColor(), 0);
}

// Two pH runs already span a range the pH field is judged by; a single run gives none and the field
// reads as computed.
TEST_F(RefreshFrameTest, ThePhFieldIsJudgedByTheLibrarysRangeFromTwoRuns) {
    start();
    modeller();
    refine_ph[1] = false;
    library_ph_on = true;
    library_condition_values_1[1][1] = 3;
    library_condition_values_1[1][2] = 7;
    cs().ph_level[1][1] = 8;
    const struct { int runs, face, font; } rows[] = {{1, 15848599, 9257984}, {2, 65535, 16711935}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.runs);
        cs().slv_aa_runs[1] = r.runs;
        refreshTwice();
        EXPECT_EQ(f().epha->color(), r.face);
        EXPECT_EQ(f().epha->fontColor(), r.font);
    }
}

TEST_F(RefreshFrameTest, EluentLabelsAndTheOneHundredPercentEluentB) {
    start();
    modeller();
    eluent_a_names[1][1] = "water";
    eluent_a_names[1][2] = "buffer";
    cs().pb_name[1][1] = "acetonitrile  ";
    cs().slv_b[1] = 2;
    cs().pb_Level[1][1] = 40;
    struct row {
        int parts_a;
        const char* label;
        int style;
    } rows[] = {{0, "acetonitrile  ", toolkit::Italic},
                {1, "water", toolkit::Bold},
                {2, "water : buffer", toolkit::Bold}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.parts_a);
        cs().slv_a[1] = r.parts_a;
        refreshTwice();
        EXPECT_EQ(text(f().lwater1), r.label);
        EXPECT_EQ(f().lwater1->fontStyle(), r.style);
        EXPECT_EQ(cs().slv_b[1], 1);
        EXPECT_EQ(cs().pb_Level[1][1], 100);
        EXPECT_EQ(cs().slv_b[54], 1);
        EXPECT_EQ(cs().pb_Level[54][1], 100);
    }
}

TEST_F(RefreshFrameTest, TranslationQualityAndIsocraticHoldTexts) {
    start();
    results_ready = false;
    f().epb->setText("unchanged");
    window->reset_screen(window.get());
    EXPECT_EQ(text(f().epb), "unchanged") << "no solved model: the refresh does nothing";

    results_ready = true;
    window->reset_screen(window.get());
    window->reset_screen(window.get());
    EXPECT_EQ(text(f().epb), format_fixed(translated_ret_time, 6, 2));
    if (translation_quality == 0) {
        EXPECT_EQ(text(f().lnegativestart), "Excellent translation");
        EXPECT_EQ(f().lnegativestart->fontSize(), 10);
        EXPECT_EQ(f().lnegativestart->fontColor(), 16777215);
        EXPECT_FALSE(f().pwarning2->visible());
        EXPECT_EQ(text(f().llcmtb), "");
    } else {
        EXPECT_EQ(text(f().lnegativestart), "Peak order may change");
        EXPECT_TRUE(f().pwarning2->visible());
    }
    const bool hold = cs().max_pres_level2[54] > cs().max_pres_level2[1];
    const bool equal = cs().max_pres_level2[54] == cs().max_pres_level2[1];
    EXPECT_EQ(f().lmethodtimea->visible(), !equal);
    if (hold) {
        EXPECT_EQ(text(f().lmethodtimea), "Isocratic hold is required");
    }
}

// Developing a method, an excellent translation hides the warning face an earlier, riskier result
// left standing.
TEST_F(RefreshFrameTest, ExcellentTranslationHidesTheWarningFaceWhenDeveloping) {
    start();
    modeller();
    results_ready = true;
    cs().comp_no[1] = 0; // no compounds: no peak can change places
    f().pwarning2->setVisible(true);
    window->reset_screen(window.get());
    ASSERT_EQ(translation_quality, 0);
    EXPECT_EQ(text(f().lnegativestart), "Excellent translation");
    EXPECT_FALSE(f().pwarning2->visible());
}

TEST_F(RefreshFrameTest, DesignPointsButtonByTheDesignChange) {
    struct row {
        double changed;
        bool enabled;
        int face;
    } rows[] = {{1.0, true, 14590993}, {0.01, false, 5242703}, {0.5, false, 5242703}, {0.2, false, 5242703}};
    start();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.changed);
        design_space_changed[1] = r.changed;
        refine_hover_lock = true;
        window->reset_screen(window.get());
        EXPECT_EQ(f().prefine->enabled(), r.enabled) << "0.2 and 0.5 keep the look the button had";
        EXPECT_EQ(f().prefine->color(), r.face);
        EXPECT_EQ(refine_hover_lock, r.changed < 0.2);
    }
}

TEST_F(RefreshFrameTest, ASlotWithoutCompoundsGreysTheConditionTabs) {
    start();
    cs().comp_no[1] = 0;
    window->reset_screen(window.get());
    EXPECT_FALSE(f().Pconditions->enabled());
    EXPECT_FALSE(f().ptechniques->enabled());
    EXPECT_EQ(f().Pconditions->color(), 16101125);
    EXPECT_FALSE(f().Chart1->visible());
    EXPECT_FALSE(f().Ptopmiddle->visible());
}

TEST(RefreshMends, TheRefreshEndsOnTheSlotOnScreenAndStartsNoSecondOne) {
    engine::shutdown_engine();
    engine::startup_complete = false;
    // Started wherever the test runs: a start-up message is answered, not shown.
    const toolkit::MessageHook shown =
        toolkit::setMessageHook([](toolkit::MessageKind, const QString&) { return toolkit::Choice::Ok; });
    RecordingWindow window;
    window.CreateForm(&window);
    window.flip_verification = true;
    window.chart_calls = 0;
    window.reset_screen(&window);
    EXPECT_EQ(window.chart_calls, 1) << "the verification-run box changed inside the refresh";
    EXPECT_EQ(engine::column_slot, 1) << "an edit after the refresh lands in slot 1, not 2";
    // Outside a refresh, a click of the box refreshes the window once.
    window.flip_verification = false;
    window.chart_calls = 0;
    window.form()->rverification_run->setChecked(!window.form()->rverification_run->isChecked());
    EXPECT_EQ(window.chart_calls, 1);
    EXPECT_EQ(engine::verification_run, window.form()->rverification_run->isChecked());
    engine::shutdown_engine();
    toolkit::setMessageHook(shown);
}

TEST_F(RefreshFrameTest, SlidersSetByTheRefreshRunNoHandler) {
    start();
    int changes = 0;
    f().tcolumneff->onChange = [&] { ++changes; };
    f().TrackBar1->onChange = [&] { ++changes; };
    f().TrackBar1->setMax(500);
    f().TrackBar1->setPosition(400);
    changes = 0;
    column_efficiency[1] = 95.5;
    design_point_count[1] = 12;
    refreshTwice();
    EXPECT_EQ(f().tcolumneff->position(), 96);
    EXPECT_EQ(f().TrackBar1->max(), 12);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(column_efficiency[1], 95.5) << "the typed efficiency stays";
}

// In the modeller, the eluent fields a library varies can be typed in (their panels enabled) and the
// others are locked: eluent B's share from two B runs on, the additive pH from two additive runs on.
// The three eluent-A levels, the three additive-B levels (twice) and eluent B's third level are shown,
// and eluent B's label names its one part.
TEST_F(RefreshFrameTest, EluentFieldsOpenWithTheLibrarysRunsAndShowEveryLevel) {
    start();
    modeller();
    eluent_b_names[1][1] = "acetonitrile";
    eluent_b_names[1][2] = "methanol";
    cs().slv_no = 1; // one B solvent
    for (int j = 1; j <= 3; ++j) {
        cs().pa_level[1][j] = 10 * j + 0.5;  // 10.5, 20.5, 30.5
        cs().pba_level[1][j] = 1 + 0.25 * j; // 1.25, 1.5, 1.75
        cs().pb_Level[1][j] = 20 * j + 0.25; // 20.25, 40.25, 60.25
    }
    struct row {
        int b_runs, aa_runs;
        bool share_open, ph_open;
    } rows[] = {{1, 1, false, false}, {2, 1, true, false}, {1, 2, false, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.b_runs << " B runs, " << r.aa_runs << " additive runs");
        cs().slv_b_runs[1] = r.b_runs;
        cs().slv_aa_runs[1] = r.aa_runs;
        cs().slv_a_runs[1] = 1;
        cs().lc_temp_runs[1] = 1;
        refine_ph[1] = false;
        library_ph_on = true;
        library_mm_on = false;
        refreshTwice();
        EXPECT_EQ(f().pmeoh1->enabled(), r.share_open);
        EXPECT_EQ(f().pph1->enabled(), r.ph_open);
        EXPECT_EQ(text(f().ewater1), "10.5");
        EXPECT_EQ(text(f().ewater3), "30.5");
        EXPECT_EQ(text(f().ewater3b), "1.75");
        EXPECT_EQ(text(f().emeoh3), "60.25");
        EXPECT_EQ(text(f().emeoh3a), "1.75");
        EXPECT_EQ(text(f().lmeoh1), "acetonitrile");
        EXPECT_EQ(f().Ppointer1->top(), 30) << "the part pointer stands under the eluent row";
        EXPECT_EQ(text(f().lb11), "     B  ") << "eluent B of one part: no shares";
    }
}

// The result chart's scroll bar after a calculation: shown with the modeller's compounds, left to the
// translator's own chart otherwise, and hidden with the chart when the slot has no compounds.
TEST_F(RefreshFrameTest, TheChartsScrollBarShowsWithTheModellersCompounds) {
    start();
    struct row {
        bool translating;
        bool compounds;
        bool shown;
    } rows[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    const int compounds = cs().comp_no[1];
    ASSERT_GT(compounds, 0);
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "translating " << r.translating << ", compounds " << r.compounds);
        cs().method_translate = r.translating;
        vi_translator_mode = false;
        cs().comp_no[1] = r.compounds ? compounds : 0;
        f().ProgramSelect->setItemIndex(2);
        f().ScrollBar1->setVisible(false);
        window->reset_screen(window.get());
        EXPECT_EQ(f().ScrollBar1->visible(), r.shown);
    }
}

// The design buttons after a calculation: "Design Points" live once the design space changed, greyed
// while it stands as computed, its look kept in between; "Complex Gradient" greyed once done; the
// ruggedness button live while a factor is varied.
TEST_F(RefreshFrameTest, DesignButtonsAfterACalculation) {
    start();
    modeller();
    constexpr int normal = 14590993, greyed = 5242703, white = 16777215, red = 255, frame = 10769152;
    struct row {
        double changed;
        bool done, varied;
        int refine_face, refine_font;
        bool refine_on, hover_lock;
        int complex_face;
        bool robust_on;
    } rows[] = {
        {1.0, false, true, normal, white, true, false, normal, true},
        {0.01, true, false, greyed, red, false, true, greyed, false},
        // From 0.2 to 0.5 the button keeps its look.
        {0.2, false, false, 77, 88, true, false, normal, false},
        {0.5, false, false, 77, 88, true, false, normal, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.changed);
        design_space_changed[1] = r.changed;
        window_state::complex_gradients_done[1] = r.done;
        refine_ph[1] = refine_temp[1] = false;
        refine_eluents[1] = r.varied;
        f().prefine->setColor(77);
        f().prefine->setFontColor(88);
        f().prefine->setEnabled(true);
        f().prefine1->setColor(0);
        refine_hover_lock = !r.hover_lock;
        window->reset_screen(window.get());
        EXPECT_EQ(f().prefine->color(), r.refine_face);
        EXPECT_EQ(f().prefine->fontColor(), r.refine_font);
        EXPECT_EQ(f().prefine->enabled(), r.refine_on);
        EXPECT_EQ(f().prefine1->color(), r.changed > 0.5 ? frame : 0);
        EXPECT_EQ(refine_hover_lock, r.hover_lock);
        EXPECT_EQ(f().pcomplexgradients->color(), r.complex_face);
        EXPECT_EQ(f().pcomplexgradients->fontColor(), r.done ? red : white);
        EXPECT_EQ(f().pcomplexgradients->enabled(), !r.done);
        EXPECT_EQ(f().pfinalrobust->enabled(), r.robust_on);
        if (!r.robust_on) {
            EXPECT_EQ(f().pfinalrobust->color(), 4281453);
        }
    }
}

// The LC column has a single isothermal oven level: a refresh brings both columns' oven programs back
// to one level, whatever a method or a GC page left there.
TEST_F(RefreshFrameTest, TheLcOvenKeepsOneLevel) {
    start();
    cs().max_level2[1] = 3;
    cs().max_level2[54] = 4;
    f().risothermal->setChecked(false);
    refreshTwice();
    EXPECT_EQ(cs().max_level2[1], 1);
    EXPECT_EQ(cs().max_level2[54], 1);
    EXPECT_EQ(text(f().MaxLevel1), "0") << "no ramps";
    EXPECT_TRUE(f().risothermal->isChecked());
}

// The eluent panels grow by 31 pixels a part, from 207, with their unit label one pixel to the right;
// eluent B's label moves 13 pixels further while its arrows stand beside the field.
TEST_F(RefreshFrameTest, TheEluentPanelsGrowWithTheirParts) {
    start();
    modeller();
    struct row {
        int a_parts, b_runs;
        bool varied;
        int b_label_gap;
    } rows[] = {{1, 1, false, 1}, {2, 2, false, 14}, {3, 2, true, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.a_parts);
        cs().slv_a[1] = r.a_parts;
        cs().slv_b_runs[1] = r.b_runs;
        refine_eluents[1] = r.varied;
        refreshTwice();
        EXPECT_EQ(f().pmobilea->width(), 31 * r.a_parts + 207);
        EXPECT_EQ(f().lunitsa->left(), f().pmobilea->left() + 31 * r.a_parts + 207 + 1);
        EXPECT_EQ(f().pmobileb->width(), 31 + 207) << "the refresh keeps eluent B one part";
        EXPECT_EQ(f().lunitsb->left(), f().pmobileb->left() + 31 + 207 + r.b_label_gap);
    }
}

// The dwell volume is the modeller's to type and the translator's to show; the pressure limit is shown
// on both pages; the extra-column volume is typed in the modeller only; the column captions beside the
// fields stay hidden on both.
TEST_F(RefreshFrameTest, DwellPressureAndExtraColumnFieldsOfEachPage) {
    constexpr int white = 16777215, computed = 15848599, black = 0, computed_text = 9257984;
    struct row {
        bool modeller;
        bool dwell_open;
        int dwell_face, dwell_text, extra_face, extra_text, limit_text;
    } rows[] = {{true, true, white, black, white, black, black},
                {false, false, computed, computed_text, computed, computed_text, computed_text}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.modeller ? "modeller" : "translator");
        start();
        if (r.modeller)
            modeller();
        f().pdwellvolume->setEnabled(!r.dwell_open);
        f().pmaxpres->setEnabled(true);
        f().lcolumna->setVisible(true);
        f().lcolumnb->setVisible(true);
        for (toolkit::Edit* e : {f().edwellvolumea, f().emaxpres, f().eextracolumnvolumea}) {
            e->setColor(12345);
            e->setFontColor(54321);
        }
        refreshTwice();
        EXPECT_EQ(f().pdwellvolume->isEnabled(), r.dwell_open);
        EXPECT_FALSE(f().pmaxpres->isEnabled());
        EXPECT_EQ(f().edwellvolumea->color(), r.dwell_face);
        EXPECT_EQ(f().edwellvolumea->fontColor(), r.dwell_text);
        EXPECT_EQ(f().emaxpres->color(), computed);
        EXPECT_EQ(f().emaxpres->fontColor(), r.limit_text);
        EXPECT_EQ(f().eextracolumnvolumea->color(), r.extra_face);
        EXPECT_EQ(f().eextracolumnvolumea->fontColor(), r.extra_text);
        EXPECT_TRUE(f().lcolumna->isHidden());
        EXPECT_TRUE(f().lcolumnb->isHidden());
        if (r.modeller) {
            EXPECT_EQ(text(f().lphase1), "Vantor C18");
        }
    }
}

// One additive panel per additive of eluent A and of eluent B (two at most each): none, one or two.
TEST_F(RefreshFrameTest, AdditivePanelsShowOnePerAdditiveOfEachEluent) {
    start();
    modeller();
    struct row {
        int a, b;
    } rows[] = {{0, 0}, {1, 2}, {2, 1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " additives in A, " << r.b << " in B");
        cs().add_a[1] = r.a;
        cs().add_b[1] = r.b;
        refreshTwice();
        EXPECT_EQ(f().paa11->isHidden(), r.a < 1);
        EXPECT_EQ(f().paa12->isHidden(), r.a < 2);
        EXPECT_EQ(f().pba11->isHidden(), r.b < 1);
        EXPECT_EQ(f().pba12->isHidden(), r.b < 2);
    }
}

// The eluent-B share field of a library: locked (the computed look) when the library has one eluent
// run, or when the design varies the eluent (its arrows off) in the full view; else white, or yellow
// with magenta figures while the share stands outside the library's runs.
TEST_F(RefreshFrameTest, TheEluentShareFieldIsLockedOrOpenForTheLibrary) {
    start();
    modeller();
    constexpr int locked = 15848599, white = 16777215, yellow = 65535, magenta = 16711935;
    struct row {
        int b_runs;
        bool arrows, simple, outside;
        int face, font;
    } rows[] = {
        {1, true, true, false, locked, -1},      {2, false, false, false, locked, -1},
        {2, true, false, false, white, 0},       {2, false, true, false, white, 0},
        {2, true, false, true, yellow, magenta}, {3, false, true, true, yellow, magenta},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.b_runs << " runs, arrows " << r.arrows << ", simple " << r.simple
                                        << ", outside " << r.outside);
        cs().slv_b_runs[1] = r.b_runs;
        refine_eluents[1] = !r.arrows;
        simple_view = r.simple;
        window_state::eluent_out_of_range = r.outside;
        f().emeoh1->setColor(0);
        f().pmeoh1->setColor(0);
        refreshTwice();
        EXPECT_EQ(f().emeoh1->color(), r.face);
        EXPECT_EQ(f().pmeoh1->color(), r.face);
        if (r.font >= 0) {
            EXPECT_EQ(f().emeoh1->fontColor(), r.font);
        }
    }
}

// The caret in the second eluent-B field moves the part pointer beyond the one part of eluent B the
// refresh keeps: the label names the first part of eluent A, as stored, and the pointer stands 40
// pixels right of its place under the first part.
TEST_F(RefreshFrameTest, ThePartPointerBeyondEluentBNamesAnEluentAPart) {
    start();
    modeller();
    eluent_b_names[1][1] = "acetonitrile";
    cs().pa_name[1][1] = "water ";
    f().emeoh1->onEnter();
    refreshTwice();
    EXPECT_EQ(text(f().lmeoh1), "acetonitrile");
    EXPECT_EQ(f().ppointer2->left(), 220);
    f().emeoh2->onEnter();
    refreshTwice();
    EXPECT_EQ(text(f().lmeoh1), "water ");
    EXPECT_EQ(f().ppointer2->left(), 260);
}

// The eluent-B label of library mode lists the parts of several B solvents: a " : " after each part
// that leaves the running sum below 100, then the rounded parts, "/" after each that leaves their sum
// below 100. The refresh first makes part 1 the whole of eluent B (100 %), so a part left behind by an
// earlier blend follows it with neither " : " nor "/".
TEST_F(RefreshFrameTest, EluentBLabelListsThePartsOfSeveralSolvents) {
    start();
    modeller();
    struct row {
        int solvents;
        double parts[4];
        const char* label;
    } rows[] = {
        {2, {60, 40, 0, 0}, "     B   (10040)"},
        {4, {100, 0, 29.5, 0}, "     B   (10030)"},
        {3, {0, 25, 12.5, 0}, "     B   (1002512)"},
        {1, {100, 60, 0, 0}, "     B  "},
        {4, {100, 0, 0, 0}, "     B  "},
        {2, {100, 0.5, 0, 0}, "     B   (1000)"}, // a part below 1 % is a part
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        cs().slv_no = r.solvents;
        for (int j = 1; j <= 4; ++j)
            cs().pb_Level[1][j] = r.parts[j - 1];
        refreshTwice();
        EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], 100.0);
        EXPECT_EQ(text(f().lb11), r.label);
    }
}
