// Compound libraries loaded through the window as the user loads them: every header value at either
// end of the range the reader takes gives a page of numbers; a compound the model can use is kept and
// saved with the translation; a refused library leaves the lists naming the library in use.
#include "../main/screen_scan.h"
#include "files_fixture.h"
#include "library_text.h"

#include "files/library_state.h"
#include "lc/named_compounds.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "text/kept_value_ranges.h"
#include "text/scan_text.h"

#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"

#include <QTest>

using namespace engine;

using library_text::neutrals;
using library_text::replaced;

namespace {

class LibraryValues : public FilesTest {
protected:
    // The program started in its data folder with the library `text` of the phase "Vantor C18" (and
    // the saved-translations list `saved`, when one is given), the window shown, and "Refresh
    // Libraries" clicked.
    void loadShown(const std::string& text, const QByteArray& saved = {}) {
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile("demo.mlc", text.c_str());
        writeDataFile(files::phase_list_file, "Vantor C18\n");
        if (!saved.isEmpty())
            writeDataFile(files::saved_solutions_file, saved);
        messages.clear();
        startInDataFolder();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    }

    // The user picks item `index` of a list.
    static void choose(toolkit::ComboBox* box, int index) {
        ASSERT_LT(index, box->count());
        box->setItemIndex(index);
        Q_EMIT box->activated(index);
    }

