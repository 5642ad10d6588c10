// Back-pressure of a packed LC column: the most viscous eluent composition of the gradient (cP)
// at the column temperature, for the level-1 flow (mL/min), column length and diameter (mm) and
// particle size (µm).
#include "lc/column_pressure.h"

#include "lc_test_support.h"

using namespace engine;
using lc_test::lc_engine_test;

namespace {

class ColumnPressure : public lc_engine_test {
protected:
    void SetUp() override {
        lc_engine_test::SetUp();
        lc_test::set_column(1, 150, 4.6, 5, 1.0, 20);
        common_stuff& cs = *engine_state;
        cs.slv_b[1] = 1;
        cs.slv_b_pnt[1][1] = 1; // acetonitrile
        cs.pb_Level[1][1] = 100;
    }
    static double eta_of(double pressure) { return pressure / packed_column_pressure(1, 150, 1.0, 4.6, 5); }
};

TEST(PackedColumnPressure, Formula) {
    EXPECT_NEAR(packed_column_pressure(0.8, 150, 1.0, 4.6, 5), 50.5 * 0.8 * 150 / (2.3 * 2.3 * 25), 1e-12);
}

TEST_F(ColumnPressure, MostViscousCompositionOfTheGradient) {
    struct row {
        double b_first, b_last, temp_C, eta_cP;
    };
    const row rows[] = {
        {59.49, 59.49, 20, 0.80},               // 60 % acetonitrile: its own table entry
        {50, 50, 20, 0.8 * 0.91 + 0.2 * 0.85},  // 50 % is taken as 51 %, between 50 and 55 %
        {5, 95, 20, 1.12},                      // 6..96 %: the maximum at 10 %
        {95, 5, 20, 1.12},                      // a falling gradient spans the same range
        {50, 50, 37.5, (0.662 + 0.602) / 2},    // between the 35 and 40 °C rows
        {0, 0, 10, 3 * 1.002 - 2 * 0.902},      // below 20 °C the first rows extrapolate
        {90, 120, 20, 0.8 * 0.51 + 0.2 * 0.45}, // 91..100 %: at most 100 %B
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.b_first);
        SCOPED_TRACE(r.temp_C);
        double p = 0;
        calc_column_pressure(p, 1, r.b_first, r.b_last, r.temp_C);
        EXPECT_NEAR(eta_of(p), r.eta_cP, 1e-9);
    }
}

TEST_F(ColumnPressure, EluentPartsWeighTheirOwnViscosity) {
    common_stuff& cs = *engine_state;
    cs.slv_b[1] = 3;
    cs.slv_b_pnt[1][2] = 2; // methanol
    cs.slv_b_pnt[1][3] = 7; // no viscosity data: no contribution
    cs.pb_Level[1][1] = 70;
    cs.pb_Level[1][2] = 30;
    cs.pb_Level[1][3] = 10;
    double p = 0;
    calc_column_pressure(p, 1, 59.49, 59.49, 20);
    EXPECT_NEAR(eta_of(p), 0.7 * 0.80 + 0.3 * 1.70, 1e-9);
}

} // namespace
