// Saved translations: saving, overwriting and deleting through "Tamrel_mt.ldr", the 1000-entry limit,
// the title filter, the list's rows and scroll bar, loading an entry, and damaged or unwritable files.
#include "files_fixture.h"

#include "files/saved_solutions.h"
#include "lc/column_captions.h"
#include "toolkit/text_encoding.h"
#include "walk_seeds.h"

#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>

using namespace engine;

TEST(SavedSolutionsFile, CountLineAndLengthDecideWhetherTheFileIsRead) {
    const std::vector<std::string> entry = {"title", "", "all compounds", "1/2/26", "c1",
                                            "c2",    "", "<input>"};
    const auto file = [&](std::string first, int entries) {
        std::vector<std::string> lines{std::move(first)};
        for (int k = 0; k < entries; ++k)
            lines.insert(lines.end(), entry.begin(), entry.end());
        return lines;
    };
    struct row {
        const char* name;
        std::vector<std::string> lines;
        int count; // -1: refused
    } rows[] = {{"empty list", file("0", 0), 0},
                {"one entry", file("1", 1), 1},
                {"blanks around the count", file(" 2 ", 2), 2},
                {"more entries than counted", file("1", 2), -1},
                {"count 0 before an entry", file("0", 1), -1},
                {"a line after the entries",
                 [&] {
                     auto l = file("1", 1);
                     l.push_back("x");
                     return l;
                 }(),
                 -1},
                {"blank lines after the entries",
                 [&] {
                     auto l = file("1", 1);
                     l.insert(l.end(), {"", "  "});
                     return l;
                 }(),
                 1},
                {"count not a number", file("x", 1), -1},
                {"negative count", file("-1", 1), -1},
                {"decimal count", file("1.0", 1), -1},
                {"empty count line", file("", 1), -1},
                {"more than 1000", file("1001", 0), -1},
                {"truncated entry",
                 [&] {
                     auto l = file("2", 2);
                     l.pop_back();
                     return l;
                 }(),
                 -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const files::saved_parse parsed = files::parse_saved_solutions(r.lines);
        if (r.count < 0) {
            EXPECT_FALSE(parsed.problem.isEmpty());
            EXPECT_TRUE(parsed.entries.empty());
        } else {
            EXPECT_TRUE(parsed.problem.isEmpty()) << parsed.problem.toStdString();
            ASSERT_EQ(static_cast<int>(parsed.entries.size()), r.count);
            if (r.count > 0) {
                EXPECT_EQ(parsed.entries.back().text, "<input>");
            }
        }
    }
}

// A list shorter or longer than its count line says names the numbers as a sentence reads them, for
// one entry as for several.
TEST(SavedSolutionsFile, AListThatDoesNotHoldItsCountSaysSoInWords) {
    const std::vector<std::string> entry = {"title", "", "all compounds", "1/2/26", "c1",
                                            "c2",    "", "<input>"};
    const auto file = [&](const char* count, int entries, int extra_lines) {
        std::vector<std::string> lines{count};
        for (int k = 0; k < entries; ++k)
            lines.insert(lines.end(), entry.begin(), entry.end());
        lines.insert(lines.end(), entry.begin(), entry.begin() + extra_lines);
        return lines;
    };
    struct row {
        std::vector<std::string> lines;
        const char* problem;
    } rows[] = {
        {file("2", 1, 3), "it announces 2 saved translations but holds only 1 complete one"},
        {file("3", 2, 0), "it announces 3 saved translations but holds only 2 complete ones"},
        {file("1", 0, 3), "it announces 1 saved translation but holds only 0 complete ones"},
        {file("1", 2, 0),
         "its count line announces 1 saved translation of eight lines each, but 16 lines follow it"},
        {file("2", 2, 1),
         "its count line announces 2 saved translations of eight lines each, but 17 lines follow it"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.problem);
        const files::saved_parse parsed = files::parse_saved_solutions(r.lines);
        EXPECT_EQ(parsed.problem.toStdString(), r.problem);
        EXPECT_TRUE(parsed.entries.empty());
    }
}

// Over lists of every code page and line end: whatever entries a change keeps, in whatever order, and
// whatever entries it adds or changes, the list written reads back as those entries, and each entry
// kept as read is written as the bytes it was read from (a last line without a line end gains CR LF;
// lines ending in CR alone right before an entry whose first line is empty end in CR LF, so that the
// two line ends stay two). An entry changed without forgetting its bytes is written as it is now; one
// overwritten is written anew but for the note and third caption it keeps, which keep their bytes.
TEST(SavedSolutionsFile, EntriesKeptAsReadAreWrittenAsTheirBytesOverASeededWalk) {
    const std::vector<QByteArray> pieces = {"abc",      " ",        "5",        "\xB5",     "\xC5\xA0",
                                            "\xE9",     "\xC2\xB5", "\xCE\xBC", "\x96",     "\xE2\x80\x93",
                                            "\xDF\xA0", "\x93",     "Original", "\xC3\xA9", "<input>"};
    const std::vector<QByteArray> ends = {"\r\n", "\n", "\r", "\r\r\n"};
    const std::vector<std::string> utf8_fields = {"", "new", "Caf\xC3\xA9 5 \xC2\xB5m", "1.7\xCE\xBCm",
                                                  "\xE2\x80\x93"};
    for (const std::uint32_t seed : walk_seeds::or_own({1, 2, 3, 4, 5, 6, 7, 8})) {
        std::mt19937 rng(seed);
        for (int n = 0; n < 150; ++n) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", list " + std::to_string(n));
            const int count = 1 + static_cast<int>(rng() % 6);
            QByteArray bytes = rng() % 4 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
            QByteArray end = ends[rng() % ends.size()];
            bytes += QByteArray::number(count) + end;
            std::vector<QByteArray> entry_bytes;
            for (int k = 0; k < count; ++k) {
                QByteArray e;
                for (int j = 0; j < 8; ++j) {
                    QByteArray line;
                    if (rng() % 4 != 0)
                        for (int p = 1 + static_cast<int>(rng() % 6); p > 0; --p)
                            line += pieces[rng() % pieces.size()];
                    const bool last = k + 1 == count && j == 7;
                    // After a CR alone, an empty line must not end in an LF: the reader would join the two
                    // line ends, and the file would not be the list it is meant to be.
                    if (line.isEmpty() && end == "\r")
                        end = "\r";
                    else
                        end = ends[rng() % ends.size()];
                    if (last && !line.isEmpty() && rng() % 3 == 0)
                        end.clear(); // the last line of the file without a line end
                    e += line + end;
                }
                entry_bytes.push_back(e);
                bytes += e;
            }
            const files::saved_text read = files::read_saved_text(bytes);
            ASSERT_EQ(read.problem, "") << bytes.toHex().toStdString();
            ASSERT_EQ(read.entries.size(), static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k)
                ASSERT_EQ(read.entries[static_cast<std::size_t>(k)].read_from.view(),
                          entry_bytes[static_cast<std::size_t>(k)]);

            // Some entries deleted, the rest in any order, new ones among them, and one changed.
            std::vector<files::saved_entry> list;
            for (const files::saved_entry& e : read.entries)
                if (rng() % 4 != 0)
                    list.push_back(e);
            std::shuffle(list.begin(), list.end(), rng);
            for (int added = static_cast<int>(rng() % 3); added > 0; --added) {
                files::saved_entry e;
                for (std::string* field : {&e.title, &e.note, &e.library, &e.date, &e.caption_1, &e.caption_2,
                                           &e.caption_3, &e.text})
                    *field = utf8_fields[rng() % utf8_fields.size()];
                list.insert(list.begin() + static_cast<std::ptrdiff_t>(rng() % (list.size() + 1)), e);
            }
            const std::size_t changed = rng() % 3 == 0 ? rng() % (list.size() + 1) : list.size();
            // One entry read from the file overwritten, maybe: a new title, date and method, its note
            // changed now and then. What its lines are written as: the note and third caption it keeps
            // as the bytes they were read from (their line ends CR LF), every other line in UTF-8.
            std::size_t overwritten = list.size();
            for (std::size_t i = rng() % (2 * list.size() + 1); i < list.size(); ++i)
                if (i != changed && !list[i].read_from.empty()) {
                    overwritten = i;
                    break;
                }
            QByteArray overwritten_bytes;
            if (overwritten < list.size()) {
                files::saved_entry& e = list[overwritten];
                e.read_from.whole = false;
                e.title = "Over";
                e.date = "2.2.2026";
                e.text = "<input over>";
                if (rng() % 3 == 0)
                    e.note = "new note";
                // The bytes of each of its lines, read as the reader splits them, without their line ends.
                const QByteArrayView from = e.read_from.view();
                std::vector<std::size_t> starts;
                ASSERT_EQ(
                    toolkit::linesOfBytes(
                        std::string_view(from.data(), static_cast<std::size_t>(from.size())), 8, &starts)
                        .size(),
                    8u);
                const auto line_bytes = [&from, &starts](std::size_t j) {
                    QByteArray line = from.sliced(static_cast<qsizetype>(starts[j]),
                                                  static_cast<qsizetype>(starts[j + 1] - starts[j]))
                                          .toByteArray();
                    while (line.endsWith('\r') || line.endsWith('\n'))
                        line.chop(1);
                    return line;
                };
                const std::string* fields[] = {&e.title,     &e.note,      &e.library,   &e.date,
                                               &e.caption_1, &e.caption_2, &e.caption_3, &e.text};
                for (std::size_t j = 0; j < 8; ++j)
                    overwritten_bytes +=
                        ((j == 1 && e.note != "new note") || j == 6 ? line_bytes(j)
                                                                    : QByteArray::fromStdString(*fields[j])) +
                        "\r\n";
            }
            std::vector<QByteArray> untouched;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (i == changed)
                    list[i].caption_2 += "\xC3\x84"; // its bytes not forgotten: they no longer read as it
                else if (i != overwritten && !list[i].read_from.empty())
                    untouched.push_back(list[i].read_from.view().toByteArray());

            const QByteArray written = files::saved_list_bytes(list);
            const files::saved_text again = files::read_saved_text(written);
            ASSERT_EQ(again.problem, "") << written.toHex().toStdString();
            ASSERT_TRUE(again.entries == list) << written.toHex().toStdString();
            for (QByteArray e : untouched) {
                while (e.endsWith('\r')) // may end in CR LF now
                    e.chop(1);
                EXPECT_TRUE(written.contains(e)) << e.toHex().toStdString();
            }
            if (overwritten < list.size()) {
                EXPECT_EQ(again.entries[overwritten].read_from.view(), overwritten_bytes)
                    << written.toHex().toStdString();
            }
        }
    }
}

