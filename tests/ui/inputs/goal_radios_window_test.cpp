// The translation goals as a chromatographer meets them on the window started as the program starts
// it: the goal of the page shows among the radios, a translated flow typed by hand makes the goal
// Custom and stays through later edits, the arrows and a restore, and the simple translation or the
// speed goal translate the flow anew from the column dimensions.
//
// The start method runs 1 mL/min on 150 × 4.6 mm, 5 µm; its translation is on 100 × 3 mm, 2.7 µm,
// which the direct translation runs at 1 × (3/4.6)² × √(5/2.7) = 0.5788 → 0.58 mL/min.
#include "input_window_fixture.h"

#include "toolkit/radiobutton.h"

#include <QApplication>
#include <QTest>

using namespace engine;

namespace {

class GoalRadiosWindow : public InputWindowTest {
public:
    // The steps of the sequences below act through these.
    using InputWindowTest::typeAndTab;
    using MainWindowTest::f;
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

protected:
    double translatedFlow() const { return method_table->level_flow[54][1]; }

    // The goal radio that reads as chosen, or an empty text when none does.
    QString shownGoal() {
        QString shown;
        for (toolkit::RadioButton* r : {f().Speed, f().Translate, f().Custom})
            if (r->isVisible() && r->isChecked())
                shown += r->objectName();
        return shown;
    }
};

// A flow typed into the translation is the chromatographer's own: the goal becomes Custom, and no
// later edit of the original method, no arrow of the translated gradient and no restore of a default
// saved with it replaces it by the direct translation (which would read 0.58 at the start, 0.35 after
// a 250 mm original, 1.16 after a 2 mL/min original, 2.78 after a 2.1 mm original).
TEST_F(GoalRadiosWindow, ATypedTranslatedFlowStaysUnderTheCustomGoal) {
    struct Case {
        const char* what;
        std::function<void(GoalRadiosWindow&)> then;
    };
    const Case cases[] = {
        {"original length 250 mm", [](auto& t) { t.typeAndTab(t.f().Length1, "250"); }},
        {"original internal diameter 2.1 mm", [](auto& t) { t.typeAndTab(t.f().Diameter1, "2.1"); }},
        {"original flow 2 mL/min", [](auto& t) { t.typeAndTab(t.f().ehold11, "2"); }},
        {"up arrow of the translated row 1", [](auto& t) { t.click(t.f().itgup5); }},
        {"translated column 150 × 4.6 mm", [](auto& t) { t.typeAndTab(t.f().Length2, "150"); }},
        {"saved as the default, original length 250 mm, restored",
         [](auto& t) {
             t.click(t.f().pfcorg);       // Save as Program Default Settings
             t.click(t.f().psavedefault); // Yes
             t.typeAndTab(t.f().Length1, "250");
             t.click(t.f().pfctra); // Restore Program Default Settings
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        ASSERT_EQ(f().einitialflow2->text(), "0.58");
        typeAndTab(f().einitialflow2, "0.8");
        ASSERT_DOUBLE_EQ(translatedFlow(), 0.8);
        EXPECT_EQ(shownGoal(), "Custom");

        c.then(*this);
        EXPECT_DOUBLE_EQ(translatedFlow(), 0.8);
        EXPECT_EQ(f().einitialflow2->text(), "0.8");
        EXPECT_EQ(f().ehold21->text(), "0.8");
        EXPECT_EQ(shownGoal(), "Custom");
        QFile::remove(folder() + "/default mt.ldr"); // the next start finds no default
    }
}

// The page starts with the simple translation chosen. After a typed flow (Custom), choosing the
// simple translation or the speed goal translates the flow anew from the dimensions (back to 0.58),
// and the goal chosen is the one that shows; the translated flow arrow makes the flow Custom again.
TEST_F(GoalRadiosWindow, TheChosenGoalShowsAndTheDirectGoalsTranslateTheFlowAnew) {
    startShown();
    EXPECT_EQ(shownGoal(), "Translate");
    EXPECT_TRUE(engine_state->translate_only);

    struct Step {
        const char* what;
        std::function<void(GoalRadiosWindow&)> act;
        const char* goal;
        double flow;
    };
    const Step steps[] = {
        {"typed 0.8", [](auto& t) { t.typeAndTab(t.f().einitialflow2, "0.8"); }, "Custom", 0.8},
        {"Simple", [](auto& t) { t.click(t.f().Translate); }, "Translate", 0.58},
        {"up arrow of the translated flow", [](auto& t) { t.click(t.f().iuplcflow); }, "Custom", 0.6},
        {"original length 250 mm", [](auto& t) { t.typeAndTab(t.f().Length1, "250"); }, "Custom", 0.6},
        {"Speed", [](auto& t) { t.click(t.f().Speed); }, "Speed", 0.58},
        {"original internal diameter 2.1 mm", [](auto& t) { t.typeAndTab(t.f().Diameter1, "2.1"); }, "Speed",
         2.78},
        {"typed 1.5", [](auto& t) { t.typeAndTab(t.f().einitialflow2, "1.5"); }, "Custom", 1.5},
        {"Custom chosen again", [](auto& t) { t.click(t.f().Custom); }, "Custom", 1.5},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(*this);
        EXPECT_EQ(shownGoal(), s.goal);
        EXPECT_DOUBLE_EQ(translatedFlow(), s.flow);
    }
}

// After the chromatographer clicked the speed goal and then typed a translated flow (the goal becomes
// Custom), Tab still reaches the goals, at the chosen one: once around the window it stops at Custom
// and at no other goal.
TEST_F(GoalRadiosWindow, TabReachesTheGoalsAtTheGoalTheProgramChose) {
    startShown();
    click(f().Speed);
    typeAndTab(f().einitialflow2, "0.8");
    ASSERT_EQ(shownGoal(), "Custom");
    f().einitialflow2->setFocus(Qt::OtherFocusReason);
    QString goals;
    for (int i = 0; i < 400; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (at == f().einitialflow2)
            break;
        for (toolkit::RadioButton* r : {f().Speed, f().Translate, f().Custom})
            if (at == r)
                goals += r->objectName();
    }
    EXPECT_EQ(QApplication::focusWidget(), f().einitialflow2) << "once around";
    EXPECT_EQ(goals, "Custom");
}

// The goal radio that has the keyboard focus shows it: reached with Tab, and reached with the arrow
// keys after a click on another goal, a mark stands round it that the same chosen goal does not show
// once the focus has gone on to a field.
TEST_F(GoalRadiosWindow, TheGoalWithTheKeyboardFocusShowsIt) {
    struct Case {
        const char* what;
        std::function<void(GoalRadiosWindow&)> reach;
        toolkit::RadioButton* Ui::TForm1::*goal;
    };
    const Case cases[] = {
        {"Tab from the field before the goals",
         [](auto& t) {
             t.f().Custom->setChecked(true);
             t.click(t.f().einitialflow2);
             for (int i = 0; i < 400 && QApplication::focusWidget() != t.f().Custom; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         &Ui::TForm1::Custom},
        {"a click on Speed, then the right arrow",
         [](auto& t) {
             t.click(t.f().Speed);
             QTest::keyClick(t.f().Speed, Qt::Key_Right);
         },
         &Ui::TForm1::Translate},
    };
    startShown();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.reach(*this);
        toolkit::RadioButton* goal = f().*c.goal;
        ASSERT_EQ(QApplication::focusWidget(), goal);
        ASSERT_TRUE(goal->isChecked());
        const QImage focused = goal->grab().toImage();
        click(f().Length1);
        ASSERT_NE(QApplication::focusWidget(), goal);
        ASSERT_TRUE(goal->isChecked());
        const QImage unfocused = goal->grab().toImage();
        ASSERT_EQ(focused.size(), unfocused.size());
        // The mark stands round the button, clear of its circle: in its top and bottom rows.
        int marked = 0;
        for (const int y : {0, focused.height() - 1})
            for (int x = 0; x < focused.width(); ++x)
                marked += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
        EXPECT_GE(marked, 6);
    }
}

} // namespace
