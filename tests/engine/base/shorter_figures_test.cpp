// Shorter figures for a narrow field: fewer decimals while two significant digits stay, then the
// exponent form; the leading digits and the magnitude always stay.
#include "base/shorter_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

struct shorter_row {
    double x;
    int decimals;
    std::vector<std::string> expect;
};

TEST(NumberForms, ShorterFiguresKeepTheLeadingDigits) {
    const shorter_row rows[] = {
        // 1 mL/min from 4.6 to 50 mm bore: 2500 / 21.16 = 118.1474 mL/min.
        {118.1474, 2, {"118.1", "118", "1.181E2", "1.18E2", "1.2E2", "1E2"}},
        {-643.11, 2, {"-643.1", "-643", "-6.431E2", "-6.43E2", "-6.4E2", "-6E2"}},
        // 0.000147: 0.00015 keeps two significant digits, 0.0001 only one.
        {0.000147, 6, {"0.00015", "1.47E-4", "1.5E-4", "1E-4"}},
        {7e11, 2, {"700000000000", "7E11"}},
        {1234.5678, 4, {"1234.568", "1234.57", "1234.6", "1235", "1.235E3", "1.23E3", "1.2E3", "1E3"}},
        {0, 2, {}},
        {std::numeric_limits<double>::infinity(), 2, {}},
        {std::nan(""), 2, {}},
    };
    for (const shorter_row& r : rows) {
        SCOPED_TRACE(r.x);
        EXPECT_EQ(shorter_figures(r.x, r.decimals), r.expect);
    }
}
