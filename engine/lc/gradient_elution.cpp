// Migration of one compound through an LC column along the slot's gradient program: retention time
// (min), retention factor and %B at elution, the plate number collected on the way and the peak
// width (s). Flows in mL/min, column length and diameter in mm, particle size in µm.
#include "lc/gradient_elution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "lc/dead_times.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

namespace {

// The plate-height model of a packed column, H = A + B + C·k/(1 + k)² (mm):
//   A = eddy_coefficient × dp × packing_factor                   (eddy diffusion)
//   B = 2 × Dm / v                                               (diffusion along the column)
//   C = packing_factor × mass_transfer_scale × dp² × v / d / mass_transfer_divisor
//       × (solid_fraction / porosity) × 2                         (mass transfer)
// with dp the particle size (mm), v the interstitial velocity (mm/s) and Dm = diffusion_unit × d the
// solute's diffusion coefficient in the eluent (mm²/s). The constants are applied in this order, as
// the model has always computed them, so that the plate numbers keep their last digits.
constexpr double kelvin_at_0_C = 273;
constexpr double um_per_mm = 1000;
// 1 mL/min = 100/6 mm³/s: the flow is turned into mm³/s as ÷ 100 × 6 in the velocity's divisor.
constexpr double flow_to_mm3_s_divisor = 100;
constexpr double flow_to_mm3_s_factor = 6;
// Diffusion in the eluent, d (in diffusion units): base_diffusion × (diffusion_per_K × T −
// diffusion_offset) × diffusion_scale, a straight line in the column temperature T (K). The line
// falls to nothing at 254 K (−19 °C), where an eluent still diffuses, and below it to no diffusion at
// all, which gives no plate number: at every temperature below diffusion_floor_K (−15 °C) the
// diffusion keeps its value there, a twelfth of its value at 25 °C, so that a colder column has the
// plate heights of one at −15 °C.
constexpr double base_diffusion = 9.5;
constexpr double diffusion_floor_K = 258;
constexpr double diffusion_per_K = 0.012;
constexpr double diffusion_offset = 3.05;
constexpr double diffusion_scale = 2.8;
constexpr double diffusion_unit_mm2_s = 0.00008;
constexpr double eddy_coefficient = 0.66;
constexpr double packing_factor = 0.92;
constexpr double mass_transfer_scale = 100000;
constexpr double mass_transfer_divisor = 30;
// Volume fraction of the packing itself, 1 − porosity (0.4 to the last digit).
constexpr double solid_fraction = 0.4;
static_assert(solid_fraction == 1 - packed_bed_porosity);

// The terms of the plate height at one flow: A + B does not depend on retention, C is the
// mass-transfer coefficient (mm). N(k) = length × efficiency / H.
struct plate_height_terms {
    double ab;
    double c;
    double length_eff; // column length (mm) × efficiency / 100
};

plate_height_terms packed_column_terms(double flow_mL_min, double u_mm, double particle_um, double length_mm,
                                       double temp_C, double efficiency_pct) {
    const double t_K = temp_C + kelvin_at_0_C;
    const double r = u_mm / 2;
    // Interstitial linear velocity, mm/s.
    const double v = flow_mL_min / (std::numbers::pi * r * r * packed_bed_porosity / flow_to_mm3_s_divisor *
                                    flow_to_mm3_s_factor);
    const double dp = particle_um / um_per_mm;
    // Diffusion of the solute in the eluent, rising with temperature; held at its −15 °C value below
    // (the floor first, so that a temperature that is no number takes the floor too).
    const double d = base_diffusion *
                     (diffusion_per_K * std::max(diffusion_floor_K, t_K) - diffusion_offset) *
                     diffusion_scale;
    const double a = eddy_coefficient * dp * packing_factor;
    const double b = 2 * diffusion_unit_mm2_s * d / v;
    const double c = packing_factor * mass_transfer_scale * dp * dp * v / d / mass_transfer_divisor *
                     (solid_fraction / packed_bed_porosity) * 2;
    return {a + b, c, length_mm * efficiency_pct / 100};
}

// Plate number N = length × efficiency / H at retention factor k, with C·k/(1 + k)² taken as
// C / (1/k + 2 + k); a retention factor of 0 or without bound adds no mass-transfer term.
double plate_number(const plate_height_terms& t, double k) {
    return t.length_eff / (t.ab + t.c / (1 / k + 2 + k));
}

// One stretch of the program as the compound meets it: the composition at its place runs linearly
// from phi_start to phi_end over `length` minutes of the program (a hold when they are equal). The
// stretch runs at the dead time t0 (min) and the plate terms of one gradient level.
struct program_stretch {
    double length;
    double phi_start;
    double phi_end;
    double t0;
    plate_height_terms plates;
};

// Largest number of quadrature steps of the plate number on one stretch.
constexpr int max_plate_steps = 4096;
// Fall of ln k from one quadrature step of the plate number to the next on a ramp.
constexpr double ln_k_step = 0.1;

} // namespace

