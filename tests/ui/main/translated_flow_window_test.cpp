// The translated flow as the page shows it: the translated flow field and every row of the translated
// program's flow column show the flow the method is worked out for, as the translation rounds it (two
// decimals, three below 0.2 mL/min, four below 0.05, two significant digits below 0.005) or as typed
// into the translated flow field, one figure in every row, never 0 for a flow above 0, and whole in its
// field. A chromatographer sets the pump from the page.
#include "../files/files_fixture.h"
#include "page_figures.h"
#include "walk_seeds.h"

#include "base/number_format.h"
#include "toolkit/edit.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

class TranslatedFlowWindow : public FilesTest {
protected:
    // The program started in a data folder of its own and shown.
    void startShown() {
        window.reset();
        QDir::setCurrent(folder());
        startInDataFolder();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    toolkit::Edit* field(const char* name) {
        auto* e = window->findChild<toolkit::Edit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    using Keys = std::vector<std::pair<const char*, const char*>>;
    void typeAll(const Keys& keys) {
        for (const auto& [name, typed] : keys)
            typeAndTab(field(name), QString::fromLatin1(typed));
    }

    // The translated flow field over the program, then the nine rows of the flow column.
    std::vector<toolkit::Edit*> flowFields() {
        return {f().einitialflow2, f().ehold21, f().ehold22, f().ehold23, f().ehold24,
                f().ehold25,       f().ehold26, f().ehold27, f().ehold28, f().eflow29};
    }
    // Every field of the translated flow shows `shown`, whole.
    void expectEveryFlowField(const std::string& shown) {
        for (toolkit::Edit* e : flowFields()) {
            SCOPED_TRACE(e->objectName().toStdString());
            EXPECT_EQ(e->text().toStdString(), shown);
            EXPECT_TRUE(e->showsWhole(e->text())) << "cut off";
        }
    }
};

// The sequences a chromatographer typed, each from the program's start (150 × 4.6 mm, 5 µm at
// 1 mL/min onto 100 × 3.0 mm, 2.7 µm), and the flow worked out by hand: the source flow times
// (d2/d1)² × √(dp1/dp2), to two decimals, to three where that is below 0.2, to four where that is below
// 0.05, to two significant digits where that is below 0.005.
// - 150 × 2.1 mm, 3 µm at 0.2 onto 150 × 1.0 mm, 3 µm: 0.2 × (1/2.1)² = 0.04535: 0.05, 0.045, 0.0454
//   (the page showed 0.05, 10 % above it);
// - onto 100 × 2.1 mm, 1.8 µm with a dwell volume of 0.2 mL (the start's 0.25) the factor is
//   (2.1/4.6)² × √(5/1.8) = 0.34735: at 0.1 mL/min 0.03, 0.035, 0.0347 (shown 0.03); at 0.05 0.0174
//   (shown 0.02); at 0.01 0.0035 (shown 0.004 and 0 in the rows); at 1 mL/min 0.35, as shown before;
// - the start's factor is (3/4.6)² × √(5/2.7) = 0.57880: at 0.01 mL/min 0.0058 (shown 0.006 and 0.01);
// - 4.2 mm onto 2.1 mm at 0.5 mL/min, both 5 µm: 0.12, below 0.2, so 0.125 (shown 0.12);
// - at 0.01 onto a 0.1 mm bore: 0.01 × (0.1/4.6)² × √(5/2.7) = 6.43E-6, two digits 6.4E-6 (shown 0);
// - 2.1 mm, 1.7 µm at 0.43 onto a 0.1 mm bore of the same particles: 0.43 × (0.1/2.1)² = 9.75E-4, two
//   digits 0.00098, which the field has no room for: 9.8E-4 (shown 0.001).
// A translated flow typed over the worked-out one is the flow the method holds: 0.567 and 1.2345 show
// so in every row (shown 0.57 and 1.23, the decimals the translation rounds to, a pump set 0.003 and
// 0.0045 mL/min off).
TEST_F(TranslatedFlowWindow, EveryTranslatedFlowFieldShowsTheFlowTheMethodHolds) {
    struct Row {
        const char* what;
        Keys keys;
        double held;
        const char* shown;
    };
    const Keys onto_2_1_mm = {{"Diameter2", "2.1"}, {"Film2", "1.8"}, {"edv2", "0.2"}};
    const auto onto_2_1_at = [&](const char* flow) {
        Keys keys = onto_2_1_mm;
        keys.insert(keys.begin(), {"einitialflow", flow});
        return keys;
    };
    const Row rows[] = {
        {"2.1 mm at 0.2 onto 1.0 mm",
         {{"Diameter1", "2.1"},
          {"Film1", "3"},
          {"einitialflow", "0.2"},
          {"Length2", "150"},
          {"Diameter2", "1"},
          {"Film2", "3"}},
         0.0454,
         "0.0454"},
        {"onto 2.1 mm at 0.1", onto_2_1_at("0.1"), 0.0347, "0.0347"},
        {"onto 2.1 mm at 0.05", onto_2_1_at("0.05"), 0.0174, "0.0174"},
        {"onto 2.1 mm at 0.01", onto_2_1_at("0.01"), 0.0035, "0.0035"},
        {"onto 2.1 mm at 1", onto_2_1_at("1"), 0.35, "0.35"},
        {"the start at 0.01", {{"einitialflow", "0.01"}}, 0.0058, "0.0058"},
        {"4.2 mm onto 2.1 mm at 0.5",
         {{"Diameter1", "4.2"}, {"einitialflow", "0.5"}, {"Diameter2", "2.1"}, {"Film2", "5"}},
         0.125,
         "0.125"},
        {"onto a 0.1 mm bore at 0.01", {{"einitialflow", "0.01"}, {"Diameter2", "0.1"}}, 6.4e-6, "6.4E-6"},
        {"2.1 mm, 1.7 µm at 0.43 onto 0.1 mm",
         {{"Diameter1", "2.1"},
          {"Film1", "1.7"},
          {"einitialflow", "0.43"},
          {"Diameter2", "0.1"},
          {"Film2", "1.7"}},
         0.00098,
         "9.8E-4"},
        // a translated flow typed with more decimals than the translation rounds to is held as typed
        {"0.567 typed as the translated flow", {{"einitialflow2", "0.567"}}, 0.567, "0.567"},
        {"1.2345 typed as the translated flow", {{"einitialflow2", "1.2345"}}, 1.2345, "1.2345"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        startShown();
        typeAll(r.keys);
        EXPECT_EQ(waits, std::vector<int>{}) << "no field refused its figure";
        EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], r.held);
        expectEveryFlowField(r.shown);
    }
}

// The translated flow of 0.0454 mL/min passed through (clicked into and left with Tab) stays as it is
// held; 0.0455 typed over it is held and shown in every row, also after a save and a new start.
TEST_F(TranslatedFlowWindow, APassedTypedOrReopenedFlowShowsAsHeld) {
    startShown();
    typeAll(
        {{"Diameter1", "2.1"}, {"Film1", "3"}, {"einitialflow", "0.2"}, {"Diameter2", "1"}, {"Film2", "3"}});
    ASSERT_DOUBLE_EQ(method_table->level_flow[54][1], 0.0454);

    QTest::mouseClick(f().einitialflow2, Qt::LeftButton, {}, QPoint(4, f().einitialflow2->height() / 2));
    QTest::keyClick(f().einitialflow2, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.0454);
    expectEveryFlowField("0.0454");

    typeAndTab(f().einitialflow2, QStringLiteral("0.0455"));
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.0455);
    expectEveryFlowField("0.0455");

