// A field clicked into and left with Tab, nothing typed, has been passed through: it changes nothing.
// The translated flow passed through stays the translation's flow (mL/min), so that a new translated
// bore translates it again; only a changed text is a flow of the chromatographer's own.
#include "input_window_fixture.h"

#include "state/display_statics.h"
#include "toolkit/radiobutton.h"

#include <numbers>
#include <string>

namespace {

class FieldPass : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void passThrough(toolkit::Edit* field) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

// The start-up method, 150 × 4.6 mm, 5 µm at 1 mL/min with its gradient reaching its last level at
// 10 min, translated to 100 mm and 2.7 µm on a bore of 2.1 mm: flow 1 × (2.1/4.6)² × √(5/2.7) =
// 0.2836, shown 0.28 mL/min; the gradient scales with the column volume over the flow,
// 10 × (2.1² × 100)/(4.6² × 150) / 0.28 = 4.96, shown to 0.1 min as 5. The flow kept at 0.58 would
// give 0.58 mL/min and 10 × 0.13894 / 0.58 = 2.4 min. A typed 0.3 mL/min stays the user's:
// 10 × 0.13894 / 0.3 = 4.63, shown 4.6.
TEST_F(FieldPass, TheTranslatedFlowPassedThroughIsTranslatedAgain) {
    struct Case {
        const char* what;
        const char* typed; // typed into the translated flow, or nothing (passed through)
        const char* flow;
        const char* gradient_min;
        bool custom;
    };
    const Case cases[] = {
        {"passed through", nullptr, "0.28", "5", false},
        {"typed", "0.3", "0.3", "4.6", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        ASSERT_EQ(f().einitialflow2->text(), "0.58");
        if (c.typed)
            typeAndTab(f().einitialflow2, c.typed);
        else
            passThrough(f().einitialflow2);
        EXPECT_EQ(f().Custom->isChecked(), c.custom);
        typeAndTab(f().Diameter2, "2.1");
        EXPECT_EQ(f().einitialflow2->text(), c.flow);
        EXPECT_EQ(f().pramp21->text(), c.gradient_min);
        EXPECT_EQ(f().Custom->isChecked(), c.custom);
    }
}

// Isocratic, Tab from the original flow lands in the translated flow and Tab leaves it, the user
// typing nothing; the translated column then made the original's (150 × 4.6 mm, 5 µm) translates to
// the original's own flow, 1 mL/min, and run time, 10 min.
TEST_F(FieldPass, AnIdenticalColumnAfterATabThroughTheTranslatedFlowRunsAsTheOriginal) {
    startShown();
    click(f().risocratic);
    QTest::mouseClick(f().einitialflow, Qt::LeftButton, {}, QPoint(4, f().einitialflow->height() / 2));
    QTest::keyClick(f().einitialflow, Qt::Key_Tab);
    ASSERT_EQ(focused(), f().einitialflow2);
    QTest::keyClick(f().einitialflow2, Qt::Key_Tab);
    EXPECT_FALSE(f().Custom->isChecked());
    typeAndTab(f().Length2, "150");
    typeAndTab(f().Diameter2, "4.6");
    typeAndTab(f().Film2, "5");
    EXPECT_EQ(f().einitialflow2->text(), "1");
    EXPECT_EQ(f().einitialflow->text(), "1");
    EXPECT_EQ(f().pramp20->text(), f().pramp10->text());
    EXPECT_EQ(f().pramp10->text(), "10");
}

// The Compound Retention Time shows the time it holds to two decimals. Passed through, that figure
// is the time held, even where its rounding lies past the latest time accepted: the time stays, with
// no "ERR". Once, "11.75" for a time of 11.7455 min went on the latest time, 11.74571 min, and an
// isocratic run of 0.999 min, whose time sits on the hold-up time (1.50 min), flashed "ERR" on a field
// never typed into; a save's title editor takes the caret from the field too, and the page saved
// read another translated time when it was loaded. A time typed past the latest still goes on it.
// By hand, the start-up method (150 × 4.6 mm at 1 mL/min, 0.25 mL of dwell volume): hold-up time
// 0.6 × π × 2.3² × 150 mm³ / 1 mL/min = 1.49571 min; the top %B leaves the pump at 10 min and reaches
// the detector at 10 + 1.49571 + 0.25 = 11.74571 min, the latest time accepted.
TEST_F(FieldPass, TheCompoundRetentionTimePassedThroughKeepsTheTimeItHolds) {
    const double hold_up_min = 0.6 * std::numbers::pi * 2.3 * 2.3 * 150 / 1000;
    const double latest_min = 10 + hold_up_min + 0.25;
    struct Case {
        const char* what;
        const char* isocratic_run; // typed into the isocratic run time after Isocratic, or none
        const char* typed;         // typed into the field first, or none
        const char* shown;
        double held;
    };
    const Case cases[] = {
        {"a time whose figure rounds past the latest", nullptr, "11.7455", "11.75", 11.7455},
        {"a run shorter than the hold-up time", "0.999", nullptr, "1.50", hold_up_min},
        {"a whole time", nullptr, "10", "10.00", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        if (c.isocratic_run) {
            click(f().risocratic);
            typeAndTab(f().pramp10, c.isocratic_run);
        }
        if (c.typed)
            typeAndTab(f().epa, c.typed);
        ASSERT_EQ(f().epa->text().trimmed().toStdString(), c.shown);
        ASSERT_NEAR(engine::org_ret_time, c.held, 1e-5);
        const double held = engine::org_ret_time;
        const QString translated = f().epb->text();
        waits.clear();
        passThrough(f().epa);
        EXPECT_TRUE(waits.empty()) << "\"ERR\" on a field passed through";
        EXPECT_EQ(engine::org_ret_time, held);
        EXPECT_EQ(f().epa->text().trimmed().toStdString(), c.shown);
        EXPECT_EQ(f().epb->text(), translated);
    }

    // A time typed is taken, one past the latest time goes on it, also where the figure shown stays
    // the same or the text typed reads as the time held rounded (11.7 for 11.72 min).
    const struct {
        const char* first;
        const char* then;
        double held;
        const char* shown;
    } typed[] = {{"10", "11.76", latest_min, "11.75"},
                 {"10", "11.75", latest_min, "11.75"},
                 {"10", "20", latest_min, "11.75"},
                 {"11.72", "11.7", 11.7, "11.70"}};
    for (const auto& t : typed) {
        SCOPED_TRACE(std::string(t.first) + " then " + t.then);
        startShown();
        typeAndTab(f().epa, t.first);
        typeAndTab(f().epa, t.then);
        EXPECT_NEAR(engine::org_ret_time, t.held, 1e-5);
        EXPECT_EQ(f().epa->text().trimmed().toStdString(), t.shown);
    }
}

} // namespace
