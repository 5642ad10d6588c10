// The robustness charts: the frequency histogram of the simulated critical resolutions split at the
// target, its axes, title and fields; the factor chart and the sentence naming the factors; and a
// picture of the view after a real study of the default method (robustness_view.png beside the test
// program).
#include "../main/main_window_fixture.h"
#include "result_fixture.h"

#include "develop/design_store.h"
#include "results/result_statics.h"
#include "results/result_view.h"
#include "results/robustness_charts.h"
#include "toolkit/chart.h"
#include "toolkit/clipboard.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"

#include <QCoreApplication>
#include <QImage>

#include <vector>

using namespace engine;

namespace {

class RobustnessTest : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        column_slot = 1;
        robust_target_resolution[1] = 1.5;
        ruggedness_factor_count[1] = 5;
        group_min_resolution[1][1] = 1.87;
        ruggedness_effects.fill(0);
        library_ph_on = true;
    }

    static void set_runs(const std::vector<double>& rs) {
        ruggedness_run_count[1] = static_cast<int>(rs.size());
        for (std::size_t i = 0; i < rs.size(); ++i)
            rugged_rs(1, static_cast<int>(i) + 1) = rs[i];
    }

    static int total(const toolkit::ChartSeries& s) {
        double n = 0;
        for (int i = 0; i < s.count(); ++i)
            n += s.y(i);
        return static_cast<int>(n);
    }
};

} // namespace

TEST_F(RobustnessTest, HistogramSplitsAtTheTargetResolution) {
    struct Case {
        const char* name;
        std::vector<double> rs;
        int below_bins, at_or_above_bins, counted;
        double bottom_min, bottom_max, left_max;
        const char* percent;
        const char* range;
    };
    const Case cases[] = {
        // 1.234 and 1.239 share a bin; the run at 0 does not lower the minimum and is counted in the
        // first bin; the run at exactly 1.5 passes.
        {"two decimals", {1.234, 1.239, 1.5, 1.75, 2.0, 0}, 27, 51, 6, 1.15, 2.2, 10, "50", "1.23-2"},
        {"one decimal from 10 Rs on", {9.875, 12.375}, 0, 251, 2, 9.75, 12.5, 5, "100", "9.8-12.4"},
        // 5000 bins would be needed; the histogram holds 2000, the last one taking the rest.
        {"wide spread", {0.5, 50}, 100, 1900, 2, 0.45, 50.2, 5, "50", "0.5-50"},
        {"no run", {}, 0, 0, 0, 0, 3, 5, "", "-"},
    };
    Ui::TForm1& f = make_window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_runs(c.rs);
        results::bar1(*window);
        f.Chart4->refresh(); // the axes as drawn keep their ranges
        const toolkit::ChartSeries& below = *f.Chart4->series(QStringLiteral("Series10"));
        const toolkit::ChartSeries& above = *f.Chart4->series(QStringLiteral("Series9"));
        EXPECT_EQ(below.count(), c.below_bins);
        EXPECT_EQ(above.count(), c.at_or_above_bins);
        EXPECT_EQ(total(below) + total(above), c.counted);
        for (int i = 0; i < below.count(); ++i)
            ASSERT_LT(below.x(i), 1.5);
        for (int i = 0; i < above.count(); ++i)
            ASSERT_GE(above.x(i), 1.5);
        EXPECT_NEAR(f.Chart4->bottomAxis().minimum(), c.bottom_min, 1e-12);
        EXPECT_NEAR(f.Chart4->bottomAxis().maximum(), c.bottom_max, 1e-12);
        EXPECT_EQ(f.Chart4->leftAxis().maximum(), c.left_max);
        EXPECT_EQ(f.eperrobustrsruns->text(), c.percent);
        EXPECT_EQ(f.erobustrsruns->text().toInt(), static_cast<int>(c.rs.size()));
        const QString title = QStringLiteral("Simulated Experiments                    Robust Rs Range  ") +
                              c.range + "     " + "                Design Point Rs  " +
                              (c.rs.size() == 2 && c.rs[1] > 10 ? "1.9" : "1.87");
        EXPECT_EQ(f.Chart4->title().value(0), title);
        EXPECT_EQ(f.lfrequency->caption(), title);
    }
    EXPECT_EQ(f.erobusttargetrs->text(), "1.5");
    EXPECT_EQ(f.erobustminfactors->text(), "5");
    EXPECT_EQ(f.Chart4->bottomAxis().title(), "Critical Pair Rs");
    EXPECT_EQ(f.Chart4->leftAxis().title(), "                    # of Experiments");
}

