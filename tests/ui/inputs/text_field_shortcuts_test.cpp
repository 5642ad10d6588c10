// The desktop's editing shortcuts in the translator's fields, typed as a chromatographer types them:
// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z in the number fields and in the title editor. A pasted
// number still meets the field's check when the field is left; a pasted title keeps the title's rules;
// the title editor opens with the whole old title selected, so that a new name replaces it.
#include "input_window_fixture.h"

#include "state/display_statics.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace engine;

namespace {

class ShortcutTest : public InputWindowTest {
protected:
    void ctrl(QWidget* field, Qt::Key key) { QTest::keyClick(field, key, Qt::ControlModifier); }
    static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }
    void clickInto(toolkit::Edit* field) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
    }
};

TEST_F(ShortcutTest, NumberFieldsTakeTheShortcutsAndAPastedNumberMeetsTheFieldsCheck) {
    startShown();
    ASSERT_EQ(f().Length2->text(), "100");

    // Select all, then type the new length over it.
    clickInto(f().Length2);
    ctrl(f().Length2, Qt::Key_A);
    EXPECT_EQ(f().Length2->selectedText(), "100");
    QTest::keyClicks(f().Length2, "50");
    QTest::keyClick(f().Length2, Qt::Key_Tab);
    EXPECT_EQ(f().Length2->text(), "50");
    EXPECT_DOUBLE_EQ(engine_state->lengths[54], 50);

    // Copy one field, paste into the flow of the translation (a field of the signed filter).
    clickInto(f().Diameter2);
    ctrl(f().Diameter2, Qt::Key_A);
    ctrl(f().Diameter2, Qt::Key_C);
    EXPECT_EQ(clipboard(), "3");
    setClipboard(QStringLiteral("0.4"));
    clickInto(f().einitialflow2);
    ctrl(f().einitialflow2, Qt::Key_A);
    ctrl(f().einitialflow2, Qt::Key_V);
    markRecompute();
    QTest::keyClick(f().einitialflow2, Qt::Key_Tab);
    EXPECT_EQ(f().einitialflow2->text(), "0.4");
    EXPECT_TRUE(recomputed());
    EXPECT_TRUE(waits.empty());

    // A pasted text that is no number in range is refused like a typed one.
    struct Row {
        const char* pasted;
        toolkit::Edit* field;
        const char* kept;
    } rows[] = {{"4.6 mm", f().Film2, "2.7"}, {"0", f().Length2, "50"}, {"-5", f().einitialflow2, "0.4"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pasted);
        waits.clear();
        setClipboard(QString::fromLatin1(r.pasted));
        clickInto(r.field);
        ctrl(r.field, Qt::Key_A);
        ctrl(r.field, Qt::Key_V);
        EXPECT_EQ(r.field->text(), QString::fromLatin1(r.pasted));
        markRecompute();
        QTest::keyClick(r.field, Qt::Key_Tab);
        EXPECT_EQ(waits, std::vector<int>{550}) << "\"ERR\" shown";
        EXPECT_EQ(r.field->text(), QString::fromLatin1(r.kept));
        EXPECT_FALSE(recomputed());
    }
    EXPECT_DOUBLE_EQ(engine_state->df[54], 2.7);
    EXPECT_DOUBLE_EQ(engine_state->lengths[54], 50);

    // Cut empties the field and fills the clipboard; undo brings the text back.
    clickInto(f().Length2);
    ctrl(f().Length2, Qt::Key_A);
    ctrl(f().Length2, Qt::Key_X);
    EXPECT_EQ(f().Length2->text(), "");
    EXPECT_EQ(clipboard(), "50");
    ctrl(f().Length2, Qt::Key_Z);
    EXPECT_EQ(f().Length2->text(), "50");
}

TEST_F(ShortcutTest, TheTitleEditorOpensOnTheWholeTitleAndAPastedTitleKeepsTheTitlesRules) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    startShown();
    const auto saveAs = [this](const char* typed) {
        QTest::mouseClick(f().psavebtn, Qt::LeftButton);
        EXPECT_EQ(focused(), f().etitle);
        QTest::keyClicks(f().etitle, QString::fromLatin1(typed));
    };
    const auto ok = [this] { QTest::mouseClick(f().pok, Qt::LeftButton); };

    saveAs("first");
    ok();
    ASSERT_EQ(f().ltitle->caption(), "first");

    // The editor opens on the whole title: the typed name replaces it.
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    EXPECT_EQ(f().etitle->selectedText(), "first");
    QTest::keyClicks(f().etitle, QStringLiteral("second"));
    EXPECT_EQ(f().etitle->text(), "second");
    ok();
    EXPECT_EQ(f().ltitle->caption(), "second");
    EXPECT_EQ(saved_count, 2);

    // A pasted name keeps only letters, digits, blanks, '+' and '-', and at most 27 characters, with
    // the message the typing gets when it reaches them.
    messages.clear();
    setClipboard(QStringLiteral("Gradient_2 (fast): from the library of 2024"));
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    ctrl(f().etitle, Qt::Key_V);
    EXPECT_EQ(f().etitle->text(), "Gradient2 fast from the lib");
    EXPECT_EQ(messages, std::vector<QString>{"Name maximum length exceeded"});
    // At the longest name the shortcuts still work, without a message.
    messages.clear();
    ctrl(f().etitle, Qt::Key_A);
    ctrl(f().etitle, Qt::Key_C);
    EXPECT_EQ(clipboard(), "Gradient2 fast from the lib");
    ctrl(f().etitle, Qt::Key_X);
    EXPECT_EQ(f().etitle->text(), "");
    ctrl(f().etitle, Qt::Key_Z);
    EXPECT_EQ(f().etitle->text(), "Gradient2 fast from the lib");
    EXPECT_TRUE(messages.empty());
    // A letter typed over the selected longest name replaces it.
    ctrl(f().etitle, Qt::Key_A);
    QTest::keyClicks(f().etitle, QStringLiteral("third"));
    EXPECT_EQ(f().etitle->text(), "third");
    EXPECT_TRUE(messages.empty());
    ok();
    EXPECT_EQ(f().ltitle->caption(), "third");
    EXPECT_EQ(saved_count, 3);
}

} // namespace