    // Every time, peak width and volume the page shows that is below 0, as "control: text": the
    // retention times and widths of the peak table, the run times, retention times and level times of
    // both methods, their injection, dwell, extra-column and detector volumes and the solvent used, and
    // the times along the result chart.
    QStringList negativeFigures() {
        QStringList found;
        const auto look = [&found](const QString& where, const QString& text) {
            bool number = false;
            const double x = text.trimmed().toDouble(&number);
            if (number && x < 0)
                found << where + ": " + text;
        };
        for (const toolkit::Edit* e : window->findChildren<toolkit::Edit*>()) {
            static const QStringList named = {
                "epa",  "epb",   "Runtime1", "Runtime2", "ecp2",     "esolventchange",  "edv1",
                "edv2", "eecv1", "eecv2",    "einjvol1", "einjvol2", "edetectorvolume", "edetectorvolume2"};
            if (e->isVisibleTo(window.get()) &&
                (named.contains(e->objectName()) || e->objectName().startsWith("pramp")))
                look(e->objectName(), e->text());
        }
        const toolkit::StringGrid& table = *f().StringGrid1;
        if (table.isVisibleTo(window.get()))
            for (int row = 1; row < table.rowCount(); ++row)
                for (const int column : {2, 4}) // tR, pw
                    look(QStringLiteral("peak table %1,%2").arg(column).arg(row), table.cell(column, row));
        for (int s = 0; s < f().Chart1->seriesCount(); ++s) {
            const toolkit::ChartSeries* series = f().Chart1->series(s);
            for (int i = 0; i < series->count() && series->visible(); ++i)
                if (series->x(i) < 0)
                    found << "Chart1 " + series->name() +
                                 QStringLiteral(": a point at %1 min").arg(series->x(i));
        }
        return found;
    }
};

// Eight compounds of an early marker to a late eluter (ln k at 0 %B from 0.2 to 10.9).
const std::string eight = replaced(neutrals, "uracil,66-22-8,1,0.1,0.5\ncaffeine,58-08-2,2,2.5,8\n",
                                   "uracil,66-22-8,112.09,0.2,1.0\n"
                                   "caffeine,58-08-2,194.19,3.0,8.0\n"
                                   "acetophenone,98-86-2,120.15,5.3,9.2\n"
                                   "nitrobenzene,98-95-3,123.11,5.8,9.5\n"
                                   "methyl benzoate,93-58-3,136.15,6.4,10.1\n"
                                   "toluene,108-88-3,92.14,7.6,10.8\n"
                                   "ethylbenzene,100-41-4,106.17,8.7,11.5\n"
                                   "butylbenzene,104-51-8,134.22,10.9,12.9\n");

// Each header value at either end of the range its field takes, as the reader takes it, and a
// compound's values at the ends of theirs: the library loads and the page shows numbers only, no
// time, peak width or volume below 0. A library measured at
// -20 °C gave "Nan" peak widths (the eluent's diffusion fell below nothing from -19 °C down). The
// ends, by hand: a column from 1 to 2000 mm long, 0.1 to 100 mm wide, of 0.01 µm particles to 490 times
// its bore (2254 µm for 4.6 mm); every eluent part from 0 to 100 %; additives from 0 to 500 mM at pH 0
// to 14; -30 to 200 °C; a dwell volume of 0 to 1000 mL and a detector of 0 to 5 mL; gradient levels of
// 0.01 to 4000 min (the last level from 0), 0 to 100 %B, a first flow of 0.01 to 10000 mL/min and later
// flows of 0.05 to 1000 mL/min.
TEST_F(LibraryValues, EveryLibraryValueAtTheEndsOfItsRangeGivesAPageOfNumbers) {
    struct row {
        const char* from;
        const char* to;
    } rows[] = {
        {"150,4.6,5", "150,4.6,5"},
        {"150,4.6,5", "1,4.6,5"},
        {"150,4.6,5", "2000,4.6,5"},
        {"150,4.6,5", "150,0.1,5"},
        {"150,4.6,5", "150,100,5"},
        {"150,4.6,5", "150,4.6,0.01"},
        {"150,4.6,5", "150,4.6,2254"},
        {"150,4.6,5", "2000,0.1,49"},
        {"150,4.6,5", "1,100,0.01"},
        {"1,1,water,100", "1,1,water,0"},
        {"1,1,water,100", "2,1,water,0,methanol,100"},
        {"1,1,acetonitrile", "2,1,acetonitrile,0,methanol,100"},
        {"1,1,acetonitrile", "2,1,acetonitrile,100,methanol,0"},
        {"formic acid,10,0,2.7", "formic acid,0,0,0"},
        {"formic acid,10,0,2.7", "formic acid,500,500,14"},
        {"0,0\n1,30", "1,1,ammonia,0,0,0\n1,30"},
        {"0,0\n1,30", "1,1,ammonia,500,500,14\n1,30"},
        {"1,30\n", "1,-30\n"},
        {"1,30\n", "1,-20\n"},
        {"1,30\n", "1,200\n"},
        {"1,30\n", "2,-30,200\n"},
        {"2,2,0.5,0.01", "2,2,0,0"},
        {"2,2,0.5,0.01", "2,2,1000,5"},
        {"20,5,1\n0,95,1", "0.01,5,1\n0,95,1"},
        {"20,5,1\n0,95,1", "4000,5,1\n4000,95,1"},
        {"20,5,1\n0,95,1", "20,0,1\n0,0,1"},
        {"20,5,1\n0,95,1", "20,100,1\n0,100,1"},
        {"20,5,1\n0,95,1", "20,0,1\n0,100,1"},
        {"20,5,1\n0,95,1", "20,5,0.01\n0,95,0.05"},
        {"20,5,1\n0,95,1", "20,5,10000\n0,95,1000"},
        {"60,5,1\n0,95,1", "0.01,5,1\n0,95,1"},
        {"60,5,1\n0,95,1", "4000,5,0.01\n4000,95,0.05"},
        {"60,5,1\n0,95,1", "60,100,10000\n0,0,1000"},
        // A compound's values at either end of what a saved translation keeps: ln k at 0 %B and slope
        // of a million (held on the column) and of minus a million (out with the hold-up volume).
        {"butylbenzene,104-51-8,134.22,10.9,12.9", "butylbenzene,104-51-8,1000000,1000000,1000000"},
        {"butylbenzene,104-51-8,134.22,10.9,12.9", "butylbenzene,104-51-8,-1000000,-1000000,-1000000"},
        {"butylbenzene,104-51-8,134.22,10.9,12.9", "butylbenzene,104-51-8,0,1000000,-1000000"},
        {"butylbenzene,104-51-8,134.22,10.9,12.9", "butylbenzene,104-51-8,0,-1000000,1000000"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.to);
        loadShown(replaced(eight, r.from, r.to));
        ASSERT_TRUE(messages.empty()) << messages[0].toStdString();
        ASSERT_EQ(library_record->lib_compound_count, 8);
        EXPECT_EQ(screen_scan::non_numbers_on_screen(*window).join('\n').toStdString(), "");
        EXPECT_EQ(negativeFigures().join('\n').toStdString(), "");
        window.reset();
    }
}

// A library measured at -20 °C lets the column's temperature go down to -50 °C, 30 °C below it. The
// user saves the method with the library's compounds, and a colleague's list holds it at 0, -15 and
// -50 °C; the program started again on that list, the library loaded, each translation opened from the
// list: below -15 °C the eluent's diffusion keeps its -15 °C value, so the peak table shows the same
// retention times, resolutions and peak widths at -50 °C as at -15 °C (uracil 0.1000 min wide, where
// it is 0.0609 min at 0 °C; the base diffusion the model once took from -50 °C down gave narrower
// peaks at -50 °C than at 0 °C).
TEST_F(LibraryValues, AColumnBelowMinus15CShowsThePeaksOfOneAtMinus15C) {
    const std::string library = replaced(eight, "1,30\n", "1,-20\n");
    loadShown(library);
    ASSERT_TRUE(messages.empty()) << messages[0].toStdString();
    ASSERT_EQ(library_record->lib_compound_count, 8);
    ASSERT_DOUBLE_EQ(column_temperature_range().low, -50);
    saveAs(QStringLiteral("at -20"));
    const std::string text = saved_solutions[saved_field_tagged_text][1];
    ASSERT_NE(text.find("<temp>-20</temp>"), std::string::npos) << text;

    const char* const temperatures[] = {"0", "-15", "-50"};
    QByteArray list = "3\r\n";
    for (const char* t : temperatures)
        list += QByteArray("at ") + t + "\r\n\r\nTest neutrals\r\n1/2/26\r\nOriginal\r\nTranslation\r\n\r\n" +
                QByteArray::fromStdString(
                    replaced(text, "<temp>-20</temp>", std::string("<temp>") + t + "</temp>")) +
                "\r\n";
    window.reset();
    loadShown(library, list);
    ASSERT_TRUE(messages.empty()) << messages[0].toStdString();
    ASSERT_EQ(saved_count, 3);

    const toolkit::StringGrid& table = *f().StringGrid1;
    const auto open = [&](void (TForm1::*click)(QObject*), toolkit::Label* title, double temp) {
        (window.get()->*click)(title);
        EXPECT_TRUE(messages.empty()) << messages[0].toStdString();
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], temp);
        EXPECT_EQ(f().eisotemp1->text(), QString::number(temp));
        EXPECT_TRUE(table.isVisibleTo(window.get()));
        QStringList rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.cell(column, row).trimmed();
            rows << cells.join(" | ");
        }
        return rows.join('\n').toStdString();
    };
    const std::string at_0 = open(&TForm1::llib1Click, f().llib1, 0);
    const std::string at_minus_15 = open(&TForm1::llib2Click, f().llib2, -15);
    EXPECT_NE(at_minus_15, at_0) << "the plates follow the temperature above -15 °C";
    EXPECT_EQ(open(&TForm1::llib3Click, f().llib3, -50), at_minus_15);
    EXPECT_EQ(screen_scan::non_numbers_on_screen(*window).join('\n').toStdString(), "");
}

