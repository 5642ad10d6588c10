// A list another program or editor touched: a UTF-8 line with one stray Windows-1252 byte (a no-break
// space after "5.0 µm"), a compound name with one inside a method line, and entries wholly in
// Windows-1252, among them the capitals and "ß" before a no-break space, a quotation mark or a dash that
// form UTF-8 characters of their own. The page shows each entry's own characters, and a save or delete
// of another entry writes every entry it was not asked to change back as the bytes it was read from.
#include "files_fixture.h"

#include "files/saved_solutions.h"
#include "state/engine_blocks.h"

#include <QFileInfo>

#include <string>
#include <vector>

#include <unistd.h>

using namespace engine;

namespace {

// One line as the file holds it and as it is read: UTF-8 where its bytes are UTF-8 with stray bytes,
// Windows-1252 otherwise.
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

QByteArray bytes_of(const fixture_entry& e, const QByteArray& end) {
    QByteArray bytes;
    for (const fixture_line& line : e)
        bytes += line.bytes + end;
    return bytes;
}

// The eight fields of an entry in file order, and those a fixture entry is read as.
std::vector<std::string> fields_of(const files::saved_entry& e) {
    return {e.title, e.note, e.library, e.date, e.caption_1, e.caption_2, e.caption_3, e.text};
}
std::vector<std::string> read_as(const fixture_entry& e) {
    std::vector<std::string> out;
    for (const fixture_line& line : e)
        out.push_back(line.read.toStdString());
    return out;
}

QByteArray file_of(const std::vector<fixture_entry>& entries, const QByteArray& end) {
    QByteArray bytes = QByteArray::number(static_cast<int>(entries.size())) + end;
    for (const fixture_entry& e : entries)
        bytes += bytes_of(e, end);
    return bytes;
}

} // namespace

// The user starts on the list, sees its rows and saves the method under a new title: every entry the
// user did not save reads as its own characters and is written back byte for byte, line ends included.
// Over lists of every mix of lines and line ends, after the save and after a second save over the new
// entry.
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
        const QByteArray list = file_of(r.entries, r.end);
        startOnList(list);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        ASSERT_EQ(saved_count, static_cast<int>(r.entries.size()));
        EXPECT_EQ(f().llib1a->caption(), r.first_caption);
        for (std::size_t k = 0; k < r.entries.size(); ++k)
            EXPECT_EQ(fields_of(files::saved_entry_at(static_cast<int>(k) + 1)), read_as(r.entries[k]));

        // The new entry first, in UTF-8 with CR LF, then every entry of the list as its bytes were.
        const QByteArray untouched = list.mid(list.indexOf(r.end) + r.end.size());
        const auto others_kept = [&r, &untouched] {
            const QByteArray after = bytesOf(files::saved_solutions_file);
            EXPECT_TRUE(after.startsWith(QByteArray::number(static_cast<int>(r.entries.size()) + 1) +
                                         "\r\nAnother\r\n\r\n"));
            EXPECT_TRUE(after.endsWith("\r\n" + untouched)) << after.toStdString();
            EXPECT_EQ(after.count(untouched), 1);
        };
        saveAs(QStringLiteral("Another"));
        ASSERT_EQ(titles().front(), "Another");
        others_kept();
        // Saved again over the new entry: the question answered Yes.
        saveAs(QStringLiteral("Another"));
        window->Panel273Click(f().Panel273);
        ASSERT_EQ(saved_count, static_cast<int>(r.entries.size()) + 1);
        others_kept();
    }
}

namespace {

// A list another program wrote in Windows-1252 and that editors touched since: the lines that the
// reading of UTF-8 pairs in mixed lines took for other letters ("Å" and a no-break space for "Š",
// "É”" for "ɔ", "ß" and a no-break space, "Ä–", "É’"), a UTF-8 entry with stray no-break spaces, and
// every kind of line end, the last line without one.
const QByteArray cp1252_entry =
    "S\xE4ule A\r\n"
    "\r\n"
    "all compounds\r\n"
    "14.12.2026\r\n"
    "S\xE4ule 100 \xC5\xA0"
    "C18, 5\xB5m\r\n"
    "Fluss \xDF\xA0 1 mL/min, 30\xB0"
    "C\r\n"
    "\r\n"
    "<input><pk id=\"BENZOES\xC4\x96URE\"><pk id=\"CAF\xC9\x92s caf\xE9\"></input>\r\n";
const QByteArray quoted_entry = "Acide\n"
                                "\n"
                                "Acide benzo\xEFque \x93"
                                "CAF\xC9\x94 5\xB5m\n"
                                "1/2/26\n"
                                "BENZOES\xC4\x96URE, 5\xB5m\n"
                                "CAF\xC9\x92s caf\xE9\n"
                                "\n"
                                "<input>\n";
const QByteArray stray_entry = "Mixed\r"
                               "\r"
                               "all compounds\r"
                               "1/2/26\r"
                               "Original       150mm x 4.6mm, 5.0\xC2\xB5m\xA0\r"
                               "Translation  100mm x 2.1mm, 1.7\xCE\xBCm\xA0\r"
                               "\r"
                               "<input>\r";
const QByteArray last_entry = "Plain\r\n"
                              "\n"
                              "all compounds\r"
                              "1/2/26\r\r\n"
                              "Original       150mm x 4.6mm, 5.0\xCE\xBCm\n"
                              "Translation  100mm x 2.1mm, 1.7\xCE\xBCm\r\n"
                              "\r"
                              "<input>";

} // namespace