TEST_F(FilesTest, DataFilesAreReadWithTheirByteOrderMarkAndEitherLineEnd) {
    startInDataFolder();
    struct row {
        const char* name;
        QByteArray bytes;
    } rows[] = {{"plain, CR LF", "first line\r\nsecond \xc2\xb5m\r\n"},
                {"plain, LF, no end", "first line\nsecond \xc2\xb5m"},
                {"UTF-8 mark", "\xef\xbb\xbf"
                               "first line\r\nsecond \xc2\xb5m\r\n"},
                {"UTF-16 mark", [] {
                     const QString text = QStringLiteral("first line\r\nsecond \u00b5m\r\n");
                     QByteArray b("\xff\xfe", 2);
                     b.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
                     return b;
                 }()}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeDataFile("lines.txt", r.bytes);
        const files::data_bytes read = files::load_data_bytes(QStringLiteral("lines.txt"), 1 << 20);
        ASSERT_EQ(read.state, files::read_result::read);
        EXPECT_EQ(files::lines_of_text(read.bytes),
                  (std::vector<std::string>{"first line", "second \xc2\xb5m"}));
    }
}

// The reader takes a file whole at every size: a read of the disk takes at most 64 KiB (65 536
// bytes), so sizes just past one and two such reads end on a read of 1 byte; a file of 10 bytes or
// fewer is read too (its callers count it as absent).
TEST_F(FilesTest, DataFilesOfEverySizeAreReadWhole) {
    startInDataFolder();
    for (const int size : {2, 10, 11, 65535, 65536, 65537, 131073}) {
        SCOPED_TRACE(size);
        const QByteArray bytes = QByteArray(size - 2, 'x') + "\r\n";
        writeDataFile("sized.txt", bytes);
        const files::data_bytes read = files::load_data_bytes(QStringLiteral("sized.txt"), 1 << 20);
        EXPECT_EQ(read.state, files::read_result::read);
        EXPECT_EQ(read.bytes, bytes);
        EXPECT_EQ(files::lines_of_text(read.bytes),
                  std::vector<std::string>{std::string(static_cast<std::size_t>(size - 2), 'x')});
    }
}

// A file that opens as an ordinary file but whose reading fails (the process's own memory at address
// 0 answers every read with an input/output error) is refused with the reason, not read for ever.
TEST_F(FilesTest, AFileWhoseReadingFailsIsRefusedWithTheReason) {
    startInDataFolder();
    const files::data_bytes read = files::load_data_bytes(QStringLiteral("/proc/self/mem"), 1 << 20);
    EXPECT_EQ(read.state, files::read_result::unreadable);
    EXPECT_EQ(read.reason, "the disk reported a read error");
    EXPECT_TRUE(read.bytes.isEmpty());
}

