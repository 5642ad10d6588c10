// The translation chart as a chromatographer reads it after columns, flows and dwell volumes typed
// into the translator page: the original hangs upside down in the lower band and the translation
// stands in the upper one, each from its own baseline, and the order check's title names only a
// peak that elutes in both methods, or the 1000-minute mark where the early peaks it reads are held.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"
#include "walk_seeds.h"

#include "lc/compound_loop.h"
#include "results/result_chart.h"
#include "toolkit/chart.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Where the two methods stand on the chart's vertical axis. The original's trace hangs down from
// its baseline (its highest point), the translation's rises from its own (its lowest point).
struct Bands {
    double low = 0, high = 0;                                // the side axis
    double original_baseline = 0, translation_baseline = 0;  // chart units
    double original_drawn = 0, translation_drawn = 0;        // tallest stick of each method
    std::vector<double> original_labels, translation_labels; // labels in view
};

class TranslatorChart : public InputWindowTest {
protected:
    const toolkit::ChartSeries& series(int k) {
        return *f().Chart1->series(QStringLiteral("Series%1").arg(k));
    }

    Bands bands() {
        toolkit::Chart& chart = *f().Chart1;
        Bands b;
        b.low = chart.rightAxis().minimum();
        b.high = chart.rightAxis().maximum();
        const toolkit::ChartSeries& original = series(2);
        const toolkit::ChartSeries& translation = series(4);
        double original_low = INFINITY, translation_high = -INFINITY;
        b.original_baseline = -INFINITY;
        b.translation_baseline = INFINITY;
        for (int i = 0; i < original.count(); ++i) {
            b.original_baseline = std::max(b.original_baseline, original.y(i));
            original_low = std::min(original_low, original.y(i));
        }
        for (int i = 0; i < translation.count(); ++i) {
            b.translation_baseline = std::min(b.translation_baseline, translation.y(i));
            translation_high = std::max(translation_high, translation.y(i));
        }
        b.original_drawn = b.original_baseline - original_low;
        b.translation_drawn = translation_high - b.translation_baseline;
        const auto in_view = [&](int k, std::vector<double>& out) {
            const toolkit::ChartSeries& labels = series(k);
            for (int i = 0; i < labels.count(); ++i)
                if (!labels.label(i).trimmed().isEmpty() && labels.y(i) >= b.low && labels.y(i) <= b.high)
                    out.push_back(labels.y(i));
        };
        in_view(1, b.original_labels);
        in_view(3, b.translation_labels);
        in_view(6, b.translation_labels); // the red labels of peaks whose order may change
        return b;
    }

    // What is wrong with the two bands: the translation's sticks must start above the original's
    // baseline, its labels stand in its band and the original's hang in their own, and a method that
    // draws no peak keeps a band as high as the other's tallest stick.
    std::vector<std::string> bandFaults() {
        std::vector<std::string> out;
        if (series(2).count() == 0 || series(4).count() == 0)
            return out; // no chart drawn (an isocratic method)
        const Bands b = bands();
        const auto say = [&](const std::string& what) {
            out.push_back(what + " (axis " + std::to_string(b.low) + " .. " + std::to_string(b.high) +
                          ", original baseline " + std::to_string(b.original_baseline) +
                          ", translation baseline " + std::to_string(b.translation_baseline) + ")");
        };
        if (!(b.translation_baseline > b.original_baseline))
            say("the translation's baseline is not above the original's");
        for (double y : b.translation_labels)
            if (!(y > b.translation_baseline))
                say("a translated label below the translation's baseline at " + std::to_string(y));
        for (double y : b.original_labels)
            if (!(y < b.original_baseline))
                say("an original label above the original's baseline at " + std::to_string(y));
        if (b.original_drawn == 0 && !(b.original_baseline - b.low >= b.translation_drawn))
            say("the original draws no peak and its band is lower than the translation's tallest stick");
        if (b.translation_drawn == 0 && !(b.high - b.translation_baseline >= b.original_drawn))
            say("the translation draws no peak and its band is lower than the original's tallest stick");
        return out;
    }

