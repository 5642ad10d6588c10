// The named compounds beside the probe series: their ln k lines taken from a slot or from the
// library at the method's conditions, and their peaks under both methods equal to the peaks the same
// compounds get as the slots' own compounds, while the slots' own results stay untouched.
#include "lc_test_support.h"

#include "lc/compound_loop.h"
#include "lc/lc_simulation.h"
#include "lc/named_compounds.h"
#include "state/library_blocks.h"

#include <vector>

namespace lc_test {
namespace {

using named_compounds_test = lc_engine_test;

struct compound_row {
    const char* name;
    double ln_k0, slope;
};

// Uracil, caffeine and toluene elute in that order; "retained" (ln k 30 at every %B) never does.
constexpr compound_row mix[] = {
    {"caffeine", 3.0, 8.0}, {"retained", 30, 0}, {"uracil", 0.2, 1.0}, {"toluene", 7.6, 10.8}};

void simulate_both() {
    column_slot = 1;
    simulate_lc_chromatogram();
    column_slot = 54;
    simulate_lc_chromatogram();
    column_slot = 1;
}

TEST_F(named_compounds_test, PeaksAreThoseOfTheSameCompoundsInTheMethodsOwnSlots) {
    ASSERT_TRUE(set_up_default_translation());
    named_compounds.count = 0;
    for (const compound_row& c : mix) {
        const int k = ++named_compounds.count;
        named_compounds.name[k] = c.name;
        named_compounds.ln_k0[k] = c.ln_k0;
        named_compounds.slope[k] = c.slope;
    }
    simulate_both();
    common_stuff& cs = *engine_state;
    const std::vector<double> probes_1(cs.ret_comp[1].begin(), cs.ret_comp[1].begin() + 221);
    const std::vector<double> probes_54(cs.width_comp[54].begin(), cs.width_comp[54].begin() + 221);
    const double min_res = cs.min_res1;
    const int pairs = critical_pair_count;
    column_slot = 54;
    simulate_named_compounds();
    EXPECT_EQ(column_slot, 54);
    // The method's own results are those of its probe series still.
    EXPECT_EQ(std::vector<double>(cs.ret_comp[1].begin(), cs.ret_comp[1].begin() + 221), probes_1);
    EXPECT_EQ(std::vector<double>(cs.width_comp[54].begin(), cs.width_comp[54].begin() + 221), probes_54);
    EXPECT_EQ(cs.min_res1, min_res);
    EXPECT_EQ(critical_pair_count, pairs);

    // The same four compounds as the slots' own compounds, simulated the usual way.
    set_compounds(1, {{3.0, 8.0}, {30, 0}, {0.2, 1.0}, {7.6, 10.8}});
    cs.comp_no[54] = 4;
    simulate_both();
    for (const int s : {1, 54}) {
        SCOPED_TRACE(s);
        const named_peak_list& peaks = s == 1 ? named_peaks_original : named_peaks_translated;
        ASSERT_EQ(peaks.count, 4);
        ASSERT_EQ(peaks.eluted, 3);
        EXPECT_EQ(peaks.order[1], 3); // uracil
        EXPECT_EQ(peaks.order[2], 1); // caffeine
        EXPECT_EQ(peaks.order[3], 4); // toluene
        EXPECT_EQ(peaks.order[4], 2); // kept on the column
        EXPECT_FALSE(elutes(peaks.ret_s[2]));
        for (const int i : {1, 3, 4}) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(elutes(peaks.ret_s[i]));
            EXPECT_DOUBLE_EQ(peaks.ret_s[i], cs.ret_comp[s][i]);
            EXPECT_DOUBLE_EQ(peaks.width_s[i], cs.width_comp[s][i]);
        }
        // Resolution to the next eluted peak; none after the last one.
        EXPECT_DOUBLE_EQ(peaks.resolution[3], (cs.ret_comp[s][1] - cs.ret_comp[s][3]) / cs.width_comp[s][1]);
        EXPECT_DOUBLE_EQ(peaks.resolution[1], (cs.ret_comp[s][4] - cs.ret_comp[s][1]) / cs.width_comp[s][4]);
        EXPECT_EQ(peaks.resolution[4], 0);
    }
    // The translation is faster: every peak comes earlier.
    for (const int i : {1, 3, 4})
        EXPECT_LT(named_peaks_translated.ret_s[i], named_peaks_original.ret_s[i]);
}

// Two model conditions, one per column temperature (20 and 40 °C); the method's temperature places its
// line between them: w = (40 − T) / 20 of the 20 °C condition.
TEST_F(named_compounds_test, LinesAreTakenAtTheMethodsTemperatureFromTheSlotOrTheLibrary) {
    common_stuff& cs = *engine_state;
    library_record_block& lib = *library_record;
    set_column(1, 150, 4.6, 5, 1, 30);
    lib.lib_condition_count = 2;
    cs.lc_temp_runs[1] = 2;
    library_temperatures[1][1] = 20;
    library_temperatures[1][2] = 40;
    cs.comp_no[1] = 3;
    const char* names[] = {"phenol", "", "anisole"};
    const double lcw[][2] = {{4, 2}, {9, 9}, {6, 5}}, lcs[][2] = {{10, 8}, {9, 9}, {11, 11}};
    lib.lib_compound_count = 3;
    for (int i = 1; i <= 3; ++i) {
        cs.comp_name[1][i] = names[i - 1];
        lib.lib_name[i] = names[i - 1];
        for (int c = 1; c <= 2; ++c) {
            cs.lcw[1][c][i] = lib.lib_lcw[c][i] = lcw[i - 1][c - 1];
            cs.lcs[1][c][i] = lib.lib_lcs[c][i] = lcs[i - 1][c - 1];
        }
    }
    const struct {
        double temp_C;
        double phenol_k0, phenol_s, anisole_k0, anisole_s;
    } rows[] = {
        {30, 3.0, 9.0, 5.5, 11.0},  // halfway
        {25, 3.5, 9.5, 5.75, 11.0}, // three quarters of the 20 °C condition
        {40, 2.0, 8.0, 5.0, 11.0},  // the 40 °C condition alone
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.temp_C);
        method_table->level_temp[1][1] = r.temp_C;
        take_slot_compounds(1);
        const named_compound_list from_slot = named_compounds;
        take_library_compounds(1);
        // The library names every compound; the slot's unnamed one is none a chromatographer has.
        ASSERT_EQ(from_slot.count, 2);
        ASSERT_EQ(named_compounds.count, 3);
        for (const named_compound_list* list :
             {&from_slot, static_cast<const named_compound_list*>(&named_compounds)}) {
            const int anisole = list->count;
            EXPECT_EQ(list->name[1], "phenol");
            EXPECT_EQ(list->name[anisole], "anisole");
            EXPECT_NEAR(list->ln_k0[1], r.phenol_k0, 1e-12);
            EXPECT_NEAR(list->slope[1], r.phenol_s, 1e-12);
            EXPECT_NEAR(list->ln_k0[anisole], r.anisole_k0, 1e-12);
            EXPECT_NEAR(list->slope[anisole], r.anisole_s, 1e-12);
        }
    }
    EXPECT_EQ(cs.lcw[1][1][1], 4) << "the slot's compounds are left as they were";
}

