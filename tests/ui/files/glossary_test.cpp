// The glossary window offscreen, the product link of the glossary and of the logo panel, and the data
// files the program ships (glossary, phase list, demonstration library).
#include "files_fixture.h"

#include "files/glossary.h"
#include "main/application_forms.h"
#include "toolkit/label.h"
#include "ui_glossary.h"

#include "own_process.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

// Copies a file of the repository's data folder into the test's data folder.
void shipData(const QString& folder, const char* name) {
    const QString to = folder + "/data/" + QString::fromLatin1(name);
    QFile::remove(to);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SOURCE_DIR "/data/") + QString::fromLatin1(name), to)) << name;
}

// A writer that stands by at a named pipe as long as it lives and counts the opens of the pipe for
// reading: whoever opens it finds a writer that closes at once (an end of file), never waits.
class PipeWatch {
public:
    explicit PipeWatch(const QString& pipe)
        : name_(QFile::encodeName(pipe)), writer_([this] {
              while (!released_) {
                  const int fd = ::open(name_.constData(), O_WRONLY); // waits for a reader
                  if (!released_)
                      ++opens_;
                  if (fd >= 0)
                      ::close(fd);
              }
          }) {}
    ~PipeWatch() {
        released_ = true;
        const int reader = ::open(name_.constData(), O_RDONLY | O_NONBLOCK); // frees the waiting writer
        writer_.join();
        if (reader >= 0)
            ::close(reader);
    }
    int opens() const { return opens_; }

private:
    QByteArray name_;
    std::atomic<bool> released_{false};
    std::atomic<int> opens_{0};
    std::thread writer_;
};

// The program started on a data folder that holds the shipped glossary, and its Glossary button
// pressed: the glossary window it opened.
class GlossaryTest : public FilesTest {
protected:
    TForm4* openShippedGlossary() {
        QDir(folder()).mkpath(QStringLiteral("data"));
        shipData(folder(), files::glossary_file);
        startInDataFolder();
        window->helpbtnClick(f().helpbtn);
        TForm4* glossary = application_forms().last<TForm4>();
        if (glossary)
            showWholeGlossary(glossary);
        return glossary;
    }
};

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

