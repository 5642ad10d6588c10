// The figures of the translator page at the edges of what its fields take, each sequence from a
// window started as the program starts it: a column far outside any LC column is refused, a very
// short or very narrow translation keeps its flow, times and speed gain numbers, and a figure that
// has no value (a ratio over an unresolved pair) reads "out of range". After each sequence a redraw
// of the page from the engine's state changes no text.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"
#include "screen_scan.h"

#include "lc/compound_loop.h"
#include "lc/translation_indicators.h"
#include "results/result_statics.h"
#include "toolkit/combobox.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace engine;

namespace {

class TranslatorFigures : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void paste(toolkit::Edit* field, const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    void choose(toolkit::ComboBox* box, int index) {
        ASSERT_LT(index, box->count());
        box->setItemIndex(index);
        Q_EMIT box->activated(index);
    }
    std::string nonNumbers() { return screen_scan::non_numbers_on_screen(*window).join('\n').toStdString(); }
    // The texts a redraw from the state changes.
    std::vector<std::string> redrawChanges() {
        const PageFigures shown = pageFigures(*window);
        window->reset_screen(nullptr);
        return shown.differences(pageFigures(*window));
    }
};

// Columns no LC system runs (a bore of 150 or 1400 mm, a length of 100 m, a 10 m bore over eight
// steps, a translated column of a micrometre) gave "Nan" and "+Inf" figures: they are refused with
// "ERR", and the field and the page keep the method they had.
TEST_F(TranslatorFigures, ColumnsBeyondAnyLcColumnAreRefused) {
    struct Case {
        const char* what;
        bool isocratic;
        const char* steps; // typed into Steps first, or none
        bool row2_arrow;   // the up arrow of the translated gradient's second row pressed first
        toolkit::Edit* Ui::TForm1::*field;
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"original bore 150 mm", false, nullptr, false, &Ui::TForm1::Diameter1, "150", "4.6"},
        {"original bore 1400 mm", false, nullptr, false, &Ui::TForm1::Diameter1, "1400", "4.6"},
        {"original length 100000 mm", false, nullptr, false, &Ui::TForm1::Length1, "100000", "150"},
        {"8 steps, original bore 10000 mm", false, "8", false, &Ui::TForm1::Diameter1, "10000", "4.6"},
        {"isocratic, translated length 0.001 mm", true, nullptr, false, &Ui::TForm1::Length2, "0.001", "100"},
        {"second-row arrow, translated length 0.0203 mm", false, nullptr, true, &Ui::TForm1::Length2,
         "0.0203", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        if (c.isocratic)
            click(f().risocratic);
        if (c.steps)
            typeAndTab(f().elclevels, c.steps);
        if (c.row2_arrow)
            click(f().itgup6);
        const PageFigures before = pageFigures(*window);
        waits.clear();
        toolkit::Edit* field = f().*c.field;
        typeAndTab(field, c.typed);
        EXPECT_EQ(waits, std::vector<int>{550}) << "\"ERR\" shown";
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(pageFigures(*window).differences(before), std::vector<std::string>{});
        EXPECT_EQ(nonNumbers(), "");
    }
}

// At the edges of the accepted columns and flows every figure stays a number. By hand, from the
// start-up method (150 × 4.6 mm, 5 µm, 1 mL/min, 10 min isocratic run → 100 × 3 mm, 2.7 µm):
// - isocratic to a 1 mm column at the translated flow 0.58 mL/min, the run scales with the column
//   volume over the flow: 10 × (1/150) × (3/4.6)² / 0.58 = 0.04889 min, kept to two digits 0.049 min
//   (to 0.1 min it was 0 and the speed gain "+Inf"); 100 injections 4.90 min; speed gain
//   10 / 0.049 = 204.08;
// - a 0.1 mm translated bore at an original flow of 0.01 mL/min: 0.01 × (0.1/4.6)² × √(5/2.7) =
//   6.43e-6 mL/min, kept to two digits (to 0.0001 it was 0, and every translated time "+Inf").
TEST_F(TranslatorFigures, ShortAndNarrowTranslationsKeepTheirFiguresNumbers) {
    startShown();
    click(f().risocratic);
    typeAndTab(f().Length2, "1");
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(f().pramp20->text(), "0.049");
    EXPECT_EQ(f().Runtime2->text().trimmed(), "4.90");
    EXPECT_EQ(f().Speed2->text().trimmed(), "204.08");
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});

    startShown();
    typeAndTab(f().einitialflow, "0.01");
    typeAndTab(f().Diameter2, "0.1");
    EXPECT_TRUE(waits.empty());
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 6.4e-6);
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
}