// Two B runs (100 and 0 % of the first B component) at 60 %: a compound without a blend model takes
// the straight-line weight 0.6 of the first run, a library compound with one the weight its ln k model
// places, q = 0.4 + 0.125 × 0.1, w = (2q + 0.5q²) / 3 = 0.303359375. The slot keeps its own model.
TEST_F(named_compounds_test, LibraryCompoundsTakeTheirOwnBlendModel) {
    common_stuff& cs = *engine_state;
    library_record_block& lib = *library_record;
    set_column(1, 150, 4.6, 5, 1, 30);
    lib.lib_condition_count = 2;
    library_composition_2[1][1] = 100;
    library_composition_2[1][10] = 0;
    cs.slv_b_runs[1] = 2;
    cs.pb_Level[1][1] = 60;
    cs.comp_no[1] = 1;
    cs.comp_name[1][1] = "phenol";
    lib.lib_compound_count = 1;
    lib.lib_name[1] = "phenol";
    const double lcw[] = {4, 2}, lcs[] = {10, 8};
    for (int c = 1; c <= 2; ++c) {
        cs.lcw[1][c][1] = lib.lib_lcw[c][1] = lcw[c - 1];
        cs.lcs[1][c][1] = lib.lib_lcs[c][1] = lcs[c - 1];
    }
    lib.lib_mba[2][1] = 1;
    lib.lib_mbb[2][1] = 2;
    lib.lib_mbc[2][1] = 0.5;
    lib.lib_mlnk_1[1][1] = 4;
    lib.lib_mlnk_3[1][1] = 1;
    take_slot_compounds(1);
    ASSERT_EQ(named_compounds.count, 1);
    EXPECT_NEAR(named_compounds.ln_k0[1], 0.6 * 4 + 0.4 * 2, 1e-12);
    EXPECT_NEAR(named_compounds.slope[1], 0.6 * 10 + 0.4 * 8, 1e-12);
    take_library_compounds(1);
    ASSERT_EQ(named_compounds.count, 1);
    const double w = 0.303359375;
    EXPECT_NEAR(named_compounds.ln_k0[1], w * 4 + (1 - w) * 2, 1e-12);
    EXPECT_NEAR(named_compounds.slope[1], w * 10 + (1 - w) * 8, 1e-12);
    EXPECT_EQ(cs.mba[1][2][1], 0);
    EXPECT_EQ(cs.mlnk[1][1][3][1], 0);
}

