// Figures of the translation read on the window started as the program starts it: the translated time
// of the compound of interest (min) and the translated injection volume (µL), after the user's typing
// and clicks.
#include "input_window_fixture.h"

#include "toolkit/radiobutton.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace engine;

namespace {

class TranslationFiguresWindow : public InputWindowTest {
protected:
    // The compounds of the method to be translated, as ln k lines (ln k at 0 %B, slope per unit of the
    // B fraction), in place of the probe series the program starts with; the window recomputes.
    void useCompounds(const std::vector<std::pair<double, double>>& lines) {
        common_stuff& cs = *engine_state;
        cs.comp_no[1] = static_cast<int>(lines.size());
        for (int i = 1; i <= cs.comp_no[1]; ++i) {
            cs.lcw[1][1][i] = lines[static_cast<std::size_t>(i - 1)].first;
            cs.lcs[1][1][i] = lines[static_cast<std::size_t>(i - 1)].second;
        }
        window->get_mt(nullptr);
    }
};

// Isocratic, 150 × 4.6 mm, 5 µm to 75 × 4.6 mm, 2.5 µm at the same linear velocity (1 → 1.41 mL/min):
// the dead time goes from 1.4957 to 0.5304 min and a compound of interest at 10 min to
// 10 × 0.5304 / 1.4957 = 3.55 min, at 20 and at 50 %B, whichever compounds the method has, also
// when none of them elutes after 10 min.
TEST_F(TranslationFiguresWindow, TheCompoundOfInterestMovesWithTheMethodWhateverTheCompounds) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> compounds; // none: the probe series
    };
    const Case cases[] = {
        {"the probe series", {}},
        {"three early compounds, the last two together", {{0.1, 10}, {0.5, 10}, {0.5, 10}}},
        {"one early compound", {{0.5, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        if (!c.compounds.empty())
            useCompounds(c.compounds);
        QTest::mouseClick(f().risocratic, Qt::LeftButton);
        ASSERT_TRUE(engine_state->isocratic[1]);
        typeAndTab(f().Length2, QStringLiteral("75"));
        typeAndTab(f().Diameter2, QStringLiteral("4.6"));
        typeAndTab(f().Film2, QStringLiteral("2.5"));
        for (const char* b : {"20", "50"}) {
            SCOPED_TRACE(testing::Message() << b << " %B");
            typeAndTab(f().pres11, QString::fromLatin1(b));
            typeAndTab(f().epa, QStringLiteral("10"));
            ASSERT_EQ(f().epa->text().trimmed(), QStringLiteral("10.00"));
            EXPECT_EQ(f().epb->text().trimmed(), QStringLiteral("3.55"));
        }
    }
}

// The translated injection volume to 0.1 µL below 10 µL: the default translation (150 × 4.6 mm to
// 100 × 3.0 mm, column volumes 0.2836 to 1) takes 6 µL to 1.70 µL and 4.9 µL to 1.39 µL.
TEST_F(TranslationFiguresWindow, TheTranslatedInjectionVolumeReadsToATenthBelowTenMicrolitres) {
    startShown();
    EXPECT_EQ(f().einjvol2->text(), QStringLiteral("1.7"));
    const std::pair<const char*, const char*> typed_shown[] = {
        {"4.9", "1.4"}, {"35", "9.9"}, {"40", "11"}, {"0.3", "0.1"}, {"6", "1.7"}};
    for (const auto& [typed, shown] : typed_shown) {
        SCOPED_TRACE(typed);
        typeAndTab(f().einjvol1, QString::fromLatin1(typed));
        EXPECT_EQ(f().einjvol2->text(), QString::fromLatin1(shown));
    }
}

} // namespace
