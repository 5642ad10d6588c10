// The default method file "default mt.ldr": saving the current method after the question, restoring
// it, and files that are too small, too short or cannot be written.
#include "files_fixture.h"
#include "library_text.h"

#include "files/saved_solutions.h"
#include "lc/column_captions.h"
#include "toolkit/panel.h"

#include <QTest>

using namespace engine;

TEST_F(FilesTest, SavingTheDefaultsWritesNineLinesAndRestoringLoadsThem) {
    startInDataFolder();
    window->SpeedButton4Click(f().pfcorg);
    EXPECT_TRUE(f().ppdefault->visible());
    EXPECT_FALSE(f().pcolumn->enabled());
    EXPECT_FALSE(f().pgraph->enabled());
    window->pdefaultnoClick(f().pdefaultno);
    EXPECT_FALSE(f().ppdefault->visible());
    EXPECT_TRUE(f().pcolumn->enabled());
    EXPECT_FALSE(QFile::exists(files::default_method_file)) << "No writes nothing";

    engine_state->lengths[1] = 250;
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    EXPECT_FALSE(f().ppdefault->visible());
    EXPECT_TRUE(f().pgraph->enabled());
    EXPECT_EQ(column_slot, 1);
    const auto lines = linesOf(files::default_method_file);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.mid(0, 4), (QList<QByteArray>{"1", "default", "", "all compounds"}));
    EXPECT_EQ(lines[4].toStdString(), files::trimmed_line(original_caption[54]));
    EXPECT_EQ(lines[5].toStdString(), files::trimmed_line(translation_caption[54]));
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8].toStdString(), scan_text_copy);

    engine_state->lengths[1] = 50;
    f().ltitle->setCaption(QStringLiteral("Mine"));
    f().cadvanced->setChecked(true);
    window->SpeedButton3Click(f().pfctra);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250);
    EXPECT_EQ(f().ltitle->caption(), "Untitled");
    EXPECT_FALSE(f().cadvanced->isChecked());
    EXPECT_FALSE(restoring_defaults);

    // The next start loads the saved defaults.
    start();
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250);
    EXPECT_EQ(messages.size(), 0u);
}

// The same sequence as the user meets it: each button of the bar and of the question answers a mouse
// click. "No" writes nothing, "Save" writes the 250 mm column, "Restore" brings it back over a 50 mm one.
TEST_F(FilesTest, TheDefaultMethodButtonsAnswerMouseClicks) {
    startInDataFolder();
    const auto click = [](toolkit::Panel* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    };
    engine_state->lengths[1] = 250;
    click(f().pfcorg);
    EXPECT_TRUE(f().ppdefault->visible());
    click(f().pdefaultno);
    EXPECT_FALSE(f().ppdefault->visible());
    EXPECT_FALSE(QFile::exists(files::default_method_file));

    click(f().pfcorg);
    click(f().psavedefault);
    EXPECT_FALSE(f().ppdefault->visible());
    EXPECT_EQ(linesOf(files::default_method_file).size(), 9);

    engine_state->lengths[1] = 50;
    click(f().pfctra);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250);
    EXPECT_TRUE(messages.empty());
}

// Without a default file (or with one too short to hold a method) "Restore" returns to the method the
// program started with (a 150 mm column); a damaged file is reported and nothing is loaded.
TEST_F(FilesTest, RestoringWithoutAUsableFileReturnsToTheStartMethodOrSaysWhy) {
    const QByteArray eight_lines = "1\r\ndefault\r\n\r\nall compounds\r\nc1\r\nc2\r\n\r\n\r\n";
    // The start-up method on a column without a bore.
    start();
    build_input_string();
    QByteArray no_bore = QByteArray::fromStdString(scan_text);
    ASSERT_TRUE(no_bore.contains("<di>4.6</di>"));
    no_bore.replace("<di>4.6</di>", "<di>0</di>");
    // The same method cut off after the opening of the second column's element.
    const QByteArray whole = QByteArray::fromStdString(scan_text);
    const qsizetype second_column = whole.indexOf("<col id=\"2\"");
    ASSERT_GT(second_column, 0);
    const QByteArray cut = whole.left(second_column + 11);
    const QByteArray cut_words =
        "could not be read: it ends within the element <col id=\"2\" (after character " +
        QByteArray::number(cut.size()) + "): the rest of the method is missing";
    struct row {
        const char* name;
        QByteArray bytes; // empty: no file
        bool reported;
        const char* words;   // in the message
        double length_after; // mm
    } rows[] = {{"no file", {}, false, "", 150},
                {"10 bytes", "1\r\n2\r\n3\r\n4", false, "", 150},
                {"eight lines", eight_lines, true, "holds 8 lines", 250},
                {"empty method line", eight_lines + " \r\n", true,
                 "its ninth line, where the method is kept, is empty", 250},
                {"a bore of 0 mm", eight_lines + no_bore + "\r\n", true,
                 "The default method in \"default mt.ldr\" (line 9) could not be read: \"0\" at character",
                 250},
                {"cut after <col id=\"2\"", eight_lines + cut + "\r\n", true, cut_words.constData(), 250}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        if (r.bytes.isEmpty())
            QDir(folder()).mkpath(QStringLiteral("data"));
        else
            writeDataFile(files::default_method_file, r.bytes);
        messages.clear();
        start();
        ASSERT_EQ(messages.size(), r.reported ? 1u : 0u) << "reported once, by the start-up's restore";
        if (r.reported) {
            EXPECT_TRUE(messages[0].contains("\"default mt.ldr\"")) << messages[0].toStdString();
            EXPECT_TRUE(messages[0].contains(QString::fromLatin1(r.words))) << messages[0].toStdString();
        }
        engine_state->lengths[1] = 250;
        messages.clear();
        window->SpeedButton3Click(f().pfctra);
        EXPECT_DOUBLE_EQ(engine_state->lengths[1], r.length_after);
        EXPECT_EQ(messages.size(), r.reported ? 1u : 0u);
        EXPECT_GT(engine_state->ret_comp[54][1], 0) << "recomputed";
        EXPECT_FALSE(restoring_defaults);
    }
}