// The list is shown with its own characters (written out here by hand); a save of a new translation,
// then deletes of one of the list's entries and of the new one, write every other entry back as the
// bytes it was read from, line ends included; only the last line, which had none, gains CR LF. The
// next start shows the same characters.
TEST_F(FilesTest, ASaveOrDeleteWritesEveryOtherEntryBackAsItsBytes) {
    startOnList("4\r\n" + cp1252_entry + quoted_entry + stray_entry + last_entry);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    ASSERT_EQ(saved_count, 4);
    const auto rows_read_right = [this](int first) {
        Ui::TForm1& w = f();
        const std::vector<toolkit::Label*> row[] = {{w.llib1, w.llib1a, w.llib1b, w.llib1d},
                                                    {w.llib2, w.llib2a, w.llib2b, w.llib2d},
                                                    {w.llib3, w.llib3a, w.llib3b, w.llib3d},
                                                    {w.llib4, w.llib4a, w.llib4b, w.llib4d},
                                                    {w.llib5, w.llib5a, w.llib5b, w.llib5d}};
        const QString shown[][4] = {
            {QStringLiteral("S\u00e4ule A"), QStringLiteral("S\u00e4ule 100 \u00c5\u00a0C18, 5\u00b5m"),
             QStringLiteral("Fluss \u00df\u00a0 1 mL/min, 30\u00b0C"),
             QStringLiteral("Library : all compounds")},
            {QStringLiteral("Acide"), QStringLiteral("BENZOES\u00c4\u2013URE, 5\u00b5m"),
             QStringLiteral("CAF\u00c9\u2019s caf\u00e9"),
             QStringLiteral("Library : Acide benzo\u00efque \u201cCAF\u00c9\u201d 5\u00b5m")},
            {QStringLiteral("Mixed"), QStringLiteral("Original       150mm x 4.6mm, 5.0\u00b5m\u00a0"),
             QStringLiteral("Translation  100mm x 2.1mm, 1.7\u03bcm\u00a0"),
             QStringLiteral("Library : all compounds")},
            {QStringLiteral("Plain"), QStringLiteral("Original       150mm x 4.6mm, 5.0\u03bcm"),
             QStringLiteral("Translation  100mm x 2.1mm, 1.7\u03bcm"),
             QStringLiteral("Library : all compounds")}};
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j) {
                SCOPED_TRACE("entry " + std::to_string(k + 1) + ", label " + std::to_string(j));
                EXPECT_EQ(row[first - 1 + k][static_cast<std::size_t>(j)]->caption(), shown[k][j]);
            }
    };
    rows_read_right(1);
    EXPECT_EQ(saved_solutions[saved_field_tagged_text][1],
              "<input><pk id=\"BENZOES\xC3\x84\xE2\x80\x93URE\"><pk id=\"CAF\xC3\x89\xE2\x80\x99s "
              "caf\xC3\xA9\"></input>");

    saveAs(QStringLiteral("Another"));
    ASSERT_EQ(titles().front(), "Another");
    QByteArray after = bytesOf(files::saved_solutions_file);
    ASSERT_TRUE(after.startsWith("5\r\nAnother\r\n"));
    const QByteArray another = after.mid(3, after.indexOf(cp1252_entry) - 3);
    EXPECT_EQ(another.count("\r\n"), 8) << "the new entry: eight lines, each ending in CR LF";
    EXPECT_EQ(after, "5\r\n" + another + cp1252_entry + quoted_entry + stray_entry + last_entry + "\r\n");
    rows_read_right(2);

    // The entry of the quotation marks goes (row 3): the others stay as they were.
    window->pdelete3Click(f().pdelete3);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(bytesOf(files::saved_solutions_file),
              "4\r\n" + another + cp1252_entry + stray_entry + last_entry + "\r\n");
    // The new entry goes (row 1).
    window->pdelete1Click(f().pdelete1);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_EQ(bytesOf(files::saved_solutions_file),
              "3\r\n" + cp1252_entry + stray_entry + last_entry + "\r\n");
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());

    start();
    ASSERT_EQ(saved_count, 3);
    EXPECT_EQ(f().llib1a->caption(), QStringLiteral("S\u00e4ule 100 \u00c5\u00a0C18, 5\u00b5m"));
    EXPECT_EQ(f().llib2b->caption(), QStringLiteral("Translation  100mm x 2.1mm, 1.7\u03bcm\u00a0"));
}

