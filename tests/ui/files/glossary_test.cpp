// The glossary window offscreen, the product link of the glossary and of the logo panel, and the data
// files the program ships (glossary, phase list, demonstration library).
#include "files_fixture.h"

#include "files/glossary.h"
#include "main/application_forms.h"
#include "ui_glossary.h"

#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

using namespace engine;

namespace {

// Copies a file of the repository's data folder into the test's data folder.
void shipData(const QString& folder, const char* name) {
    const QString to = folder + "/data/" + QString::fromLatin1(name);
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/data/") + QString::fromLatin1(name), to)) << name;
}

} // namespace

TEST(GlossaryPlace, TopZeroLeft300OrBelowATopTaskBar) {
    const QRect screen(0, 0, 1920, 1080);
    struct row {
        const char* name;
        QRect available;
        QPoint place;
    } rows[] = {{"top, 40 pixels", QRect(0, 40, 1920, 1040), {300, 40}},
                {"top, 120 pixels", QRect(0, 120, 1920, 960), {300, 0}},
                {"left", QRect(60, 0, 1860, 1080), {300, 0}},
                {"bottom", QRect(0, 0, 1920, 1040), {300, 0}},
                {"right", QRect(0, 0, 1860, 1080), {300, 0}},
                {"none", screen, {300, 0}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(files::glossary_place(toolkit::taskbarOf(screen, r.available)), r.place);
    }
}

TEST_F(FilesTest, TheGlossaryOpensOnceShowsTheShippedTextAndOpensAgainAfterClosing) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    shipData(folder(), files::glossary_file);
    startInDataFolder();
    window->helpbtnClick(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    EXPECT_TRUE(window_state::glossary_open);
    EXPECT_TRUE(window_state::glossary_used);
    EXPECT_EQ(glossary->clientWidth(), 940);
    EXPECT_EQ(glossary->clientHeight(), 680);
    EXPECT_EQ(glossary->pos(), files::glossary_place(toolkit::taskbar())) << "300 pixels from the left";
    EXPECT_EQ(glossary->pos().x(), 300);
    EXPECT_EQ(glossary->form()->TabControl1->tabText(0), "  Glossary  ");
    EXPECT_TRUE(glossary->form()->RichEdit1->toPlainText().contains("Dwell volume"));
    EXPECT_EQ(glossary->form()->RichEdit1->lineWrapColumnOrWidth(), 570);
    EXPECT_TRUE(glossary->form()->lnotice->caption().contains(QString::number(QDate::currentDate().year())));

    window->helpbtnClick(f().helpbtn);
    EXPECT_EQ(application_forms().last<TForm4>(), glossary) << "a second press does nothing";
    glossary->close();
    EXPECT_FALSE(window_state::glossary_open);
    window->helpbtnClick(f().helpbtn);
    TForm4* again = application_forms().last<TForm4>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    again->close();
}

// A glossary that is not there, is empty, is a folder, a pipe that no program writes into or larger
// than a glossary can be: the window opens at once, empty, and one message says what is wrong.
TEST_F(FilesTest, AGlossaryThatCannotBeShownOpensEmptyAndSaysWhy) {
    const QString glossary = QString::fromLatin1(files::glossary_file);
    struct row {
        const char* name;
        std::function<void()> make;
        const char* words;
    } rows[] = {
        {"missing", [] {}, "is not in the data folder"},
        {"empty", [this] { writeDataFile(files::glossary_file, ""); }, "holds no text"},
        {"blank lines only", [this] { writeDataFile(files::glossary_file, "\r\n  \r\n"); }, "holds no text"},
        {"rich text without text", [this] { writeDataFile(files::glossary_file, "{\\rtf1 {\\b }}"); },
         "holds no text"},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(glossary)); }, "it is a folder, not a file"},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(glossary).constData(), 0644), 0); },
         "it is not an ordinary file"},
        {"256 KB and 1 byte",
         [this] { writeDataFile(files::glossary_file, QByteArray(256 * 1024 + 1, 'a')); },
         "it holds 262145 bytes, more than the 262144 bytes that are read"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        startInDataFolder();
        r.make();
        messages.clear();
        window->helpbtnClick(f().helpbtn);
        TForm4* shown = application_forms().last<TForm4>();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(shown->form()->RichEdit1->toPlainText().trimmed().isEmpty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("Surm_MT_glossary.rtf")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        shown->close();
    }
}

// A glossary of one long line, plain or rich text, is laid out in paragraphs short enough to lay out
// at once (a line of a million characters held the window for a minute and a half), with every
// character kept; short paragraphs stay whole.
TEST_F(FilesTest, ALongGlossaryLineIsLaidOutInShortParagraphs) {
    QByteArray words;
    while (words.size() < 200000)
        words += "retention ";
    const QByteArray unbroken(200000, 'x');
    struct row {
        const char* name;
        QByteArray bytes;
        QString text; // what the window shows, paragraph breaks left out
    } rows[] = {
        {"plain words", words, QString::fromLatin1(words)},
        {"plain, no blank", unbroken, QString::fromLatin1(unbroken)},
        {"the largest glossary read, 256 KB", QByteArray(256 * 1024, 'x'), QString(256 * 1024, 'x')},
        {"rich text words", "{\\rtf1 " + words + "\\par}", QString::fromLatin1(words)},
        {"short lines", "Dwell volume: the volume from the mixer to the column inlet.\nHold-up time.",
         QStringLiteral("Dwell volume: the volume from the mixer to the column inlet.Hold-up time.")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::glossary_file, r.bytes);
        startInDataFolder();
        window->helpbtnClick(f().helpbtn);
        TForm4* shown = application_forms().last<TForm4>();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(messages.empty());
        const QTextDocument& doc = *shown->form()->RichEdit1->document();
        QString text;
        int longest = 0;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            longest = std::max(longest, static_cast<int>(b.text().size()));
            text += b.text();
        }
        EXPECT_LE(longest, 2000);
        EXPECT_EQ(text.trimmed(), r.text.trimmed());
        if (r.bytes.size() < 2000) {
            EXPECT_EQ(doc.blockCount(), 2);
        }
        shown->close();
    }
}

TEST_F(FilesTest, BothLinkButtonsOpenTheProductPage) {
    startInDataFolder();
    QFile page(folder() + "/README.md");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    std::vector<QString> opened;
    const auto previous = toolkit::setOpenUrlHook([&](const QString& address) {
        opened.push_back(address);
        return true;
    });
    window->Panel131Click(f().Panel131);
    window->helpbtnClick(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    glossary->Panel117Click(glossary->form()->Panel117);
    toolkit::setOpenUrlHook(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_TRUE(opened[0].endsWith("/README.md"));
    for (toolkit::Panel* link : {f().Panel131, glossary->form()->Panel117}) {
        link->onMouseEnter();
        EXPECT_EQ(link->color(), 16243082);
        link->onMouseLeave();
        EXPECT_EQ(link->color(), 14590993);
    }
    glossary->close();
}

TEST_F(FilesTest, TheShippedPhaseListAndDemonstrationLibraryLoad) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    shipData(folder(), files::phase_list_file);
    shipData(folder(), "Vantor C18 demonstration.mlc");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f().cphase3->count(), 3);
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18") << "the default method's phase";
    EXPECT_EQ(f().cdesign->currentText(), "Demonstration library - neutral test mix");
    EXPECT_EQ(library_record->lib_compound_count, 9);
    EXPECT_EQ(library_record->lib_name[9], "butylbenzene");
    EXPECT_GT(engine_state->ret_comp[54][1], 0) << "the method recomputed at the library's conditions";
}
