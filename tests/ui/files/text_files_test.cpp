// Data files as other desktops and a crash leave them: a byte order mark in front of Windows-1252
// lines, CR alone at the end of each line, NUL bytes appended by a crash or inside one line, and text
// written two or four bytes a character. The saved list, the default method, the libraries and the
// phase list all read them one way: each line keeps its characters, a NUL costs only the entry it lies
// in, and only text of the shape of UTF-16 without its mark or of UTF-32 is no text.
#include "files_fixture.h"
#include "library_text.h"

#include "files/compound_library.h"
#include "files/glossary.h"
#include "files/saved_solutions.h"
#include "main/application_forms.h"
#include "state/engine_blocks.h"
#include "toolkit/text_encoding.h"
#include "ui_glossary.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

#include <QStringEncoder>
#include <cerrno>
#include <cstdint>
#include <unistd.h>

using namespace engine;

using library_text::neutrals;
using library_text::replaced;

namespace {

QByteArray encoded(const QByteArray& latin1, QStringConverter::Encoding e, bool mark) {
    QStringEncoder encode(e, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encode(QString::fromLatin1(latin1));
}

} // namespace

// A list written on a Windows desktop and given a UTF-8 byte order mark by an editor: its
// Windows-1252 title shows its own characters, and a save of another entry writes it back as the
// bytes it was read from (the new list has no mark).
TEST_F(FilesTest, AListWithAByteOrderMarkKeepsItsWindows1252Titles) {
    const QByteArray ansi_entry = "M\xE9thode \xE9t\xE9\r\n\r\nall compounds\r\n1/2/26\r\nOriginal       "
                                  "250mm x 4.6mm, 5.0\xB5m\r\nTranslation\r\n\r\n<input>\r\n";
    writeDataFile(files::saved_solutions_file, "\xEF\xBB\xBF"
                                               "1\r\n" +
                                                   ansi_entry);
    startInDataFolder();
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(saved_count, 1);
    EXPECT_EQ(f().llib1->caption(), QStringLiteral("M\u00e9thode \u00e9t\u00e9"));
    EXPECT_EQ(f().llib1a->caption(), QStringLiteral("Original       250mm x 4.6mm, 5.0\u00b5m"));
    saveAs(QStringLiteral("new"));
    const QByteArray after = bytesOf(files::saved_solutions_file);
    EXPECT_TRUE(after.startsWith("2\r\nnew\r\n"));
    EXPECT_TRUE(after.endsWith("\r\n" + ansi_entry));
}

// Line ends of other desktops: CR alone, and CR CR LF, read as CR LF does; nothing is damaged and
// nothing written at the start.
TEST_F(FilesTest, AListWithCrAloneOrCrCrLfLineEndsReadsWhole) {
    for (const char* end : {"\r", "\r\r\n", "\n"}) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        const QByteArray bytes = savedFile(2).replace("\r\n", end);
        startOnList(bytes);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));
        EXPECT_EQ(bytesOf(files::saved_solutions_file), bytes);
    }
}

