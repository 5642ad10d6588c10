// The n-alkane reference series of the GC engine (A and B in K of k = A · exp(B / T), by carbon
// number) and its uses: the reference step that places a slot's compounds on the n-alkane scale
// (position dg, retention index ri, gas-phase diffusion coefficient final_dg in cm²/s), and the fine
// series of 884 entries between neighbouring n-alkanes that the retention-parameter fit starts from.
#pragma once

#include "base/indexed_array.h"
#include "gc/gc_elution.h"

namespace engine {

inline constexpr int reference_alkane_count = 35; // C1..C26, C28..C44
inline constexpr int fine_alkane_count = 884;     // 34 pairs of neighbours, 26 entries each
inline constexpr int fine_alkane_times = 876;     // fine entries whose run times are kept

// The reference-alkane lists the reference step works from: A, B (K) and carbon number of entries
// 901..935 as load_alkane_series_b leaves them.
struct reference_alkane_lists {
    indexed_array<double, 1, reference_alkane_count> a;
    indexed_array<double, 1, reference_alkane_count> b_K;
    indexed_array<int, 1, reference_alkane_count> carbon;
};
extern reference_alkane_lists reference_alkanes;

// Stores the series in aaa and bbb, entries 901..936, and copies 901..935 into reference_alkanes.
void load_alkane_series_b();

// The retention fit's own version of entries 901..935 in aaa and bbb.
void load_alkane_series_fit();

// The fine series in aaa and bbb, entries 1..884, from the reference entries 901..935: for each pair
// of neighbours 900 + m and 901 + m (m = 1..34) entry 26(m − 1) + 1 copies the first, and the next 25
// interpolate the retention factors of the two linearly in 25 equal steps at two temperatures (273 K
// and 323 K for the first pair, 7.5 K and 8.5 K higher for each further pair); B and A are fitted
// through the two interpolated factors, A as the mean of the two values that B gives back.
void build_fine_alkane_series();

// The retention times (s) of the fine entries 1..876 in two runs into aaa and bbb, entries 1001..1876
// (0 for an entry not eluted); phi1 and phi2 are the columns' phase-ratio factors.
void simulate_fine_alkane_series(const gc_run& run1, double phi1, const gc_run& run2, double phi2);

// The fine entry (1..876) whose run-1 and run-2 times lie nearest to t1_s and t2_s (sum of the two
// misses); 0 when no entry eluted in both runs.
int nearest_fine_alkane(double t1_s, double t2_s);

// The reference step on `slot`, whose compounds the run has just eluted (ret_comp): the series is
// loaded and eluted in the run; each compound with a retention time gets as dg the carbon number of the
// first n-alkane eluting at or after it, interpolated in retention time with the n-alkane before it
// when there is one (1.0 when none elutes at or after it), and as ri 100 times the carbon number of that
// first n-alkane (10.0 when none); then calc_gas_diffusion. Compounds not eluted keep dg and ri.
void place_on_alkane_scale(int slot, const gc_run& run);

// final_dg of the compounds 1..comp_no of `slot`: the gas-phase diffusion coefficient (cm²/s) at their
// n-alkane position dg in the slot's carrier gas.
void calc_gas_diffusion(int slot);

} // namespace engine
