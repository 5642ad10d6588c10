#!/usr/bin/env python3
"""Writes the constant lookup tables of the elution integrations as C++ sources in engine/tables/.

The exponential tables (retention factor k = a·exp(b/T) on fixed argument grids), the T^1.75 table
of gas-phase diffusion (223..772 K) and the step fractions of the GC elution integration on rising
oven-program segments. Standard library only; the output is byte-identical on every run.

Usage: tools/generate_lookup_tables.py [output folder]   (default: engine/tables beside this script)
"""

import decimal
import sys
from decimal import Decimal
from fractions import Fraction
from pathlib import Path

SCRIPT = "tools/generate_lookup_tables.py"
WORK = decimal.Context(prec=60, rounding=decimal.ROUND_HALF_EVEN)

# ---------------------------------------------------------------------------------------------
# Exponential and power tables: each entry is its value to 15 significant digits, stored as a
# Double. The 15-digit decimal is made the way the table was first laid down: the value rounded
# to 18 significant digits (nearest), those rounded to 15 with halves going up; the decimal is
# then converted to the nearest 64-bit-significand number and that to the nearest Double (ties to
# even at both steps).
# ---------------------------------------------------------------------------------------------

# Entries of exp_table_large that hold the 15-digit decimal one step above the nearest one: their
# exact values lie just below a half-way point of the 15th digit.
LARGE_ONE_STEP_UP = (20864, 22214, 22986, 23456, 24884, 26455, 27044, 27612, 30804, 31902, 33751,
                     34036, 34059, 35703, 36915, 37027)
# The same for the diffusion temperature table, by temperature in kelvin.
DIFFUSION_ONE_STEP_UP_K = (740,)
# The one entry whose 15-digit decimal lies, as a 64-bit-significand number, exactly half-way
# between two Doubles: it goes to the even one, one step below the Double nearest the decimal.
DIFFUSION_HALF_WAY_K = 472


def round_sig(value, digits, rounding):
    return decimal.Context(prec=digits, rounding=rounding).plus(value)


def fifteen_digits(exact, one_step_up=False):
    if one_step_up:
        nearest = round_sig(exact, 15, decimal.ROUND_HALF_EVEN)
        return WORK.add(nearest, Decimal(1).scaleb(nearest.adjusted() - 14))
    d18 = round_sig(exact, 18, decimal.ROUND_HALF_EVEN)
    return round_sig(d18, 15, decimal.ROUND_HALF_UP)


def round_to_bits(value, bits):
    """Nearest number with a `bits`-bit significand, ties to even (value > 0, a Fraction)."""
    e = value.numerator.bit_length() - value.denominator.bit_length()
    if Fraction(2) ** e > value:
        e -= 1
    scale = Fraction(2) ** (bits - 1 - e)
    scaled = value * scale
    q, r = divmod(scaled.numerator, scaled.denominator)
    if 2 * r > scaled.denominator or (2 * r == scaled.denominator and q % 2 == 1):
        q += 1
    return Fraction(q) / scale


def stored_double(d15):
    """The Double that the 15-digit decimal becomes through a 64-bit significand."""
    return float(round_to_bits(round_to_bits(Fraction(d15), 64), 53))


def nearest_double(d15):
    return float(round_to_bits(Fraction(d15), 53))


WORST = {}


def check_entry(name, index, exact, value):
    """Every entry lies within 0.63 units of its 15th digit of the exact value."""
    err = abs(Fraction(value) - Fraction(exact))
    unit = Fraction(Decimal(1).scaleb(exact.adjusted() - 14))
    assert err <= Fraction(63, 100) * unit, (name, index)
    rel = err / Fraction(exact)
    if rel > WORST.get(name, (0, 0))[0]:
        WORST[name] = (rel, index)


def exp_exact(argument):
    return WORK.exp(argument)