TEST_F(FilesTest, SaveOverwriteAndDeleteRoundTripThroughTheFile) {
    startInDataFolder();
    const QDate day_before_saving = QDate::currentDate();
    saveAs(QStringLiteral("  Gradient A  "));
    EXPECT_EQ(column_slot, 1) << "the method writer's slot 54 is not left behind";
    auto lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "Gradient A") << "saved without the blanks typed around it";
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3].toStdString(), files::utf8(f().cdesign->currentText()));
    // The saving day in the desktop's short date format (the save may run past midnight).
    const auto shortDate = [](QDate d) { return QLocale::system().toString(d, QLocale::ShortFormat); };
    EXPECT_TRUE(lines[4] == shortDate(day_before_saving) || lines[4] == shortDate(QDate::currentDate()))
        << lines[4].toStdString();
    EXPECT_EQ(lines[5].toStdString(), files::trimmed_line(original_caption[54]));
    EXPECT_TRUE(lines[5].startsWith("Original       "));
    EXPECT_TRUE(lines[6].startsWith("Translation  "));
    EXPECT_EQ(lines[7], "");
    EXPECT_TRUE(lines[8].startsWith("<input"));
    EXPECT_EQ(waits, std::vector<int>{950}) << "the confirmation stays 950 ms";
    EXPECT_EQ(f().lsavename->caption(), "Gradient A");
    EXPECT_FALSE(f().psavefile->visible());

    // A second title: the new entry comes first and the older one moves down.
    engine_state->lengths[1] = 250;
    saveAs(QStringLiteral("Gradient B"));
    lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], "2");
    EXPECT_EQ(lines[1], "Gradient B");
    EXPECT_EQ(lines[9], "Gradient A");
    EXPECT_EQ(f().llib1->caption(), "Gradient B");
    EXPECT_EQ(f().ln2->caption(), "2");
    EXPECT_EQ(f().lsavetotal->caption(), "2");

    // The same title again asks first; Yes replaces entry 2 in place, No saves nothing.
    saveAs(QStringLiteral("Gradient A"));
    EXPECT_TRUE(f().psave->visible());
    window->Panel277Click(f().Panel277);
    EXPECT_FALSE(f().psave->visible());
    EXPECT_EQ(linesOf(files::saved_solutions_file), lines);
    engine_state->lengths[1] = 100;
    saveAs(QStringLiteral("Gradient A"));
    window->Panel273Click(f().Panel273);
    const auto overwritten = linesOf(files::saved_solutions_file);
    ASSERT_EQ(overwritten.size(), 17);
    EXPECT_EQ(overwritten[9], "Gradient A");
    EXPECT_NE(overwritten[16], lines[16]) << "the method text was replaced";
    EXPECT_EQ(overwritten.mid(1, 8), lines.mid(1, 8)) << "entry 1 untouched";
    EXPECT_FALSE(saved_overwrite);

    // Deleting: the file is rewritten, and deleting the last entry leaves an empty list.
    window->pdelete1Click(f().pdelete1);
    EXPECT_TRUE(f().pmySurmdelete->visible());
    window->pdeleteyesClick(f().pdeleteyes);
    lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], "Gradient A");
    EXPECT_FALSE(f().plib2->visible());
    window->pdelete1Click(f().pdelete1);
    window->pdeletenoClick(f().pdeleteno);
    EXPECT_EQ(saved_count, 1);
    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_EQ(saved_count, 0);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), "0\r\n");
    EXPECT_TRUE(f().pnonesaved->visible());
    EXPECT_EQ(f().lsavetotal->caption(), "");
}

// The fields a save writes besides title, date and method: the library of the translation loaded.
// The note (line 2 of an entry) and the third caption are no part of the method: every entry, the one
// overwritten included, keeps them as the file held them through saves and deletes, and only a new
// entry has them empty.
TEST_F(FilesTest, ASaveWritesTheLoadedLibraryAndKeepsEveryNoteAndThirdCaption) {
    startInDataFolder();
    saveAs(QStringLiteral("A"));
    saveAs(QStringLiteral("B"));
    auto lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 17);
    // Entry 1 "B" on lines 1-8, entry 2 "A" on lines 9-16: note, library and third caption given.
    lines[2] = "n1";
    lines[3] = "Lib Q";
    lines[7] = "c1";
    lines[10] = "n2 \xc3\xa9t\xc3\xa9";
    lines[11] = "Lib R";
    lines[15] = "c2";
    QDir::setCurrent(folder());
    writeDataFile(files::saved_solutions_file, lines.join("\r\n") + "\r\n");
    start();
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(f().llib2d->caption(), "Library : Lib R");
    EXPECT_EQ(f().llib2c->caption(), "c2");

    window->llib2Click(f().llib2);
    ASSERT_EQ(f().ltitle->caption(), "A");
    saveAs(QStringLiteral("A"));
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[2], "n1") << "entry 1 as it was";
    EXPECT_EQ(lines[3], "Lib Q");
    EXPECT_EQ(lines[7], "c1");
    EXPECT_EQ(lines[9], "A");
    EXPECT_EQ(lines[10], "n2 \xc3\xa9t\xc3\xa9") << "the note of the entry overwritten";
    EXPECT_EQ(lines[11], "Lib R") << "the library of the translation loaded";
    EXPECT_EQ(lines[15], "c2") << "the third caption of the entry overwritten";

    saveAs(QStringLiteral("C"));
    lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[1], "C");
    EXPECT_EQ(lines[2], "") << "a new entry's note";
    EXPECT_EQ(lines[3], "Lib R");
    EXPECT_EQ(lines[7], "") << "a new entry's third caption";
    EXPECT_EQ(lines[9], "B");
    EXPECT_EQ(lines[10], "n1") << "the note of the entry moved down";
    EXPECT_EQ(lines[11], "Lib Q");
    EXPECT_EQ(lines[15], "c1") << "its third caption kept";
    EXPECT_EQ(lines[17], "A");
    EXPECT_EQ(lines[18], "n2 \xc3\xa9t\xc3\xa9");

    // A delete moves the entries after it up with their notes.
    window->pdelete2Click(f().pdelete2);
    window->pdeleteyesClick(f().pdeleteyes);
    lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[9], "A");
    EXPECT_EQ(lines[10], "n2 \xc3\xa9t\xc3\xa9");
    EXPECT_EQ(lines[15], "c2");
}

TEST_F(FilesTest, TheListIsReadAgainAtTheNextStart) {
    startInDataFolder();
    saveAs(QStringLiteral("Kept"));
    const QByteArray bytes = bytesOf(files::saved_solutions_file);
    start();
    EXPECT_EQ(saved_count, 1);
    EXPECT_EQ(f().llib1->caption(), "Kept");
    EXPECT_TRUE(saved_title.empty());
    EXPECT_EQ(bytesOf(files::saved_solutions_file), bytes) << "reading writes nothing";
}

