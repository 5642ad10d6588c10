// Lookup tables of the elution integrations: stored values against the exact exponentials and
// T^1.75 (kelvin), the step fractions against their mean-value rule, and the index rules of the
// GC and LC readers and of the GC step-fraction lookup.
#include "tables/lookup_tables.h"

#include "special_values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;

namespace {

using special_values::inf;

enum class table { small, negative, large, diffusion, steps };

double entry(table t, int j) {
    switch (t) {
    case table::small:
        return exp_table_small[j];
    case table::negative:
        return exp_table_negative[j];
    case table::large:
        return exp_table_large[j];
    case table::diffusion:
        return diffusion_temperature_table[j];
    case table::steps:
        break;
    }
    return simulation_coefficient_table[j];
}

void fill_all() {
    fill_exp_tables();
    fill_exp_table_large_low();
    fill_simulation_coefficient_table();
    fill_exp_table_high();
}

class LookupTables : public ::testing::Test {
protected:
    void SetUp() override { fill_all(); }
};

struct spot_row {
    table t;
    int j;
    double expect;
};
const spot_row spot_rows[] = {
    {table::small, 1, 1.00010000500017},
    {table::small, 20000, 7.38905609893065},
    {table::negative, 1, 1.0},
    {table::negative, 20000, 4.54226354033033e-5},
    {table::large, 1, 7.39792828849844},
    {table::large, 2, 7.40681113108425},
    {table::large, 19999, 1.9549487476649e11},
    {table::large, 20000, 1.95729609428839e11},
    {table::large, 20864, 551992336513.822}, // one step above the nearest 15-digit value
    {table::large, 39999, 5.178487613448e21},
    {table::large, 40000, 5.18470552858707e21},
    {table::diffusion, 1, 12868.6654433133},
    {table::diffusion, 34, 16384.0},                                // 256 K, exact
    {table::diffusion, 403, 78125.0},                               // 625 K, exact
    {table::diffusion, 250, std::nextafter(47796.7643504271, 0.0)}, // 472 K: the even Double below
    {table::diffusion, 518, 104991.830972051}, // 740 K: one step above the nearest 15-digit value
    {table::diffusion, 550, 113065.543729339},
    // step fractions: the listed nodes, the irregular ones with their neighbours
    {table::steps, 1, 0.4445},
    {table::steps, 2, 0.4464},
    {table::steps, 3, 0.4482},
    {table::steps, 10, 0.4586},
    {table::steps, 20, 0.4689},
    {table::steps, 50, 0.484},
    {table::steps, 85, 0.491},
    {table::steps, 86, 0.491098},
    {table::steps, 100, 0.49265},
    {table::steps, 200, 0.497301},
    {table::steps, 300, 0.498642},
    {table::steps, 400, 0.499212},
    {table::steps, 500, 0.499515},
    {table::steps, 600, 0.499694},
    {table::steps, 700, 0.499813},
    {table::steps, 743, 0.49986},
    {table::steps, 744, 0.499861},
    {table::steps, 749, 0.499866},
    {table::steps, 750, 0.499867},
    {table::steps, 97, 0.492356},
    {table::steps, 98, 0.492352},
    {table::steps, 99, 0.49255},
    {table::steps, 103, 0.49294},
    {table::steps, 104, 0.49399},
    {table::steps, 105, 0.49308},
    {table::steps, 115, 0.49394},
    {table::steps, 116, 0.49406},
    {table::steps, 117, 0.49402},
    {table::steps, 138, 0.49526},
    {table::steps, 139, 0.49541},
    {table::steps, 140, 0.495355},
    {table::steps, 141, 0.49531},
    {table::steps, 142, 0.495445},
    {table::steps, 149, 0.495755},
    {table::steps, 150, 0.495895},
    {table::steps, 151, 0.49584},
    {table::steps, 162, 0.49625},
    {table::steps, 163, 0.496385},
    {table::steps, 164, 0.49632},
    {table::steps, 165, 0.496355},
    {table::steps, 166, 0.496485},
    {table::steps, 167, 0.49642},
};

TEST_F(LookupTables, SpotValuesAreExact) {
    for (const auto& r : spot_rows) {
        SCOPED_TRACE(testing::Message() << "table " << static_cast<int>(r.t) << " entry " << r.j);
        EXPECT_EQ(entry(r.t, r.j), r.expect);
    }
}

// The two start-up fills of exp_table_large meet at entry 20000 without gap or overlap.
TEST_F(LookupTables, LargeTableFillsMeetWithoutGap) {
    exp_table_large.fill(0.0);
    fill_exp_table_large_low();
    EXPECT_EQ(exp_table_large[19999], 1.9549487476649e11);
    EXPECT_EQ(exp_table_large[20000], 0.0);
    exp_table_large.fill(0.0);
    fill_exp_table_high();
    EXPECT_EQ(exp_table_large[19999], 0.0);
    EXPECT_EQ(exp_table_large[20000], 1.95729609428839e11);
    fill_all();
}

// Every stored value lies within 0.63 units of its 15th significant digit of the exact value,
// and within 5e-15 (large table) or 5.1e-15 (the others) relative.
TEST_F(LookupTables, EveryEntryIsTheValueToFifteenDigits) {
    struct table_rule {
        table t;
        int count;
        long double (*exact)(int);
        long double relative;
    };
    const table_rule rules[] = {
        {table::small, 20000, [](int j) { return std::exp(j / 10000.0L); }, 5.1e-15L},
        {table::negative, 20000, [](int j) { return std::exp(-(j - 1) / 2000.0L); }, 5.1e-15L},
        {table::large, 40000, [](int j) { return std::exp(2.0L + 0.0012L * j); }, 5.0e-15L},
        {table::diffusion, 550, [](int i) { return std::pow(222.0L + i, 1.75L); }, 5.1e-15L},
    };
    for (const auto& rule : rules) {
        int failures = 0;
        for (int j = 1; j <= rule.count && failures < 5; ++j) {
            const long double exact = rule.exact(j);
            const long double err = std::fabs(static_cast<long double>(entry(rule.t, j)) - exact);
            const long double unit = std::pow(10.0L, std::floor(std::log10(exact)) - 14);
            if (err > 0.63L * unit || err > rule.relative * exact) {
                ++failures;
                ADD_FAILURE() << "table " << static_cast<int>(rule.t) << " entry " << j;
            }
        }
    }
}

// M(x): the fraction of the step from x to x + 5 (reduced temperature) at which
// exp(20000/(273 + s)) takes its mean over the step; Simpson's rule on 64 intervals.
long double mean_value_fraction(long double x) {
    const auto g = [](long double s) { return 20000.0L / (273.0L + s); };
    const int n = 64;
    const long double h = 5.0L / n;
    long double total = 0;
    for (int i = 0; i <= n; ++i) {
        const int w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        total += w * std::exp(g(x + i * h) - g(x));
    }
    const long double mean = total * h / 3.0L / 5.0L;
    return (20000.0L / (g(x) + std::log(mean)) - 273.0L - x) / 5.0L;
}

bool irregular(int n) {
    for (int k : {98, 104, 116, 139, 141, 150, 163, 166})
        if (n == k)
            return true;
    return false;
}

TEST_F(LookupTables, StepFractionsFollowTheMeanValueRule) {
    EXPECT_NEAR(static_cast<double>(mean_value_fraction(0)), 0.44433, 5e-6);
    EXPECT_NEAR(static_cast<double>(mean_value_fraction(3745)), 0.499639, 5e-7);
    for (int n = 1; n <= 750; ++n) {
        SCOPED_TRACE(n);
        const double v = simulation_coefficient_table[n];
        EXPECT_LT(v, 0.5);
        if (!irregular(n)) {
            EXPECT_NEAR(v, static_cast<double>(mean_value_fraction(5.0L * n - 5) + 0.0002L), 0.00007);
        }
        // The fractions fall only into or out of an irregular node.
        if (n < 750 && !irregular(n) && !irregular(n + 1)) {
            EXPECT_GE(simulation_coefficient_table[n + 1], v);
        }
    }
}

// Interpolation between neighbouring nodes, as a full step reads them.
struct pair_row {
    int node;
    double f, expect;
};
constexpr pair_row pair_rows[] = {
    {104, 0.5, 0.493535}, {105, 0.5, 0.493125}, {97, 0.0, 0.492356}, {97, 1.0, 0.492352},
    {542, 0.0, 0.4996},   {542, 0.7, 0.4996},   {543, 0.3, 0.4996},  {544, 1.0, 0.4996},
};

TEST_F(LookupTables, FullStepInterpolatesBetweenNodes) {
    for (const auto& r : pair_rows) {
        SCOPED_TRACE(testing::Message() << r.node << " f " << r.f);
        step_fraction_lookup lookup{0.5, r.node, r.f, 1.0, true};
        EXPECT_NEAR(next_step_fraction(lookup, 1.0), r.expect, 1e-12);
    }
}

struct gc_row {
    double x;
    int entry;
};
const gc_row gc_rows[] = {
    {2.0, 0},
    {-inf, 0},
    {2.0007, 1},
    {26.0, 20000},
    {49.99, 39992},
    {49.9993, 39999},
    {49.9995, 40000},
    {60.0, 40000},
    {70.0, 40000},
    // mended: the grid's first point for 2 < x <= 2.0006, and no index from Inf or NaN outside
    {2.0000001, 1},
    {2.0003, 1},
    {2.0006, 1},
    {inf, 40000},
    {special_values::nan, 1},
};

TEST_F(LookupTables, GcReaderTakesTheNearestEntry) {
    for (const auto& r : gc_rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(gc_exp_table_entry(r.x), r.entry);
        const double expect = r.entry == 0 ? 1e-14 : 3.0 * exp_table_large[r.entry];
        EXPECT_EQ(retention_factor_from_table(r.x, 3.0), expect);
    }
}

struct lc_row {
    double x;
    exp_table_kind t;
    int entry;
};
const lc_row lc_rows[] = {
    {2.0005, exp_table_kind::large, 1},
    {26.0, exp_table_kind::large, 20001},
    {49.98, exp_table_kind::large, 39984},
    {49.99, exp_table_kind::large, 40000},
    {60.0, exp_table_kind::large, 40000},
    {inf, exp_table_kind::large, 40000},
    {2.0, exp_table_kind::small, 20000},
    {1.0, exp_table_kind::small, 10000},
    {0.0001, exp_table_kind::small, 2}, // 1.5: the half goes to the even entry
    {0.00004, exp_table_kind::small, 1},
    {1e-20, exp_table_kind::small, 1}, // mended: 10000 x + 0.5 rounds to 0 here
    {0.0, exp_table_kind::negative, 1},
    {-1.0, exp_table_kind::negative, 2000}, // 2000.5: the half goes to the even entry
    {-20.0, exp_table_kind::negative, 20000},
    {-inf, exp_table_kind::negative, 20000},
    {special_values::nan, exp_table_kind::negative, 1}, // mended: no index from NaN outside the table
};

TEST_F(LookupTables, LcReaderTakesItsTableAndEntry) {
    for (const auto& r : lc_rows) {
        SCOPED_TRACE(r.x);
        const exp_table_read read = lc_exp_table_entry(r.x);
        EXPECT_EQ(read.table, r.t);
        EXPECT_EQ(read.entry, r.entry);
    }
    EXPECT_EQ(lookup_exp_table(0.0, 0.63), 0.63);
    EXPECT_EQ(lookup_exp_table(2.0, 0.74), 0.74 * 7.38905609893065);
    EXPECT_EQ(lookup_exp_table(-20.0, 0.5), 0.5 * 4.54226354033033e-5);
    EXPECT_EQ(lookup_exp_table(60.0, 2.0), 2.0 * 5.18470552858707e21);
}

// A rising segment of one compound: b, start temperature, the step lengths in full steps, and the
// fractions expected step by step.
struct segment_row {
    const char* what;
    double b_K, t_start_K;
    bool rising;
    std::vector<double> steps;
    std::vector<double> theta;
};

TEST_F(LookupTables, StepFractionsAlongASegment) {
    const double v742 = simulation_coefficient_table[742];
    const segment_row rows[] = {
        {"x = 5", 20000, 278, true, {1, 1}, {0.4445, 0.4464}},
        {"x = 7.5", 20000, 280.5, true, {1}, {0.44545}},
        {"x = 15", 20000, 288, true, {1}, {0.4482}},
        {"x = -20 extrapolates", 20000, 253, true, {1}, {0.435}},
        {"x = 3720", 20000, 3993, true, {1, 1, 1}, {0.499861, 0.499867, 0.499867}},
        {"passes node 743", 20000, 3983, true, {1, 1, 1, 1}, {v742, 0.49986, 0.499866, 0.499866}},
        {"single short step", 20000, 278, true, {0.5}, {0.4999995}},
        {"falling segment", 20000, 278, false, {1, 1, 0.5}, {0.5, 0.5, 0.5}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        step_fraction_lookup lookup = begin_step_fractions(r.b_K, r.t_start_K, r.rising);
        EXPECT_EQ(lookup.full_step_K, 5.0);
        for (std::size_t i = 0; i < r.steps.size(); ++i) {
            EXPECT_NEAR(next_step_fraction(lookup, r.steps[i] * lookup.full_step_K), r.theta[i], 1e-12);
        }
    }
}

TEST_F(LookupTables, StepFractionsEdgeCases) {
    // Same b/T, same fractions; the full steps are 2.5 K and 5 K.
    step_fraction_lookup a = begin_step_fractions(10000, 300, true);
    step_fraction_lookup b = begin_step_fractions(20000, 600, true);
    EXPECT_EQ(a.full_step_K, 2.5);
    EXPECT_EQ(b.full_step_K, 5.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(next_step_fraction(a, 2.5), next_step_fraction(b, 5.0));
    }
    // A last quarter step after a full step at 0.46.
    step_fraction_lookup last{0.46, 100, 0.0, 4.0, true};
    EXPECT_NEAR(next_step_fraction(last, 1.0), 0.48999925, 1e-12);
    // Reduced temperatures beyond the table or undefined keep the node pair inside it.
    EXPECT_EQ(begin_step_fractions(0.5, 1e6, true).node, 743);
    EXPECT_EQ(begin_step_fractions(20000, inf, true).node, 743);
    // A reduced temperature above 20000 reads as 20000: 30000 and 20000 lie (20000 − 5 × 743) / 5 = 3257
    // steps beyond node 743 alike.
    EXPECT_EQ(begin_step_fractions(20000, 30273, true).offset, 3257);
    EXPECT_EQ(begin_step_fractions(20000, 20273, true).offset, 3257);
    step_fraction_lookup undefined = begin_step_fractions(20000, special_values::nan, true);
    EXPECT_EQ(undefined.node, 1);
    EXPECT_TRUE(std::isnan(next_step_fraction(undefined, 5.0)));
}

} // namespace
