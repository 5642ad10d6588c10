// The result chart view: the %B axis and the title lines by the elution-order check, the isocratic
// method's 42-pixel chart, the elution mode of slot 1 after a flat gradient, the isocratic stretch
// without a translated retention time, the peak-label choices shown as their captions say, and the
// design-point chart.
#include "result_fixture.h"

#include "lc/named_compounds.h"
#include "main/window_statics.h"
#include "results/design_point_chart.h"
#include "results/result_chart.h"
#include "results/result_view.h"
#include "toolkit/chart.h"
#include "toolkit/combobox.h"
#include "toolkit/label.h"
#include "toolkit/trackbar.h"

#include <QFontMetrics>

#include <cmath>

using namespace engine;

namespace {

// The translator's %B view of a method whose compounds elute at 10, 20 and 30 %B in slot 1.
void translator_view_on() {
    translator_view = elution_b_view = true;
    engine_state->method_translate = true;
}

QStringList title_of(toolkit::Chart& chart) {
    return chart.title();
}

} // namespace

TEST_F(ResultTest, PercentBAxisSpansAtLeastFiftyPercentB) {
    struct Case {
        double b1, b2;
        int order_risk;
        double minimum, maximum;
    };
    const Case cases[] = {
        {5, 35, 0, 0, 55},   // maximum B1 + 50, since the highest %B is not above 50
        {40, 80, 0, 30, 80}, // 50 %B below the highest
        {0, 100, 0, 0, 100},
        {5, 35, 1, -5, 55}, // an order problem: about 5 %B lower, the start peaks stay in view
        {20, 90, 1, 15, 90},
        {40, 80, 1, 30, 80},  // already 10 %B below the start
        {7.35, 90, 1, 2, 90}, // 2.35 %B, to the whole %B
        {7.6, 90, 1, 3, 90},  // 2.6 %B: 13 fifths and a half, 14 (or 13), 2.8 (or 2.6), 3
        {36, 80, 1, 30, 80},  // 6 %B below the start: far enough
    };
    Ui::TForm1& f = make_window();
    translator_view_on();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b1 << " to " << c.b2 << " %B, order problem " << c.order_risk);
        set_levels({c.b1, c.b2});
        const double mid = (c.b1 + c.b2) / 2;
        set_both({{100, 3, mid - 5}, {200, 3, mid}, {300, 3, mid + 5}});
        top_level = 2;
        order_risk_peak = c.order_risk;
        results::chromatogram(*window);
        EXPECT_DOUBLE_EQ(f.Chart1->bottomAxis().minimum(), c.minimum);
        EXPECT_DOUBLE_EQ(f.Chart1->bottomAxis().maximum(), c.maximum);
        EXPECT_EQ(f.Chart1->series(QStringLiteral("Series2"))->count(), 2000);
    }
}

// The elution view draws the traces only for an oven program that climbs from its first level to its
// second; a level held at, or dropped below, its first temperature leaves the chart without them.
TEST_F(ResultTest, ElutionViewNeedsAClimbingOvenProgram) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({5, 35});
    top_level = 2;
    set_both({{100, 3, 15}, {200, 3, 20}, {300, 3, 25}});
    const struct {
        double first_temp, second_temp;
        int points;
    } cases[] = {{50, 330, 2000}, {100, 100.5, 2000}, {100, 100, 0}, {200, 100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first_temp << " to " << c.second_temp << " °C");
        method_table->level_temp[1][1] = c.first_temp;
        method_table->level_temp[1][2] = c.second_temp;
        results::chromatogram(*window);
        EXPECT_EQ(f.Chart1->series(QStringLiteral("Series2"))->count(), c.points);
    }
}

// The translator hangs the original upside down below the translation: a trace point of no peak
// stands at M + 74 and is lifted by 1 % of M, where M is the highest label of the original. Peaks at
// 10, 20 and 30 %B of a 5 to 35 %B gradient are labelled 200, 600 and 300 high, their labels 30
// (5 % of the tallest, 600) above them; the last one is not drawn and its label is raised by the
// tallest peak and a tenth of it: 330 + 600 + 60 - 300 = 690 = M. The baseline: 690 + 74 + 6.9.
TEST_F(ResultTest, TranslatorHangsTheOriginalBelowTheTranslation) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    three_peaks_of_a_5_to_35_gradient();
    results::chromatogram(*window);
    const toolkit::ChartSeries& source = *f.Chart1->series(QStringLiteral("Series2"));
    ASSERT_EQ(source.count(), 2000);
    EXPECT_DOUBLE_EQ(source.y(0), 770.9);
    EXPECT_DOUBLE_EQ(source.y(1999), 770.9);
}