    saveAs(QStringLiteral("Micro"));
    ASSERT_EQ(titles(), std::vector<std::string>{"Micro"});
    startShown();
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(method_table->level_flow[54][1], 0.0455);
    expectEveryFlowField("0.0455");
}

// A seeded walk over the flow of the method to be translated (down to the 0.01 mL/min its field takes),
// the bores and lengths of both columns and, now and then, a pass through the translated flow field:
// after every step each field of the translated flow shows the flow the method holds, one figure in
// every row, never 0 for a flow above 0, and whole.
// A preparative flow of 1000 mL/min or more keeps the digits its field has room for, as before (1970.39
// shows 1970.4): it reads as the held flow to its last digit.
bool withinLastDigit(const std::string& text, double held) {
    const auto shown = parse_number(text);
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return shown && text.find_first_of("eE") == std::string::npos &&
           std::fabs(*shown - held) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

class TranslatedFlowWalk : public TranslatedFlowWindow {
protected:
    std::mt19937 rng;
    std::vector<std::string> steps;
    unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }

    // A number from low to high, evenly spread over its decades, with up to three significant digits.
    QString between(double low, double high) {
        const double u = below(1000001) / 1e6;
        const double x = low * std::pow(high / low, u);
        const double scale = std::pow(10.0, static_cast<int>(below(3)) - std::floor(std::log10(x)));
        return QString::fromStdString(format_general(std::clamp(std::round(x * scale) / scale, low, high)));
    }

    std::string step() {
        switch (below(6)) {
        case 0: {
            const QString flow = below(4) == 0 ? QStringLiteral("0.01") : between(0.01, 5);
            typeAndTab(f().einitialflow, flow);
            return "type \"" + flow.toStdString() + "\" into einitialflow";
        }
        case 1:
        case 2: {
            toolkit::Edit* bore = below(2) == 0 ? f().Diameter1 : f().Diameter2;
            const QString mm = between(0.1, 30);
            typeAndTab(bore, mm);
            return "type \"" + mm.toStdString() + "\" into " + bore->objectName().toStdString();
        }
        case 3:
        case 4: {
            toolkit::Edit* length = below(2) == 0 ? f().Length1 : f().Length2;
            const QString mm = between(10, 300);
            typeAndTab(length, mm);
            return "type \"" + mm.toStdString() + "\" into " + length->objectName().toStdString();
        }
        default:
            QTest::mouseClick(f().einitialflow2, Qt::LeftButton, {},
                              QPoint(4, f().einitialflow2->height() / 2));
            QTest::keyClick(f().einitialflow2, Qt::Key_Tab);
            return "pass through einitialflow2";
        }
    }

    std::vector<std::string> faults() {
        std::vector<std::string> out;
        const double held = method_table->level_flow[54][1];
        const QString first = f().einitialflow2->text();
        for (toolkit::Edit* e : flowFields()) {
            const std::string name = e->objectName().toStdString();
            const std::string text = e->text().toStdString();
            const auto shown = parse_number(text);
            if (!shown || !(*shown == held || (held >= 1000 && withinLastDigit(text, held))))
                out.push_back(name + " shows \"" + text + "\" for a flow of " + format_general(held));
            if (e->text() != first)
                out.push_back(name + " shows \"" + text + "\", einitialflow2 \"" + first.toStdString() +
                              "\"");
            if (held > 0 && shown && *shown == 0)
                out.push_back(name + " shows 0");
            if (!e->showsWhole(e->text()))
                out.push_back(name + " cuts off \"" + text + "\"");
        }
        return out;
    }

    void walk(std::uint32_t seed, int length) {
        rng.seed(seed);
        steps.clear();
        emptyFolder();
        startShown();
        for (int i = 0; i < length; ++i) {
            steps.push_back(step());
            const auto found = faults();
            if (!found.empty())
                FAIL() << "seed " << seed << ", after step " << steps.size() << ":\n"
                       << walkReport(found, steps);
        }
    }
};

TEST_F(TranslatedFlowWalk, EveryStepShowsTheHeldFlowInEveryField) {
    for (std::uint32_t seed : walk_seeds::or_own({1, 2, 3, 4}))
        walk(seed, 80);
}

} // namespace