TEST_F(RobustnessTest, FactorSentenceNamesTheStrongFactorsOnce) {
    struct Case {
        std::vector<double> effects;
        bool ph;
        const char* title;
    };
    const Case cases[] = {
        {{0.3, 0, 0.05, 0.3, 0.1, 0, 0, 0},
         true,
         "Factors affecting the Critical Rs are start %B,  Temp,  pH"},
        {{1.0, 0.21, 0.19, 0, 0, 0, 0, 0}, true, "Factors affecting the Critical Rs are start %B,  end %B"},
        {{0, 0, 0, 0, 0, 0, 0, 0.2}, true, "Factor affecting the Critical Rs is tG"},
        {{0, 0, 0, 0, 0.5, 0, 0, 0}, false, "Factor affecting the Critical Rs is mM"},
        {{0, 0, 0, 0, 0, 0, 0, 0}, true, "No factor affects the Critical Rs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(results::robust_factor_title(c.effects, c.ph), c.title);
    }
}

TEST_F(RobustnessTest, FactorChartHasABarPerFactorWithAnEffect) {
    Ui::TForm1& f = make_window();
    set_runs({1.6, 1.7});
    const double effects[] = {0.3, 0, 0.05, 0.3, 0.1, 0, 0, 0};
    for (int k = 1; k <= 8; ++k)
        rugged_effect(k, k) = effects[k - 1];
    results::bar1(*window);
    const toolkit::ChartSeries& bars = *f.Chart6->series(QStringLiteral("BarSeries2"));
    ASSERT_EQ(bars.count(), 4);
    const char* names[] = {"start %B", "Flow", "Temp", "pH"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars.x(i), i + 1);
        EXPECT_EQ(bars.label(i), names[i]);
    }
    EXPECT_DOUBLE_EQ(bars.y(1), 0.05);
    EXPECT_DOUBLE_EQ(f.Chart6->leftAxis().maximum(), 1.6 * 0.3);
    EXPECT_EQ(f.Chart6->bottomAxis().maximum(), 6);
    EXPECT_EQ(f.Chart6->bottomAxis().title(), "Robust Factors");
    EXPECT_EQ(f.Chart6->leftAxis().title(), "Effect on Rs");
    EXPECT_EQ(f.Chart6->title().value(0), "Factors affecting the Critical Rs are start %B,  Temp,  pH");
    EXPECT_EQ(f.lrobustfrequency->caption(), f.Chart6->title().value(0));
    // Drawn, the axes keep their fixed ranges: 0 to one past the factor count, 0 to 1.6 x 0.3, not the
    // bars' own span of 1 to 4 and 0.05 to 0.3.
    f.Chart6->refresh();
    EXPECT_EQ(f.Chart6->bottomAxis().minimum(), 0);
    EXPECT_EQ(f.Chart6->bottomAxis().maximum(), 6);
    EXPECT_EQ(f.Chart6->leftAxis().minimum(), 0);
    EXPECT_DOUBLE_EQ(f.Chart6->leftAxis().maximum(), 0.48);
}