// A full list takes no new entry, but an overwrite, which adds none, is taken.
TEST_F(FilesTest, AFullListRefusesANewEntryAndTakesAnOverwrite) {
    writeDataFile(files::saved_solutions_file, savedFile(1000));
    startInDataFolder();
    ASSERT_EQ(saved_count, 1000);
    const QByteArray before = bytesOf(files::saved_solutions_file);
    saveAs(QStringLiteral("new"));
    EXPECT_EQ(std::vector<QString>(messages.begin() + static_cast<long>(messages_at_start), messages.end()),
              std::vector<QString>{"Maximum of 1000 saved files"});
    EXPECT_EQ(bytesOf(files::saved_solutions_file), before);
    EXPECT_TRUE(waits.empty()) << "no confirmation of a save";

    saveAs(QStringLiteral("t7"));
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    EXPECT_EQ(messages.size(), messages_at_start + 1) << "no further message";
    EXPECT_EQ(waits, std::vector<int>{950}) << "the confirmation of the save";
    ASSERT_EQ(saved_count, 1000);
    EXPECT_EQ(saved_solutions[saved_field_title][7], "t7");
    EXPECT_NE(saved_solutions[saved_field_tagged_text][7], "<input>") << "t7 holds this method now";
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][6], "<input>");
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][8], "<input>");
    const auto lines = linesOf(files::saved_solutions_file);
    ASSERT_EQ(lines.size(), 8001);
    EXPECT_EQ(lines[0], "1000");
    EXPECT_EQ(lines[8 * 6 + 1], "t7");
    EXPECT_EQ(lines[8 * 6 + 8], QByteArray::fromStdString(saved_solutions[saved_field_tagged_text][7]));
}

