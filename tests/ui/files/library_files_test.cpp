// Library files as other programs and desktops leave them: far too large, with CR line ends or blanks
// after the phase name, in UTF-16 without a byte order mark or in UTF-32, or with lines of two
// encodings. Each is read as a chromatographer expects, or named with the reason it is not.
#include "files_fixture.h"
#include "library_text.h"

#include "files/compound_library.h"
#include "files/library_state.h"
#include "state/engine_blocks.h"

#include <QStringEncoder>

using namespace engine;

using library_text::neutrals;
using library_text::replaced;

namespace {

// 16 MB of 1 048 576 bytes: the largest library that is read.
constexpr qint64 sixteen_mb = 16 * 1024 * 1024;

QByteArray every_line_end(const std::string& text, const char* end) {
    return QByteArray::fromStdString(text).replace("\n", end);
}

} // namespace

// Refresh Libraries with a library of the phase beyond 16 MB and one of another phase as large: the
// first is named with its size and not listed, the second is passed over without a word; a library of
// exactly 16 MB is still listed. The files are made large by a hole, not by writing, and none is read
// whole (the refresh loads the last library listed, the sound one).
TEST_F(FilesTest, ALibraryBeyondTheSizeLimitIsNamedAndAnotherPhasesIsPassedOver) {
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    writeDataFile("a neutrals.mlc", neutrals);
    writeDataFile("b big.mlc", replaced(neutrals, "Test neutrals", "Big library").c_str());
    writeDataFile("0 edge.mlc", replaced(neutrals, "Test neutrals", "Edge library").c_str());
    writeDataFile("d other.mlc", replaced(neutrals, "Vantor C18", "Lumar C8").c_str());
    startInDataFolder();
    ASSERT_TRUE(QFile::resize(QStringLiteral("b big.mlc"), sixteen_mb + 1));
    ASSERT_TRUE(QFile::resize(QStringLiteral("0 edge.mlc"), sixteen_mb));
    ASSERT_TRUE(QFile::resize(QStringLiteral("d other.mlc"), sixteen_mb + 1));

    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains(
        "\"b big.mlc\": it holds 16777217 bytes, more than the 16777216 bytes that are read"))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("phase \"Vantor C18\"")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("other.mlc"));
    EXPECT_FALSE(messages[0].contains("edge.mlc"));
    ASSERT_EQ(f().cdesign->count(), 2);
    EXPECT_EQ(f().cdesign->itemText(0), "Edge library");
    EXPECT_EQ(f().cdesign->itemText(1), "Test neutrals");
    EXPECT_EQ(f().cdesign->currentText(), "Test neutrals");
    EXPECT_EQ(library_record->lib_compound_count, 2);
    EXPECT_EQ(library_record->lib_name[2], "caffeine");
}

// The head alone tells a library's phase and title: a file of 4 GB behind its two lines is neither
// read nor held.
TEST_F(FilesTest, TheHeadOfAHugeLibraryTellsItsPhaseAndTitle) {
    startInDataFolder();
    writeDataFile("huge.mlc", "  Lumar C8  \r\nHuge library\r\n150,4.6,5\r\n");
    ASSERT_TRUE(QFile::resize(folder() + "/data/huge.mlc", 256 * sixteen_mb));
    const files::library_head head = files::read_library_head(QStringLiteral("huge.mlc"));
    EXPECT_EQ(head.state, files::read_result::read);
    EXPECT_EQ(head.phase, "Lumar C8");
    EXPECT_EQ(head.title, "Huge library");
    EXPECT_EQ(head.reason, "it holds 4096.0 MiB, more than the 16.0 MiB that are read");
}

// A merged library beyond the size limit is named among the merged libraries; the library's own
// compounds and those of a sound merged library load.
TEST_F(FilesTest, AMergedLibraryBeyondTheSizeLimitIsNamed) {
    writeDataFile("neutrals.mlc", replaced(neutrals, "Library\n",
                                           "Pointer/s to Library/ies\n<lib>Big\\More\\</lib>\nLibrary\n")
                                      .c_str());
    writeDataFile("Vantor C18 Big.mlm", "Library\n1\ntoluene,108-88-3,3,4,9\nend\n");
    writeDataFile("Vantor C18 More.mlm", "Library\n1\nphenol,108-95-2,4,1.5,6\nend\n");
    startInDataFolder();
    ASSERT_TRUE(QFile::resize(QStringLiteral("Vantor C18 Big.mlm"), sixteen_mb + 1));
    window->get_lclibraries(window.get());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(
        messages[0].contains("\"Vantor C18 Big.mlm\" could not be read (it holds 16777217 bytes, more "
                             "than the 16777216 bytes that are read)"))
        << messages[0].toStdString();
    ASSERT_EQ(library_record->lib_compound_count, 3);
    EXPECT_EQ(library_record->lib_name[3], "phenol");
}