// A gradient of less than 5 %B is drawn as isocratic, which labels only the early peaks of the method;
// the named compounds drawn in its place are all early peaks. Three of them at 1, 2 and 3 min: with
// the hold-up peak first, the peaks stand 200, 600, 300 and 700 high (the tallest, 700); the last one
// is not drawn and its label rises to 700 + 35 + 700 + 70 - 700 = 805 = M. A drawn peak's label stands
// 3 % of 700 = 21 above its apex, and the original's labels hang at M - (label) - 2 % of M - 222 + 125
// = 691.9 - (label): 691.9 - 621 and 691.9 - 321. A label not drawn lies at -2000 + 125.
TEST_F(ResultTest, FlatGradientLabelsTheNamedCompoundsAsEarlyPeaks) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({50, 53});
    top_level = 2;
    set_both({{60, 3, 50}});
    for (named_slot_results* r : {&named_results_original, &named_results_translated}) {
        r->count = 3;
        for (int c = 1; c <= 3; ++c) {
            r->name[c] = c == 1 ? "uracil" : c == 2 ? "phenol" : "toluene";
            r->porder[c] = c;
            r->ret_s[c] = 60.0 * c;
            r->width_s[c] = 3;
            r->elution_b[c] = 50 + 0.5 * c;
            r->bk[c] = 0;
        }
    }
    named_compounds.count = 3;
    results::chromatogram(*window);
    const toolkit::ChartSeries& labels = *f.Chart1->series(QStringLiteral("Series1"));
    ASSERT_EQ(labels.count(), 4);
    EXPECT_DOUBLE_EQ(labels.y(0), -1875) << "the hold-up peak";
    EXPECT_DOUBLE_EQ(labels.y(1), 691.9 - 621);
    EXPECT_DOUBLE_EQ(labels.y(2), 691.9 - 321);
    EXPECT_DOUBLE_EQ(labels.y(3), -1875) << "the last peak";
    EXPECT_EQ(engine_state->comp_no[1], 1) << "the method's own compounds are back";
    clear_named_compounds();
}

TEST_F(ResultTest, TitleTellsWhereThePeakOrderHolds) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({5, 35});
    top_level = 2;
    set_compounds(1, {{100, 3, 10}, {200, 3, 20}, {300, 3, 30}, {400, 3, 33}});
    set_compounds(54, {{100, 3, 5}, {200, 3, 5}, {312.6, 3, 41.3}, {400, 3, 45}});

    order_risk_peak = 0;
    results::chromatogram(*window);
    EXPECT_EQ(
        title_of(*f.Chart1),
        (QStringList{"Translation Validation", "An excellent translation gives peaks the same elution %B",
                     "as in the Original which maintains peak order and spacing.",
                     "Below are some selected peaks with their retention time.", " "}));
    EXPECT_EQ(f.Chart1->titleFontColor(), 0);

    // Peaks 1 and 2 are labelled and come out at the starting %B 5 in the translation.
    order_risk_peak = 1;
    order_ok_peak = 3;
    results::chromatogram(*window);
    EXPECT_EQ(title_of(*f.Chart1),
              (QStringList{"Translation Validation", "Peak order after 5.21 min. (41%B) should be OK",
                           "2 peaks come out at Starting %B ( 5 ).", " "}));
    EXPECT_EQ(f.Chart1->titleFontColor(), 255);
    // Peaks eluting before the order-safe one carry red labels.
    EXPECT_EQ(f.Chart1->series(QStringLiteral("Series6"))->label(1), "1");

    engine_state->elution_b[54][2] = 10;
    results::chromatogram(*window);
    EXPECT_EQ(title_of(*f.Chart1).value(2), "  ") << "one peak at the starting %B is not worth a line";
    // At the starting %B means within half a %B of it: 5.4 %B is there, 6 %B is not.
    const struct {
        double elution_b;
        const char* line;
    } starts[] = {{5.4, "2 peaks come out at Starting %B ( 5 )."}, {6, "  "}};
    for (const auto& c : starts) {
        SCOPED_TRACE(c.elution_b);
        engine_state->elution_b[54][2] = c.elution_b;
        results::chromatogram(*window);
        EXPECT_EQ(title_of(*f.Chart1).value(2), c.line);
    }
}