// NUL bytes in a list and lists in wide text. The untouched original is always kept aside; what the
// message names is what was found. NUL bytes appended by a crash are passed over and every translation
// stays; a NUL inside a title costs that translation alone; bytes of UTF-32 (with its mark, said so)
// or of UTF-16 without one are no text. A list from which no translation could be read stays where it
// is, undeleted, until the next save. A list in UTF-16 with its mark is read as it always was.
TEST_F(FilesTest, NulBytesInAListCostOnlyTheEntryTheyLieIn) {
    const auto entry = [](const QByteArray& title) {
        return title + "\r\n\r\nall compounds\r\n1/2/26\r\nOriginal\r\nTranslation\r\n\r\n<input>\r\n";
    };
    ASSERT_EQ(savedFile(3), "3\r\n" + entry("t1") + entry("t2") + entry("t3"));
    const QByteArray nul_title = "3\r\n" + entry("t1") + entry(QByteArray("t") + '\0' + "2") + entry("t3");
    struct row {
        const char* name;
        QByteArray bytes;
        const char* words; // what the message names; empty: the list reads cleanly
        std::vector<std::string> listed;
        QByteArray after; // the list after the start
    } const rows[] = {
        {"4096 NUL bytes after the list",
         savedFile(3) + QByteArray(4096, '\0'),
         "is damaged: it ends in 4096 NUL bytes, as a write cut short by a crash can leave behind; they were "
         "passed over",
         {"t1", "t2", "t3"},
         savedFile(3)},
        {"a NUL inside the second title",
         nul_title,
         "is damaged: line 10 holds a NUL byte, which no text holds",
         {"t1", "t3"},
         "2\r\n" + entry("t1") + entry("t3")},
        {"a NUL inside the second title of a list whose count is damaged",
         "x" + nul_title.mid(1),
         "is damaged: its first line, \"x\", is not the number of saved translations; line 10 holds a NUL "
         "byte",
         {"t1", "t3"},
         "2\r\n" + entry("t1") + entry("t3")},
        {"NUL bytes alone",
         QByteArray(4096, '\0'),
         "is damaged: it holds nothing but 4096 NUL bytes",
         {},
         QByteArray(4096, '\0')},
        {"UTF-32 with its mark",
         encoded(savedFile(3), QStringConverter::Utf32LE, true),
         "is damaged: it is not text: it is written in UTF-32 with a byte order mark, which is not read",
         {},
         encoded(savedFile(3), QStringConverter::Utf32LE, true)},
        {"UTF-16 without a mark",
         encoded(savedFile(3), QStringConverter::Utf16BE, false),
         "is damaged: it is not text: it is written in UTF-16 without a byte order mark, which is not read",
         {},
         encoded(savedFile(3), QStringConverter::Utf16BE, false)},
        {"UTF-16 with its mark",
         encoded(savedFile(3), QStringConverter::Utf16LE, true),
         "",
         {"t1", "t2", "t3"},
         encoded(savedFile(3), QStringConverter::Utf16LE, true)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        startOnList(r.bytes);
        EXPECT_EQ(titles(), r.listed);
        EXPECT_EQ(bytesOf(files::saved_solutions_file), r.after);
        if (*r.words == '\0') {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        if (!QString::fromLatin1(r.words).contains("UTF")) {
            EXPECT_FALSE(messages[0].contains("UTF")) << "no encoding is blamed for a NUL byte";
        }
        EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."));
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), r.bytes);

        // The next save goes on with what was listed; the copy stays as it was.
        saveAs(QStringLiteral("after"));
        std::vector<std::string> after = {"after"};
        after.insert(after.end(), r.listed.begin(), r.listed.end());
        start();
        EXPECT_EQ(titles(), after);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), r.bytes);
    }
}