// The start sets a damaged list aside and rewrites it with the entries that read cleanly: each of them
// is written as the bytes it was read from, and the copy set aside is the list untouched. A list with
// a UTF-8 byte order mark loses the mark and keeps its entries' bytes.
TEST_F(FilesTest, TheEntriesKeptFromADamagedListKeepTheirBytes) {
    const QByteArray kept_1252 = "S\xE4ule 100 \xC5\xA0"
                                 "C18\r\n\r\nall compounds\r\n1/2/26\r\n"
                                 "Original       250mm x 4.6mm, 5\xB5m \x96 25 \xB0"
                                 "C\r\n"
                                 "Translation  Fluss \xDF\xA0 1 mL/min\r\n\r\n<input>\r\n";
    // Damaged: the count announces nine; a lone line follows the second entry.
    const QByteArray damaged = "9\r\n" + kept_1252 + stray_entry + "Original\r\n" + last_entry;
    startOnList(damaged);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("Tamrel_mt.ldr.damaged")) << messages[0].toStdString();
    ASSERT_EQ(saved_count, 3);
    EXPECT_EQ(f().llib1->caption(), QStringLiteral("S\u00e4ule 100 \u00c5\u00a0C18"));
    EXPECT_EQ(f().llib1a->caption(),
              QStringLiteral("Original       250mm x 4.6mm, 5\u00b5m \u2013 25 \u00b0C"));
    EXPECT_EQ(bytesOf("Tamrel_mt.ldr.damaged"), damaged);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), "3\r\n" + kept_1252 + stray_entry + last_entry + "\r\n");

    // A byte order mark and CR alone after the count: read as it is, nothing written at the start; a
    // delete writes the entry left as its bytes, without the mark.
    const QByteArray marked = "\xEF\xBB\xBF"
                              "2\r" +
                              stray_entry + kept_1252;
    startOnList(marked);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(f().llib2->caption(), QStringLiteral("S\u00e4ule 100 \u00c5\u00a0C18"));
    EXPECT_EQ(bytesOf(files::saved_solutions_file), marked);
    window->pdelete2Click(f().pdelete2);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_EQ(bytesOf(files::saved_solutions_file), "1\r\n" + stray_entry);
}

// An overwrite writes the entry anew, as a save writes a new one (UTF-8, CR LF after every line), also
// where its characters come out as those it was read as: the user saved it.
TEST_F(FilesTest, AnOverwrittenEntryIsWrittenAnewEvenWithTheSameCharacters) {
    startInDataFolder();
    saveAs(QStringLiteral("Same"));
    const QByteArray saved = bytesOf(files::saved_solutions_file);
    ASSERT_TRUE(saved.startsWith("1\r\nSame\r\n"));
    QByteArray with_lf = saved;
    with_lf.replace("\r\n", "\n");
    startOnList(with_lf);
    saveAs(QStringLiteral("Same"));
    ASSERT_TRUE(f().psave->visible());
    window->Panel273Click(f().Panel273);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(bytesOf(files::saved_solutions_file), saved);
}