// Sequences after which figures of the page did not describe the state: a redraw changed them.
// - Isocratic, then a run time of 2000 min: the translated retention time read 4.89 and the
//   resolution change 2.08, which a redraw turned into "Nan". The compound retention time follows
//   the run to 2000 min and scales with the hold-up times: 2000 × (100/150) × (3/4.6)² / 0.58 =
//   977.77 min.
// - "+0" pasted into the compound retention time, Isocratic, the original column 30 × 2.1 mm from
//   Common Dimensions: the translated retention time read 4.99, a redraw 33.35.
// - The up arrow of the translated gradient's first row (start %B raised to 1), 4000 pasted into the
//   original's first time, then Gradient: leaving the original start %B unchanged put 0 into the
//   translated start behind the page, which still read 1; the page reads the start the state has.
TEST_F(TranslatorFigures, ARedrawChangesNoTextAfterTheseSequences) {
    startShown();
    click(f().risocratic);
    typeAndTab(f().pramp10, "2000");
    EXPECT_EQ(f().epa->text().trimmed(), "2000.00");
    EXPECT_EQ(f().epb->text().trimmed(), "977.77");
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
    EXPECT_EQ(nonNumbers(), "");

    startShown();
    paste(f().epa, "+0");
    click(f().risocratic);
    choose(f().cavailablecolumns, 21);
    ASSERT_EQ(f().cavailablecolumns->currentText().trimmed(), "30, 2.1, 2.7");
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});

    startShown();
    click(f().itgup5);
    ASSERT_EQ(f().pres21->text(), "1");
    paste(f().pramp10, "4000");
    click(f().rgradient);
    EXPECT_EQ(f().pres21->text().toDouble(), method_table->level_setpoint[54][1]);
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
}

} // namespace

namespace {

// What the result chart labels: every label text of its series.
std::vector<std::string> chartLabels(Ui::TForm1& f) {
    std::vector<std::string> labels;
    for (int k = 0; k < f.Chart1->seriesCount(); ++k) {
        const toolkit::ChartSeries* series = f.Chart1->series(k);
        for (int i = 0; i < series->count(); ++i)
            labels.push_back(series->label(i).trimmed().toStdString());
    }
    return labels;
}

// In an isocratic method the Compound Retention Time could only be lowered: its latest accepted time
// was the time itself, so after 5 min a typed 8 went back on 5.00. Any time up to the run's end (the
// default's 10 min) is taken; a later one goes on that end.
TEST_F(TranslatorFigures, AnIsocraticCompoundRetentionTimeLoweredOnceCanBeRaisedAgain) {
    startShown();
    click(f().risocratic);
    ASSERT_EQ(f().epa->text().trimmed(), "10.00");
    const struct {
        const char* typed;
        const char* shown;
        double held;
    } steps[] = {{"5", "5.00", 5},    {"8", "8.00", 8}, {"2.5", "2.50", 2.5},
                 {"10", "10.00", 10}, {"4", "4.00", 4}, {"20", "10.00", 10}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.typed);
        typeAndTab(f().epa, s.typed);
        EXPECT_EQ(f().epa->text().trimmed(), s.shown);
        EXPECT_EQ(org_ret_time, s.held);
    }
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
}