// The default method: NUL bytes appended by a crash are passed over; a NUL in its method line, or
// wide text, keeps it from being used, with the reason.
TEST_F(FilesTest, TheDefaultMethodPassesOverNulPaddingAndNamesANulInItsMethod) {
    startInDataFolder();
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    const QByteArray saved = bytesOf(files::default_method_file);
    const std::string method = files::read_default_method_line().line;
    ASSERT_FALSE(method.empty());
    QByteArray nul_in_method = saved;
    nul_in_method.insert(saved.indexOf("<input") + 3, '\0');
    struct row {
        const char* name;
        QByteArray bytes;
        files::file_state state;
        const char* words;
    } const rows[] = {
        {"4096 NUL bytes after it", saved + QByteArray(4096, '\0'), files::file_state::read, ""},
        // The padding in the method's own line: passed over, or the method would hold NUL bytes.
        {"4096 NUL bytes in place of its last line end", saved.chopped(2) + QByteArray(4096, '\0'),
         files::file_state::read, ""},
        {"CR alone", QByteArray(saved).replace("\r\n", "\r"), files::file_state::read, ""},
        {"a NUL in the method line", nul_in_method, files::file_state::damaged,
         "its ninth line, where the method is kept, holds a NUL byte"},
        {"UTF-32 with its mark", encoded(saved, QStringConverter::Utf32BE, true),
         files::file_state::unreadable, "is not text: it is written in UTF-32 with a byte order mark"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        writeDataFile(files::default_method_file, r.bytes);
        const files::default_method_read read = files::read_default_method_line();
        EXPECT_EQ(read.state, r.state);
        EXPECT_TRUE(read.message.contains(QString::fromLatin1(r.words))) << read.message.toStdString();
        EXPECT_EQ(read.line, r.state == files::file_state::read ? method : std::string());
    }
}

// Libraries: a byte order mark in front of Windows-1252 lines keeps their characters; a compound line
// holding a NUL is skipped and named while the others load; NUL bytes after "end" are passed over; a
// NUL in the header refuses the library with the line at fault.
TEST_F(FilesTest, ALibraryKeepsItsCharactersBehindAMarkAndLosesOnlyALineWithANul) {
    const QByteArray marked =
        "\xEF\xBB\xBF" +
        QByteArray::fromStdString(
            replaced(replaced(neutrals, "Test neutrals", "Neutres \xE9t\xE9"), "caffeine,", "caf\xE9ine,"));
    QByteArray nul_compound = QByteArray::fromStdString(neutrals);
    nul_compound.replace("uracil,", QByteArray("ura") + '\0' + "cil,");
    QByteArray nul_header = QByteArray::fromStdString(neutrals);
    nul_header.replace("150,4.6,5", QByteArray("150,4.") + '\0' + "6,5");
    struct row {
        const char* name;
        QByteArray bytes;
        const char* title; // the library the page names afterwards
        std::vector<std::string> compounds;
        const char* words; // in the one message; empty: none
    } const rows[] = {
        {"a mark and Windows-1252 lines", marked, "Neutres \u00e9t\u00e9", {"uracil", "caf\u00e9ine"}, ""},
        {"a NUL in a compound line",
         nul_compound,
         "Test neutrals",
         {"caffeine"},
         "line 19 was skipped: it holds a NUL byte, which no text holds"},
        {"NUL bytes after the end",
         QByteArray::fromStdString(neutrals) + QByteArray(4096, '\0'),
         "Test neutrals",
         {"uracil", "caffeine"},
         ""},
        // The padding in the line of "end" itself: passed over, or that line would be a compound
        // line holding NUL bytes.
        {"NUL bytes in place of the last line end",
         QByteArray::fromStdString(neutrals).chopped(1) + QByteArray(4096, '\0'),
         "Test neutrals",
         {"uracil", "caffeine"},
         ""},
        {"a NUL in the header",
         nul_header,
         "all compounds", // the library in use stays
         {},
         "is damaged (line 3 holds a NUL byte, which no text holds)"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\r\n");
        writeDataFile("lib.mlc", r.bytes);
        startInDataFolder();
        messages.clear();
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_EQ(f().cdesign->currentText(), QString::fromUtf8(r.title));
        if (*r.words == '\0') {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        }
        if (r.compounds.empty())
            continue; // refused: the library in use stays
        std::vector<std::string> names;
        for (int k = 1; k <= library_record->lib_compound_count; ++k)
            names.push_back(std::string(library_record->lib_name[k].view()));
        EXPECT_EQ(names, r.compounds);
    }

    // The lines the library is read from are its own, to "end": the NUL bytes after it make no line of
    // their own and are no part of the last one.
    const QByteArray text = QByteArray::fromStdString(neutrals);
    for (const QByteArray& padded : {text + QByteArray(4096, '\0'), text.chopped(1) + QByteArray(4096, '\0'),
                                     text + QByteArray(1, '\0')}) {
        SCOPED_TRACE(padded.size());
        const files::library_text read = files::library_text_of(padded);
        EXPECT_EQ(read.state, files::read_result::read);
        EXPECT_EQ(read.lines, library_text::lines_of(neutrals));
    }
}

// The phase list: a phase line holding a NUL is passed over and named, the other phases are listed;
// a list in UTF-32 is no text and leaves the phases as they were.
TEST_F(FilesTest, APhaseLineWithANulIsPassedOverAndTheOthersAreListed) {
    writeDataFile(files::phase_list_file, QByteArray("Vantor C18\r\nLum") + '\0' + "ar C8\r\nFennic CN\r\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(
        "The phase list \"lcphases.txt\" is damaged: line 2 holds a NUL byte and was passed over"))
        << messages[0].toStdString();
    ASSERT_EQ(f().cphase3->count(), 2);
    EXPECT_EQ(f().cphase3->itemText(1), "Fennic CN");

    writeDataFile(files::phase_list_file, encoded("Lumar C8\r\n", QStringConverter::Utf32LE, true));
    messages.clear();
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("is not text: it is written in UTF-32 with a byte order mark"))
        << messages[0].toStdString();
    EXPECT_EQ(f().cphase3->count(), 2);
}

// The glossary: rich text behind a UTF-8 byte order mark and followed by NUL bytes shows its terms;
// plain text of Windows-1252 lines behind the mark keeps its characters; UTF-16 without its mark is
// no text, and the glossary says so.
TEST_F(FilesTest, TheGlossaryReadsBehindAMarkAndNamesWideText) {
    const QByteArray rich =
        "{\\rtf1\\ansi {\\b Dwell volume} is the volume from the mixer to the column.\\par}";
    struct row {
        const char* name;
        QByteArray bytes;
        QString shown; // the glossary's text; empty: none, with the message
        const char* words;
    } const rows[] = {
        {"rich text, mark, NUL bytes after it", "\xEF\xBB\xBF" + rich + QByteArray(4096, '\0'),
         QStringLiteral("Dwell volume is the volume from the mixer to the column."), ""},
        {"plain Windows-1252 text behind the mark",
         "\xEF\xBB\xBF"
         "Temp\xE9rature: 30 \xB0"
         "C\r\n",
         QStringLiteral("Temp\u00e9rature: 30 \u00b0C"), ""},
        {"UTF-16 without a mark", encoded("Dwell volume\r\n", QStringConverter::Utf16LE, false), QString(),
         "is not text: it is written in UTF-16 without a byte order mark"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TForm4* shown = openGlossaryOf(r.bytes);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->form()->RichEdit1->toPlainText().trimmed(), r.shown);
        if (r.shown.isEmpty()) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        } else {
            EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        }
        shown->close();
    }
}