def power_175_exact(kelvin):
    # T^1.75 = sqrt(sqrt(T^7)): two correctly rounded square roots, far beyond 15 digits.
    return WORK.sqrt(WORK.sqrt(Decimal(kelvin) ** 7))


def build_exp_small():
    values = []
    for j in range(1, 20001):
        exact = exp_exact(Decimal(j) / 10000)
        values.append(stored_double(fifteen_digits(exact)))
        check_entry("exp_table_small", j, exact, values[-1])
    return values


def build_exp_negative():
    values = []
    for j in range(1, 20001):
        exact = exp_exact(-Decimal(j - 1) / 2000)
        values.append(stored_double(fifteen_digits(exact)))
        check_entry("exp_table_negative", j, exact, values[-1])
    return values


def build_exp_large():
    values = []
    for j in range(1, 40001):
        exact = exp_exact(2 + Decimal("0.0012") * j)
        up = j in LARGE_ONE_STEP_UP
        if up:
            check_just_below_half_way(exact)
        values.append(stored_double(fifteen_digits(exact, up)))
        check_entry("exp_table_large", j, exact, values[-1])
        if j >= 20000:
            check_only_listed_differ(exact, values[-1], up, False)
    return values


def build_diffusion():
    values = []
    for i in range(1, 551):
        kelvin = 222 + i
        exact = power_175_exact(kelvin)
        up = kelvin in DIFFUSION_ONE_STEP_UP_K
        if up:
            check_just_below_half_way(exact)
        d15 = fifteen_digits(exact, up)
        values.append(stored_double(d15))
        check_entry("diffusion_temperature_table", i, exact, values[-1])
        check_only_listed_differ(exact, values[-1], up, kelvin == DIFFUSION_HALF_WAY_K)
        if kelvin == DIFFUSION_HALF_WAY_K:
            import math
            assert str(d15) == "47796.7643504271"
            assert values[-1] == math.nextafter(nearest_double(d15), 0.0)
    return values


def check_just_below_half_way(exact):
    """A listed one-step-up entry: its exact value lies less than 4e-18 below a half-way point."""
    unit = Decimal(1).scaleb(exact.adjusted() - 14)
    lower = exact.quantize(unit, rounding=decimal.ROUND_FLOOR)
    half_way = WORK.add(lower, WORK.multiply(unit, Decimal("0.5")))
    gap = WORK.divide(WORK.subtract(half_way, exact), exact)
    assert 0 < gap < Decimal("4e-18"), exact


def check_only_listed_differ(exact, value, listed_up, listed_half_way):
    """In the upper half of exp_table_large and in the diffusion table only the listed entries
    differ from the exact value rounded to 15 digits and converted to the nearest Double."""
    plain = nearest_double(round_sig(exact, 15, decimal.ROUND_HALF_EVEN))
    assert (plain != value) == (listed_up or listed_half_way), exact


# ---------------------------------------------------------------------------------------------
# Step fractions of the GC elution integration. Node n belongs to the reduced temperature
# x = 5·n; its value is the mean-value fraction M of the step from x - 5 to x, plus 0.0002, to
# four decimals (nodes 1..85) or six (nodes 86..750), bent to meet the fixed nodes below.
# M(x): the fraction of the step from x to x + 5 at which exp(20000/(273 + s)) equals its mean
# over the step.
# ---------------------------------------------------------------------------------------------

FIXED_NODES = {
    1: "0.4445", 2: "0.4464", 3: "0.4482", 10: "0.4586", 20: "0.4689", 50: "0.484", 85: "0.491",
    86: "0.491098", 100: "0.49265", 106: "0.49317", 200: "0.497301", 300: "0.498642",
    400: "0.499212", 500: "0.499515", 600: "0.499694", 700: "0.499813",
    # the eight irregular nodes with their neighbours
    97: "0.492356", 98: "0.492352", 99: "0.49255", 103: "0.49294", 104: "0.49399", 105: "0.49308",
    115: "0.49394", 116: "0.49406", 117: "0.49402", 138: "0.49526", 139: "0.49541",
    140: "0.495355", 141: "0.49531", 142: "0.495445", 149: "0.495755", 150: "0.495895",
    151: "0.49584", 162: "0.49625", 163: "0.496385", 164: "0.49632", 165: "0.496355",
    166: "0.496485", 167: "0.49642",
}
IRREGULAR_NODES = (98, 104, 116, 139, 141, 150, 163, 166)
# level stretches
for _n in range(542, 546):
    FIXED_NODES[_n] = "0.4996"