    std::string title() { return chartTitle(f()); }

    // What is wrong with the order check's title: it names the 1000-minute mark though an early peak
    // elutes in both methods (the check read it), or a time and %B no peak that elutes in both has.
    std::vector<std::string> titleFaults() {
        std::vector<std::string> out;
        const common_stuff& c = cs();
        const int n = std::clamp(c.comp_no[1], 0, max_compounds);
        const std::string shown = title();
        if (shown.find("1000 min") != std::string::npos ||
            shown.find("cannot be checked") != std::string::npos) {
            // The early peaks the check reads: the first, and every one the original elutes before its
            // top %B reaches the detector.
            for (int i = 1; i <= n; ++i)
                if ((i == 1 || c.ret_comp[1][i] / 60 <= display_end_time) && !held_at_mark(1, i) &&
                    !held_at_mark(54, i)) {
                    out.push_back("the title blames the mark, and early peak " + std::to_string(i) +
                                  " elutes in both methods: " + shown);
                    break;
                }
        }
        static const QRegularExpression named(QStringLiteral(R"(Peak order after (\S+) min\. \((\S+)%B\))"));
        const QRegularExpressionMatch m = named.match(QString::fromStdString(shown));
        if (m.hasMatch()) {
            const double t = m.captured(1).toDouble();
            const double b = m.captured(2).toDouble();
            bool found = false;
            for (int i = 1; i <= n && !found; ++i)
                found = !held_at_mark(1, i) && !held_at_mark(54, i) &&
                        std::fabs(c.ret_comp[54][i] / 60 - t) <= 0.005 + 1e-9 &&
                        std::fabs(c.elution_b[54][i] - b) <= 0.5 + 1e-9;
            if (!found)
                out.push_back("the title names a time and %B no peak eluted in both has: " + shown);
        }
        return out;
    }

    std::mt19937 rng;
    unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }

    // A value at either bound of a field or between them, spread evenly over the decades between and
    // written as a chromatographer types it: three significant digits, no exponent.
    QString boundOrBetween(double low, double high) {
        const unsigned pick = below(4);
        if (pick == 0)
            return QString::number(low);
        if (pick == 1)
            return QString::number(high);
        const double lo = std::log10(low > 0 ? low : 0.001);
        const double x = std::pow(10.0, lo + (std::log10(high) - lo) * (rng() % 10001) / 10000.0);
        const int decimals = std::max(0, 2 - static_cast<int>(std::floor(std::log10(x))));
        return QString::number(x, 'f', decimals);
    }

    // One step: a column length (1 to 2000 mm), an internal diameter (0.1 to 100 mm), a flow
    // (0.01 to 10000 mL/min) or a dwell volume (0 to 1000 mL) of either method.
    std::string step() {
        struct Field {
            toolkit::Edit* Ui::TForm1::*edit;
            double low, high;
        };
        const Field fields[] = {
            {&Ui::TForm1::Length1, 1, 2000},        {&Ui::TForm1::Length2, 1, 2000},
            {&Ui::TForm1::Diameter1, 0.1, 100},     {&Ui::TForm1::Diameter2, 0.1, 100},
            {&Ui::TForm1::einitialflow, 0.01, 1e4}, {&Ui::TForm1::einitialflow2, 0.01, 1e4},
            {&Ui::TForm1::edv1, 0, 1000},           {&Ui::TForm1::edv2, 0, 1000},
        };
        const Field& field = fields[below(std::size(fields))];
        toolkit::Edit* edit = f().*field.edit;
        const QString text = boundOrBetween(field.low, field.high);
        typeAndTab(edit, text);
        return "type \"" + text.toStdString() + "\" into " + edit->objectName().toStdString();
    }
};

} // namespace