TEST_F(MainWindowTest, RobustnessViewAfterAStudyOfTheDefaultMethodIsLegible) {
    start();
    robust_requested[1] = true;
    current_tab = 3;
    window->get_mt(nullptr);
    ASSERT_TRUE(f().Probustcpplot->visible());
    ASSERT_GT(ruggedness_run_count[1], 1);
    const toolkit::ChartSeries& above = *f().Chart4->series(QStringLiteral("Series9"));
    const toolkit::ChartSeries& below = *f().Chart4->series(QStringLiteral("Series10"));
    double counted = 0;
    for (const toolkit::ChartSeries* s : {&above, &below})
        for (int i = 0; i < s->count(); ++i)
            counted += s->y(i);
    EXPECT_EQ(counted, ruggedness_run_count[1]);
    EXPECT_GT(f().Chart6->series(QStringLiteral("BarSeries2"))->count(), 0);
    EXPECT_TRUE(f().Chart6->title().value(0).startsWith("Factor"));

    // The drawing catches up with the series as the event loop would.
    f().Chart4->refresh();
    f().Chart6->refresh();
    const QImage image = f().Probustcpplot->grab().toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QCoreApplication::applicationDirPath() + "/robustness_view.png"));
}

// The frequency chart's menu entry copies the chart as a picture to the clipboard, once.
TEST_F(MainWindowTest, FrequencyChartMenuCopiesTheChart) {
    start();
    robust_requested[1] = true;
    current_tab = 3;
    window->get_mt(nullptr);
    QImage blank(1, 1, QImage::Format_RGB32);
    blank.fill(Qt::white);
    toolkit::setClipboardImage(blank);
    results::copy_requested = true;
    f().FrequenceyChart1->trigger();
    EXPECT_EQ(toolkit::clipboardImage().size(), f().Chart4->size());
    EXPECT_FALSE(results::copy_requested);
    EXPECT_FALSE(results::print_requested);
}

// The Robustness button and its two marks tell whether the study is on screen: a green button with
// red letters and green marks, the success note moved right; back on another tab the blue button with
// white letters and blue marks, the translator's chart without its scroll bars.
TEST_F(MainWindowTest, RobustnessButtonAndItsMarksShowWhetherTheStudyIsShown) {
    start();
    ASSERT_TRUE(engine_state->method_translate);
    struct Case {
        const char* name;
        int tab;
        int face, letters, marks, success_left;
        bool study;
    };
    const Case cases[] = {
        {"study shown", 3, 3145551, 255, 32768, 460, true},
        {"study left", 1, 14590993, 16777215, 11233323, 246, false},
    };
    robust_requested[1] = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As other views leave them: the modeller's scroll bars and shrink button shown, the charts
        // of the study hidden, the button's panel disabled.
        f().lshrink->setVisible(true);
        f().ScrollBar1->setVisible(true);
        f().ScrollBar4->setVisible(true);
        f().Chart4->setVisible(false);
        f().Chart6->setVisible(false);
        f().pprobustcalc->setEnabled(false);
        f().ScrollBar2->bringToFront(); // as the van Deemter view leaves it
        current_tab = c.tab;
        window->get_mt(nullptr);
        EXPECT_EQ(f().probustcalc->color(), c.face);
        EXPECT_EQ(f().probustcalc->fontColor(), c.letters);
        EXPECT_EQ(f().prc1->color(), c.marks);
        EXPECT_EQ(f().prc2->color(), c.marks);
        EXPECT_EQ(f().probustsuccess->left(), c.success_left);
        EXPECT_TRUE(f().pprobustcalc->enabled());
        EXPECT_EQ(f().Probustcpplot->visible(), c.study);
        EXPECT_FALSE(f().lshrink->visible());
        EXPECT_FALSE(f().ScrollBar1->visible());
        if (c.study) {
            EXPECT_TRUE(f().Chart4->visible());
            EXPECT_TRUE(f().Chart6->visible());
            // In front of the van Deemter view's compound bar that shares its place.
            const QObjectList& siblings = f().Probustcpplot->parentWidget()->children();
            EXPECT_LT(siblings.indexOf(f().ScrollBar2), siblings.indexOf(f().Probustcpplot));
        } else {
            EXPECT_FALSE(f().ScrollBar4->visible());
        }
    }

    // The modeller's page keeps its scroll bar and shrink button beside the chart.
    engine_state->method_translate = false;
    optimizer_mode = true;
    f().lshrink->setVisible(false);
    f().ScrollBar1->setVisible(false);
    redraw_chart = true;
    results::get_chromatogram(*window);
    EXPECT_TRUE(f().lshrink->visible());
    EXPECT_TRUE(f().ScrollBar1->visible());
}