// An early marker with ln k at 0 %B of -0.2 (k = 0.82) and a compound whose slope is 30000: both are
// loaded, a translation saved with them reads back with their lines, and the saved entry names the
// library. A ln k line of one condition is the compound's own: -0.2 and slope 1.
TEST_F(LibraryValues, CompoundsTheModelCanUseAreKeptAndSavedWithTheTranslation) {
    const std::string marker =
        replaced(replaced(replaced(eight, "uracil,66-22-8,112.09,0.2,1.0", "uracil,66-22-8,112.09,-0.2,1.0"),
                          "caffeine,58-08-2,194.19,3.0,8.0", "caffeine,58-08-2,194.19,3.0,30000"),
                 "Test neutrals", "Marker");
    loadShown(marker);
    ASSERT_TRUE(messages.empty()) << messages[0].toStdString();
    ASSERT_EQ(library_record->lib_compound_count, 8);
    EXPECT_EQ(library_record->lib_name[1], "uracil");
    EXPECT_DOUBLE_EQ(library_record->lib_lcw[1][1], -0.2);
    EXPECT_DOUBLE_EQ(library_record->lib_lcs[1][2], 30000);
    EXPECT_EQ(screen_scan::non_numbers_on_screen(*window).join('\n').toStdString(), "");

    saveAs(QStringLiteral("Early marker"));
    ASSERT_EQ(saved_solutions[saved_field_library][1], "Marker");
    const std::string text = saved_solutions[saved_field_tagged_text][1];
    EXPECT_NE(text.find("<pk id=\"uracil\"><ls>1</ls><lw>-0.2</lw></pk>"), std::string::npos) << text;
    EXPECT_NE(text.find("<pk id=\"caffeine\"><ls>30000</ls><lw>3</lw></pk>"), std::string::npos) << text;

    // The program started again reads the saved translation back with both compounds.
    QDir::setCurrent(folder());
    messages.clear();
    startInDataFolder();
    window->llib1Click(f().llib1);
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(f().ltitle->caption(), "Early marker");
    ASSERT_EQ(named_compounds.count, 8);
    EXPECT_EQ(named_compounds.name[1], "uracil");
    EXPECT_DOUBLE_EQ(named_compounds.ln_k0[1], -0.2);
    EXPECT_DOUBLE_EQ(named_compounds.slope[2], 30000);
    EXPECT_EQ(window->compounds_library, "Marker");
}