// On the %B axis every label stands at its peak's elution %B, in both methods, and the traces run
// from the left edge to the axis end.
TEST_F(ResultTest, LabelsStandAtTheElutionPercentBOfTheirPeaks) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({5, 35});
    top_level = 2;
    set_compounds(1, {{100, 3, 10}, {200, 3, 20}, {300, 3, 30}});
    set_compounds(54, {{50, 3, 12}, {100, 3, 21}, {150, 3, 33}});
    results::chromatogram(*window);
    const toolkit::ChartSeries& source_labels = *f.Chart1->series(QStringLiteral("Series1"));
    const toolkit::ChartSeries& translated_labels = *f.Chart1->series(QStringLiteral("Series3"));
    ASSERT_EQ(source_labels.count(), 4);
    ASSERT_EQ(translated_labels.count(), 4);
    const double source_b[] = {10, 20, 30};
    const double translated_b[] = {12, 21, 33};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(source_labels.x(i), source_b[i - 1], 1e-9) << i;
        EXPECT_NEAR(translated_labels.x(i), translated_b[i - 1], 1e-9) << i;
    }
    // 2000 points up to the %B of the end of the gradient, 35: 0.0175 %B apart.
    for (const char* name : {"Series2", "Series4"}) {
        const toolkit::ChartSeries& trace = *f.Chart1->series(QString::fromLatin1(name));
        ASSERT_EQ(trace.count(), 2000);
        EXPECT_NEAR(trace.x(0), 0.0175, 1e-12) << name;
        EXPECT_NEAR(trace.x(1999), 35, 1e-12) << name;
    }
}

// The faces of the result chart, whatever an earlier drawing left: the original's labels black and
// hanging below it in the translator, the translation's labels in 9257984, the red labels of the
// order check in 255, the translation's trace in 16201743, the original's in black; the left axis
// names the two traces in 10769152 over a fixed range, the right axis hidden; both scroll bars at the
// right edge of the 762-pixel graph panel (19 wide: 743).
TEST_F(ResultTest, ResultChartRestoresTheFacesOfItsTracesLabelsAndSideAxis) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    three_peaks_of_a_5_to_35_gradient();
    results::chromatogram(*window);
    toolkit::Chart& chart = *f.Chart1;
    const auto series = [&chart](int k) { return chart.series(QStringLiteral("Series%1").arg(k)); };
    for (int k = 1; k <= 6; ++k) {
        series(k)->setColor(12345);
        series(k)->setMarksFontColor(12345);
        series(k)->setMarksBelow(false);
    }
    chart.leftAxis().setAutomatic(true);
    chart.leftAxis().setTitleFontColor(12345);
    chart.rightAxis().setVisible(true);
    f.ScrollBar1->setLeft(0);
    f.ScrollBar4->setLeft(0);

    results::chromatogram(*window);
    EXPECT_EQ(series(1)->marksFontColor(), 0);
    EXPECT_TRUE(series(1)->marksBelow());
    EXPECT_EQ(series(3)->marksFontColor(), 9257984);
    EXPECT_EQ(series(6)->marksFontColor(), 255);
    EXPECT_EQ(series(4)->color(), 16201743);
    EXPECT_EQ(series(2)->color(), 0);
    EXPECT_FALSE(chart.leftAxis().automatic());
    EXPECT_EQ(chart.leftAxis().titleFontColor(), 10769152);
    EXPECT_FALSE(chart.rightAxis().visible()) << "the left axis alone names the traces";
    EXPECT_EQ(f.ScrollBar1->left(), 743);
    EXPECT_EQ(f.ScrollBar4->left(), 743);
}

