// A library compound's retention model in a slot compound: every table of every library condition,
// factor level 4 of the ln k levels from the library's level 3; the refresh by name over the
// compounds of the slot it writes; a moved model and a position lent to a library compound and given
// back.
#include "lc_test_support.h"

#include "lc/library_models.h"
#include "state/library_blocks.h"

#include <vector>

namespace lc_test {
namespace {

using library_models_test = lc_engine_test;

// Table t of library compound i at condition k holds 100 t + 10 k + i; a library of three compounds
// over two conditions. Tables: 1 lcw, 2 lcs, 3 mba, 4 mbb, 5 mbc, 6..8 mlnk levels 1..3, 9 mpa,
// 10 mpb, 11 mpc, 12..14 mplnk levels 1..3.
void fill_library() {
    library_record_block& lib = *library_record;
    lib.lib_compound_count = 3;
    lib.lib_condition_count = 2;
    lib.lib_name[1] = " caffeine";
    lib.lib_name[2] = "uracil  ";
    lib.lib_name[3] = "toluene";
    condition_table* tables[] = {&lib.lib_lcw,     &lib.lib_lcs,    &lib.lib_mba,    &lib.lib_mbb,
                                 &lib.lib_mbc,     &lib.lib_mlnk_1, &lib.lib_mlnk_2, &lib.lib_mlnk_3,
                                 &lib.lib_mpa,     &lib.lib_mpb,    &lib.lib_mpc,    &lib.lib_mplnk_1,
                                 &lib.lib_mplnk_2, &lib.lib_mplnk_3};
    for (int t = 1; t <= 14; ++t)
        for (int k = 1; k <= 2; ++k)
            for (int i = 1; i <= 3; ++i)
                (*tables[t - 1])[k][i] = 100 * t + 10 * k + i;
}

// Every model entry of compound n of slot s at condition k, in the order lcw, lcs, mba, mbb, mbc,
// mpa, mpb, mpc, mlnk levels 1..4, mplnk levels 1..4.
std::vector<double> model_of(int s, int k, int n) {
    const common_stuff& cs = *engine_state;
    std::vector<double> v = {cs.lcw[s][k][n], cs.lcs[s][k][n], cs.mba[s][k][n], cs.mbb[s][k][n],
                             cs.mbc[s][k][n], cs.mpa[s][k][n], cs.mpb[s][k][n], cs.mpc[s][k][n]};
    for (int level = 1; level <= 4; ++level)
        v.push_back(cs.mlnk[s][k][level][n]);
    for (int level = 1; level <= 4; ++level)
        v.push_back(cs.mplnk[s][k][level][n]);
    return v;
}

// Every model entry of compounds 1..4 of slots 1..3 at conditions 1..3 set to `value`.
void mark_slots(double value) {
    common_stuff& cs = *engine_state;
    for (int s = 1; s <= 3; ++s)
        for (int k = 1; k <= 3; ++k)
            for (int n = 1; n <= 4; ++n) {
                for (auto* t : {&cs.lcw, &cs.lcs, &cs.mba, &cs.mbb, &cs.mbc, &cs.mpa, &cs.mpb, &cs.mpc})
                    (*t)[s][k][n] = value;
                for (int level = 1; level <= 4; ++level) {
                    cs.mlnk[s][k][level][n] = value;
                    cs.mplnk[s][k][level][n] = value;
                }
            }
}

const std::vector<double> untouched(16, -1.0);

TEST_F(library_models_test, EveryTableOfEveryLibraryConditionWithLevelFourFromLevelThree) {
    fill_library();
    mark_slots(-1);
    take_library_model(2, 3, 2);
    // Library compound 2, condition 1: lcw 112, lcs 212, mba 312, mbb 412, mbc 512, mpa 912,
    // mpb 1012, mpc 1112, mlnk 612, 712, 812 and 812 again, mplnk 1212, 1312, 1412 and 1412.
    EXPECT_EQ(model_of(2, 1, 3), (std::vector<double>{112, 212, 312, 412, 512, 912, 1012, 1112, 612, 712, 812,
                                                      812, 1212, 1312, 1412, 1412}));
    EXPECT_EQ(model_of(2, 2, 3), (std::vector<double>{122, 222, 322, 422, 522, 922, 1022, 1122, 622, 722, 822,
                                                      822, 1222, 1322, 1422, 1422}));
    // A condition the library does not have, the neighbouring compounds and the other slots keep theirs.
    EXPECT_EQ(model_of(2, 3, 3), untouched);
    for (int n : {2, 4})
        EXPECT_EQ(model_of(2, 1, n), untouched) << n;
    for (int s : {1, 3})
        EXPECT_EQ(model_of(s, 1, 3), untouched) << s;
}

TEST_F(library_models_test, CompoundBeyondTheLibraryModelTablesTakesNoModel) {
    fill_library();
    mark_slots(-1);
    take_library_model(1, 2, max_compounds + 1);
    EXPECT_EQ(model_of(1, 1, 2), std::vector<double>(16, 0.0));
    EXPECT_EQ(model_of(1, 2, 2), std::vector<double>(16, 0.0));
    EXPECT_EQ(model_of(1, 3, 2), untouched);
}

// The refresh writes the compounds of the slot it is given, all of them, whatever slot 1 holds;
// blanks around either name do not count; a name the library does not list keeps its model.
TEST_F(library_models_test, RefreshReachesEveryCompoundOfItsSlotByName) {
    fill_library();
    mark_slots(-1);
    common_stuff& cs = *engine_state;
    cs.comp_no[1] = 1;
    cs.comp_name[1][1] = "uracil";
    cs.comp_no[2] = 4;
    cs.comp_name[2][1] = "toluene ";
    cs.comp_name[2][2] = "thiourea";
    cs.comp_name[2][3] = "caffeine";
    cs.comp_name[2][4] = "uracil";
    refresh_library_models(2);
    EXPECT_EQ(model_of(2, 1, 1)[0], 113);  // lcw of toluene, library compound 3
    EXPECT_EQ(model_of(2, 2, 1)[11], 823); // mlnk level 4 of toluene at condition 2
    EXPECT_EQ(model_of(2, 1, 2), untouched);
    EXPECT_EQ(model_of(2, 1, 3)[1], 211);   // lcs of caffeine, library compound 1
    EXPECT_EQ(model_of(2, 2, 4)[15], 1422); // mplnk level 4 of uracil at condition 2
    EXPECT_EQ(model_of(1, 1, 1), untouched) << "slot 1 is not refreshed";
}

TEST_F(library_models_test, MovedModelAndLentPositionKeepEveryEntry) {
    fill_library();
    mark_slots(-1);
    common_stuff& cs = *engine_state;
    // A model over every condition the tables hold, the last one included.
    cs.lcw[1][max_conditions][4] = 7.5;
    cs.mplnk[1][max_conditions][4][4] = -2.25;
    take_library_model(1, 4, 1);
    move_compound_model(1, 2, 4);
    EXPECT_EQ(model_of(1, 1, 2), (std::vector<double>{111, 211, 311, 411, 511, 911, 1011, 1111, 611, 711, 811,
                                                      811, 1211, 1311, 1411, 1411}));
    EXPECT_EQ(model_of(1, 3, 2), untouched);
    EXPECT_EQ(cs.lcw[1][max_conditions][2], 7.5);
    EXPECT_EQ(cs.mplnk[1][max_conditions][4][2], -2.25);

    // Position 3 lent to library compound 2 and given back.
    cs.mba[1][2][3] = 0.125;
    const std::vector<double> kept = kept_compound_model(1, 3);
    take_library_model(1, 3, 2);
    EXPECT_EQ(cs.mba[1][2][3], 322);
    put_back_compound_model(1, 3, kept);
    EXPECT_EQ(cs.mba[1][2][3], 0.125);
    EXPECT_EQ(model_of(1, 1, 3), untouched);
}

} // namespace
} // namespace lc_test