// The named compounds' lines already stand at the method's eluent: a method of two eluent-B blend runs
// (100 and 0 % of the first B component, at 60 %) simulates them as a method of one, and their peaks
// are those of the same compounds as the slots' own one-condition compounds.
TEST_F(named_compounds_test, BlendRunsOfTheMethodAreNoFactorOfTheNamedCompounds) {
    ASSERT_TRUE(set_up_default_translation());
    common_stuff& cs = *engine_state;
    set_compounds(1, {{3.0, 8.0}, {0.2, 1.0}, {7.6, 10.8}});
    cs.comp_no[54] = 3;
    simulate_both();
    std::vector<double> own_1, own_54;
    for (int i = 1; i <= 3; ++i) {
        own_1.push_back(cs.ret_comp[1][i]);
        own_54.push_back(cs.ret_comp[54][i]);
    }
    named_compounds.count = 0;
    for (const compound_row& c : {mix[0], mix[2], mix[3]}) {
        const int k = ++named_compounds.count;
        named_compounds.name[k] = c.name;
        named_compounds.ln_k0[k] = c.ln_k0;
        named_compounds.slope[k] = c.slope;
    }
    library_record->lib_condition_count = 2;
    for (const int s : {1, 54}) {
        cs.slv_b_runs[s] = 2;
        cs.pb_Level[s][1] = 60;
        library_composition_2[s][1] = 100;
        library_composition_2[s][10] = 0;
    }
    simulate_named_compounds();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(named_peaks_original.ret_s[i], own_1[i - 1]);
        EXPECT_DOUBLE_EQ(named_peaks_translated.ret_s[i], own_54[i - 1]);
    }
}

// Taking new compounds, from the slot or the library, or clearing them drops the peaks and results of
// the compounds before: none is listed, none counted as eluted, and no results stand ready for the new
// list (even one of the same length) until it is simulated.
TEST_F(named_compounds_test, NewCompoundsDropThePeaksOfTheOldOnes) {
    common_stuff& cs = *engine_state;
    library_record_block& lib = *library_record;
    set_column(1, 150, 4.6, 5, 1, 30);
    cs.comp_no[1] = 2;
    lib.lib_compound_count = 2;
    for (int i = 1; i <= 2; ++i) {
        cs.comp_name[1][i] = i == 1 ? "phenol" : "anisole";
        lib.lib_name[i] = i == 1 ? "phenol" : "anisole";
    }
    const struct {
        const char* how;
        void (*take)();
        int count;
    } rows[] = {
        {"from the slot", [] { take_slot_compounds(1); }, 2},
        {"from the library", [] { take_library_compounds(1); }, 2},
        {"cleared", [] { clear_named_compounds(); }, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.how);
        // The two peaks of the earlier compounds, both eluted, under both methods.
        take_slot_compounds(1);
        for (named_peak_list* peaks : {&named_peaks_original, &named_peaks_translated}) {
            peaks->count = 2;
            peaks->eluted = 2;
        }
        named_results_original.count = named_results_translated.count = 2;
        ASSERT_TRUE(named_results_ready());
        r.take();
        EXPECT_EQ(named_compounds.count, r.count);
        EXPECT_FALSE(named_results_ready());
        for (const named_peak_list* peaks : {&named_peaks_original, &named_peaks_translated}) {
            EXPECT_EQ(peaks->count, 0);
            EXPECT_EQ(peaks->eluted, 0);
        }
        EXPECT_EQ(named_results_original.count, 0);
        EXPECT_EQ(named_results_translated.count, 0);
    }
}

} // namespace
} // namespace lc_test