// A library simulation holds a compound that would elute after 1000 min at 1000 min: it has not
// eluted, and no figure is taken from it.
// - The default method's first gradient time typed to 990, 2000, 3000 and 4000 min: the translated
//   Critical Pair Resolution, the entered 2.00 times the ratio of the resolutions of an early reference
//   pair (translation over original), read 2.07, 0.38, 0.25 and 4.37 once the late probe peaks of the
//   original were held at the mark; the early pair that the translation resolves 3.5 % better is there
//   at every one of these times, and the figure stays 2.07.
// - A translation onto 2000 × 3 mm at 0.01 mL/min has a hold-up volume of 0.6 × π × 1.5² × 2000 mm³ =
//   8.48 mL, a hold-up time of 848 min: every peak would elute after 1000 min. Nothing is resolved in
//   it: the Critical Pair Resolution and the sensitivity show the mark of a figure that cannot be
//   computed, and the peak table lists every compound as not eluted.
// - At 0.02 mL/min (424 min of hold-up time) the early peaks elute and the later ones are held: the
//   chart labels no peak with the 1000 min of the mark.
TEST_F(TranslatorFigures, NoFigureIsTakenFromAPeakHeldAtTheElutionMark) {
    startShown();
    for (const char* time : {"990", "2000", "3000", "4000"}) {
        SCOPED_TRACE(time);
        typeAndTab(f().pramp11, time);
        ASSERT_EQ(f().pramp11->text().trimmed(), time);
        EXPECT_EQ(f().ecriticalpairrs->text().trimmed(), "2.00");
        EXPECT_EQ(f().reschange->text().trimmed(), "2.07");
    }

    startShown();
    typeAndTab(f().Length2, "2000");
    typeAndTab(f().einitialflow2, "0.01");
    ASSERT_EQ(f().einitialflow2->text().trimmed(), "0.01");
    EXPECT_EQ(f().reschange->text().trimmed(), "out of range");
    const std::string caption = f().c2trans->text().toStdString();
    EXPECT_NE(caption.find("Rs  out of range%"), std::string::npos) << caption;
    EXPECT_NE(caption.find("Sensitivity  out of range%"), std::string::npos) << caption;
    const auto rows = peakTableRows(*window);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows)
        EXPECT_EQ(row[2], "not eluted") << row[1].toStdString();
    EXPECT_EQ(nonNumbers(), "");
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});

    // The isocratic drawing stretches the original's trace by the ratio of the two methods' last early
    // peaks: a translation that holds that peak has no such ratio, and the original is unstretched.
    click(f().risocratic);
    ASSERT_TRUE(held_at_mark(54, 1));
    EXPECT_EQ(results::iso_time_ratio, 1.0);
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
    click(f().rgradient);

    typeAndTab(f().einitialflow2, "0.02");
    ASSERT_EQ(f().einitialflow2->text().trimmed(), "0.02");
    int eluted = 0, held = 0;
    for (const auto& row : peakTableRows(*window))
        ++(row[2] == "not eluted" ? held : eluted);
    EXPECT_GT(eluted, 0);
    EXPECT_GT(held, 0);
    for (const std::string& label : chartLabels(f()))
        EXPECT_EQ(label.find("1000"), std::string::npos) << label;
    EXPECT_EQ(redrawChanges(), std::vector<std::string>{});
}

} // namespace

namespace {

class OrderCheck : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    std::string title() { return chartTitle(f()); }
    // The order-risk verdict: the panel's two lines, or its one line when it is hidden.
    std::string verdict() {
        const std::string first = f().lnegativestart->caption().toStdString();
        return f().pwarning2->visible() ? first + " " + f().llcmtb->caption().toStdString() : first;
    }
};

// The order check of the translator page reads only peaks that eluted within 1000 min in both
// methods. From the default method:
// - the translated dwell volume typed to 10 mL (edv2) widens the order-safe peak past every probe peak
//   that elutes in both methods: the title read "Peak order after 1000 min. (100%B) should be OK", a
//   time and a %B of a peak that did not elute; the order may change throughout the gradient;
// - at 5 mL the order-safe peak elutes at 12.97 min, 74 %B, and the page shows what it showed;
// - a translation onto 2000 × 3 mm at 0.01 mL/min (848 min of hold-up time) elutes no peak: the page
//   read "Excellent translation", graded from the held peaks' %B; at 0.02 mL/min the early peaks
//   elute (the first at 608 min) with the original's %B, and the translation is excellent again;
// - isocratic, a translation keeps its order whatever it holds.
TEST_F(OrderCheck, TakesNoFigureFromAPeakHeldAtTheElutionMark) {
    const std::string unchecked = "Peak order cannot be checked: peaks not eluted by 1000 min";
    startShown();
    EXPECT_EQ(title(), "Translation Validation | Peak order after 1.85 min. (14%B) should be OK");
    EXPECT_EQ(verdict(), "Peak order may change for early peaks");

    typeAndTab(f().edv2, "5");
    ASSERT_EQ(f().edv2->text().trimmed(), "5");
    EXPECT_EQ(title(), "Translation Validation | Peak order after 12.97 min. (74%B) should be OK | 3 peaks "
                       "come out at Starting %B ( 0 ).");
    EXPECT_EQ(verdict(), "Peak order may change throughout gradient");

    typeAndTab(f().edv2, "10");
    ASSERT_EQ(f().edv2->text().trimmed(), "10");
    EXPECT_EQ(title(),
              "Translation Validation | Peak order may change throughout gradient | 4 peaks come out "
              "at Starting %B ( 0 ).");
    EXPECT_EQ(f().Chart1->titleFontColor(), 255); // red
    EXPECT_EQ(verdict(), "Peak order may change throughout gradient");

    startShown();
    typeAndTab(f().Length2, "2000");
    typeAndTab(f().einitialflow2, "0.01");
    ASSERT_EQ(f().einitialflow2->text().trimmed(), "0.01");
    EXPECT_EQ(title(), "Translation Validation | " + unchecked);
    EXPECT_EQ(f().Chart1->titleFontColor(), 255); // red
    EXPECT_EQ(verdict(), "Peak order may change throughout gradient");

    click(f().risocratic);
    EXPECT_EQ(title().find(unchecked), std::string::npos) << title();
    EXPECT_EQ(verdict(), "Excellent translation");
    click(f().rgradient);

    typeAndTab(f().einitialflow2, "0.02");
    ASSERT_EQ(f().einitialflow2->text().trimmed(), "0.02");
    EXPECT_EQ(title(),
              "Translation Validation | An excellent translation gives peaks the same elution %B | as "
              "in the Original which maintains peak order and spacing. | Below are some selected "
              "peaks with their retention time.");
    EXPECT_EQ(verdict(), "Excellent translation");
}