TEST_F(FilesTest, TitleFilterPassesLettersDigitsBlankPlusAndMinusUpTo27Characters) {
    startInDataFolder();
    struct row {
        const char* name;
        int length; // characters already typed
        int key;
        bool passes;
        bool message;
    } rows[] = {{"letter", 0, 'a', true, false},
                {"capital", 5, 'Z', true, false},
                {"digit", 5, '7', true, false},
                {"blank", 5, ' ', true, false},
                {"plus", 5, '+', true, false},
                {"minus", 5, '-', true, false},
                {"backspace", 5, 8, true, false},
                {"first letter", 5, 'A', true, false},
                {"last letter", 5, 'z', true, false},
                {"digit 0", 5, '0', true, false},
                {"digit 9", 5, '9', true, false},
                {"at sign", 5, '@', false, false},
                {"bracket", 5, '[', false, false},
                {"grave accent", 5, '`', false, false},
                {"brace", 5, '{', false, false},
                {"slash", 5, '/', false, false},
                {"colon", 5, ':', false, false},
                {"comma", 5, ',', false, false},
                {"point", 5, '.', false, false},
                {"underscore", 5, '_', false, false},
                {"e acute", 5, 0xe9, false, false},
                {"enter saves", 5, 13, false, false},
                {"tab moves on", 5, 9, false, false},
                {"27th character", 26, 'a', true, false},
                {"28th character", 27, 'a', false, true},
                {"enter at 27 saves", 27, 13, false, false},
                {"tab at 27", 27, 9, false, true},
                {"backspace at 27", 27, 8, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        messages.clear();
        f().etitle->setText(QString(r.length, QLatin1Char('x')));
        int key = r.key;
        window->etitleKeyPress(f().etitle, key);
        EXPECT_EQ(key != 0, r.passes);
        EXPECT_EQ(messages,
                  r.message ? std::vector<QString>{"Name maximum length exceeded"} : std::vector<QString>{});
    }
}

TEST_F(FilesTest, TheTitleEditorOpensOnTheTitleAndAnEmptyNameSavesNothing) {
    startInDataFolder();
    window->psavebtnClick(f().psavebtn);
    EXPECT_TRUE(f().ptitle->visible());
    EXPECT_FALSE(f().ltitle->visible());
    EXPECT_FALSE(f().psavebtn2->visible()) << "the title editor covers the save button";
    EXPECT_EQ(f().etitle->text(), "") << "\"Untitled\" is not offered as a name";
    EXPECT_FALSE(f().pmtmain->enabled());
    f().etitle->setText(QStringLiteral("   "));
    window->btitleClick(f().pok);
    EXPECT_FALSE(f().ptitle->visible());
    EXPECT_TRUE(f().ltitle->visible());
    EXPECT_TRUE(f().pmtmain->enabled());
    EXPECT_EQ(f().ltitle->caption(), "Untitled");
    EXPECT_FALSE(QFile::exists(files::saved_solutions_file));

    // Names differing only in case are different entries; a line break pasted into a name cannot
    // break the file into wrong entries.
    saveAs(QStringLiteral("Method"));
    saveAs(QStringLiteral("method"));
    EXPECT_FALSE(f().psave->visible());
    EXPECT_EQ(saved_count, 2);
    saveAs(QStringLiteral("two\nlines"));
    EXPECT_EQ(linesOf(files::saved_solutions_file).size(), 1 + 8 * 3);
}

// "Save as .." puts the title editor (its box, OK and the narrow caption) in place of the title and
// the save button, and locks the method and the list; OK gives everything back.
TEST_F(FilesTest, TheTitleEditorTakesThePlaceOfTitleAndSaveButtonUntilOk) {
    startInDataFolder();
    const struct {
        const char* name;
        QWidget* control;
        bool while_editing;
    } rows[] = {{"title box", f().ptitle, true},
                {"OK", f().pok2, true},
                {"caption", f().lshrink, true},
                {"title", f().ltitle, false},
                {"save button", f().psavebtn2, false}};
    f().psavebtn->onClick();
    for (const auto& r : rows)
        EXPECT_EQ(r.control->isVisibleTo(window.get()), r.while_editing) << r.name << ", editing";
    EXPECT_FALSE(f().pmtmain->isEnabled());
    EXPECT_FALSE(f().pmySurm->isEnabled());
    EXPECT_EQ(window->focusWidget(), f().etitle) << "the caret in the title box";
    f().etitle->setText(QStringLiteral("Kept"));
    f().pok->onClick();
    for (const auto& r : rows)
        EXPECT_EQ(r.control->isVisibleTo(window.get()), !r.while_editing) << r.name << ", after OK";
    EXPECT_TRUE(f().pmtmain->isEnabled());
    EXPECT_TRUE(f().pmySurm->isEnabled());
    EXPECT_EQ(f().ltitle->caption(), "Kept");
}

// While a title is edited the method and the saved list wait; a title pasted in keeps only the
// characters a typed one may hold: letters A-Z and a-z, digits, blank, '+' and '-' (the characters
// beside each range are dropped).
TEST_F(FilesTest, APastedTitleKeepsOnlyTheCharactersATypedOneMayHold) {
    startInDataFolder();
    window->psavebtnClick(f().psavebtn);
    EXPECT_FALSE(f().pmtmain->enabled());
    EXPECT_FALSE(f().pmySurm->enabled());
    QGuiApplication::clipboard()->setText(QString::fromUtf8("@Az[`az{/09:+-_ .\u00e9"));
    f().etitle->paste();
    EXPECT_EQ(f().etitle->text(), "Azaz09+- ");
    window->btitleClick(f().pok);
    EXPECT_TRUE(f().pmtmain->enabled());
    EXPECT_TRUE(f().pmySurm->enabled());
    EXPECT_EQ(f().ltitle->caption(), "Azaz09+-");
}

// A pasted title may reach the 27 characters a typed one may: 27 stay whole without a word, a 28th
// is cut off with the message typing gets. The caret stays behind the characters kept before it.
TEST_F(FilesTest, APastedTitleIsCutAfterItsTwentySeventhCharacter) {
    startInDataFolder();
    const struct {
        const char* name;
        QString pasted;
        QString kept;
        int caret;
        bool message;
    } rows[] = {
        {"26 characters", QString(26, QLatin1Char('a')), QString(26, QLatin1Char('a')), 26, false},
        {"27 characters", QString(27, QLatin1Char('a')), QString(27, QLatin1Char('a')), 27, false},
        {"28 characters", QString(28, QLatin1Char('a')), QString(27, QLatin1Char('a')), 27, true},
        {"28 with one dropped", QString(27, QLatin1Char('a')) + QLatin1Char('@'),
         QString(27, QLatin1Char('a')), 27, false},
        {"dropped characters before the caret", QStringLiteral("a@b.c"), QStringLiteral("abc"), 3, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        window->psavebtnClick(f().psavebtn);
        messages.clear();
        QGuiApplication::clipboard()->setText(r.pasted);
        f().etitle->paste();
        EXPECT_EQ(f().etitle->text(), r.kept);
        EXPECT_EQ(f().etitle->cursorPosition(), r.caret);
        EXPECT_EQ(messages,
                  r.message ? std::vector<QString>{"Name maximum length exceeded"} : std::vector<QString>{});
        f().etitle->clear();
        window->btitleClick(f().pok);
    }
    // Pasted between "x" and "y": the caret stays after "b", before "y".
    window->psavebtnClick(f().psavebtn);
    f().etitle->setText(QStringLiteral("xy"));
    f().etitle->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("a@b"));
    f().etitle->paste();
    EXPECT_EQ(f().etitle->text(), "xaby");
    EXPECT_EQ(f().etitle->cursorPosition(), 3);
}

// A row's delete button lights under the pointer and takes back its own face when the pointer leaves,
// whatever another control's hover left behind.
TEST_F(FilesTest, ADeleteButtonTakesBackItsOwnFaceAfterTheHover) {
    writeDataFile(files::saved_solutions_file, savedFile(2));
    startInDataFolder();
    const int face = f().pdelete2->color();
    window_state::hover_colour = 123; // left by the hover of another control
    f().pdelete2->onMouseEnter();
    EXPECT_EQ(f().pdelete2->color(), 16243082);
    f().pdelete2->onMouseLeave();
    EXPECT_EQ(f().pdelete2->color(), face);
}

TEST_F(FilesTest, RowsFollowTheScrollBarAndDeleteTheEntryTheyShow) {
    writeDataFile(files::saved_solutions_file, savedFile(8));
    startInDataFolder();
    EXPECT_TRUE(f().smySurm->visible());
    EXPECT_EQ(f().smySurm->max(), 4);
    f().smySurm->setPosition(2);
    EXPECT_EQ(f().ln1->caption(), "2");
    EXPECT_EQ(f().llib5->caption(), "t6");
    EXPECT_TRUE(f().plib6->visible());
    f().smySurm->setPosition(4);
    EXPECT_EQ(f().llib5->caption(), "t8");
    EXPECT_FALSE(f().plib6->visible()) << "row 6 shows no entry beyond the last";

    window->pdelete3Click(f().pdelete3);
    EXPECT_EQ(f().pmySurmdelete->top(), 213) << "one pixel below row 3 (156 + 56 + 1), which stays in view";
    window->pdeleteyesClick(f().pdeleteyes);
    ASSERT_EQ(saved_count, 7);
    EXPECT_EQ(saved_solutions[saved_field_title][6], "t7") << "entry 6 was removed";
    EXPECT_EQ(f().smySurm->position(), 3) << "the bar drops to its new maximum";
    EXPECT_EQ(f().ln1->caption(), "3");

    for (int k = 0; k < 2; ++k) {
        window->pdelete1Click(f().pdelete1);
        window->pdeleteyesClick(f().pdeleteyes);
    }
    EXPECT_EQ(saved_count, 5);
    EXPECT_FALSE(f().smySurm->visible());
    EXPECT_EQ(saved_list_top, 1);
    EXPECT_EQ(f().ln1->caption(), "1");
    EXPECT_TRUE(f().plib5->visible());
}

// Every field of a row shows its own entry: number, title, the three column captions, library and date,
// in all six rows, before and after the list scrolls.
TEST_F(FilesTest, EachRowShowsEveryFieldOfTheEntryItStandsFor) {
    QByteArray bytes = "7\r\n";
    for (int k = 1; k <= 7; ++k) {
        const QByteArray n = QByteArray::number(k);
        bytes += "t" + n + "\r\n\r\nlib" + n + "\r\nd" + n + "\r\na" + n + "\r\nb" + n + "\r\nc" + n +
                 "\r\n<input>\r\n";
    }
    writeDataFile(files::saved_solutions_file, bytes);
    startInDataFolder();
    EXPECT_EQ(f().lsavenext->caption(), "7");
    EXPECT_EQ(f().lsavetotal->caption(), "7");
    EXPECT_FALSE(f().pnonesaved->visible());
    const auto rowTexts = [this](int k) {
        const toolkit::Label* labels[6][7] = {
            {f().ln1, f().llib1, f().llib1a, f().llib1b, f().llib1c, f().llib1d, f().date1},
            {f().ln2, f().llib2, f().llib2a, f().llib2b, f().llib2c, f().llib2d, f().date2},
            {f().ln3, f().llib3, f().llib3a, f().llib3b, f().llib3c, f().llib3d, f().date3},
            {f().ln4, f().llib4, f().llib4a, f().llib4b, f().llib4c, f().llib4d, f().date4},
            {f().ln5, f().llib5, f().llib5a, f().llib5b, f().llib5c, f().llib5d, f().date5},
            {f().ln6, f().llib6, f().llib6a, f().llib6b, f().llib6c, f().llib6d, f().date6}};
        QStringList texts;
        for (const toolkit::Label* l : labels[k - 1])
            texts << l->caption();
        return texts.join(QLatin1Char('|')).toStdString();
    };
    for (int top : {1, 2}) {
        SCOPED_TRACE(top);
        f().smySurm->setPosition(top);
        for (int k = 1; k <= 6; ++k) {
            const std::string i = std::to_string(top + k - 1);
            EXPECT_EQ(rowTexts(k),
                      i + "|t" + i + "|a" + i + "|b" + i + "|c" + i + "|Library : lib" + i + "|d" + i);
        }
    }
}

// A click on the title of row k loads the entry that row shows, and its delete button asks about that
// entry, for every row: six saves "m1" to "m6" list "m6" first, so row k shows "m" 7-k.
TEST_F(FilesTest, EachRowLoadsAndAsksAboutItsOwnEntry) {
    startInDataFolder();
    for (int k = 1; k <= 6; ++k)
        saveAs(QStringLiteral("m%1").arg(k));
    ASSERT_EQ(saved_count, 6);
    toolkit::Label* const titles[] = {f().llib1, f().llib2, f().llib3, f().llib4, f().llib5, f().llib6};
    toolkit::Panel* const deletes[] = {f().pdelete1, f().pdelete2, f().pdelete3,
                                       f().pdelete4, f().pdelete5, f().pdelete6};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        f().ltitle->setCaption(QStringLiteral("Untitled"));
        titles[k - 1]->onClick();
        EXPECT_EQ(f().ltitle->caption(), QStringLiteral("m%1").arg(7 - k));
        EXPECT_EQ(loaded_solution_index, k);
        delete_index = 0;
        deletes[k - 1]->onClick();
        EXPECT_TRUE(f().pmySurmdelete->visible());
        EXPECT_EQ(delete_index, k);
        f().pdeleteno->onClick();
        EXPECT_FALSE(f().pmySurmdelete->visible());
    }
    EXPECT_EQ(saved_count, 6) << "No deletes nothing";
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, ClickingATitleLoadsItsMethod) {
    startInDataFolder();
    engine_state->lengths[1] = 250;
    saveAs(QStringLiteral("Long column"));
    engine_state->lengths[1] = 50;
    f().ltitle->setCaption(QStringLiteral("Untitled"));
    undo_replay = true;
    window->llib1Click(f().llib1);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250);
    EXPECT_EQ(f().ltitle->caption(), "Long column");
    EXPECT_EQ(loaded_solution_index, 1);
    EXPECT_FALSE(undo_replay);
}

