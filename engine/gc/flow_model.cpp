// Poiseuille flow of a compressible carrier gas in an open tube: hold-up time (s), reference flow
// (mL/min at patm and room temperature), and the inlet pressure (kPa absolute) for a flow or hold-up time.
#include "gc/flow_model.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// (128/3) · η · L² / d² with η µPa·s, L m, d mm and the kPa of the pressure term: tM = factor · term.
double hold_up_factor(double eta_uPa_s, double length_m, double diameter_mm) {
    return 128.0 / 3.0 * eta_uPa_s * length_m * length_m / (diameter_mm * diameter_mm) * 1e-3;
}

// 256 · η · L · patm · Tcol / (π · d⁴ · 6e4 · Troom): the pi² − po² that one mL/min needs, kPa².
double squared_drop_per_flow(double eta_uPa_s, double length_m, double diameter_mm, double column_K,
                             double atm_kPa, double room_K) {
    const double d2 = diameter_mm * diameter_mm;
    return 256.0 * eta_uPa_s * length_m * atm_kPa * column_K / (std::numbers::pi * d2 * d2 * 6e4 * room_K);
}

} // namespace

double pressure_term(double pi_kPa, double po_kPa) {
    const double sum = pi_kPa + po_kPa;
    return (pi_kPa * pi_kPa + pi_kPa * po_kPa + po_kPa * po_kPa) / ((pi_kPa - po_kPa) * sum * sum);
}

double hold_up_time_s(double eta_uPa_s, double length_m, double diameter_mm, double pi_kPa, double po_kPa) {
    return hold_up_factor(eta_uPa_s, length_m, diameter_mm) * pressure_term(pi_kPa, po_kPa);
}

double reference_flow_mL_min(double eta_uPa_s, double length_m, double diameter_mm, double pi_kPa,
                             double po_kPa, double column_K, double atm_kPa, double room_K) {
    const double squared_drop = (pi_kPa - po_kPa) * (pi_kPa + po_kPa);
    return squared_drop / squared_drop_per_flow(eta_uPa_s, length_m, diameter_mm, column_K, atm_kPa, room_K);
}

double linear_velocity_cm_s(double length_m, double hold_up_s) {
    return 100.0 * length_m / hold_up_s;
}

double inlet_for_flow(double flow_mL_min, double eta_uPa_s, double length_m, double diameter_mm,
                      double po_kPa, double column_K, double atm_kPa, double room_K) {
    if (flow_mL_min < 0.0)
        return nan;
    const double squared_drop =
        flow_mL_min * squared_drop_per_flow(eta_uPa_s, length_m, diameter_mm, column_K, atm_kPa, room_K);
    return std::sqrt(po_kPa * po_kPa + squared_drop);
}

double inlet_for_hold_up_time(double hold_up_s, double eta_uPa_s, double length_m, double diameter_mm,
                              double po_kPa) {
    const double factor = hold_up_factor(eta_uPa_s, length_m, diameter_mm);
    // No pressure reaches a hold-up time of 0 or less; a tube without length or bore has no answer.
    if (!(hold_up_s > 0.0) || !(factor > 0.0) || !std::isfinite(factor) || !(po_kPa >= 0.0))
        return nan;
    if (std::isinf(hold_up_s))
        return po_kPa;
    const double term = hold_up_s / factor; // wanted pressure term, 1/kPa
    if (po_kPa == 0.0)
        return 1.0 / term; // vacuum outlet: the term is 1 / pi

    // f(x) = (x² + x + 1) / ((x − 1)(x + 1)²) with x = pi/po falls from +Inf at x = 1 to 0; from x = 2 on
    // f(x) ≤ 3.5 / x, so f(hi) ≤ y brackets the root.
    const double y = term * po_kPa;
    if (!std::isfinite(y))
        return nan;
    double lo = 1.0;
    double hi = std::fmax(2.0, 3.5 / y);
    for (int pass = 0; pass < 200 && hi - lo > 1e-14 * hi; ++pass) {
        const double mid = 0.5 * (lo + hi);
        if (pressure_term(mid, 1.0) > y)
            lo = mid;
        else
            hi = mid;
    }
    return 0.5 * (lo + hi) * po_kPa;
}

double junction_pressure(double pi_kPa, double po_kPa, double front_length_m, double front_diameter_mm,
                         double back_length_m, double back_diameter_mm) {
    if (std::isnan(front_length_m) || std::isnan(back_length_m))
        return nan;
    if (!(front_length_m > 0.0))
        return pi_kPa;
    if (!(back_length_m > 0.0))
        return po_kPa;
    const double k_front = std::pow(front_diameter_mm, 4) / front_length_m;
    const double k_back = std::pow(back_diameter_mm, 4) / back_length_m;
    return std::sqrt((k_front * pi_kPa * pi_kPa + k_back * po_kPa * po_kPa) / (k_front + k_back));
}

} // namespace engine
