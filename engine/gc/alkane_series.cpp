// The n-alkane reference series in the state's aaa and bbb (A, B in K of k = A · exp(B / T)), the fine
// series interpolated between neighbouring n-alkanes, and the placing of a slot's compounds on the
// n-alkane scale by retention time (s), with their gas-phase diffusion coefficients (cm²/s).
#include "gc/alkane_series.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/common_stuff.h"
#include "state/gas_tables.h"
#include "tables/table_data.h"

namespace engine {

reference_alkane_lists reference_alkanes;

namespace {

// Reference entries start at 901, above the 884 fine entries; run times sit at 1001..1876, so aaa
// and bbb must reach entry 1876.
constexpr int reference_first = 901;
constexpr int run_times_first = 1000; // entry 1000 + e holds the run times of fine entry e
// Each pair gets 26 entries, 34 × 26 = 884; the 25th step reproduces, up to rounding, the upper
// neighbour's factors, which the next pair's first entry copies exactly.
constexpr int fine_pair_span = 26;
constexpr int fine_steps = 25;

} // namespace

void load_alkane_series_b() {
    common_stuff& cs = *engine_state;
    // Thirty-six table rows fill 901..936; only the first 35 are mirrored into reference_alkanes.
    for (int i = 0; i < 36; ++i) {
        cs.aaa[reference_first + i] = alkane_series_data[i].a;
        cs.bbb[reference_first + i] = alkane_series_data[i].b_K;
    }
    for (int i = 1; i <= reference_alkane_count; ++i) {
        reference_alkanes.a[i] = cs.aaa[900 + i];
        reference_alkanes.b_K[i] = cs.bbb[900 + i];
        reference_alkanes.carbon[i] = alkane_series_data[i - 1].carbon;
    }
}

void load_alkane_series_fit() {
    common_stuff& cs = *engine_state;
    // Only 901..935 are replaced; entry 936 keeps what was there.
    for (int i = 0; i < reference_alkane_count; ++i) {
        cs.aaa[reference_first + i] = alkane_series_fit_data[i].a;
        cs.bbb[reference_first + i] = alkane_series_fit_data[i].b_K;
    }
}

void build_fine_alkane_series() {
    common_stuff& cs = *engine_state;
    for (int m = 1; m <= reference_alkane_count - 1; ++m) {
        const double a_lo = cs.aaa[900 + m];
        const double b_lo = cs.bbb[900 + m];
        const double a_hi = cs.aaa[901 + m];
        const double b_hi = cs.bbb[901 + m];
        // Pair 1 uses 273 and 323 K, pair 34 uses 520.5 and 603.5 K.
        const double T1 = 273.0 + 7.5 * (m - 1);
        const double T2 = 323.0 + 8.5 * (m - 1);
        // Pair m fills entries 26(m − 1) + 1 onward: pair 1 entries 1..26, pair 34 entries
        // 859..884.
        const int first = fine_pair_span * (m - 1) + 1;
        cs.aaa[first] = a_lo;
        cs.bbb[first] = b_lo;
        const double k1_lo = a_lo * std::exp(b_lo / T1);
        const double k1_hi = a_hi * std::exp(b_hi / T1);
        const double k2_lo = a_lo * std::exp(b_lo / T2);
        const double k2_hi = a_hi * std::exp(b_hi / T2);
        for (int i = 1; i <= fine_steps; ++i) {
            const double f = static_cast<double>(i) / fine_steps;
            // Interpolation is linear in k itself, not in ln k.
            const double k1 = k1_lo + (k1_hi - k1_lo) * f;
            const double k2 = k2_lo + (k2_hi - k2_lo) * f;
            // With A shared, k1 / k2 = exp(B(1/T1 − 1/T2)); both k must be positive for the
            // logarithm.
            const double b = std::log(k1 / k2) / (1.0 / T1 - 1.0 / T2);
            cs.bbb[first + i] = b;
            // Since B comes from the ratio, the two A values agree up to rounding.
            cs.aaa[first + i] = 0.5 * (k1 * std::exp(-b / T1) + k2 * std::exp(-b / T2));
        }
    }
}

void simulate_fine_alkane_series(const gc_run& run1, double phi1, const gc_run& run2, double phi2) {
    common_stuff& cs = *engine_state;
    // Only entries 1..876 get times; the phase-ratio factor multiplies A, so its logarithm adds to
    // ln A.
    for (int e = 1; e <= fine_alkane_times; ++e) {
        const double ln_a = std::log(cs.aaa[e]);
        const gc_elution r1 = elute_compound(run1, ln_a + std::log(phi1), cs.bbb[e]);
        const gc_elution r2 = elute_compound(run2, ln_a + std::log(phi2), cs.bbb[e]);
        cs.aaa[run_times_first + e] = r1.eluted ? r1.time_s : 0.0;
        cs.bbb[run_times_first + e] = r2.eluted ? r2.time_s : 0.0;
    }
}

int nearest_fine_alkane(double t1_s, double t2_s) {
    const common_stuff& cs = *engine_state;
    int best = 0;
    double best_miss = std::numeric_limits<double>::infinity();
    for (int e = 1; e <= fine_alkane_times; ++e) {
        const double r1 = cs.aaa[run_times_first + e];
        const double r2 = cs.bbb[run_times_first + e];
        if (!(r1 > 0.0) || !(r2 > 0.0))
            continue;
        const double miss = std::fabs(r1 - t1_s) + std::fabs(r2 - t2_s);
        // Strict comparison keeps the lowest entry on a tie; times (100, 200) against targets
        // (102, 197) miss by 5.
        if (miss < best_miss) {
            best_miss = miss;
            best = e;
        }
    }
    return best;
}

void place_on_alkane_scale(int slot, const gc_run& run) {
    common_stuff& cs = *engine_state;
    // Reloading overwrites 901..936 and reference_alkanes, replacing any fit values loaded before.
    load_alkane_series_b();
    const double ln_phi = std::log(phase_ratio_factor(slot));
    indexed_array<double, 1, reference_alkane_count> t_s{};
    for (int i = 1; i <= reference_alkane_count; ++i) {
        const gc_elution e =
            elute_compound(run, std::log(reference_alkanes.a[i]) + ln_phi, reference_alkanes.b_K[i]);
        // An alkane that does not elute gets an infinite time and is left out of the search.
        t_s[i] = e.eluted ? e.time_s : std::numeric_limits<double>::infinity();
    }
    const int n = std::clamp(cs.comp_no[slot], 0, max_compounds);
    for (int c = 1; c <= n; ++c) {
        const double t = cs.ret_comp[slot][c];
        if (!(t > 0.0))
            continue;
        // The first n-alkane eluting at or after the compound, and the last one before it.
        int next = 0;
        int before = 0;
        // Neighbours are chosen by time, not by index, so the search holds even when the series
        // elutes out of carbon order.
        for (int i = 1; i <= reference_alkane_count; ++i) {
            if (!std::isfinite(t_s[i]))
                continue;
            if (t_s[i] >= t && (next == 0 || t_s[i] < t_s[next]))
                next = i;
            if (t_s[i] < t && (before == 0 || t_s[i] > t_s[before]))
                before = i;
        }
        if (next == 0) {
            cs.dg[slot][c] = 1.0;
            cs.ri[slot][c] = 10.0;
            continue;
        }
        const double c_next = reference_alkanes.carbon[next];
        cs.ri[slot][c] = 100.0 * c_next;
        // A compound ahead of every eluted alkane takes the next alkane's carbon number
        // uninterpolated.
        if (before == 0) {
            cs.dg[slot][c] = c_next;
            continue;
        }
        const double c_before = reference_alkanes.carbon[before];
        // Before C26 at 400 s, next C28 at 500 s, a compound at 450 s gets dg 27 and ri 2800;
        // t_s[next] ≥ t > t_s[before] keeps the divisor positive.
        cs.dg[slot][c] = c_before + (c_next - c_before) * (t - t_s[before]) / (t_s[next] - t_s[before]);
    }
    // Runs for every compound, so unplaced compounds get coefficients from the dg they kept.
    calc_gas_diffusion(slot);
}

void calc_gas_diffusion(int slot) {
    common_stuff& cs = *engine_state;
    const int n = std::clamp(cs.comp_no[slot], 0, max_compounds);
    for (int c = 1; c <= n; ++c)
        cs.final_dg[slot][c] = gas_diffusion_coefficient(cs.gas[slot], cs.dg[slot][c]);
}

} // namespace engine
