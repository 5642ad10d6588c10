// The program's start: the state the window opens in without a data folder, with default method and
// saved-solution files of 10 and 11 bytes, and the window's place beside the task bar.
#include "main_window_fixture.h"

#include "main/startup_files.h"
#include "toolkit/combobox.h"

using namespace engine;

namespace {

QStringList items_of(const toolkit::ComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST_F(MainWindowTest, StartWithoutDataFolderOpensTheTranslatorOnTheDefaultMethod) {
    start();
    const common_stuff& cs = *engine_state;
    EXPECT_EQ(QDir::currentPath(), folder()) << "no data folder: the current folder stays";
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(window_state::technique_mode, 10);
    EXPECT_TRUE(startup_complete);
    EXPECT_TRUE(results_ready);
    EXPECT_TRUE(cs.method_translate);
    EXPECT_FALSE(optimizer_mode);
    EXPECT_EQ(column_slot, 1);
    EXPECT_DOUBLE_EQ(cs.lengths[54], 100);
    EXPECT_DOUBLE_EQ(cs.u[54], 3.0);
    EXPECT_DOUBLE_EQ(cs.df[54], 2.7);
    EXPECT_DOUBLE_EQ(cs.dwell_volume[1], 0.25);
    EXPECT_DOUBLE_EQ(cs.lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs.u[1], 4.6);
    EXPECT_EQ(cs.comp_no[54], cs.comp_no[1]);
    EXPECT_GT(cs.ret_comp[54][1], 0) << "the translation was simulated";
    EXPECT_EQ(no_injections, 100);
    EXPECT_EQ(saved_count, 0);
    EXPECT_EQ(undo_count[1], 1);

    const QStringList solvents = {"water",   "acetonitrile", "methanol",
                                  "ethanol", "propanol",     "isopropyl alcohol"};
    EXPECT_EQ(items_of(f().cslva), solvents + QStringList{"A"});
    EXPECT_EQ(items_of(f().cslvb1), solvents + QStringList{"B"});
    EXPECT_EQ(items_of(f().cslvb2), solvents + QStringList{"B2"});
    EXPECT_EQ(items_of(f().cslvb3), solvents + QStringList{"B3"});
    EXPECT_EQ(f().cslva->itemIndex(), 0);
    for (const auto* box : {f().Combogasmt, f().Combogasmt1, f().combogasfc, f().combogasfc1}) {
        EXPECT_EQ(items_of(box), (QStringList{"Atm", "psi", "bar"}));
        EXPECT_EQ(box->itemIndex(), 1);
    }
    const QStringList regulation = {" Constant Pressure", " Constant Flow", "Constsnt Linear Velocity",
                                    "Pressure Program", "Flow Program"};
    for (const auto* box : {f().comboregulation1, f().comboregulation2, f().comboregulation3})
        EXPECT_EQ(items_of(box), regulation);
    EXPECT_EQ(f().comboregulation1->itemIndex(), 0);
    EXPECT_EQ(items_of(f().cmodulation), (QStringList{" Temperature", " Purged Flow"}));
    EXPECT_EQ(items_of(f().ccontrolmethod), (QStringList{" Constant Flow", " Programmed Flow"}));
    EXPECT_EQ(f().ccontrolmethod->itemIndex(), 0);
    EXPECT_EQ(items_of(f().csolidcore), (QStringList{" Vantor", " Lumar", " Fennic", " Grevanite",
                                                     " Morvanite", " Halvix", " Ombrelix", " Tivanite"}));
    EXPECT_EQ(items_of(f().combophase1), items_of(f().cavailablecolumns));
    EXPECT_EQ(f().cavailablecolumns->currentText(), "150, 4.6, 5");
    EXPECT_EQ(f().combophase1->currentText(), "100, 3, 2.7");
}