double packed_column_plates(double flow_mL_min, double u_mm, double particle_um, double length_mm,
                            double temp_C, double efficiency_pct, double k) {
    const plate_height_terms t =
        packed_column_terms(flow_mL_min, u_mm, particle_um, length_mm, temp_C, efficiency_pct);
    return plate_number(t, k);
}

double calc_plate_number(int L, double k) {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    return packed_column_plates(method_table->level_flow[s][L], cs.u[s], cs.df[s], cs.lengths[s],
                                method_table->level_temp[s][1], column_efficiency[s], k);
}

void calc_peak_width(int s, int i) {
    common_stuff& cs = *engine_state;
    // Band compression of the gradient: the later a peak elutes in %B, the less it narrows.
    const double b = cs.gradient[s] ? 2 - cs.elution_b[s][i] / 100 : 1.0;
    cs.width_comp[s][i] =
        4 * cs.final_tmf[s][i] * (1 + b * cs.final_k_value[s][i]) / std::sqrt(cs.plate_comp[s][i]) +
        extra_column_term / 1000 / method_table->level_flow[s][1] * 60;
}

void integrate_gradient_elution(double& ret, double& final_k, double& elution_pct,
                                const per_level<double>& phi, const per_level<double>& durations, int i,
                                int n_cond, const model_line& lcw_i, const model_line& lcs_i) {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    const int n = std::clamp(cs.max_pres_level2[s], 1, max_levels);
    const auto& level_flow = method_table->level_flow[s];
    const auto& level_b = method_table->level_setpoint[s];
    const bool tuned = second_fit_phase;

    // The compound's ln k line at the method's conditions: ln k = sa − φ sb.
    double sa = 0, sb = 0;
    for (int c = 1; c <= n_cond; ++c) {
        const double w = combined_weight(c);
        if (w == 0)
            continue;
        sa += w * lcw_i[c];
        sb += w * lcs_i[c];
    }
    const double p = cs.p_value[s];
    auto k_at = [&](double f) { return p * std::exp(sa - f * sb); };

    const double dead_scale = tuned ? cs.tune_dead[original_slot] : 1.0;
    auto stretch_at = [&](double length, double phi_start, double phi_end, int dead_level, int plate_level) {
        return program_stretch{length, phi_start, phi_end, level_dead_time_at(s, dead_level) * dead_scale,
                               packed_column_terms(level_flow[plate_level], cs.u[s], cs.df[s], cs.lengths[s],
                                                   method_table->level_temp[s][1], column_efficiency[s])};
    };

    // The program as the compound meets it. The eluent at the compound entered the column F t0 earlier
    // and left the mixer a dwell time before that: the compound holds the start composition until the
    // gradient front reaches it, then meets each ramp and hold in turn, and after the program the last
    // composition without end. A level with less %B than the one before ends the program (what
    // follows is the column's wash and re-equilibration).
    indexed_array<program_stretch, 1, max_levels + 1> program;
    int stretches = 0;
    const int plate_level_start = cs.isocratic[s] ? 1 : 2;
    if (!cs.gradient[s] || cs.isocratic[original_slot] || cs.lc_grad_runs[s] == 1) {
        // An isocratic run, or a one-run model without a slope: the whole column at the start
        // composition.
        program[++stretches] =
            stretch_at(std::numeric_limits<double>::infinity(), phi[1], phi[1], 2, plate_level_start);
    } else {
        double dwell_min = cs.dwell_volume[s] / level_flow[2];
        if (tuned)
            dwell_min *= cs.tune_dwell[original_slot] * cs.tune_dead[original_slot];
        if (dwell_min > 0)
            program[++stretches] = stretch_at(dwell_min, phi[1], phi[1], 2, 2);
        int last = 1;
        for (int L = 2; L <= n && level_b[L] >= level_b[L - 1]; ++L) {
            last = L;
            double dur = durations[L - 1];
            if (tuned)
                dur *= cs.tune_grad[s];
            if (dur > 0) // a level reached in no time is a step in composition
                program[++stretches] = stretch_at(dur, phi[L - 1], phi[L], L + 1, L);
        }
        program[++stretches] = stretch_at(std::numeric_limits<double>::infinity(), phi[last], phi[last],
                                          last + 1, std::max(last, 2));
    }

    // Migration: with τ the program time of the eluent at the compound, dF/dτ = 1 / (k t0) and the
    // clock runs dt = dτ + t0 dF. On a hold k is constant; on a ramp ln k falls linearly with τ, so the
    // advance over a part of it is exact: ∫ e^{βτ} dτ / (k t0). The plate number is collected in steps
    // of ln k, each fraction of the column at the plate number of its own retention factor (twice k
    // where the composition changes).
    double f_pos = 0; // fraction of the column passed
    double t = 0;     // min after injection
    double plates = 1;
    ret = std::numeric_limits<double>::quiet_NaN();
    final_k = ret;
    elution_pct = 100 * phi[1];
    cs.final_tmf[s][i] = program[1].t0 * 60;
    if (std::isnan(sa) || std::isnan(sb)) { // an undefined model stays undefined
        cs.plate_comp[s][i] = plates;
        return;
    }
    for (int j = 1; j <= stretches; ++j) {
        const program_stretch& st = program[j];
        const double t0 = st.t0;
        const bool last = j == stretches;
        if (st.phi_start == st.phi_end) {
            const double k = k_at(st.phi_start);
            const double advance = st.length / (k * t0);
            if (last || f_pos + advance >= 1) {
                t += (1 - f_pos) * (1 + k) * t0;
                plates += (1 - f_pos) * plate_number(st.plates, k);
                ret = t;
                final_k = k;
                elution_pct = 100 * st.phi_start;
                cs.final_tmf[s][i] = t0 * 60;
                break;
            }
            if (advance > 0)
                plates += advance * plate_number(st.plates, k);
            f_pos += advance;
            t += st.length + t0 * advance;
            continue;
        }

        const double slope = (st.phi_end - st.phi_start) / st.length; // composition per min
        const double beta = sb * slope;                               // fall of ln k per min
        const double wanted = std::ceil(std::fabs(beta) * st.length / ln_k_step);
        const int steps = wanted >= 1 ? static_cast<int>(std::min<double>(wanted, max_plate_steps)) : 1;
        const double h = st.length / steps;
        const double bh = beta * h;
        const double growth = std::exp(bh);          // 1/k from one step to the next
        const double half_growth = std::exp(bh / 2); // 1/k from a step's start to its middle
        const double per_step = (bh == 0 ? h : std::expm1(bh) / beta) / t0; // advance × k at the step's start
        double inv_k = 1 / k_at(st.phi_start);
        const double f_start = f_pos;
        bool left = false;
        for (int step = 0; step < steps; ++step) {
            const double advance = per_step * inv_k;
            if (f_pos + advance >= 1) {
                // Leaves within this step, σ into it: (e^{βσ} − 1) / (β k t0) = 1 − F.
                const double k = 1 / inv_k;
                double sigma =
                    bh == 0 ? (1 - f_pos) * k * t0 : std::log1p((1 - f_pos) * beta * k * t0) / beta;
                sigma = std::clamp(sigma, 0.0, h);
                plates += (1 - f_pos) * plate_number(st.plates, 2 * k * std::exp(-beta * sigma / 2));
                const double tau = step * h + sigma;
                ret = t + tau + t0 * (1 - f_start);
                final_k = k * std::exp(-beta * sigma);
                elution_pct = 100 * (st.phi_start + slope * tau);
                cs.final_tmf[s][i] = t0 * 60;
                left = true;
                break;
            }
            // The plate number at 2k = 1/y, the middle of the step: plate_number multiplied through by
            // (1 + y)², N = length_eff (1 + y)² / ((A + B)(1 + y)² + C y), which saves two divisions
            // a step; the product is formed in this order so that the plate numbers keep their last
            // digits.
            const double y = 0.5 * inv_k * half_growth;
            const double q = (1 + y) * (1 + y);
            plates += advance * st.plates.length_eff * q / (st.plates.ab * q + st.plates.c * y);
            f_pos += advance;
            inv_k *= growth;
        }
        if (left)
            break;
        t += st.length + t0 * (f_pos - f_start);
    }
    cs.plate_comp[s][i] = plates;
    if (cs.lib_active && ret > elution_mark_min) {
        ret = elution_mark_min;
        final_k = held_retention_factor;
    }
}

} // namespace engine