// The user picks, in the lists, a library that is refused, then a phase whose one library is refused:
// each time the message names the file, the lists name the library in use again and the method keeps
// its phase. The lists still choose: the other library of the phase loads, and each save names the
// library whose compounds the page holds.
TEST_F(LibraryValues, ARefusedLibraryPutsTheListsBackOnTheLibraryInUse) {
    const std::string broken = replaced(neutrals, "Library\n1\n", "Library\n55\n");
    writeDataFile("a broken.mlc", replaced(broken, "Test neutrals", "Broken").c_str());
    writeDataFile("b good.mlc", replaced(neutrals, "Test neutrals", "Good").c_str());
    writeDataFile("c second.mlc",
                  replaced(replaced(neutrals, "Test neutrals", "Second"), "uracil", "thiourea").c_str());
    writeDataFile("d other.mlc",
                  replaced(replaced(broken, "Vantor C18", "Lumar C8"), "Test neutrals", "Other").c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\nLumar C8\nKinetex C8\n");
    startInDataFolder();
    window->prefreshlibClick(f().prefreshlib); // the phase's last library
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(f().cdesign->currentText(), "Second");
    ASSERT_EQ(library_record->lib_name[1], "thiourea");

    choose(f().cdesign, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("\"a broken.mlc\" is damaged")) << messages[0].toStdString();
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
    EXPECT_EQ(f().cdesign->currentText(), "Second");
    EXPECT_EQ(library_record->lib_name[1], "thiourea");

    choose(f().cphase3, 1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].contains("\"d other.mlc\" is damaged")) << messages[1].toStdString();
    EXPECT_EQ(f().cphase3->currentText(), "Vantor C18");
    EXPECT_EQ(engine_state->phase[1], "Vantor C18");
    ASSERT_EQ(f().cdesign->count(), 3);
    EXPECT_EQ(f().cdesign->itemText(0), "Broken");
    EXPECT_EQ(f().cdesign->currentText(), "Second");
    EXPECT_TRUE(f().namegrid->isVisibleTo(window.get()));
    saveAs(QStringLiteral("After Other"));
    EXPECT_EQ(saved_solutions[saved_field_library][1], "Second");

    choose(f().cdesign, 1);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(f().cdesign->currentText(), "Good");
    EXPECT_EQ(library_record->lib_name[1], "uracil");

    // A phase without libraries leaves none in use; the refused first library of the next phase
    // chosen leaves that so.
    choose(f().cphase3, 2);
    ASSERT_EQ(f().cdesign->currentText(), QString::fromStdString(files::no_libraries_found));
    ASSERT_EQ(messages.size(), 2u);
    choose(f().cphase3, 0);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_TRUE(messages[2].contains("\"a broken.mlc\" is damaged")) << messages[2].toStdString();
    EXPECT_EQ(f().cphase3->currentText(), "Kinetex C8");
    EXPECT_EQ(engine_state->phase[1], "Kinetex C8");
    EXPECT_EQ(f().cdesign->count(), 1);
    EXPECT_EQ(f().cdesign->currentText(), QString::fromStdString(files::no_libraries_found));
    EXPECT_FALSE(f().namegrid->isVisibleTo(window.get()));
}