// The user loads a saved translation, then one whose method text cannot be read: the message names
// the entry, and the title and the entry a save would overwrite stay those of the method on screen.
TEST_F(FilesTest, AnEntryThatCannotBeLoadedLeavesTitleAndOverwriteWithTheMethodShown) {
    writeDataFile(files::saved_solutions_file,
                  savedFile(1, "<input type=\"mt\" coltype=\"LC\"><col id=\"1\"><le>abc</le></col></input>"));
    startInDataFolder();
    engine_state->lengths[1] = 250;
    saveAs(QStringLiteral("Long column")); // entry 1; the damaged "t1" is entry 2
    engine_state->lengths[1] = 50;
    window->llib1Click(f().llib1);
    ASSERT_DOUBLE_EQ(engine_state->lengths[1], 250);
    ASSERT_EQ(loaded_solution_index, 1);
    messages.clear();

    window->llib2Click(f().llib2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("The saved translation \"t1\" could not be read: \""))
        << messages[0].toStdString();
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250) << "the method on screen stays";
    EXPECT_EQ(f().ltitle->caption(), "Long column");
    EXPECT_EQ(loaded_solution_index, 1);

    // Saving under the title shown asks to overwrite the entry of the method shown, not "t1".
    window->psavebtnClick(f().psavebtn);
    EXPECT_EQ(f().etitle->text(), "Long column");
    window->btitleClick(f().pok);
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "Long column");
    EXPECT_EQ(saved_solutions[saved_field_title][2], "t1");
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][2],
              "<input type=\"mt\" coltype=\"LC\"><col id=\"1\"><le>abc</le></col></input>");
}

// The entry matched in the title editor stays the one overwritten when another entry is deleted
// while the question is open.
TEST_F(FilesTest, AnEntryDeletedWhileTheOverwriteQuestionIsOpenMovesNoOverwrite) {
    writeDataFile(files::saved_solutions_file, savedFile(3));
    startInDataFolder();
    saveAs(QStringLiteral("t3"));
    ASSERT_TRUE(f().psave->visible());
    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes); // "t1" goes: "t3" is now entry 2
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "t2");
    EXPECT_EQ(saved_solutions[saved_field_title][2], "t3");
    EXPECT_NE(saved_solutions[saved_field_tagged_text][2], "<input>") << "t3 overwritten";
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][1], "<input>") << "t2 untouched";

    // With the matched entry itself deleted, Yes saves a new entry.
    saveAs(QStringLiteral("t2"));
    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "t2");
    EXPECT_EQ(saved_solutions[saved_field_title][2], "t3");
}

// A list whose count line and entries disagree: the untouched original is kept as the damaged copy,
// the entries that read cleanly (the first 1000 of them at most) are listed and saved again as the
// list, the user is told where the original is, and saving goes on with them.
TEST_F(FilesTest, ADamagedListIsSetAsideAndTheEntriesThatReadCleanlyStay) {
    const QByteArray good = savedFile(2);
    QByteArray stray = savedFile(3);
    stray.insert(good.indexOf("t2\r\n"), "a stray line\r\n"); // one line too many after entry 1
    struct row {
        const char* name;
        QByteArray bytes;
        int clean; // entries t1.. that read cleanly
    } rows[] = {{"count not a number", "x\r\n" + good.mid(3), 2},
                {"truncated inside entry 2", good.left(good.size() - 20), 1},
                {"count above 1000", "1001\r\n" + good.mid(3), 2},
                {"count beyond the entries", "3\r\n" + good.mid(3), 2},
                {"count 0 before three entries", "0\r\n" + savedFile(3).mid(3), 3},
                {"lines after the entries", good + "t3\r\n\r\nall compounds\r\n", 2},
                {"one line too many between entries 1 and 2", stray, 3},
                // The list keeps 1000: the 1001st stays in the copy alone.
                {"1001 clean entries", savedFile(1001), 1000}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        startOnList(r.bytes);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("damaged")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."));
        EXPECT_TRUE(messages[0].contains(
            r.clean == 1
                ? QStringLiteral("The one translation that could be read from it is listed")
                : QStringLiteral("The %1 translations that could be read from it are listed").arg(r.clean)));
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), r.bytes) << "kept byte for byte";
        ASSERT_EQ(saved_count, r.clean);
        for (int k = 1; k <= r.clean; ++k)
            EXPECT_EQ(saved_solutions[saved_field_title][k], "t" + std::to_string(k));
        EXPECT_EQ(f().llib1->caption(), "t1");
        EXPECT_EQ(bytesOf(files::saved_solutions_file), savedFile(r.clean)) << "the list goes on with them";

        // A full list takes no new translation.
        const int saved = std::min(r.clean + 1, 1000);
        saveAs(QStringLiteral("after"));
        EXPECT_EQ(saved_count, saved);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), r.bytes);
        messages.clear();
        start();
        EXPECT_TRUE(messages.empty()) << "the list is whole again";
        EXPECT_EQ(saved_count, saved);
        EXPECT_FALSE(QFile::exists("Tamrel_mt.ldr.damaged-2"));
    }
}

// A list written as UTF-16 or UTF-32 without its byte order mark holds NUL bytes: it is no text. It
// is kept aside untouched, none of it is listed, the user is told where it is, and saving begins a
// new list beside the copy.
TEST_F(FilesTest, AListThatIsNotTextIsSetAsideUntouched) {
    const QString text = QString::fromLatin1(savedFile(3));
    QByteArray utf16;
    QByteArray utf32;
    for (const QChar c : text) {
        utf16 += c.toLatin1();
        utf16 += '\0';
        utf32 += c.toLatin1();
        utf32 += QByteArray(3, '\0');
    }
    for (const QByteArray& bytes : {utf16, utf32}) {
        SCOPED_TRACE(bytes.size());
        startOnList(bytes);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("\"Tamrel_mt.ldr\" is damaged: it is not text"))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("It is kept unchanged as \"Tamrel_mt.ldr.damaged\"."));
        EXPECT_EQ(saved_count, 0);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), bytes);
        saveAs(QStringLiteral("after"));
        EXPECT_EQ(saved_count, 1);
        EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), bytes) << "never written over";
        EXPECT_TRUE(bytesOf(files::saved_solutions_file).startsWith("1\r\nafter\r\n"));
    }
}