// In the translator's time view the upside-down original is lifted by a hundredth of the chart's
// highest value, unless it is stretched together (its last peak earlier than the translation's).
// Peaks at 100 and 200 s, 5 to 35 %B: the first labelled 200 high, the second, the last, not drawn
// but its label 30 + 600 + 60 high: a highest value of 690, a lift of 6.9.
TEST_F(ResultTest, TranslatorTimeViewLiftsTheOriginalUnlessStretched) {
    Ui::TForm1& f = make_window();
    translator_view = true;
    elution_b_view = false;
    set_levels({5, 35});
    top_level = 2;
    const struct {
        double first_ret_s;
        double lift;
    } cases[] = {{100, 6.9}, {50, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first_ret_s);
        set_compounds(1, {{c.first_ret_s, 3, 10}, {200, 3, 20}});
        set_compounds(54, {{100, 3, 10}, {200, 3, 20}});
        results::chromatogram(*window);
        EXPECT_DOUBLE_EQ(results::iso_time_ratio, c.first_ret_s / 100);
        const toolkit::ChartSeries& source = *f.Chart1->series(QStringLiteral("Series2"));
        ASSERT_EQ(source.count(), 2000);
        for (int i : {1, 1000, 2000})
            EXPECT_NEAR(source.y(i - 1) - results::source_trace.trace_y[i], c.lift, 1e-9) << i;
    }
}

// In the translator's time view a translated label lower than half the chart's highest value is
// lifted by 0.55 of that value, clear of the original hanging below. Labels stand 50 under their
// points. Four peaks, the second twenty times broader: the first label is the tallest drawn one, so the
// highest value is at least its point + 5; the third peak's label, low (third of the labelled
// heights 200, 600, 300), ends at least 0.55 of that value high.
TEST_F(ResultTest, TranslatorLiftsALowTranslatedLabelClearOfTheOriginal) {
    Ui::TForm1& f = make_window();
    translator_view = true;
    elution_b_view = false;
    set_levels({5, 35});
    top_level = 2;
    set_compounds(1, {{100, 3, 10}, {200, 3, 20}, {300, 3, 25}, {400, 3, 30}});
    set_compounds(54, {{100, 3, 10}, {200, 60, 20}, {300, 3, 25}, {400, 3, 30}});
    results::chromatogram(*window);
    const toolkit::ChartSeries& labels = *f.Chart1->series(QStringLiteral("Series3"));
    ASSERT_EQ(labels.count(), 5);
    const double highest = labels.y(1) + 50 + 5;
    EXPECT_GE(labels.y(3) + 50, 0.55 * highest);
}

// An isocratic method's display range runs from the first peak after two hold-up times to the last
// before twenty-five (hold-up time 2 min: after 240 s, before 3000 s); the isocratic stretch is the
// ratio of that last peak's retention times in the two methods.
TEST_F(ResultTest, IsocraticRangeRunsFromTwoToTwentyFiveHoldUpTimes) {
    make_window();
    translator_view = true;
    elution_b_view = false;
    set_levels({50});
    method_table->level_dead_time[1][1] = 2;
    set_compounds(1, {{180, 3, 50}, {300, 3, 50}, {2880, 3, 50}, {3120, 3, 50}});
    set_compounds(54, {{90, 3, 50}, {150, 3, 50}, {1920, 3, 50}, {2000, 3, 50}});
    results::chromatogram(*window);
    EXPECT_EQ(results::display_first_peak, 2);
    EXPECT_EQ(last_early_peak, 3);
    EXPECT_DOUBLE_EQ(results::iso_time_ratio, 1.5);
}

// A gradient of less than 5 %B drawn after an isocratic method whose range began at its second
// compound labels its first compound again.
TEST_F(ResultTest, FlatGradientAfterAnIsocraticMethodLabelsItsFirstPeak) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({50});
    set_both({{90, 3, 50}, {180, 3, 50}, {240, 3, 50}}); // hold-up time 1 min: the range from 180 s
    results::chromatogram(*window);
    ASSERT_EQ(results::display_first_peak, 2);

    set_levels({50, 53});
    results::chromatogram(*window);
    EXPECT_GT(results::peak_heights[1], 0);
    EXPECT_EQ(f.Chart1->series(QStringLiteral("Series1"))->label(1), "1");
    // Drawn as isocratic, its range ends at the first compound: the second has no label.
    EXPECT_EQ(results::peak_heights[2], 0);
    EXPECT_EQ(f.Chart1->series(QStringLiteral("Series1"))->label(2).trimmed(), "");
}