// The user starts the program, whose page holds its own compounds, and refreshes the libraries: the
// phase's last library is refused. The lists go back to what they showed at the start, a save names
// no refused library, and choosing the phase loads its first library.
TEST_F(LibraryValues, ARefusedLibraryBeforeAnyLoadsLeavesTheListsAsTheyStarted) {
    writeDataFile("a good.mlc", replaced(neutrals, "Test neutrals", "Good").c_str());
    writeDataFile("b broken.mlc",
                  replaced(replaced(neutrals, "Test neutrals", "Broken"), "2,2,0.5", "2,2,-1").c_str());
    writeDataFile(files::phase_list_file, "Vantor C18\nLumar C8\n");
    startInDataFolder();
    const QString started_with = f().cdesign->currentText();
    ASSERT_NE(started_with, "Broken");
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("\"b broken.mlc\" is damaged")) << messages[0].toStdString();
    EXPECT_EQ(f().cdesign->currentText(), started_with);
    EXPECT_EQ(f().cdesign->count(), 1);
    EXPECT_EQ(f().cphase3->itemIndex(), -1);
    EXPECT_EQ(f().cphase3->count(), 2) << "the phases read stay listed";
    saveAs(QStringLiteral("Own compounds"));
    EXPECT_EQ(saved_solutions[saved_field_library][1], started_with.toStdString());

    choose(f().cphase3, 0);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(f().cdesign->currentText(), "Good");
    EXPECT_EQ(library_record->lib_compound_count, 2);
    saveAs(QStringLiteral("Good compounds"));
    EXPECT_EQ(saved_solutions[saved_field_library][1], "Good");

    // A library listed but gone when chosen cannot be read: the lists stay on the library in use.
    ASSERT_TRUE(QFile::remove(folder() + "/data/b broken.mlc"));
    choose(f().cdesign, 1);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].contains("\"b broken.mlc\" could not be read")) << messages[1].toStdString();
    EXPECT_EQ(f().cdesign->currentText(), "Good");
    messages.clear();

    // A method of another phase on the page (as a saved translation of it leaves it), and the library
    // chosen refused on a refresh: the method keeps its phase.
    engine_state->phase[1] = "Lumar C8";
    writeDataFile("a good.mlc",
                  replaced(replaced(neutrals, "Test neutrals", "Good"), "1,30\n", "1,-300\n").c_str());
    window->prefreshlibClick(f().prefreshlib);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("\"a good.mlc\" is damaged")) << messages[0].toStdString();
    EXPECT_EQ(engine_state->phase[1], "Lumar C8");
    EXPECT_EQ(f().cdesign->currentText(), "Good");
}

} // namespace