// Translations whose every peak elutes, in both methods, yet whose order check blamed the 1000-minute
// mark: a translated dwell volume many hold-up times longer than the scaled original one widens the
// order-safe peak past the probe peaks that elute in both methods, onto one the original holds. The
// order check read only peaks that elute; it found that no peak that elutes is safe, and the title
// says so, naming neither the mark nor a time:
// - the default method (dwell volume 0.25 mL) with 10 mL typed into the translated dwell volume: its
//   32 translated peaks elute, the last at 47.6 min;
// - 150 × 2.1 mm, 3 µm at 0.2 mL/min translated onto 150 × 1.0 mm, 3 µm: the last at 69.7 min;
// - the default method translated onto 100 × 2.1 mm, 1.8 µm with a dwell volume of 0.2 mL, then onto
//   100 × 1.0 mm or 50 × 1.0 mm (the last peak at 27.3 and 14.9 min), or with a translated dwell
//   volume of 10 mL (53.2 min).
TEST_F(OrderCheck, BlamesTheElutionMarkOnlyWhereTheEarlyPeaksItReadsAreHeld) {
    const std::string throughout = "Translation Validation | Peak order may change throughout gradient";
    const auto every_peak_elutes_by = [this](const char* last) {
        const auto rows = peakTableRows(*window);
        ASSERT_EQ(rows.size(), 32u);
        for (const auto& row : rows)
            ASSERT_NE(row[2], "not eluted") << row[1].toStdString();
        EXPECT_EQ(QString::number(rows.back()[2].toDouble(), 'f', 1).toStdString(), last);
    };
    struct Step {
        toolkit::Edit* Ui::TForm1::*field;
        const char* typed;
    };
    using F = Ui::TForm1;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* last;
        std::string title;
    };
    const Case cases[] = {
        {"translated dwell volume 10 mL",
         {{&F::edv2, "10"}},
         "47.6",
         throughout + " | 4 peaks come out at Starting %B ( 0 )."},
        {"150 x 2.1 mm at 0.2 mL/min onto 150 x 1.0 mm",
         {{&F::Diameter1, "2.1"},
          {&F::Film1, "3"},
          {&F::einitialflow, "0.2"},
          {&F::Length2, "150"},
          {&F::Diameter2, "1"},
          {&F::Film2, "3"}},
         "69.7",
         throughout},
        {"onto 100 x 2.1 mm, 1.8 um with 0.2 mL, then 1.0 mm",
         {{&F::Diameter2, "2.1"}, {&F::Film2, "1.8"}, {&F::edv2, "0.2"}, {&F::Diameter2, "1"}},
         "27.3",
         throughout + " | 2 peaks come out at Starting %B ( 0 )."},
        {"onto 100 x 2.1 mm, 1.8 um with 0.2 mL, then 50 x 1.0 mm",
         {{&F::Diameter2, "2.1"},
          {&F::Film2, "1.8"},
          {&F::edv2, "0.2"},
          {&F::Length2, "50"},
          {&F::Diameter2, "1"}},
         "14.9",
         throughout + " | 3 peaks come out at Starting %B ( 0 )."},
        {"onto 100 x 2.1 mm, 1.8 um with 0.2 mL, then 10 mL",
         {{&F::Diameter2, "2.1"}, {&F::Film2, "1.8"}, {&F::edv2, "0.2"}, {&F::edv2, "10"}},
         "53.2",
         throughout + " | 4 peaks come out at Starting %B ( 0 )."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        for (const Step& s : c.steps) {
            typeAndTab(f().*s.field, s.typed);
            ASSERT_EQ((f().*s.field)->text().trimmed(), s.typed);
        }
        every_peak_elutes_by(c.last);
        EXPECT_EQ(title(), c.title);
        EXPECT_EQ(f().Chart1->titleFontColor(), 255); // red
        EXPECT_EQ(verdict(), "Peak order may change throughout gradient");
    }
}

} // namespace