// Two-dimensional GC: the right axis runs up to the longest second-dimension time rounded to the whole
// second, plus half a second, or to the modulation cycle when that is longer. A chart font too large
// to leave room for label lines keeps that range as it is.
TEST_F(ResultTest, TwoDimensionalChartSpansTheSecondDimensionTimes) {
    Ui::TForm1& f = make_window();
    QFont font = f.Chart1->font();
    font.setPixelSize(90);
    f.Chart1->setFont(font);
    common_stuff& cs = *engine_state;
    cs.gcxgc = true;
    set_levels({0, 100});
    set_both({{100, 3, 10}, {200, 3, 30}});
    const struct {
        double longest, cycle, top;
    } cases[] = {
        {2.45, 1, 3.5}, // 2.45 s: 2.55 to the whole second, 3, and half a second
        {2.35, 1, 2.5},
        {2.45, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.longest << " s, cycle " << c.cycle << " s");
        set_compounds(2, {{1.5, 1, 0}, {c.longest, 1, 0}});
        cs.gcxgc_cycle_time = c.cycle;
        results::chromatogram(*window);
        EXPECT_DOUBLE_EQ(f.Chart1->rightAxis().maximum(), c.top);
    }
}

TEST_F(ResultTest, IsocraticMethodShowsOnlyItsExplanation) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({50});
    set_both({{100, 3, 50}, {200, 3, 50}});
    results::chromatogram(*window);
    EXPECT_EQ(title_of(*f.Chart1), (QStringList{"Translation Validation",
                                                "An excellent translation for Isocratic is always the case.",
                                                "Since %B does not change, no plot is shown."}));
    // A strip just tall enough for the three lines, without an empty plot and its axes.
    const int line = QFontMetrics(f.Chart1->font()).height();
    EXPECT_GE(f.Chart1->height(), std::max(42, 3 * line));
    EXPECT_LE(f.Chart1->height(), std::max(42, 3 * line + 8));
    for (toolkit::ChartAxis* axis : {&f.Chart1->bottomAxis(), &f.Chart1->leftAxis(), &f.Chart1->rightAxis()})
        EXPECT_FALSE(axis->visible());
    EXPECT_EQ(f.Chart1->y(), 353);
    EXPECT_EQ(f.Chart1->series(QStringLiteral("Series2"))->count(), 0);
}

// A gradient of less than 5 %B is drawn as isocratic; slot 1 is a gradient again afterwards, also when
// the drawing stops early.
TEST_F(ResultTest, FlatGradientIsAGradientAgainAfterTheDrawing) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    struct Case {
        const char* name;
        std::initializer_list<double> levels;
        int compounds;
    };
    const Case cases[] = {
        {"drawn in full", {50, 53}, 2},
        {"stopped: no compounds", {50, 53}, 0},
        {"stopped: one level", {50}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_levels(c.levels);
        set_both({{100, 3, 50}, {200, 3, 52}});
        engine_state->comp_no[1] = c.compounds;
        engine_state->gradient[1] = true;
        engine_state->isocratic[1] = false;
        engine_state->gradient[2] = true; // another slot's gradient is none of the drawing's business
        results::chromatogram(*window);
        EXPECT_TRUE(results::flat_gradient);
        EXPECT_TRUE(engine_state->gradient[1]);
        EXPECT_FALSE(engine_state->isocratic[1]);
        EXPECT_TRUE(engine_state->gradient[2]);
    }
    EXPECT_LT(f.Chart1->height(), 312) << "the strip of the one-level method";
}