for _n in range(605, 608):
    FIXED_NODES[_n] = "0.4997"
for _n in range(686, 689):
    FIXED_NODES[_n] = "0.4998"
# the last nodes rise by 0.000001 each, up to 0.499867 at node 750
for _n in range(736, 751):
    FIXED_NODES[_n] = str(Decimal("0.499867") - Decimal(750 - _n) / 10**6)

RULE_TOLERANCE = Decimal("0.00007")
SIMPSON_INTERVALS = 64
MEAN = decimal.Context(prec=30, rounding=decimal.ROUND_HALF_EVEN)


def mean_value_fraction(x):
    """M(x) by Simpson's rule on the mean of exp(g(s) - g(x)), g(s) = 20000/(273 + s)."""
    x = Decimal(x)
    g_x = MEAN.divide(20000, 273 + x)
    h = Decimal(5) / SIMPSON_INTERVALS
    total = Decimal(0)
    for i in range(SIMPSON_INTERVALS + 1):
        weight = 1 if i in (0, SIMPSON_INTERVALS) else (4 if i % 2 else 2)
        g = MEAN.divide(20000, 273 + x + i * h)
        total = MEAN.add(total, weight * MEAN.exp(MEAN.subtract(g, g_x)))
    mean = MEAN.divide(MEAN.multiply(total, h), 15)
    kelvin = MEAN.divide(20000, MEAN.add(g_x, MEAN.ln(mean)))
    return MEAN.divide(kelvin - 273 - x, 5)


def build_step_fractions():
    assert abs(mean_value_fraction(0) - Decimal("0.44433")) < Decimal("0.000005")
    assert abs(mean_value_fraction(5) - Decimal("0.446221")) < Decimal("0.0000005")
    assert abs(mean_value_fraction(3745) - Decimal("0.499639")) < Decimal("0.0000005")
    rule = {n: mean_value_fraction(5 * n - 5) + Decimal("0.0002") for n in range(1, 751)}
    fixed = {n: Decimal(v) for n, v in FIXED_NODES.items()}

    # Six-decimal nodes follow the rule shifted by the offset of the fixed regular nodes from it,
    # interpolated linearly in between, so that they join the fixed nodes smoothly.
    anchors = sorted(n for n in fixed if n not in IRREGULAR_NODES)
    nodes = {}
    for a, b in zip(anchors, anchors[1:]):
        off_a, off_b = fixed[a] - rule[a], fixed[b] - rule[b]
        for n in range(a, b + 1):
            if n in fixed:
                nodes[n] = fixed[n]
                continue
            if n <= 85:  # four decimals: the rounding alone takes up to 0.00005
                nodes[n] = rule[n].quantize(Decimal("0.0001"), rounding=decimal.ROUND_HALF_EVEN)
                continue
            offset = off_a + (off_b - off_a) * (n - a) / (b - a)
            nodes[n] = (rule[n] + offset).quantize(Decimal("0.000001"), rounding=decimal.ROUND_HALF_EVEN)

    levels = [range(542, 546), range(605, 608), range(686, 689)]
    for n in range(1, 751):
        v = nodes[n]
        assert v < Decimal("0.5")
        assert -v.as_tuple().exponent <= (4 if n <= 85 else 6), n
        if n not in IRREGULAR_NODES:
            # a generated node keeps a margin of 0.00001 for the accuracy of M
            margin = Decimal(0) if n in fixed else Decimal("0.00001")
            assert abs(v - rule[n]) <= RULE_TOLERANCE - margin, n
        if n < 750 and n not in IRREGULAR_NODES and n + 1 not in IRREGULAR_NODES:
            in_level = any(n in r and n + 1 in r for r in levels)
            assert (nodes[n + 1] == v) if in_level else (nodes[n + 1] > v), n
    return [float(nodes[n]) for n in range(1, 751)]