// A list found damaged at three starts in a row: each is kept under a name of its own, the first as
// ".damaged", the next as ".damaged-2", then ".damaged-3", and the message names where; a second
// damaged copy never replaces the first.
TEST_F(FilesTest, DamagedListsOfSeveralStartsAreKeptUnderNamesOfTheirOwn) {
    const char* const asides[] = {"Tamrel_mt.ldr.damaged", "Tamrel_mt.ldr.damaged-2",
                                  "Tamrel_mt.ldr.damaged-3"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QByteArray bytes = "x" + QByteArray::number(k) + "\r\n" + savedFile(1).mid(3);
        QDir::setCurrent(folder());
        writeDataFile(files::saved_solutions_file, bytes);
        messages.clear();
        start();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("It is kept unchanged as \"%1\"").arg(asides[k])))
            << messages[0].toStdString();
        EXPECT_EQ(bytesOf(asides[k]), bytes);
        EXPECT_EQ(bytesOf(files::saved_solutions_file), savedFile(1));
    }
    EXPECT_EQ(bytesOf(asides[0]), "x0\r\n" + savedFile(1).mid(3)) << "the first is never written over";
}

TEST_F(FilesTest, AFileThatCannotBeWrittenChangesNothingAndSaysSo) {
    writeDataFile(files::saved_solutions_file, savedFile(2));
    startInDataFolder();
    // A folder in the file's place: the finished file cannot replace it.
    ASSERT_TRUE(QFile::remove(files::saved_solutions_file));
    ASSERT_TRUE(QDir().mkdir(files::saved_solutions_file));
    const std::size_t before = messages.size();
    saveAs(QStringLiteral("new"));
    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    ASSERT_EQ(messages.size(), before + 2);
    for (std::size_t m = before; m < messages.size(); ++m)
        EXPECT_TRUE(
            messages[m].contains("\"Tamrel_mt.ldr\" could not be read (it is a folder, not a file), so "
                                 "nothing has been written over it"))
            << messages[m].toStdString();
    EXPECT_EQ(saved_count, 2);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "t1");
    EXPECT_TRUE(waits.empty()) << "no confirmation of a save that failed";
}

// One title in UTF-8 and one written on a Windows desktop (Windows-1252) in the same list: each shows
// its own characters, and a save of another entry writes both back as the bytes they were read from,
// captions included.
TEST_F(FilesTest, TitlesOfTwoEncodingsInOneListKeepTheirCharacters) {
    const QByteArray utf8_entry =
        "M\xc3\xa9thode UTF8 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\r\n\r\nall compounds\r\n"
        "1/2/26\r\nOriginal       150mm x 4.6mm, 5.0\xc2\xb5m\r\n"
        "Translation  100mm x 3.0mm, 2.7\xc2\xb5m\r\n\r\n<input>\r\n";
    const QByteArray ansi_entry = "\xc9t\xe9\r\n\r\nall compounds\r\n1/2/26\r\n"
                                  "Original       250mm x 4.6mm, 5.0\xb5m\r\n"
                                  "Translation  150mm x 3.0mm, 3.5\xb5m\r\n\r\n<input>\r\n";
    writeDataFile(files::saved_solutions_file, "2\r\n" + utf8_entry + ansi_entry);
    startInDataFolder();
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(f().llib1->caption(),
              QString::fromUtf8("M\xc3\xa9thode UTF8 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"));
    EXPECT_EQ(f().llib1a->caption(), QString::fromUtf8("Original       150mm x 4.6mm, 5.0\xc2\xb5m"));
    EXPECT_EQ(f().llib2->caption(), QString::fromUtf8("\xc3\x89t\xc3\xa9"));
    EXPECT_EQ(f().llib2b->caption(), QString::fromUtf8("Translation  150mm x 3.0mm, 3.5\xc2\xb5m"));

    saveAs(QStringLiteral("new"));
    const QByteArray after = bytesOf(files::saved_solutions_file);
    EXPECT_TRUE(after.startsWith("3\r\nnew\r\n"));
    EXPECT_TRUE(after.endsWith(utf8_entry + ansi_entry)) << after.toStdString();
    start();
    EXPECT_EQ(f().llib2->caption(),
              QString::fromUtf8("M\xc3\xa9thode UTF8 \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"));
    EXPECT_EQ(f().llib3->caption(), QString::fromUtf8("\xc3\x89t\xc3\xa9"));
    EXPECT_EQ(f().llib3a->caption(), QString::fromUtf8("Original       250mm x 4.6mm, 5.0\xc2\xb5m"));
}

// No real list comes near 64 MiB (1000 translations of 300 named compounds hold some 40 MB), nor a
// default method near 1 MiB (1 048 576 bytes; one method holds some 40 kB). A larger file is not
// read, the message names it and both sizes, and no save writes over it.
TEST_F(FilesTest, DataFilesLargerThanAnyRealOneAreNotRead) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    {
        QFile huge(folder() + "/data/Tamrel_mt.ldr");
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(100LL * 1024 * 1024)); // 100 MiB, without taking the disk space
    }
    start();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("\"Tamrel_mt.ldr\"")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("it holds 100.0 MiB, more than the 64.0 MiB that are read"));
    EXPECT_EQ(saved_count, 0);
    saveAs(QStringLiteral("new"));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].contains("nothing has been written over it")) << messages[1].toStdString();
    EXPECT_EQ(QFileInfo(files::saved_solutions_file).size(), 100LL * 1024 * 1024);

    // The default method: 1 MiB exactly is read, 2 MiB is not.
    const QByteArray head = "1\r\ndefault\r\n";
    const QByteArray tail = "\r\nall compounds\r\nOriginal\r\nTranslation\r\n\r\n\r\n<input>\r\n";
    writeDataFile(files::default_method_file,
                  head + QByteArray(1048576 - head.size() - tail.size(), 'x') + tail);
    ASSERT_EQ(QFileInfo(files::default_method_file).size(), 1048576);
    const files::default_method_read at_limit = files::read_default_method_line();
    EXPECT_EQ(at_limit.state, files::file_state::read);
    EXPECT_EQ(at_limit.line, "<input>");
    writeDataFile(files::default_method_file, head + QByteArray(2 * 1048576, 'x') + tail);
    const files::default_method_read beyond = files::read_default_method_line();
    EXPECT_EQ(beyond.state, files::file_state::unreadable);
    EXPECT_TRUE(beyond.message.contains("\"default mt.ldr\" could not be read: it holds 2.0 MiB, more than "
                                        "the 1.0 MiB that are read"))
        << beyond.message.toStdString();
    // One byte past the limit: the sizes are said in bytes, not as two equal 1.0 MiB.
    writeDataFile(files::default_method_file,
                  head + QByteArray(1048576 + 1 - head.size() - tail.size(), 'x') + tail);
    const files::default_method_read just_past = files::read_default_method_line();
    EXPECT_EQ(just_past.state, files::file_state::unreadable);
    EXPECT_TRUE(
        just_past.message.contains("it holds 1048577 bytes, more than the 1048576 bytes that are read"))
        << just_past.message.toStdString();
}