// "Restore" without a default file returns to the start method with its goal, the simple translation.
// With or without a default file, the method restored names no library.
TEST_F(FilesTest, RestoringTheStartMethodBringsBackItsGoalAndNamesNoLibrary) {
    startInDataFolder();
    common_stuff& cs = *engine_state;
    cs.custom[1] = cs.best_eff[1] = cs.fast_run[1] = true;
    cs.translate_only = false;
    window->compounds_library = "Test neutrals";
    f().pfctra->onClick();
    EXPECT_FALSE(cs.custom[1]);
    EXPECT_FALSE(cs.best_eff[1]);
    EXPECT_FALSE(cs.fast_run[1]);
    EXPECT_TRUE(cs.translate_only);
    EXPECT_EQ(window->compounds_library, "");

    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    ASSERT_TRUE(QFile::exists(files::default_method_file));
    window->compounds_library = "Test neutrals";
    f().pfctra->onClick();
    EXPECT_EQ(window->compounds_library, "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FilesTest, ADefaultFileThatCannotBeWrittenIsReportedAndKept) {
    startInDataFolder();
    ASSERT_TRUE(QDir().mkdir(files::default_method_file));
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("could not be written"));
    EXPECT_TRUE(f().pcolumn->enabled());
    EXPECT_FALSE(f().ppdefault->visible());
}

// The question's buttons light under the pointer in the hover face, the bar's buttons in the bar's
// hover face; all go back to the button face when the pointer leaves.
TEST_F(FilesTest, TheDefaultMethodButtonsLightUnderThePointer) {
    startInDataFolder();
    struct row {
        toolkit::Panel* button;
        int lit;
    } const rows[] = {{f().psavedefault, 16243082},
                      {f().pdefaultno, 16243082},
                      {f().pfcorg, 16110458},
                      {f().pfctra, 16110458}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        r.button->onMouseEnter();
        EXPECT_EQ(r.button->color(), r.lit);
        r.button->onMouseLeave();
        EXPECT_EQ(r.button->color(), 14590993);
    }
}

// A default method whose line another program wrote in Windows-1252, its compounds named
// "BENZOESÄ–URE" (an "Ä" before an en dash) and "caféine": the start opens it with those names, and
// saved again as the defaults it writes them as they were, in UTF-8.
TEST_F(FilesTest, ADefaultMethodWrittenInWindows1252KeepsItsCompoundNames) {
    const char* const benzoic = "BENZOES\xC3\x84\xE2\x80\x93URE";
    writeDataFile("a neutrals.mlc",
                  library_text::replaced(library_text::replaced(library_text::neutrals, "uracil", benzoic),
                                         "caffeine", "caf\xC3\xA9ine")
                      .c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib);
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    QByteArray bytes = bytesOf(files::default_method_file);
    const QByteArray benzoic_id = QByteArray("<pk id=\"") + benzoic + "\">";
    ASSERT_TRUE(bytes.contains(benzoic_id)) << bytes.toStdString();
    ASSERT_TRUE(bytes.contains("<pk id=\"caf\xC3\xA9ine\">")) << bytes.toStdString();
    bytes.replace(benzoic, "BENZOES\xC4\x96URE").replace("caf\xC3\xA9ine", "caf\xE9ine");
    writeDataFile(files::default_method_file, bytes);
    // Only the default method names the compounds now.
    ASSERT_TRUE(QFile::remove(QStringLiteral("a neutrals.mlc")));

    messages.clear();
    start();
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    window->SpeedButton4Click(f().pfcorg);
    window->psavedefaultClick(f().psavedefault);
    const QByteArray again = bytesOf(files::default_method_file);
    EXPECT_TRUE(again.contains(benzoic_id)) << again.toStdString();
    EXPECT_TRUE(again.contains("<pk id=\"caf\xC3\xA9ine\">")) << again.toStdString();
}
