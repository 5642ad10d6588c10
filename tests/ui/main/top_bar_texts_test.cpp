// What a new user meets on the translator page's buttons and questions: the top bar's "Save", which
// has no action of its own, is shown disabled; "Product Web Page" says why when the page cannot be
// opened; the questions and messages are spelt as they are meant.
#include "main_window_fixture.h"

#include "files/glossary.h"
#include "toolkit/desktop.h"

#include <QApplication>
#include <QTest>

namespace {

class TopBarTest : public MainWindowTest {
protected:
    void startShown() {
        QDir(folder()).mkpath(QStringLiteral("data"));
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(TopBarTest, TheTopBarSaveIsShownDisabledAndPointsToSaveAs) {
    startShown();
    EXPECT_FALSE(f().SaveBtn->isEnabled());
    EXPECT_EQ(f().SaveBtn->toolTip(), "Save as .. saves the translation");
    EXPECT_TRUE(f().psavebtn->isEnabled());
    QTest::mouseClick(f().SaveBtn, Qt::LeftButton);
    EXPECT_EQ(messages.size(), messages_at_start);
    EXPECT_EQ(engine::saved_count, 0);
}

TEST_F(TopBarTest, ProductWebPageSaysWhyItCannotOpenThePage) {
    startShown();
    const QString page = QDir::cleanPath(folder() + "/README.md");
    // The offscreen desktop of the tests has no program that opens a page.
    struct Row {
        const char* name;
        bool page_there;
        QString message;
    } rows[] = {
        {"no opener", true,
         "The product page cannot be opened: this desktop has no program set to open " + page + "."},
        {"no page", false, "The product page cannot be opened: " + page + " is not there."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QFile readme(page);
        if (r.page_there) {
            ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
            readme.close();
        } else {
            readme.remove();
        }
        messages.clear();
        QTest::mouseClick(f().Panel131, Qt::LeftButton);
        EXPECT_EQ(messages, std::vector<QString>{r.message});
    }
}

TEST_F(TopBarTest, QuestionsAndMessagesAreSpeltAsMeant) {
    startShown();
    // "Save as Program Default Settings" asks before it writes over the default method.
    QTest::mouseClick(f().pfcorg, Qt::LeftButton);
    EXPECT_TRUE(f().ppdefault->isVisible());
    EXPECT_EQ(f().ppdefaultCaption->caption(), "Overwrite  Current  Default  Settings");
    QTest::mouseClick(f().pdefaultno, Qt::LeftButton);

    // A name typed beyond its longest length.
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    QTest::keyClicks(f().etitle, QString(28, QLatin1Char('x')));
    EXPECT_EQ(f().etitle->text(), QString(27, QLatin1Char('x')));
    EXPECT_EQ(std::vector<QString>(messages.begin() + static_cast<long>(messages_at_start), messages.end()),
              std::vector<QString>{"Name maximum length exceeded"});
}

} // namespace