// The list is read up to 64 MiB (67 108 864 bytes): a save or overwrite that would take it past that
// is refused with a message and writes nothing, so that the next start still reads every entry; a save
// that fills it to the limit exactly is taken. The list is made large by one long method text.
TEST_F(FilesTest, NoSaveMakesTheListLargerThanIsRead) {
    constexpr qint64 limit = 67108864;
    const auto listSize = [] { return QFileInfo(QString::fromLatin1(files::saved_solutions_file)).size(); };
    // What a save of this method as "B1" adds to a list of three entries.
    writeDataFile(files::saved_solutions_file, savedFile(3));
    startInDataFolder();
    const qint64 small = listSize();
    saveAs(QStringLiteral("B1"));
    const qint64 added = listSize() - small;
    ASSERT_GT(added, 200);
    // Three entries, the method text of the third padded so that the file holds `size` bytes.
    const auto startWithList = [this](qint64 size) {
        QByteArray bytes = savedFile(3);
        bytes.insert(bytes.size() - 2, QByteArray(size - bytes.size(), 'x'));
        QDir::setCurrent(folder());
        writeDataFile(files::saved_solutions_file, bytes);
        start();
        messages.clear();
        waits.clear();
        return bytes;
    };

    // Ten bytes of room: neither the save nor an overwrite of the short entry t2 with this longer
    // method is written.
    const QByteArray before = startWithList(limit - 10);
    ASSERT_EQ(saved_count, 3);
    saveAs(QStringLiteral("B1"));
    saveAs(QStringLiteral("t2"));
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(messages.size(), 2u);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.contains("\"Tamrel_mt.ldr\"")) << message.toStdString();
        EXPECT_TRUE(message.contains("more than the 67108864 bytes that are read")) << message.toStdString();
        EXPECT_TRUE(message.contains("Nothing has been changed")) << message.toStdString();
    }
    EXPECT_TRUE(messages[0].contains(QStringLiteral("it would then hold %1 bytes").arg(limit - 10 + added)))
        << messages[0].toStdString();
    EXPECT_TRUE(bytesOf(files::saved_solutions_file) == before) << "nothing written";
    EXPECT_EQ(saved_count, 3);
    EXPECT_EQ(f().lsavenext->caption(), "3");
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][2], "<input>");
    EXPECT_TRUE(waits.empty()) << "no confirmation of a save";
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"Tamrel_mt.ldr"}) << "no file begun beside it";

    // Room for the save exactly: it is taken, and the next start lists all four entries; with the list
    // at its limit, an overwrite that grows it is refused.
    startWithList(limit - added);
    saveAs(QStringLiteral("B1"));
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(listSize(), limit);
    saveAs(QStringLiteral("t2"));
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("more than the 67108864 bytes that are read"))
        << messages[0].toStdString();
    EXPECT_EQ(listSize(), limit);
    messages.clear();
    start();
    EXPECT_EQ(saved_count, 4) << "the next start reads every entry";
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
}

// The default method is read up to 1 MiB (1 048 576 bytes); the writer refuses content it could not
// read back and leaves the file as it was. One method holds some 40 kB, so only lines made long on
// purpose reach the limit.
TEST_F(FilesTest, TheWriterRefusesContentItsReaderWouldRefuse) {
    QDir(folder()).mkpath(QStringLiteral("data"));
    QDir::setCurrent(folder() + "/data");
    const QString name = QString::fromLatin1(files::default_method_file);
    // Nine lines, each ending in CR LF: 8 short lines of 2 + 7 bytes and a long last one.
    const auto lines = [](qint64 size) {
        std::vector<std::string> out(8, "x");
        out.push_back(std::string(static_cast<std::size_t>(size - 8 * 3 - 2), 'm'));
        return out;
    };
    ASSERT_EQ(files::write_lines(name, lines(1048576), files::largest_default_method), "");
    ASSERT_EQ(QFileInfo(name).size(), 1048576);
    EXPECT_EQ(files::read_default_method_line().state, files::file_state::read) << "the limit is read";
    const QByteArray before = bytesOf(files::default_method_file);
    struct row {
        qint64 size;
        const char* words;
    } rows[] = {{1048577, "it would then hold 1048577 bytes, more than the 1048576 bytes that are read"},
                {3 * 1048576, "it would then hold 3.0 MiB, more than the 1.0 MiB that are read"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.size);
        const QString why = files::write_lines(name, lines(r.size), files::largest_default_method);
        EXPECT_TRUE(why.startsWith(QLatin1String(r.words))) << why.toStdString();
        EXPECT_TRUE(bytesOf(files::default_method_file) == before);
        EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{name});
    }
}

// The entry an overwrite replaces: the one loaded from the list, wherever it stands; after a new save,
// the new entry 1. A method saved under an empty title is saved as "Untitled".
TEST_F(FilesTest, AnOverwriteReplacesTheEntryLoadedOrSavedLast) {
    startInDataFolder();
    for (const char* title : {"m1", "m2", "m3"})
        saveAs(QString::fromLatin1(title)); // listed m3, m2, m1
    const std::string method = saved_solutions[saved_field_tagged_text][1];
    window->llib2Click(f().llib2);
    ASSERT_EQ(f().ltitle->caption(), "m2");
    engine_state->lengths[1] = 250;
    saveAs(QStringLiteral("m2"));
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(saved_count, 3);
    EXPECT_EQ(loaded_solution_index, 2);
    EXPECT_EQ(saved_solutions[saved_field_title][2], "m2");
    EXPECT_NE(saved_solutions[saved_field_tagged_text][2], method) << "m2 replaced";
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][1], method);
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][3], method);

    engine_state->lengths[1] = 150;
    saveAs(QStringLiteral("new")); // a new entry 1: m3 moves to 2
    ASSERT_EQ(saved_count, 4);
    EXPECT_EQ(loaded_solution_index, 1);
    // A Yes now replaces the new entry, not "m3", which stands where "m2" stood before.
    f().ltitle->setCaption(QString());
    window->Panel273Click(f().Panel273);
    ASSERT_EQ(saved_count, 4);
    EXPECT_EQ(saved_solutions[saved_field_title][1], "Untitled");
    EXPECT_EQ(saved_solutions[saved_field_title][2], "m3");
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][2], method);
    EXPECT_TRUE(bytesOf(files::saved_solutions_file).startsWith("4\r\nUntitled\r\n"));
}
