// Phase and compound names longer than the 55 bytes a method keeps of them, as a laboratory names a
// column by its lot: the phase still lists its own libraries, a name is cut between two characters,
// and a saved method opens again on the same phase and library.
#include "files_fixture.h"
#include "library_text.h"

#include "files/library_state.h"
#include "lc/named_compounds.h"
#include "state/engine_blocks.h"

using namespace engine;

using library_text::neutrals;
using library_text::replaced;

namespace {

struct long_name_row {
    const char* name;
    std::string phase;         // as the phase list and the library's first line hold it
    std::string compound;      // the library's first compound
    std::string kept_phase;    // as the method keeps and saves it
    std::string kept_compound; // as the library record and a save keep it
};

std::vector<long_name_row> long_name_rows() {
    const std::string p54(54, 'P'), c54(54, 'c');
    return {
        // 60 bytes: the method keeps "... lot 5".
        {"a phase named with its lot",
         "Biphenyl core-shell 2.6 \xC2\xB5m 100 \xC3\x85, 150 x 4.6 mm, lot 5512-B", "uracil",
         "Biphenyl core-shell 2.6 \xC2\xB5m 100 \xC3\x85, 150 x 4.6 mm, lot 5", "uracil"},
        // The 55th byte is the first of the two of "µ" or "é": the name is kept without it.
        {"a character across the width", p54 + "\xC2\xB5m C18", c54 + "\xC3\xA9\xC3\xA9\xC3\xA9", p54, c54},
    };
}

} // namespace

// The user picks the long phase in the phase list: its library is listed and loaded with the merged
// library it names, without a word.
// Saved, the method names the phase and the compound as kept, cut between two characters. Started
// again and opened from the list, "Refresh Libraries" finds the same phase and library.
TEST_F(FilesTest, APhaseNamedLongerThanItsWidthListsItsLibraryAndSavesAndReopens) {
    for (const long_name_row& r : long_name_rows()) {
        SCOPED_TRACE(r.name);
        QDir::setCurrent(folder());
        QDir(folder() + "/data").removeRecursively();
        writeDataFile(files::phase_list_file, ("Vantor C18\n" + r.phase + "\n").c_str());
        writeDataFile("a neutrals.mlc", neutrals);
        std::string lot = replaced(replaced(neutrals, "Vantor C18", r.phase), "Test neutrals", "Lot library");
        lot = replaced(replaced(lot, "uracil", r.compound), "Library\n",
                       "Pointer/s to Library/ies\n<lib>Extra\\</lib>\nLibrary\n");
        writeDataFile("lot.mlc", lot.c_str());
        // The merged library bears the phase's whole name.
        QFile merged(folder() + "/data/" + QString::fromStdString(r.phase + " Extra.mlm"));
        ASSERT_TRUE(merged.open(QIODevice::WriteOnly));
        merged.write("Library\n1\ntoluene,108-88-3,3,4,9\nend\n");
        merged.close();
        messages.clear();
        startInDataFolder();
        window->prefreshlibClick(f().prefreshlib);
        ASSERT_EQ(f().cphase3->count(), 2);
        f().cphase3->setItemIndex(1);
        window->cphase3Change(f().cphase3);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        ASSERT_EQ(f().cdesign->count(), 1);
        EXPECT_EQ(f().cdesign->currentText().toStdString(), "Lot library");
        EXPECT_FALSE(f().namegrid->isHidden());
        EXPECT_EQ(engine_state->phase[original_slot].str(), r.kept_phase);
        ASSERT_EQ(library_record->lib_compound_count, 3);
        EXPECT_EQ(library_record->lib_name[1].str(), r.kept_compound);
        EXPECT_EQ(library_record->lib_name[3].str(), "toluene");

        saveAs(QStringLiteral("Lot"));
        const QList<QByteArray> lines = linesOf(files::saved_solutions_file);
        ASSERT_EQ(lines.size(), 9);
        const std::string text = lines[8].toStdString();
        EXPECT_NE(text.find("phase=\"" + r.kept_phase + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("<pk id=\"" + r.kept_compound + "\">"), std::string::npos) << text;
        EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "a character cut in two";

        // The program started again, the saved method opened, the libraries refreshed.
        start();
        ASSERT_EQ(saved_count, 1);
        window->llib1Click(f().llib1);
        EXPECT_EQ(engine_state->phase[original_slot].str(), r.kept_phase);
        window->prefreshlibClick(f().prefreshlib);
        EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages[0].toStdString());
        EXPECT_EQ(f().cphase3->currentText().toStdString(), r.phase);
        EXPECT_EQ(f().cdesign->currentText().toStdString(), "Lot library");
        EXPECT_EQ(engine_state->phase[original_slot].str(), r.kept_phase);
        EXPECT_EQ(library_record->lib_name[1].str(), r.kept_compound);
    }
}

// Two phases that differ only behind the width are one phase to the method: the libraries of both are
// listed for either. A phase list's line is compared without its blanks at either end.
TEST_F(FilesTest, PhasesAreComparedAsTheMethodKeepsThem) {
    const std::string start_of_name = "Biphenyl core-shell 2.6 \xC2\xB5m 100 \xC3\x85, 150 x 4.6 mm, lot 5";
    struct row {
        const char* name;
        std::string a, b;
        bool same;
    } rows[] = {
        {"the same phase", "Vantor C18", "Vantor C18", true},
        {"blanks at either end", "  Vantor C18 ", "Vantor C18", true},
        {"another phase", "Vantor C18", "Vantor C8", false},
        {"one name and its cut", start_of_name + "512-B", start_of_name, true},
        {"two lots alike for 55 bytes", start_of_name + "512-B", start_of_name + "513-A", true},
        {"a cut ending in a blank", std::string(54, 'P') + " C18", std::string(54, 'P'), true},
        {"cut inside a character", std::string(54, 'P') + "\xC2\xB5m", std::string(54, 'P'), true},
        {"shorter names that differ", std::string(50, 'P') + "C18", std::string(50, 'P') + "C8", false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(files::same_phase(r.a, r.b), r.same);
        EXPECT_EQ(files::same_phase(r.b, r.a), r.same);
    }
}
