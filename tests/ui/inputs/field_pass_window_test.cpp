// A field clicked into and left with Tab, nothing typed, has been passed through: it changes nothing.
// The translated flow passed through stays the translation's flow (mL/min), so that a new translated
// bore translates it again; only a changed text is a flow of the chromatographer's own.
#include "input_window_fixture.h"

#include "toolkit/radiobutton.h"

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

} // namespace