// The isocratic source trace is stretched by the ratio of the last peak's retention times; without a
// translated retention time it is not stretched (no division by zero).
TEST_F(ResultTest, IsocraticStretchNeedsATranslatedRetentionTime) {
    Ui::TForm1& f = make_window();
    translator_view = true;
    elution_b_view = false;
    set_levels({5, 35});
    top_level = 2;
    set_compounds(1, {{200, 3, 10}, {300, 3, 20}});
    set_compounds(54, {{100, 3, 10}, {150, 3, 20}});
    results::chromatogram(*window);
    EXPECT_DOUBLE_EQ(results::iso_time_ratio, 2.0);

    engine_state->ret_comp[54][1] = 0;
    results::chromatogram(*window);
    EXPECT_DOUBLE_EQ(results::iso_time_ratio, 1.0);
    const toolkit::ChartSeries& source = *f.Chart1->series(QStringLiteral("Series2"));
    ASSERT_EQ(source.count(), 2000);
    for (int i = 0; i < source.count(); ++i)
        ASSERT_TRUE(std::isfinite(source.y(i))) << i;
}

// Every caption of the "Peak Label" list shows the quantity it names, on the chart's labels.
TEST_F(ResultTest, PeakLabelChoicesShowWhatTheirCaptionsName) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    vi_translator_mode = true;
    three_peaks_of_a_5_to_35_gradient();
    common_stuff& cs = *engine_state;
    cs.final_k_value[1][1] = 2.5;
    cs.resolution[1][1] = 1.25;
    cs.comp_name[1][1] = "uracil";
    // The display list beside the chart follows with its entry of the same quantity.
    const struct {
        int item;
        const char* caption;
        const char* label; // of compound 1
        const char* display;
    } cases[] = {
        {0, "Peak #", "1", " Peak #"},
        {1, "Rts", "  1.7 min", " tRs"},
        {2, "PW 1/2 Hgt", "0.029", "Peak Widths"},
        {3, "Elution %B", " 10.0 %B", " Elution %B"},
        {4, "Elution k", " 2.50", " Elution k"},
        {5, "Rs", " 1.3", " Rs"},
        {6, "Names", "uracil", " Names"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        f.ComboBox3->setItemIndex(c.item);
        results::ComboBox3Change(*window);
        EXPECT_EQ(f.lpeaklabelb->caption(), c.caption);
        EXPECT_EQ(f.DisplayCombo->text(), c.display);
        EXPECT_FALSE(vi_translator_mode);
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(f.Chart1->series(QStringLiteral("Series1"))->label(1), c.label);
    }
    EXPECT_EQ(f.Lelutiontemperatures->caption(), " Names");

    // In the measured-runs mode the choice only redraws.
    cs.exp_active = true;
    f.ComboBox3->setItemIndex(2);
    results::ComboBox3Change(*window);
    EXPECT_TRUE(results::label_by_name);
    EXPECT_FALSE(width_label_mode);
}

// The seven entries of the "Peak Label" list; anything else chooses no display entry.
TEST(PeakLabelList, EntriesBeyondTheListChooseNothing) {
    for (int index : {-1, 7, 8})
        EXPECT_EQ(results::display_choice_of_peak_label(index), -1) << index;
    EXPECT_EQ(results::display_choice_of_peak_label(6), results::label_name);
}

TEST_F(ResultTest, ResultViewRedrawsOnlyWhenAskedAndWithCompounds) {
    Ui::TForm1& f = make_window();
    translator_view_on();
    set_levels({5, 35});
    set_both({{100, 3, 10}, {200, 3, 20}});
    const toolkit::ChartSeries* trace = nullptr;

    redraw_chart = false;
    results::get_chromatogram(*window);
    trace = f.Chart1->series(QStringLiteral("Series2"));
    EXPECT_TRUE(trace == nullptr || trace->count() == 0);

    redraw_chart = true;
    engine_state->comp_no[1] = 0;
    results::get_chromatogram(*window);
    trace = f.Chart1->series(QStringLiteral("Series2"));
    EXPECT_TRUE(trace == nullptr || trace->count() == 0);

    engine_state->comp_no[1] = 2;
    current_tab = 1;
    robust_requested[1] = true; // the ruggedness view belongs to the Conditions tab only
    results::get_chromatogram(*window);
    EXPECT_EQ(f.Chart1->series(QStringLiteral("Series2"))->count(), 2000);
    EXPECT_FALSE(f.Probustcpplot->visible());
    EXPECT_FALSE(f.ScrollBar1->visible()) << "the translator has no scroll bar beside its chart";
}

