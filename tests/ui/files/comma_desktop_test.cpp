// A desktop whose numbers use the decimal comma: the saved translations and the default method are
// written with the point, byte for byte as on any other desktop, and read back to the same values
// there and on a desktop with the point.
#include "files_fixture.h"

#include "comma_locale.h"
#include "files/saved_solutions.h"

#include <string>

using namespace engine;

namespace {

class CommaDesktopTest : public FilesTest {
protected:
    // A 250 mm column with a dwell volume of 0.000001234 mL (below 0.00001, where a general number
    // form turns to exponents) and a column temperature of 32.5 °C, saved as "Komma" and as the
    // default method.
    void startAndSave() {
        startInDataFolder();
        engine_state->lengths[1] = 250;
        engine_state->dwell_volume[1] = 0.000001234;
        method_table->level_temp[1][1] = 32.5;
        saveAs(QStringLiteral("Komma"));
        window->SpeedButton4Click(f().pfcorg);
        window->psavedefaultClick(f().psavedefault);
    }

    // The files of the data folder, then the folder emptied for the next start.
    std::pair<QList<QByteArray>, QList<QByteArray>> takeFiles() {
        auto files =
            std::make_pair(linesOf(files::saved_solutions_file), linesOf(files::default_method_file));
        QFile::remove(files::saved_solutions_file);
        QFile::remove(files::default_method_file);
        return files;
    }

    void expectSavedValues() {
        EXPECT_EQ(engine_state->lengths[1], 250);
        EXPECT_EQ(engine_state->dwell_volume[1], 0.000001234);
        EXPECT_EQ(method_table->level_temp[1][1], 32.5);
    }
};

} // namespace

TEST_F(CommaDesktopTest, SavedTranslationsAndDefaultsAreWrittenAndReadWithThePoint) {
    comma_locale german;
    if (!german.active())
        GTEST_SKIP() << german.why_not();
    startAndSave();
    const auto [comma_saved, comma_default] = takeFiles();
    comma_locale::use_c();
    startAndSave();
    const auto [c_saved, c_default] = takeFiles();

    ASSERT_EQ(comma_saved.size(), 9);
    ASSERT_EQ(comma_default.size(), 9);
    for (int line = 0; line < 9; ++line) {
        SCOPED_TRACE(line);
        if (line != 4) { // the saving day, which a save past midnight changes
            EXPECT_EQ(comma_saved[line].toStdString(), c_saved[line].toStdString());
        }
        EXPECT_EQ(comma_default[line].toStdString(), c_default[line].toStdString());
    }
    EXPECT_TRUE(comma_saved[8].contains("<dv>0.000001234</dv>")) << comma_saved[8].toStdString();
    EXPECT_TRUE(comma_saved[8].contains("<le>250</le>"));
    EXPECT_TRUE(comma_saved[8].contains("<temp>32.5</temp>"));
    EXPECT_TRUE(comma_default[8].contains("<dv>0.000001234</dv>"));

    // The files written on the comma desktop, read at the next start (the default method) and by a
    // click on the entry, on either desktop.
    for (const bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "read on the comma desktop" : "read on a desktop with the point");
        if (comma)
            ASSERT_TRUE(comma_locale::use_comma());
        else
            comma_locale::use_c();
        QByteArray saved_bytes, default_bytes;
        for (const auto& l : comma_saved)
            saved_bytes += l + "\r\n";
        for (const auto& l : comma_default)
            default_bytes += l + "\r\n";
        writeDataFile(files::saved_solutions_file, saved_bytes);
        writeDataFile(files::default_method_file, default_bytes);
        messages.clear();
        start();
        EXPECT_TRUE(messages.empty());
        expectSavedValues();
        engine_state->lengths[1] = 50;
        engine_state->dwell_volume[1] = 1;
        window->llib1Click(f().llib1);
        EXPECT_EQ(f().ltitle->caption(), "Komma");
        expectSavedValues();
        EXPECT_TRUE(messages.empty());
    }
}
