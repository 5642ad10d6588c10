// Esc and Return as on the desktop, in the window started as the program starts it: Esc closes the
// glossary, and it cancels "Save as ..": the title editor closes with nothing saved and the title as
// it was, and the overwrite question is answered No. Return in the title editor saves, as OK does.
#include "files_fixture.h"

#include "files/glossary.h"
#include "main/application_forms.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/richedit.h"
#include "ui_glossary.h"

#include <QApplication>
#include <QTest>

namespace {

class EscapeKey : public FilesTest {
protected:
    void startShown() {
        startInDataFolder();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Esc typed where the focus is, in `in` (its window when none of its controls has it).
    static void escape(QWidget* in) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && in->isAncestorOf(focus) ? focus : in, Qt::Key_Escape);
    }
    // "Save as ..", the title typed, OK.
    void saveAsTyped(const char* title) {
        click(f().psavebtn);
        QTest::keyClicks(f().etitle, QString::fromLatin1(title));
        click(f().pok);
    }
};

TEST_F(EscapeKey, EscClosesTheGlossary) {
    startShown();
    click(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(glossary));
    glossary->form()->RichEdit1->setFocus();
    escape(glossary);
    EXPECT_FALSE(glossary->isVisible());
    EXPECT_FALSE(window_state::glossary_open);
    click(f().helpbtn);
    TForm4* again = application_forms().last<TForm4>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible()) << "the button opens it again";
    again->close();
}

// "Save as ..", a name typed, Esc: the editor closes, the page answers again, the title still reads
// "Untitled" and no translation is saved; a later "Save as .." saves under the name then typed.
TEST_F(EscapeKey, EscClosesTheTitleEditorWithNothingSaved) {
    startShown();
    click(f().psavebtn);
    ASSERT_TRUE(f().ptitle->isVisible());
    QTest::keyClicks(f().etitle, QStringLiteral("Assay A"));
    escape(window.get());
    EXPECT_FALSE(f().ptitle->isVisible());
    EXPECT_FALSE(f().pok2->isVisible());
    EXPECT_TRUE(f().ltitle->isVisible());
    EXPECT_TRUE(f().psavebtn2->isVisible());
    EXPECT_TRUE(f().pmtmain->isEnabled());
    EXPECT_TRUE(f().pmySurm->isEnabled());
    EXPECT_EQ(f().ltitle->caption(), "Untitled");
    EXPECT_EQ(engine::saved_count, 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Tamrel_mt.ldr")));
    saveAsTyped("Assay B");
    EXPECT_EQ(engine::saved_count, 1);
    EXPECT_EQ(f().ltitle->caption(), "Assay B");
}

// The overwrite question of a title saved before: Esc answers No. Nothing is saved and the title
// names what is on the screen.
TEST_F(EscapeKey, EscAnswersNoToTheOverwriteQuestion) {
    startShown();
    saveAsTyped("Assay A");
    saveAsTyped("Assay B");
    ASSERT_EQ(engine::saved_count, 2);
    const QByteArray file = bytesOf("Tamrel_mt.ldr");
    saveAsTyped("Assay A");
    ASSERT_TRUE(f().psave->isVisible()) << "the overwrite question";
    escape(window.get());
    EXPECT_FALSE(f().psave->isVisible());
    EXPECT_EQ(f().ltitle->caption(), "Assay B");
    EXPECT_EQ(engine::saved_count, 2);
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr"), file);
}

// "Save as ..", a name typed, Return: saved under that name, as OK saves, and so with Enter of the
// keypad. The name of a translation saved before, then Return: the overwrite question, as after OK.
TEST_F(EscapeKey, ReturnInTheTitleEditorSavesAsOkDoes) {
    startShown();
    struct row {
        const char* title;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } const rows[] = {{"Assay A", Qt::Key_Return, Qt::NoModifier},
                      {"Assay B", Qt::Key_Enter, Qt::KeypadModifier}};
    int saved = 0;
    for (const row& r : rows) {
        SCOPED_TRACE(r.title);
        click(f().psavebtn);
        ASSERT_TRUE(f().etitle->hasFocus());
        QTest::keyClicks(f().etitle, QString::fromLatin1(r.title));
        QTest::keyClick(f().etitle, r.key, r.modifiers);
        EXPECT_FALSE(f().ptitle->isVisible()) << "the title editor closed";
        EXPECT_TRUE(f().pmtmain->isEnabled());
        EXPECT_TRUE(f().pmySurm->isEnabled());
        EXPECT_EQ(f().ltitle->caption(), r.title);
        ASSERT_EQ(engine::saved_count, ++saved);
        EXPECT_EQ(engine::saved_solutions[engine::saved_field_title][1], r.title);
    }
    const QByteArray file = bytesOf("Tamrel_mt.ldr");
    click(f().psavebtn);
    QTest::keyClicks(f().etitle, QStringLiteral("Assay A"));
    QTest::keyClick(f().etitle, Qt::Key_Return);
    EXPECT_TRUE(f().psave->isVisible()) << "the overwrite question";
    EXPECT_EQ(engine::saved_count, 2);
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr"), file);
}

// "Save as ..", a new name, Return: the editor closes with the save and the caret leaves it, as after
// OK. A second Return, typed where the focus then is, asks nothing and saves nothing again.
TEST_F(EscapeKey, ReturnAfterASaveAsksNothingAgain) {
    startShown();
    for (const bool by_ok : {false, true}) {
        SCOPED_TRACE(by_ok ? "saved by OK" : "saved by Return");
        const QString title = by_ok ? QStringLiteral("Assay B") : QStringLiteral("Assay A");
        click(f().psavebtn);
        ASSERT_TRUE(f().etitle->hasFocus());
        QTest::keyClicks(f().etitle, title);
        if (by_ok)
            click(f().pok);
        else
            QTest::keyClick(f().etitle, Qt::Key_Return);
        ASSERT_FALSE(f().ptitle->isVisible());
        EXPECT_FALSE(f().etitle->hasFocus()) << "the caret left the closed editor";
        const int saved = engine::saved_count;
        const QByteArray file = bytesOf("Tamrel_mt.ldr");
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window.get(), Qt::Key_Return);
        EXPECT_FALSE(f().psave->isVisible()) << "no overwrite question";
        EXPECT_EQ(engine::saved_count, saved);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr"), file);
        EXPECT_EQ(engine::saved_solutions[engine::saved_field_title][1], title.toStdString());
    }
}

// Esc with no "Save as .." open changes nothing: a typed field keeps its text and the page its figures.
TEST_F(EscapeKey, EscElsewhereChangesNothing) {
    startShown();
    QTest::mouseClick(f().Length1, Qt::LeftButton, {}, QPoint(4, f().Length1->height() / 2));
    const QString length = f().Length1->text();
    const QString flow = f().einitialflow2->text();
    escape(window.get());
    EXPECT_EQ(f().Length1->text(), length);
    EXPECT_EQ(f().einitialflow2->text(), flow);
    EXPECT_TRUE(f().ltitle->isVisible());
    EXPECT_FALSE(f().ptitle->isVisible());
}

} // namespace