// "Save as ..", the title of an entry, OK and Yes: the overwrite writes the lines it sets anew, in UTF-8
// with CR LF, and the note and third caption it keeps from the entry as the bytes they were read from,
// also where they are no UTF-8: a note of UTF-8 with a stray no-break space, and a third caption of the
// UTF-8 "α-x" with a stray micro sign, which reads as the Windows-1252 "Î±-xµ". Overwritten again after
// the next start, they keep their bytes; the other entry keeps its own, LF line ends included.
TEST_F(FilesTest, AnOverwriteKeepsTheBytesOfTheNoteAndThirdCaptionItKeeps) {
    const QByteArray other = "Other\n\nall compounds\n1/2/26\nOriginal\nTranslation\n\n<input>\n";
    const QByteArray note = "Notiz \xC2\xB5\xA0";
    const QByteArray caption_3 = "\xCE\xB1-x\xB5";
    startOnList("2\n" + other + "OwMe\n" + note + "\nall compounds\n1/2/26\nOriginal\nTranslation\n" +
                caption_3 + "\n<input>\n");
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("start " + std::to_string(round));
        ASSERT_EQ(titles(), (std::vector<std::string>{"Other", "OwMe"}));
        EXPECT_EQ(f().llib2c->caption(), QStringLiteral("\u00ce\u00b1-x\u00b5"));
        saveAs(QStringLiteral("OwMe"));
        ASSERT_TRUE(f().psave->visible());
        window->Panel273Click(f().Panel273);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());

        const QByteArray after = bytesOf(files::saved_solutions_file);
        ASSERT_TRUE(after.startsWith("2\r\n" + other)) << after.toStdString();
        const QByteArray own = after.mid(3 + other.size());
        EXPECT_EQ(own.count('\n'), 8);
        EXPECT_EQ(own.count("\r\n"), 8) << "eight lines, each ending in CR LF";
        const QList<QByteArray> lines = own.split('\n');
        ASSERT_EQ(lines.size(), 9);
        EXPECT_EQ(lines[0], "OwMe\r");
        EXPECT_EQ(lines[1], note + "\r") << "the note as it was read";
        EXPECT_TRUE(lines[4].startsWith("Original ")) << "the caption of the method saved";
        EXPECT_EQ(lines[6], caption_3 + "\r") << "the third caption as it was read";
        EXPECT_NE(lines[7], "<input>\r") << "the method saved";
        start();
    }
}

// A list written in Windows-1252 a save away from the largest list read: the save of a new entry that
// fits is taken, for the entries it does not touch keep their one byte a micro sign (in UTF-8 each
// would take two, a million more bytes, and the list could no longer be read).
TEST_F(FilesTest, AWindows1252ListNearTheLargestListReadTakesASaveThatFits) {
    constexpr qint64 limit = 67108864;
    const auto listSize = [] { return QFileInfo(QString::fromLatin1(files::saved_solutions_file)).size(); };
    startOnList(savedFile(1));
    const qint64 small = listSize();
    saveAs(QStringLiteral("B1"));
    const qint64 added = listSize() - small;
    ASSERT_GT(added, 200);

    QByteArray entry = "S\xE4ule 100 \xC5\xA0"
                       "C18\r\n\r\nall compounds\r\n1/2/26\r\nOriginal\r\nTranslation\r\n\r\n<input>";
    entry += QByteArray(1000000, '\xB5');
    const QByteArray head = "1\r\n";
    entry += QByteArray(limit - added - head.size() - entry.size() - 2, 'x') + "\r\n";
    startOnList(head + entry);
    ASSERT_EQ(saved_count, 1);
    saveAs(QStringLiteral("B1"));
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_EQ(saved_count, 2);
    EXPECT_EQ(listSize(), limit);
    EXPECT_TRUE(bytesOf(files::saved_solutions_file).endsWith(entry));
}

// The list kept on a share, reached through a link, with permissions of its own: a save and a delete go
// through the link, the link stays, the list keeps its permissions, and every entry not changed keeps
// its bytes.
TEST_F(FilesTest, AListReachedThroughALinkKeepsItsEntriesBytesAndPermissions) {
    const QString share = folder() + "/share";
    QDir(folder()).mkpath(QStringLiteral("share"));
    QDir(folder()).mkpath(QStringLiteral("data"));
    const QString shared_list = share + "/lab.ldr";
    QFile list(shared_list);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("2\r\n" + cp1252_entry + quoted_entry);
    list.close();
    ASSERT_TRUE(list.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_EQ(::symlink("../share/lab.ldr", QFile::encodeName(folder() + "/data/Tamrel_mt.ldr").constData()),
              0);
    startInDataFolder();
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    ASSERT_EQ(saved_count, 2);

    saveAs(QStringLiteral("Another"));
    window->pdelete3Click(f().pdelete3);
    window->pdeleteyesClick(f().pdeleteyes);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_TRUE(QFileInfo(files::saved_solutions_file).isSymLink());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray after = list.readAll();
    EXPECT_TRUE(after.startsWith("2\r\nAnother\r\n"));
    EXPECT_TRUE(after.endsWith("\r\n" + cp1252_entry));
    const QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(shared_list).permissions() & mode,
              QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
}
