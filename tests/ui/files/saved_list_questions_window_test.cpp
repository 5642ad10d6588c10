// The saved-translations questions on the window started as the program starts it: "No" to the
// overwrite question leaves the title naming what is on the screen, and the Delete question stands
// beside the row it asks about, never over it.
#include "../main/main_window_fixture.h"

#include "toolkit/label.h"
#include "toolkit/panel.h"

#include <QTest>

namespace {

class SavedListQuestionsWindow : public MainWindowTest {
protected:
    void startShown() {
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // "Save as ..", the title typed, OK.
    void saveAs(const char* title) {
        click(f().psavebtn);
        QTest::keyClicks(f().etitle, QString::fromLatin1(title));
        click(f().pok);
    }
};

// Two translations saved, "Assay A" and "Assay B"; the one on the screen is "Assay B". Saved as
// "Assay A" again, the overwrite question comes; No: nothing is saved and the title reads "Assay B".
// A later save under a new title is a new entry.
TEST_F(SavedListQuestionsWindow, NoToTheOverwriteKeepsTheTitleOfWhatIsOnTheScreen) {
    startShown();
    saveAs("Assay A");
    saveAs("Assay B");
    ASSERT_EQ(engine::saved_count, 2);
    ASSERT_EQ(f().ltitle->caption(), "Assay B");
    saveAs("Assay A");
    ASSERT_TRUE(f().psave->isVisible()) << "the overwrite question";
    click(f().Panel277); // No
    EXPECT_FALSE(f().psave->isVisible());
    EXPECT_EQ(f().ltitle->caption(), "Assay B");
    EXPECT_EQ(engine::saved_count, 2);
    saveAs("Assay C");
    EXPECT_EQ(engine::saved_count, 3);
    EXPECT_EQ(f().llib1->caption(), "Assay C");
    EXPECT_EQ(f().llib2->caption(), "Assay B");
    EXPECT_EQ(f().llib3->caption(), "Assay A");
}

// Five translations saved; the X of the first, third and fifth rows: the question lies within the
// list and leaves the row it asks about in view (below it, or above the last row).
TEST_F(SavedListQuestionsWindow, TheDeleteQuestionLeavesItsRowInView) {
    startShown();
    for (const char* title : {"Run 1", "Run 2", "Run 3", "Run 4", "Run 5"})
        saveAs(title);
    ASSERT_EQ(engine::saved_count, 5);
    struct Case {
        toolkit::Panel* Ui::TForm1::*row;
        toolkit::Panel* Ui::TForm1::*remove;
    };
    const Case cases[] = {
        {&Ui::TForm1::plib1, &Ui::TForm1::pdelete1},
        {&Ui::TForm1::plib3, &Ui::TForm1::pdelete3},
        {&Ui::TForm1::plib5, &Ui::TForm1::pdelete5},
    };
    for (const Case& c : cases) {
        toolkit::Panel& row = *(f().*c.row);
        SCOPED_TRACE(row.objectName().toStdString());
        click(f().*c.remove);
        const toolkit::Panel& question = *f().pmySurmdelete;
        ASSERT_TRUE(question.isVisible());
        EXPECT_FALSE(question.geometry().intersects(row.geometry())) << "the row stays in view";
        EXPECT_TRUE(f().pmySurm->rect().contains(question.geometry())) << "within the list";
        click(f().pdeleteno);
        EXPECT_EQ(engine::saved_count, 5);
    }
}

// The question goes below its row when it ends at least 2 pixels above the list's lower edge, else
// above the row: a list 1 pixel shorter than that puts it above.
TEST_F(SavedListQuestionsWindow, TheDeleteQuestionGoesBelowItsRowOnlyWithTwoPixelsToSpare) {
    startShown();
    for (const char* title : {"Run 1", "Run 2", "Run 3"})
        saveAs(title);
    const toolkit::Panel& row = *f().plib2;
    const toolkit::Panel& question = *f().pmySurmdelete;
    const int below = row.top() + row.height() + 1;
    const int above = row.top() - question.height() - 1;
    for (auto [spare, top] : {std::pair{2, below}, {1, above}}) {
        SCOPED_TRACE(spare);
        f().pmySurm->setHeight(below + question.height() + spare);
        click(f().pdelete2);
        EXPECT_EQ(question.top(), top);
        click(f().pdeleteno);
    }
    EXPECT_EQ(engine::saved_count, 3);
}

} // namespace