// The design-point chart: one point per design point and a bar one step right of the chosen one.
TEST_F(ResultTest, DesignPointChartMarksTheChosenPoint) {
    Ui::TForm1& f = make_window();
    design_point_count[1] = 3;
    for (int p = 1; p <= 3; ++p)
        design_results[1][1][p] = 1.0 + 0.5 * p;
    window_state::design_rs_min[1][1] = 1.5;
    window_state::design_rs_max[1][1] = 2.5;
    f.TrackBar1->setPosition(2);
    results::chrom_chart5(*window);
    const toolkit::ChartSeries& points = *f.Chart5->series(QStringLiteral("LineSeries11"));
    const toolkit::ChartSeries& bar = *f.Chart5->series(QStringLiteral("Series11"));
    ASSERT_EQ(points.count(), 3);
    EXPECT_DOUBLE_EQ(points.y(2), 2.5);
    ASSERT_EQ(bar.count(), 2);
    EXPECT_DOUBLE_EQ(bar.x(0), 3);
    EXPECT_DOUBLE_EQ(bar.y(0), 1.5);
    EXPECT_DOUBLE_EQ(bar.y(1), 2.5);
    EXPECT_DOUBLE_EQ(f.Chart5->bottomAxis().maximum(), 5);
    EXPECT_DOUBLE_EQ(f.Chart5->leftAxis().minimum(), 1.5);

    window_state::design_rs_max[1][1] = 1.5; // no spread: the axis keeps a width of 0.1
    results::chrom_chart5(*window);
    EXPECT_DOUBLE_EQ(f.Chart5->rightAxis().maximum(), 1.6);

    // The ranges are kept for slots 1 to 10 only: slot 11's points stand on an axis from 0 to 0.1.
    column_slot = 11;
    design_point_count[11] = 2;
    results::chrom_chart5(*window);
    for (toolkit::ChartAxis* axis : {&f.Chart5->leftAxis(), &f.Chart5->rightAxis()}) {
        EXPECT_DOUBLE_EQ(axis->minimum(), 0);
        EXPECT_DOUBLE_EQ(axis->maximum(), 0.1);
    }
    EXPECT_DOUBLE_EQ(f.Chart5->bottomAxis().maximum(), 4);
}

// The translator's time view reaches past the translation's last peak of the range by at least half
// its base width, also for a broad peak, so that the peak is seen whole:
// - a gradient (its range ends at compound 1): 600 s, 120 s wide, to at least 660 s = 11 min, where a
//   5 % margin (630 s) ends inside the peak;
// - a gradient of 2 %B drawn as isocratic, whose range ends at compound 1 too: 200 s, 40 s wide, to at
//   least 220 s = 3.667 min, where 5 % ends at 210 s;
// - a narrow peak keeps the 5 % margin: 600 s, 6 s wide, 630 s = 10.5 min.
TEST_F(ResultTest, TranslatorTimeViewShowsTheLastPeakWhole) {
    make_window();
    translator_view = true;
    elution_b_view = false;
    top_level = 2;
    const auto drawn_from = [this](double at_least_min) {
        results::chromatogram(*this->window);
        EXPECT_GE(results::display_end, at_least_min - 1e-9);
        EXPECT_LE(results::display_end, at_least_min * 1.1) << "no more than a margin beyond the peak";
    };
    {
        SCOPED_TRACE("gradient, broad peak");
        set_levels({5, 35});
        set_compounds(1, {{900, 60, 20}});
        set_compounds(54, {{600, 120, 20}});
        drawn_from(11.0);
    }
    {
        SCOPED_TRACE("flat gradient drawn as isocratic, broad first peak");
        set_levels({20, 22});
        set_compounds(1, {{300, 30, 20}, {900, 30, 20}});
        set_compounds(54, {{200, 40, 20}, {600, 100, 20}});
        drawn_from(220.0 / 60);
    }
    {
        SCOPED_TRACE("gradient, narrow peak");
        set_levels({5, 35});
        set_compounds(1, {{900, 6, 20}});
        set_compounds(54, {{600, 6, 20}});
        drawn_from(10.5);
    }
}