// Line ends of other desktops and blanks after the phase name: the library is listed and loads as
// the same library with CR LF line ends does.
TEST_F(FilesTest, CrLineEndsAndBlanksAfterThePhaseReadAsCrLf) {
    struct row {
        const char* name;
        QByteArray bytes;
    } const rows[] = {
        {"CR LF", every_line_end(neutrals, "\r\n")},
        {"CR alone", every_line_end(neutrals, "\r")},
        {"CR CR LF", every_line_end(neutrals, "\r\r\n")},
        {"blanks after the phase",
         every_line_end(replaced(neutrals, "Vantor C18\n", "Vantor C18   \n"), "\r\n")},
        {"a tab after the phase, CR alone",
         every_line_end(replaced(neutrals, "Vantor C18\n", "Vantor C18\t\n"), "\r")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\r\n");
        writeDataFile("neutrals.mlc", r.bytes);
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        EXPECT_EQ(f().cdesign->currentText().trimmed(), "Test neutrals");
        ASSERT_EQ(library_record->lib_compound_count, 2);
        EXPECT_EQ(library_record->lib_name[2], "caffeine");
        EXPECT_DOUBLE_EQ(library_record->lib_lcs[1][2], 8);
        EXPECT_DOUBLE_EQ(engine_state->lengths[1], 150);
    }
}

// Libraries in UTF-16 without a byte order mark or in UTF-32 are named with the encoding and not
// listed; one of another phase in such an encoding is passed over.
TEST_F(FilesTest, ALibraryInUtf16WithoutAMarkOrInUtf32IsNamedWithItsEncoding) {
    const QString text = QString::fromUtf8(neutrals);
    const QString other = QString::fromStdString(replaced(neutrals, "Vantor C18", "Lumar C8"));
    const auto encoded = [](const QString& s, QStringConverter::Encoding e, bool mark) {
        QStringEncoder encode(e, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(encode(s));
    };
    struct row {
        const char* name;
        QByteArray bytes, other_phase;
        const char* words;
    } const rows[] = {
        {"UTF-16 LE", encoded(text, QStringConverter::Utf16LE, false),
         encoded(other, QStringConverter::Utf16LE, false), "UTF-16 without a byte order mark"},
        {"UTF-16 BE", encoded(text, QStringConverter::Utf16BE, false),
         encoded(other, QStringConverter::Utf16BE, false), "UTF-16 without a byte order mark"},
        {"UTF-32 LE with a mark", encoded(text, QStringConverter::Utf32LE, true),
         encoded(other, QStringConverter::Utf32LE, true), "UTF-32 with a byte order mark"},
        {"UTF-32 BE", encoded(text, QStringConverter::Utf32BE, false),
         encoded(other, QStringConverter::Utf32BE, false), "UTF-32 without a byte order mark"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.bytes.contains('\0'));
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, "Vantor C18\r\n");
        writeDataFile("wide.mlc", r.bytes);
        writeDataFile("wide other.mlc", r.other_phase);
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(
            messages[0].contains(QStringLiteral("\"wide.mlc\": it is written in %1, which is not read")
                                     .arg(QString::fromLatin1(r.words))))
            << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("wide other.mlc"));
        EXPECT_EQ(f().cdesign->currentText(), QString::fromStdString(files::no_libraries_found));

        // Chosen by its name all the same, it is refused with the same reason.
        const files::library_text read = files::read_library(QStringLiteral("wide.mlc"));
        EXPECT_EQ(read.state, files::read_result::unreadable);
        EXPECT_TRUE(read.reason.contains(QString::fromLatin1(r.words)));
        EXPECT_TRUE(read.lines.empty());
    }
}

// A library extended on two desktops: its title and first compound in UTF-8, its second compound in
// Windows-1252 (é is the byte 0xE9 there, µ 0xB5). Every line keeps its own characters.
TEST_F(FilesTest, ALibraryMixingUtf8AndWindows1252LinesKeepsEveryName) {
    QByteArray bytes = QByteArray::fromStdString(replaced(
        replaced(neutrals, "Test neutrals", "Neutrals \xC2\xB5m"), "uracil,", "uracil-\xC3\xA9-\xC2\xB5,"));
    bytes.replace("caffeine,", "caf\xE9ine-\xB5,");
    writeDataFile(files::phase_list_file, "Vantor C18\r\n");
    writeDataFile("mixed.mlc", bytes);
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f().cdesign->currentText(), "Neutrals \u00b5m");
    ASSERT_EQ(library_record->lib_compound_count, 2);
    EXPECT_EQ(library_record->lib_name[1], "uracil-\u00e9-\u00b5");
    EXPECT_EQ(library_record->lib_name[2], "caf\u00e9ine-\u00b5");
}
