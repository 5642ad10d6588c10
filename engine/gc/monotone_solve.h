// Bracketed solve of f(x) = target for a function of one variable that rises or falls strictly on
// (lo, ∞): the GC engine's search for a pressure or a restrictor length when no closed form exists.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

// The bracket [lo, hi] grows by doubling hi from `start` (at most 200 times, each pass moving lo up to
// the old hi) until f(hi) has reached the target; bisection, at most 200 passes, then ends once the
// bracket is narrower than 1e-14 of its upper end. NaN when f gives NaN or the target is never reached,
// so a NaN or zero input ends the search instead of hanging it.
template <class F> double solve_monotone(F f, double target, double lo, double start, bool rising) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto reached = [&](double y) { return rising ? y >= target : y <= target; };
    double hi = start;
    int grow = 0;
    for (; grow < 200; ++grow) {
        const double y = f(hi);
        if (std::isnan(y))
            return nan;
        if (reached(y))
            break;
        lo = hi;
        hi *= 2.0;
    }
    if (grow == 200 || !(hi > lo))
        return nan;
    for (int pass = 0; pass < 200 && hi - lo > 1e-14 * hi; ++pass) {
        const double mid = 0.5 * (lo + hi);
        const double y = f(mid);
        if (std::isnan(y))
            return nan;
        if (reached(y))
            hi = mid;
        else
            lo = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace engine