// The untouched copy of a damaged list is written as every save is: a disk that fills up half way
// through it leaves no part of the copy, and the list, which cannot be kept aside, is not rewritten.
TEST_F(FilesTest, ADamagedListWhoseCopyFillsTheDiskIsLeftAsItWas) {
    const QByteArray damaged = "x\r\n" + savedFile(2).mid(3);
    writeDataFile(files::saved_solutions_file, damaged);
    files::disk_calls full = files::system_disk_calls();
    full.write = [written = std::size_t{0}](int fd, const char* data, std::size_t size) mutable -> long {
        if (written >= 40) {
            errno = ENOSPC;
            return -1;
        }
        const long n = ::write(fd, data, std::min<std::size_t>(size, 40 - written));
        written += static_cast<std::size_t>(n);
        return n;
    };
    files::set_disk_calls(full);
    start();
    files::set_disk_calls(files::system_disk_calls());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].contains("It could not be kept as \"Tamrel_mt.ldr.damaged\" (the disk is full), so "
                             "nothing is saved over it."))
        << messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists("Tamrel_mt.ldr.damaged")) << "no part of the copy is left";
    EXPECT_EQ(bytesOf(files::saved_solutions_file), damaged);
    EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2"}));
}

// Data files that hold a long run of line ends, as a desktop of CR line ends or a copy converted once
// too often leaves them: a glossary of two terms around 65,536 of them, a list of three translations
// followed by them, and a library followed by them, each written with the line end of the run. A run of
// CRs reads as a run of LFs does, and the reading looks at each byte a few times at most however many
// CRs stand in a row (once, 262,144 CRs held the glossary for 17.7 s and the start for 20.8 s).
TEST_F(FilesTest, ALongRunOfCrsReadsAsARunOfLfsWithAFewLooksAtEachByte) {
    constexpr int n = 65536;
    for (const char end : {'\r', '\n'}) {
        SCOPED_TRACE(end == '\r' ? "CR" : "LF");
        const QByteArray run(n, end);

        // The glossary: the first term's line end, then each of the run makes a paragraph, 1 + 65,536
        // + 1 of them.
        const QByteArray glossary = "Term one" + QByteArray(1, end) + run + "Term two" + end;
        std::uint64_t before = toolkit::lineEndLooks();
        TForm4* shown = openGlossaryOf(glossary);
        ASSERT_NE(shown, nullptr);
        showWholeGlossary(shown);
        // Looked through when the glossary was told to be no rich text, then read into its lines.
        EXPECT_LE(toolkit::lineEndLooks() - before, 3u * glossary.size());
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        const QTextDocument* page = shown->form()->RichEdit1->document();
        EXPECT_EQ(page->blockCount(), 65538);
        EXPECT_EQ(page->firstBlock().text(), "Term one");
        EXPECT_EQ(page->lastBlock().text(), "Term two");
        shown->close();

        // The saved list, written with these line ends and read at the start: the blank lines after the
        // last translation hold nothing.
        const QByteArray list = savedFile(3).replace("\r\n", QByteArray(1, end)) + run;
        before = toolkit::lineEndLooks();
        startOnList(list);
        EXPECT_LE(toolkit::lineEndLooks() - before, 3u * list.size());
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        EXPECT_EQ(titles(), (std::vector<std::string>{"t1", "t2", "t3"}));

        // A library of two compounds written with these line ends, the blank lines after its "end".
        const QByteArray library = QByteArray(neutrals).replace('\n', end) + run;
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\r\n");
        writeDataFile("lib.mlc", library);
        startInDataFolder();
        messages.clear();
        before = toolkit::lineEndLooks();
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_LE(toolkit::lineEndLooks() - before, 3u * library.size());
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        EXPECT_EQ(f().cdesign->currentText(), "Test neutrals");
        ASSERT_EQ(library_record->lib_compound_count, 2);
        EXPECT_EQ(library_record->lib_name[2].view(), "caffeine");
    }
}

// Data files of no bytes at all: a list and a library are taken as absent, without a word; the
// glossary opens empty and says that it holds no text. No reader points at bytes that are not there.
TEST_F(FilesTest, DataFilesOfNoBytesReadAsNothing) {
    startOnList("");
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(engine::saved_count, 0);

    writeDataFile(files::phase_list_file, "Vantor C18\r\n");
    writeDataFile("empty.mlc", "");
    messages.clear();
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(f().cdesign->itemText(0), "No Libraries Found");

    TForm4* shown = openGlossaryOf("");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->form()->RichEdit1->toPlainText().isEmpty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("holds no text")) << messages[0].toStdString();
    shown->close();
}
