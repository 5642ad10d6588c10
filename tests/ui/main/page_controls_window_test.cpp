// The controls of the translator page that a new user tries first, on the window started as the
// program starts it: each does what it says, or is disabled and says why.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"

#include "toolkit/label.h"
#include "toolkit/radiobutton.h"

#include <QTest>

namespace {

class PageControlsWindow : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
};

// With no default saved, "Restore Program Default Settings" returns the page to the method the
// program started with (150 × 4.6 mm at 1 mL/min, translated at 0.58 mL/min, goal Simple), whatever
// was changed on either side.
TEST_F(PageControlsWindow, RestoreWithoutASavedDefaultReturnsToTheStartMethod) {
    startShown();
    ASSERT_FALSE(QFile::exists(folder() + "/default mt.ldr"));
    const PageFigures at_start = pageFigures(*window);
    ASSERT_EQ(at_start["Length1"], "150");

    typeAndTab(f().Length1, "250");
    typeAndTab(f().Diameter1, "2.1");
    typeAndTab(f().ehold11, "2");
    typeAndTab(f().einitialflow2, "0.8");
    typeAndTab(f().Length2, "50");
    ASSERT_EQ(f().Length1->text(), "250");
    ASSERT_TRUE(f().Custom->isChecked());

    click(f().pfctra);
    EXPECT_EQ(pageFigures(*window).differences(at_start), std::vector<std::string>{});
    EXPECT_EQ(f().Length1->text(), "150");
    EXPECT_EQ(f().einitialflow2->text(), "0.58");
    EXPECT_TRUE(f().Translate->isChecked());
    EXPECT_EQ(messages.size(), messages_at_start);
}

// The "Library" link of the title bar has no page to open in the translator: it is disabled and its
// tooltip names the button that reads the library. The caption beside each goal radio chooses it.
TEST_F(PageControlsWindow, TheLibraryLinkSaysWhyAndTheGoalCaptionsChooseTheirGoal) {
    startShown();
    EXPECT_FALSE(f().pnewlibrary->isEnabled());
    EXPECT_TRUE(f().pnewlibrary->toolTip().contains("Refresh Libraries"));

    const struct {
        toolkit::Label* caption;
        toolkit::RadioButton* radio;
    } goals[] = {{f().lspeed, f().Speed}, {f().lcustom, f().Custom}, {f().ltranslate, f().Translate}};
    for (const auto& g : goals) {
        SCOPED_TRACE(g.caption->caption().toStdString());
        ASSERT_TRUE(g.caption->isVisible());
        click(g.caption);
        EXPECT_TRUE(g.radio->isChecked());
    }
}

} // namespace