// The glossary window's frame on a screen, its frame 2 pixels round its client area: 944 x 684 where the
// free area has room for it, 300 pixels right of the screen's left edge and below a top task bar; cut
// to a smaller free area and moved in until it ends inside it. At 150 % a 1366 x 768 screen is given
// as 911 x 512 pixels (1366 / 1.5 = 910.7, 768 / 1.5 = 512), of which a frame may take as many as 3
// device pixels a side (3 / 1.5 = 2, 4 / 1.5 = 2.7 given as 3): the client takes at most 1366 - 6 =
// 1360 device pixels, 906 window pixels (1359; 907 would take 1360.5, drawn 1361), and 768 - 6 = 762
// rows, 508 (762); below a 27-pixel top bar the frame starts on device row 41 (27 x 1.5 = 40.5) and the
// free area ends on row 767 at least (27 and 485 rows are at least 40 and 727 device rows, as 39 / 1.5 =
// 26 and 726 / 1.5 = 484): 726 rows, 720 for the client, 480. At 175 % a 1920 x 1080 screen is given as 1097
// x 617 (1097.1, 617.1), at least 1919 x 1079 device pixels; a frame side up to 4 (4.375 would be 2.5): the
// client keeps its 940 columns but takes at most 1079 - 8 = 1071 rows, 612 (1071; 613 would be drawn 1073);
// moved in from 300 to 153 = 1097 - 944 it would end at device column 268 + 4 + 1645 + 4 = 1921 (153 x 1.75 =
// 267.75), at 152 at 266 + 1653 = 1919.
TEST(GlossaryPlace, TheFrameOpensWithinTheScreensFreeArea) {
    const QMargins frame(2, 2, 2, 2);
    struct row {
        const char* name;
        QRect screen, free_area;
        qreal scale;
        QRect expected;
    } rows[] = {
        {"1920 x 1080", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, 1, {300, 0, 944, 684}},
        {"below a 40-pixel top bar", {0, 0, 1920, 1080}, {0, 40, 1920, 1040}, 1, {300, 40, 944, 684}},
        {"1366 x 768 less a 40-pixel bottom bar",
         {0, 0, 1366, 768},
         {0, 0, 1366, 728},
         1,
         {300, 0, 944, 684}},
        // 300 + 944 = 1244 columns: 220 too many on 1024, 684 rows fit 728.
        {"1024 x 768 less a bottom bar", {0, 0, 1024, 768}, {0, 0, 1024, 728}, 1, {80, 0, 944, 684}},
        {"1366 x 768 at 150 %", {0, 0, 911, 512}, {0, 0, 911, 512}, 1.5, {0, 0, 910, 512}},
        {"at 150 % below a 27-pixel top bar", {0, 0, 911, 512}, {0, 27, 911, 485}, 1.5, {0, 27, 910, 484}},
        {"at 150 % right of another screen",
         {3286, 0, 911, 512},
         {3286, 0, 911, 512},
         1.5,
         {3286, 0, 910, 512}},
        {"1920 x 1080 at 175 %", {0, 0, 1097, 617}, {0, 0, 1097, 617}, 1.75, {152, 0, 944, 616}},
        {"another screen of 1920 x 1080",
         {1920, 0, 1920, 1080},
         {1920, 30, 1920, 1050},
         1,
         {2220, 30, 944, 684}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(files::glossary_frame(r.screen, r.free_area, frame, r.scale), r.expected);
    }
}

// At 150 % on a 1366 x 768 laptop (911 x 512 pixels to the windows), the Glossary button of the main
// window on that screen opens the glossary within the screen, where it opened at 940 x 680 partly off
// it, and then 911 pixels wide with its frame, 1367 device pixels: the text, the notice and the
// product-page button all inside the window, the text taking the room there is and scrolling. In the
// offscreen platform's frame of 2 device pixels a side (1 window pixel) the client has 1366 - 4 = 1362
// device columns, 908 window pixels, and 768 - 4 = 764 rows, 509 (763.5, drawn 764).
TEST_F(GlossaryTest, AtOneAndAHalfTimesOnALaptopTheGlossaryOpensWithinTheScreen) {
    QScreen* laptop = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->geometry() == QRect(3286, 0, 911, 512))
            laptop = s;
    if (!laptop)
        GTEST_SKIP() << "no laptop screen at 150 % on this platform";
    QDir(folder()).mkpath(QStringLiteral("data"));
    shipData(folder(), files::glossary_file);
    startInDataFolder();
    window->move(3286 + 20, 10);
    ASSERT_EQ(window->screen(), laptop);
    window->helpbtnClick(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    QCoreApplication::processEvents();
    const QRect frame = glossary->frameGeometry();
    EXPECT_TRUE(laptop->availableGeometry().contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
    EXPECT_EQ(glossary->screen(), laptop);
    EXPECT_EQ(frame.size() - glossary->size(), QSize(2, 2));
    EXPECT_EQ(glossary->size(), QSize(908, 509));
    const QRect client = glossary->rect();
    for (QWidget* w : std::initializer_list<QWidget*>{
             glossary->form()->TabControl1, glossary->form()->lnotice, glossary->form()->Panel117}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_TRUE(client.contains(w->geometry()))
            << w->x() << "," << w->y() << " " << w->width() << " x " << w->height();
    }
    toolkit::RichEdit* text = glossary->form()->RichEdit1;
    const QRect text_area(text->mapTo(glossary, QPoint(0, 0)), text->size());
    EXPECT_TRUE(client.contains(text_area));
    EXPECT_GT(text->width(), 570) << "wide enough for its lines";
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "the terms scroll";
    // 8 pixels from the right edge and 12 from the foot, as at 940 x 680 (772 + 160, 640 + 28).
    EXPECT_EQ(glossary->form()->Panel117->geometry().bottomRight() + QPoint(8, 12), client.bottomRight())
        << "the button keeps its corner";
    glossary->close();
}

TEST_F(GlossaryTest, TheGlossaryOpensOnceShowsTheShippedTextAndOpensAgainAfterClosing) {
    TForm4* glossary = openShippedGlossary();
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

// The shipped glossary says what the program computes: Rs with the later peak's width, lower than
// with the mean width where the later peak is the wider (the isocratic pair at 11.261 and 18.379 min,
// widths 0.2413 and 0.3861 min: 7.118 / 0.3861 = 18.4, with the mean width 7.118 / 0.3137 = 22.7) and
// higher where it is the narrower, as in a gradient (caffeine and acetophenone at 3.486 and 5.852 min,
// widths 0.0766 and 0.0687 min: 2.366 / 0.0687 = 34.4, with the mean width 2.366 / 0.07265 = 32.6);
// both Critical Pair Resolution figures and how the translated one follows from the entered one; goal
// radios that change no figure; the gradient times scaled by the column volumes, the column factors
// and the flows; a saved list in which a new save comes first and an overwrite keeps its place; a Copy
// of the method panel alone (486 × 684 pixels, no peak table or chart); a Refresh Libraries that loads
// the phase's last library with its reference conditions, not the one a loaded translation names;
// arrows of the translated rows that act only on a delay beyond the method's hold; the totals counted
// from the program's last row. No entry speaks of what no control of the window reaches.
TEST_F(GlossaryTest, TheShippedGlossaryDefinesTheFiguresAsTheProgramComputesThem) {
    TForm4* glossary = openShippedGlossary();
    ASSERT_NE(glossary, nullptr);
    const QString text = glossary->form()->RichEdit1->toPlainText().simplified();
    const struct {
        const char* words;
        bool said;
    } rows[] = {
        {"divided by the base width of the later peak only, Rs = (tR2 - tR1) / w2", true},
        {"show Rs 18.4, where the mean of the widths gives 22.7", true},
        {"divided by the mean of their base widths", false},
        {"where the later peak is the wider, the program's figure is the lower", true},
        {"where the later peak is the narrower, it is the higher", true},
        {"show Rs 34.4, where the mean of the widths gives 32.6", true},
        {"as it mostly is", false},
        {"t2 = t1 × (L2 d2² / L1 d1²) × (p2 / p1) / (F2 / F1)", true},
        {"A new save is listed first", true},
        {"the entry keeps its place in the list", true},
        {"newest first", false},
        {"The first is a figure you enter", true},
        {"the program does not compute it", true},
        {"the entered figure times the ratio of the simulated resolutions, translation over original", true},
        {"differ widely from the lowest Rs of the peak table", true},
        {"Speed computes the same translation as Simple", true},
        {"the radios change no figure of the translation", true},
        {"Speed aims at a shorter run", false},
        {"method developer", false},
        {"No chromatogram over time is drawn", true},
        {"a picture of the method-translator page", false},
        {"Copy puts a picture of the method panel on the clipboard", true},
        {"486 × 684 pixels", true},
        {"not the method's title, the peak table, the chart or the saved translations", true},
        {"keeps the chosen phase and library", false},
        {"the first press after a start loads the phase's last library by file name", true},
        {"That need not be the library a loaded translation was saved with", true},
        {"and its reference conditions the method's own", true},
        {"for a raised starting %B or shorter times", false},
        {"by 0.05 min or more beyond any initial hold of the method", true},
        {"Elsewhere these arrows do nothing", true},
        {"Injections times the time of the program's last row", true},
        {"Injections times the flow of the program's first row times the time of its last row", true},
        {"the time of the last row of the method to be translated divided by that of the translation", true},
        {"enters no figure of the page", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.words);
        EXPECT_EQ(text.contains(QString::fromUtf8(r.words)), r.said);
    }
    glossary->close();
}

// A newcomer looks up the figures, fields and banners of the page by their captions as the page shows
// them, and the arrows beside the gradient rows: each has an entry of its own, headed by its caption.
TEST_F(GlossaryTest, EachFigureFieldAndBannerOfThePageHasAnEntryUnderItsCaption) {
    TForm4* glossary = openShippedGlossary();
    ASSERT_NE(glossary, nullptr);
    QStringList headings;
    const QTextDocument& doc = *glossary->form()->RichEdit1->document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.begin() != b.end() && b.begin().fragment().charFormat().fontWeight() >= QFont::Bold)
            headings << b.text().simplified();
    ASSERT_TRUE(headings.contains(QStringLiteral("Dwell volume"))) << headings.join('|').toStdString();
    for (const toolkit::Label* caption :
         {f().epaCaption, f().eno_injectionsCaption, f().lruntime, f().ecp2Caption, f().LLspeed,
          f().edetectorvolumeCaption, f().ecolumnrinsesCaption, f().lmethodtimea, f().lnegativestart}) {
        const QString shown = caption->caption().simplified();
        SCOPED_TRACE(shown.toStdString());
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_TRUE(headings.contains(shown)) << headings.join('|').toStdString();
    }
    EXPECT_EQ(f().lmethodtimea->caption(), "Isocratic hold is required");
    EXPECT_EQ(f().lnegativestart->caption(), "Peak order may change");
    EXPECT_TRUE(headings.contains(QStringLiteral("Arrows of the gradient rows")));
    glossary->close();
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

namespace {

QByteArray repeated(int n, const QByteArray& piece) {
    QByteArray out;
    out.reserve(piece.size() * n);
    for (int k = 0; k < n; ++k)
        out += piece;
    return out;
}

} // namespace

// Glossaries saved as HTML, each below 256 KB, that held the window when they were read as HTML: a
// picture 30,000,000 pixels high (held for good), one style rule of 20,000 selectors over 1,000 <b>
// (28 s), 2,000 stray closing tags after a style sheet, each reading the sheet again (5 s), and tables
// nested 3,000 deep (the program died). Each shows as its characters, tags and all, in the edit's own
// font, with no picture and no table; nothing is said. The picture's file is looked at in an edit
// first, before any window lays it out, so that a reader that made a picture of it stops the test
// there rather than holding it.
TEST_F(FilesTest, AGlossaryThatIsNotRichTextShowsItsCharacters) {
    const QByteArray picture = "<img src=\"n.png\" width=10 height=30000000>";
    {
        toolkit::RichEdit edit;
        edit.loadBytes(picture);
        ASSERT_EQ(edit.document()->toRawText(), QString::fromLatin1(picture)) << "read as a picture";
    }
    QByteArray selectors = "<style>";
    for (int k = 0; k < 20000; ++k)
        selectors += (k ? ",b.c" : "b.c") + QByteArray::number(k);
    selectors += "{color:red}</style>" + repeated(1000, "<b>Dwell volume</b>");
    const struct row {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"a picture 30,000,000 pixels high", picture},
        {"20,000 selectors", selectors},
        {"2,000 stray closing tags",
         "<style>p{color:red}</style>" + repeated(2000, "</x>") + repeated(2000, "<p>")},
        {"tables 3000 deep", repeated(3000, "<table><tr><td>") + "x" + repeated(3000, "</td></tr></table>")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_LE(r.bytes.size(), 256 * 1024);
        TForm4* shown = openGlossaryOf(r.bytes);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        showWholeGlossary(shown);
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        const QTextDocument& doc = *shown->form()->RichEdit1->document();
        // One line, in paragraphs of at most 2000 characters.
        QString text;
        for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
            text += b.text();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                EXPECT_FALSE(it.fragment().charFormat().isImageFormat());
                EXPECT_FALSE(it.fragment().charFormat().hasProperty(QTextFormat::FontWeight));
            }
        }
        EXPECT_EQ(text, QString::fromLatin1(r.bytes));
        EXPECT_TRUE(doc.rootFrame()->childFrames().isEmpty()) << "no table";
        EXPECT_FALSE(shown->grab().isNull()) << "drawn as the desktop draws it";
        shown->close();
    }
}

// Rich text shows formatted, also where its text looks like HTML, and however deep its groups nest.
TEST_F(FilesTest, ARichTextGlossaryShowsFormattedWhateverItsTextLooksLike) {
    const struct row {
        const char* name;
        QByteArray bytes;
        const char* text;
    } rows[] = {
        {"tags as its text",
         "{\\rtf1 {\\b <b>Dwell volume</b>} <img src=\"n.png\" width=10 height=30000000>\\par}",
         "<b>Dwell volume</b> <img src=\"n.png\" width=10 height=30000000>"},
        {"groups 100,000 deep",
         "{\\rtf1 " + QByteArray(100000, '{') + "\\b <b>Dwell volume</b>" + QByteArray(100000, '}') +
             "\\par}",
         "<b>Dwell volume</b>"},
        {"groups 100,000 deep, never closed",
         "{\\rtf1 " + QByteArray(100000, '{') + "\\b <b>Dwell volume</b>", "<b>Dwell volume</b>"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm4* shown = openGlossaryOf(r.bytes);
        ASSERT_NE(shown, nullptr);
        showWholeGlossary(shown);
        EXPECT_TRUE(messages.empty());
        const QTextDocument& doc = *shown->form()->RichEdit1->document();
        EXPECT_EQ(doc.toPlainText().trimmed(), QString::fromLatin1(r.text));
        EXPECT_GE(doc.find("<b>Dwell volume</b>").charFormat().fontWeight(), QFont::Bold);
        EXPECT_TRUE(doc.rootFrame()->childFrames().isEmpty());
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
        showWholeGlossary(shown);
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

// A glossary saved by another editor as HTML, whose pictures, background and style sheet name files
// outside it: a named pipe that nobody writes into (the window waited for it for good when it read
// HTML), /dev/zero (the program ran out of memory), a sparse picture of 300 MB and an ordinary small
// picture beside it. The window shows the names as characters and opens none of the files, also when it
// is drawn. A writer stands by at the pipe the whole test long and counts every open of it, so that a
// window that opened it would not wait but be caught.
TEST_F(FilesTest, TheGlossaryOpensNoFileThatItsPicturesOrStyleSheetName) {
    startInDataFolder();
    const QString pipe = folder() + "/pipe.png";
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString big = folder() + "/big.png";
    {
        QFile sparse(big);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(300LL * 1024 * 1024));
    }
    QImage small(12, 8, QImage::Format_RGB32);
    small.fill(Qt::blue);
    ASSERT_TRUE(small.save(folder() + "/data/small.png"));

    PipeWatch watch(pipe);
    const QStringList outside = {pipe,
                                 QStringLiteral("/dev/zero"),
                                 big,
                                 QStringLiteral("small.png"),
                                 QUrl::fromLocalFile(folder() + "/data/small.png").toString(),
                                 QUrl::fromLocalFile(pipe).toString()};
    QString html = QStringLiteral("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"></head>"
                                  "<body background=\"/dev/zero\"><p><b>Dwell volume</b></p><p>")
                       .arg(pipe);
    for (const QString& name : outside)
        html += QStringLiteral("<img src=\"%1\"> <a href=\"%1\">link</a> ").arg(name);
    html += QStringLiteral("</p></body></html>");
    writeDataFile(files::glossary_file, html.toUtf8());

    window->helpbtnClick(f().helpbtn);
    TForm4* shown = application_forms().last<TForm4>();
    ASSERT_NE(shown, nullptr);
    showWholeGlossary(shown);
    EXPECT_TRUE(messages.empty());
    QString text;
    const QTextDocument& doc = *shown->form()->RichEdit1->document();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        text += b.text();
    EXPECT_EQ(text, html) << "the names as characters";
    EXPECT_FALSE(shown->grab().isNull()) << "drawn as the desktop draws it";
    EXPECT_EQ(watch.opens(), 0) << "the pipe was opened";
    shown->close();
}

// A glossary of 256 KB, 131,072 lines of one character (it held the window for 1.6 s): the Glossary
// button opens the window at once with its first 84 lines, and the rest follows while the window
// answers: Esc closes it before all is shown, and the button opens it afresh with its first lines
// again. A step shows whole lines until their characters, 32 more for each line's run and 16 more for
// each line, reach 4096: 83 lines make 83 x 49 = 4067, the 84th 4116. Left to take its events, the
// window shows the lines as far as they stand within 1,000,000 pixels, up to where the next one would
// stand beyond, and then the line that says the rest is not shown.
TEST_F(FilesTest, ALargeGlossaryShowsItsFirstLinesAtOnceAndTheRestWhileTheWindowAnswers) {
    const QByteArray lines = repeated(131072, "x\n");
    ASSERT_EQ(lines.size(), 256 * 1024);
    TForm4* shown = openGlossaryOf(lines);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(messages.empty());
    toolkit::RichEdit* text = shown->form()->RichEdit1;
    EXPECT_EQ(text->document()->blockCount(), 84) << "the first lines only";
    EXPECT_TRUE(text->loading());
    EXPECT_FALSE(shown->grab().isNull()) << "the first screen drawn";

    QCoreApplication::processEvents();
    text->setFocus();
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(shown->isVisible()) << "Esc closed it";
    EXPECT_FALSE(window_state::glossary_open);

    window->helpbtnClick(f().helpbtn);
    TForm4* again = application_forms().last<TForm4>();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    toolkit::RichEdit* again_text = again->form()->RichEdit1;
    EXPECT_EQ(again_text->document()->blockCount(), 84);
    showWholeGlossary(again);
    const QTextDocument& doc = *again_text->document();
    EXPECT_EQ(doc.lastBlock().text(),
              "The rest of the text is not shown: it would stand more than 1,000,000 pixels tall.");
    int lines_shown = 0;
    for (QTextBlock b = doc.begin(); b != doc.lastBlock(); b = b.next(), ++lines_shown)
        ASSERT_EQ(b.text(), "x") << "line " << lines_shown;
    const QRectF last_line = doc.documentLayout()->blockBoundingRect(doc.lastBlock().previous());
    EXPECT_LE(last_line.bottom(), 1000000);
    EXPECT_GT(last_line.bottom() + last_line.height(), 1000000) << "the next line would stand within";
    EXPECT_LT(lines_shown, 131072);
    EXPECT_TRUE(messages.empty());
    again->close();
}

// A glossary of 3,831 bytes, a font asked for at 10,000 points and 545 line breaks, was laid out
// 8,388,608 pixels tall and held the program for good at the Glossary button, the window never shown.
// The button opens the window at once with its first lines, at 1638 points, laid out no taller than
// 1,000,000 pixels at its first step or any later one; its last line says the rest is not shown,
// nothing else is said, and Esc closes the window. A window that held fails the test from the process
// it runs in.
TEST_F(FilesTest, AGlossaryTallerThanAMillionPixelsShowsItsBeginningAndSaysTheRestIsNotShown) {
    runInOwnProcess(180, [this] {
        const QByteArray bytes = "{\\rtf1\\fs20000 " + repeated(545, "W\\line ") + "}";
        ASSERT_EQ(bytes.size(), 3831);
        TForm4* shown = openGlossaryOf(bytes);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(messages.empty());
        toolkit::RichEdit* text = shown->form()->RichEdit1;
        const auto height = [text] { return text->document()->documentLayout()->documentSize().height(); };
        const QTextBlock first = text->document()->begin();
        EXPECT_TRUE(first.text().startsWith(QString::fromUtf8("W\u2028W\u2028")));
        EXPECT_EQ(first.begin().fragment().charFormat().fontPointSize(), 1638);
        EXPECT_LE(height(), 1000100) << "the first screen";
        EXPECT_FALSE(shown->grab().isNull()) << "the first screen drawn";
        for (int pass = 0; pass < 1000000 && text->loading(); ++pass) {
            QCoreApplication::processEvents();
            ASSERT_LE(height(), 1000100) << "after " << pass << " passes";
        }
        EXPECT_FALSE(text->loading());
        EXPECT_EQ(text->document()->lastBlock().text(),
                  "The rest of the text is not shown: it would stand more than 1,000,000 pixels tall.");
        EXPECT_TRUE(messages.empty());
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Escape);
        EXPECT_FALSE(shown->isVisible()) << "Esc closed it";
    });
}

// A glossary is rich text only where its file begins "{\rtf" (behind a UTF-8 byte order mark, where
// there is one): one that begins with a blank, or with a group of plain text, shows as its characters,
// braces and all.
TEST_F(FilesTest, TheGlossaryIsRichTextOnlyWhereItsFileBeginsAsRichText) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* shown;
    } rows[] = {
        {"rich text", "{\\rtf1\\ansi hello\\par}", "hello\n"},
        {"behind a byte order mark", "\xEF\xBB\xBF{\\rtf1\\ansi hello\\par}", "hello\n"},
        {"a blank first", " {\\rtf1\\ansi hello\\par}", " {\\rtf1\\ansi hello\\par}"},
        {"blank lines first", "\r\n\r\n{\\rtf1\\ansi hello\\par}", "\n\n{\\rtf1\\ansi hello\\par}"},
        {"a group of plain text", "{Dwell volume} the volume from the mixer to the column inlet",
         "{Dwell volume} the volume from the mixer to the column inlet"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TForm4* shown = openGlossaryOf(r.bytes);
        ASSERT_NE(shown, nullptr);
        showWholeGlossary(shown);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(shown->form()->RichEdit1->toPlainText(), QString::fromLatin1(r.shown));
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

// The read-me the product-page buttons open lies in the folder the data folder was entered from: at the
// root for a data folder "/data", with one slash between "file://" and the path ("file:////README.md"
// would name no file); above the start folder where that serves as the data folder. Bytes that are no
// UTF-8 and blanks are percent-encoded byte for byte.
TEST(ProductPage, TheReadMeBesideTheDataFolderAndItsAddress) {
    struct row {
        const char* name;
        QByteArray start; // the folder the program was started from
        bool entered;     // its "data" was entered; else the start folder is the data folder
        const char* address;
    } rows[] = {
        {"data folder /data", "/", true, "file:///README.md"},
        {"started in /data", "/data", false, "file:///README.md"},
        {"started in /", "/", false, "file:///README.md"},
        {"a folder of the home", "/home/lab", true, "file:///home/lab/README.md"},
        {"its data folder serves", "/home/lab/data", false, "file:///home/lab/README.md"},
        {"a slash at the end", "/home/lab/", true, "file:///home/lab/README.md"},
        {"Latin-1 and a blank",
         "/srv/donn\xe9"
         "es HPLC",
         true, "file:///srv/donn%E9es%20HPLC/README.md"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const QByteArray folder = r.entered ? r.start : files::folder_above(r.start);
        EXPECT_EQ(files::file_address(files::readme_path(folder)).toStdString(), r.address);
    }
}

// Started as run.sh starts it, in a folder whose "data" is a link to a folder on another disk: both
// product-page buttons open the read-me of the start folder, not one beside the link's target, and
// nothing says it is not there.
TEST_F(FilesTest, TheProductPageIsTheReadMeOfTheStartFolderWhenDataIsALink) {
    const QString project = folder() + "/project";
    const QString elsewhere = folder() + "/shared/lab/data";
    ASSERT_TRUE(QDir().mkpath(project));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, project + "/data"));
    QFile readme(project + "/README.md");
    ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
    readme.close();
    QDir::setCurrent(project);
    start();
    ASSERT_EQ(QDir::currentPath(), elsewhere) << "the data folder is the link's target";
    messages.clear();
    std::vector<QString> opened;
    const auto previous = toolkit::setOpenUrlHook([&](const QString& address) {
        opened.push_back(address);
        return true;
    });
    window->Panel131Click(f().Panel131);
    window->helpbtnClick(f().helpbtn);
    TForm4* glossary = application_forms().last<TForm4>();
    ASSERT_NE(glossary, nullptr);
    messages.clear(); // the glossary's own (there is none in the data folder)
    glossary->Panel117Click(glossary->form()->Panel117);
    toolkit::setOpenUrlHook(previous);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    const QString address = QUrl::fromLocalFile(project + "/README.md").toString(QUrl::FullyEncoded);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toStdString(), address.toStdString());
    EXPECT_EQ(opened[1].toStdString(), address.toStdString());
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