# ---------------------------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------------------------

HEADER = """\
{what}
// Generated by {script}: do not edit by hand, change the script and rerun it.
#include "tables/table_data.h"

namespace engine {{

// clang-format off
const double {name}[{count}] = {{
"""

FOOTER = """\
}};
// clang-format on

}} // namespace engine
"""


def write_table(folder, file_name, name, what, values, per_line=4):
    what = "\n".join("// " + line for line in what)
    lines = [HEADER.format(what=what, script=SCRIPT, name=name, count=len(values))]
    for start in range(0, len(values), per_line):
        items = ", ".join(repr(v) for v in values[start:start + per_line])
        last = min(start + per_line, len(values))
        lines.append(f"    {items}, // {start + 1}-{last}\n")
    lines.append(FOOTER.format())
    (folder / file_name).write_text("".join(lines), encoding="ascii", newline="\n")


def main():
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "engine" / "tables"
    small, negative = build_exp_small(), build_exp_negative()
    large, diffusion = build_exp_large(), build_diffusion()
    fractions = build_step_fractions()

    assert small[0] == 1.00010000500017 and negative[0] == 1.0 and negative[-1] == 4.54226354033033e-5
    assert large[0] == 7.39792828849844 and large[19998] == 195494874766.49
    assert large[19999] == 195729609428.839 and large[20863] == 551992336513.822
    assert large[-1] == 5.18470552858707e21 and large[-2] == 5.178487613448e21
    assert diffusion[33] == 16384.0 and diffusion[402] == 78125.0
    assert diffusion[0] == 12868.6654433133 and diffusion[-1] == 113065.543729339
    assert diffusion[740 - 223] == 104991.830972051

    # relative bounds: 5e-15 for the large table, 5.1e-15 for the others (a 15-digit value with
    # a leading 1 can carry a rounding of almost 5e-15 relative before its conversion to Double)
    assert WORST["exp_table_large"][0] <= Fraction(5, 10**15)
    assert all(rel <= Fraction(51, 10**16) for rel, _ in WORST.values())
    for name, (rel, index) in sorted(WORST.items()):
        print(f"{name}: largest relative error {float(rel):.6e} at entry {index}", file=sys.stderr)
    write_table(folder, "exp_table_small_data.cpp", "exp_table_small_data",
                ["Start values of exp_table_small: exp(j/10000) for j = 1..20000,",
                 "to 15 significant digits."], small)
    write_table(folder, "exp_table_negative_data.cpp", "exp_table_negative_data",
                ["Start values of exp_table_negative: exp(-(j - 1)/2000) for j = 1..20000,",
                 "to 15 significant digits."], negative)
    write_table(folder, "exp_table_large_data.cpp", "exp_table_large_data",
                ["Values of exp_table_large: exp(2 + 0.0012 j) for j = 1..40000,",
                 "to 15 significant digits."], large)
    write_table(folder, "diffusion_temperature_data.cpp", "diffusion_temperature_data",
                ["Values of diffusion_temperature_table: T^1.75 for T = 223..772 K (entry i: T = 222 + i),",
                 "to 15 significant digits."], diffusion)
    write_table(folder, "simulation_coefficient_data.cpp", "simulation_coefficient_data",
                ["Step fractions of the GC elution integration on rising oven segments,",
                 "nodes 1..750 (node n: reduced temperature x = 5 n)."], fractions)

if __name__ == "__main__":
    main()