// The method to be translated typed as 2000 mm at 0.01 mL/min: its hold-up volume, 0.6 × π × 2.3² ×
// 2000 mm³ = 19.9 mL, takes 1994 min, and none of its peaks elutes by 1000 min. The translation's
// baseline fell to 5, below the original's flat line at 74 (the original's band was 0 high), and its
// sticks rose through the original's band. The original keeps a band as high as the translation's
// peaks stand above their baseline: the translation's tallest stick is 600 and the room above it 1.15
// × 600 = 690; the original's baseline stands at 1.01 × 690 + 74 = 770.9, the translation's at 1.15 ×
// 690 + 5 = 798.5. At 0.02 mL/min (997 min of hold-up time) the tallest stick is 700, the band 805:
// the baselines stand at 1.01 × 805 + 74 = 887.05 and 1.15 × 805 + 5 = 930.75.
// Conversely, the translation typed onto 2000 mm at 0.01 mL/min (848 min of hold-up time) elutes no
// peak: its flat baseline rose to the top of the chart, 1.15 × 920 + 5 = 1063 for the original's
// band of 920 (its tallest stick 800: 1.15 × 800), and the "Translation" title stood beside the
// original's peaks. The translation keeps a band as high as the original's above its baseline: the
// traces reach 1063 + 920 = 1983 (they reached 1063 + 5).
TEST_F(TranslatorChart, KeepsItsTwoBandsWhenOneMethodHasNoPeakToDraw) {
    const struct {
        const char* flow;
        double tallest, original_baseline, translation_baseline;
    } empty_originals[] = {{"0.01", 600, 770.9, 798.5}, {"0.02", 700, 887.05, 930.75}};
    for (const auto& c : empty_originals) {
        SCOPED_TRACE(c.flow);
        startShown();
        typeAndTab(f().Length1, "2000");
        typeAndTab(f().einitialflow, c.flow);
        ASSERT_EQ(f().einitialflow->text().trimmed(), c.flow);
        const Bands b = bands();
        ASSERT_EQ(b.original_drawn, 0) << "the original draws no peak";
        ASSERT_TRUE(b.original_labels.empty());
        EXPECT_NEAR(b.translation_drawn, c.tallest, 1e-9);
        EXPECT_NEAR(b.original_baseline, c.original_baseline, 1e-9);
        EXPECT_NEAR(b.translation_baseline, c.translation_baseline, 1e-9);
        EXPECT_FALSE(b.translation_labels.empty());
        EXPECT_EQ(bandFaults(), std::vector<std::string>{});
    }

    startShown();
    typeAndTab(f().Length2, "2000");
    typeAndTab(f().einitialflow2, "0.01");
    ASSERT_EQ(f().einitialflow2->text().trimmed(), "0.01");
    const Bands b = bands();
    ASSERT_EQ(b.translation_drawn, 0) << "the translation draws no peak";
    ASSERT_TRUE(b.translation_labels.empty());
    EXPECT_NEAR(b.original_drawn, 800, 1e-9);
    EXPECT_NEAR(b.original_baseline, 1.01 * 920 + 74, 1e-9);
    EXPECT_NEAR(b.translation_baseline, 1063, 1e-9);
    results::result_traces traces;
    results::build_chromatogram_traces(f().Chart1->bottomAxis().maximum(), traces);
    EXPECT_NEAR(traces.right_max, 1983, 1e-9);
    EXPECT_EQ(bandFaults(), std::vector<std::string>{});
}

// A seeded walk over translations: column lengths, diameters, flows and dwell volumes of both methods
// at and between their bounds, each typed into its field. After every step the chart keeps its two
// bands, and the order check's title names the 1000-minute mark only where the early peaks it reads
// are held, and a time only that of a peak that elutes in both methods.
TEST_F(TranslatorChart, WalkOverColumnsFlowsAndDwellVolumesKeepsBandsAndTitleTrue) {
    for (std::uint32_t seed : walk_seeds::or_own({1, 2, 3, 4, 5, 6})) {
        rng.seed(seed);
        emptyFolder();
        startShown();
        std::vector<std::string> steps;
        for (int i = 0; i < 40; ++i) {
            steps.push_back(step());
            std::vector<std::string> found = bandFaults();
            for (const std::string& s : titleFaults())
                found.push_back(s);
            if (!found.empty()) {
                ADD_FAILURE() << "seed " << seed << ":\n" << walkReport(found, steps);
                break;
            }
        }
    }
}
