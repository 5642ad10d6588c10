// A list another editor touched: a UTF-8 line with one stray Windows-1252 byte (a no-break space after
// "5.0 µm"), a compound name with one inside a method line, and entries wholly in Windows-1252. The page
// shows each entry's own characters, and a save of another entry changes none of them.
#include "files_fixture.h"

#include "files/saved_solutions.h"
#include "state/engine_blocks.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// One line as the file holds it and as it is read: UTF-8 where its bytes are UTF-8, each other byte
// its Windows-1252 character. Written again, a line holds the bytes it is read as.
struct fixture_line {
    QByteArray bytes;
    QByteArray read; // UTF-8
};
using fixture_entry = std::vector<fixture_line>; // eight lines

fixture_entry entry(const fixture_line& title, const fixture_line& caption_1, const fixture_line& text) {
    return {title,
            {"", ""},
            {"all compounds", "all compounds"},
            {"1/2/26", "1/2/26"},
            caption_1,
            {"Translation  100mm x 2.1mm, 1.7\xC2\xB5m", "Translation  100mm x 2.1mm, 1.7\xC2\xB5m"},
            {"", ""},
            text};
}

const fixture_line mixed_caption = {"Original       150mm x 4.6mm, 5.0\xC2\xB5m\xA0",
                                    "Original       150mm x 4.6mm, 5.0\xC2\xB5m\xC2\xA0"};
const fixture_line mixed_method = {
    "<input type=\"mt\"><col id=\"1\" phase=\"Vantor C18\"><ti><pk id=\"caf\xC3\xA9ine \x96 N\xC3\xA9o\">"
    "<ls>-3</ls><lw>2</lw></pk></ti></col></input>",
    "<input type=\"mt\"><col id=\"1\" phase=\"Vantor C18\"><ti><pk id=\"caf\xC3\xA9ine \xE2\x80\x93 "
    "N\xC3\xA9o\">"
    "<ls>-3</ls><lw>2</lw></pk></ti></col></input>"};
const fixture_line ansi_caption = {"Original       250mm x 4.6mm, 5\xB5m \x96 25 \xB0"
                                   "C",
                                   "Original       250mm x 4.6mm, 5\xC2\xB5m \xE2\x80\x93 25 \xC2\xB0"
                                   "C"};
const fixture_line ansi_method = {"<input><pk id=\"Benzoes\xE4ure\"></input>",
                                  "<input><pk id=\"Benzoes\xC3\xA4ure\"></input>"};
const fixture_line plain_method = {"<input>", "<input>"};

QByteArray file_of(const std::vector<fixture_entry>& entries, const QByteArray& end) {
    QByteArray bytes = QByteArray::number(static_cast<int>(entries.size())) + end;
    for (const fixture_entry& e : entries)
        for (const fixture_line& line : e)
            bytes += line.bytes + end;
    return bytes;
}

} // namespace

// The user starts on the list, sees its rows and saves the method under a new title: every entry the
// user did not save reads, and is written, as its own characters. Over lists of every mix of lines and
// line ends, after the save and after a second save over the new entry.
TEST_F(FilesTest, ASaveOfAnotherEntryChangesNoOtherEntry) {
    struct row {
        const char* name;
        std::vector<fixture_entry> entries;
        QByteArray end;
        QString first_caption; // the first row's caption as the page shows it
    } rows[] = {
        {"a UTF-8 caption with a stray no-break space",
         {entry({"Mixed", "Mixed"}, mixed_caption, plain_method)},
         "\r\n",
         QStringLiteral("Original       150mm x 4.6mm, 5.0\u00b5m\u00a0")},
        {"a compound name with a stray en dash in the method line",
         {entry({"Compound", "Compound"}, {"Original", "Original"}, mixed_method),
          entry({"Mixed", "Mixed"}, mixed_caption, plain_method)},
         "\r\n",
         QStringLiteral("Original")},
        {"entries wholly in Windows-1252 beside them, LF alone",
         {entry({"M\xE9thode", "M\xC3\xA9thode"}, ansi_caption, ansi_method),
          entry({"Mixed", "Mixed"}, mixed_caption, mixed_method),
          entry({"Plain", "Plain"},
                {"Original       150mm x 4.6mm, 5.0\xC2\xB5m", "Original       150mm x 4.6mm, 5.0\xC2\xB5m"},
                plain_method)},
         "\n",
         QStringLiteral("Original       250mm x 4.6mm, 5\u00b5m \u2013 25 \u00b0C")},
        {"CR alone",
         {entry({"Mixed", "Mixed"}, mixed_caption, mixed_method)},
         "\r",
         QStringLiteral("Original       150mm x 4.6mm, 5.0\u00b5m\u00a0")},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        startOnList(file_of(r.entries, r.end));
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        ASSERT_EQ(saved_count, static_cast<int>(r.entries.size()));
        EXPECT_EQ(f().llib1a->caption(), r.first_caption);

        // Every entry after the one saved, line by line, as read.
        const auto others_kept = [&r, this](int saved) {
            const QList<QByteArray> lines = linesOf(files::saved_solutions_file);
            ASSERT_EQ(lines.size(), static_cast<qsizetype>(1 + 8 * (r.entries.size() + saved)));
            for (std::size_t k = 0; k < r.entries.size(); ++k)
                for (std::size_t j = 0; j < 8; ++j) {
                    SCOPED_TRACE("entry " + std::to_string(k + 1) + ", line " + std::to_string(j));
                    EXPECT_EQ(lines[static_cast<qsizetype>(1 + 8 * (saved + k) + j)].toStdString(),
                              r.entries[k][j].read.toStdString());
                }
        };
        saveAs(QStringLiteral("Another"));
        ASSERT_EQ(titles().front(), "Another");
        others_kept(1);
        // Saved again over the new entry: the question answered Yes.
        saveAs(QStringLiteral("Another"));
        window->Panel273Click(f().Panel273);
        ASSERT_EQ(saved_count, static_cast<int>(r.entries.size()) + 1);
        others_kept(1);
    }
}
