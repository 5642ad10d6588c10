// Figures of the translator page shown whole at the ends of the ranges its fields accept: a preparative
// bore, the longest and shortest columns, the largest flows, volumes and times. No figure may lose its
// leading digits to the edge of its field, on the page or in the copied page.
#include "input_window_fixture.h"

#include "../main/screen_scan.h"

#include "base/number_format.h"
#include "main/refresh_state.h"
#include "toolkit/clipboard.h"

#include <QFont>
#include <QTest>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// A figure as the page shows it: its value and the size of its last digit ("118.1": 0.1, "1.36E10":
// 1E8, "643": 1).
struct ShownFigure {
    double value;
    double last_digit;
};

std::optional<ShownFigure> readFigure(const QString& text) {
    const std::string t = trimmed(text.toStdString());
    const auto value = parse_number(t);
    if (!value)
        return std::nullopt;
    const std::size_t e = t.find_first_of("eE");
    const std::string mantissa = t.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(t.substr(e + 1));
    return ShownFigure{*value, std::pow(10.0, exponent - decimals)};
}

class FiguresWhole : public InputWindowTest {
protected:
    // The fields by name, and what is typed into each, in order.
    using Keys = std::vector<std::pair<const char*, const char*>>;
    toolkit::Edit* field(const char* name) {
        auto* e = window->findChild<toolkit::Edit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    // A name without a text is a radio button the user clicks.
    void typeAll(const Keys& keys) {
        for (const auto& [name, typed] : keys) {
            if (!typed) {
                QTest::mouseClick(window->findChild<QWidget*>(QString::fromLatin1(name)), Qt::LeftButton);
                continue;
            }
            typeAndTab(field(name), QString::fromLatin1(typed));
        }
    }
    // The field shows its whole text, and that text is the figure rounded to its last digit.
    void expectWhole(const char* name, double expected) {
        SCOPED_TRACE(name);
        const toolkit::Edit* e = field(name);
        const QString text = e->text();
        EXPECT_TRUE(e->showsWhole(text)) << "cut off: \"" << text.toStdString() << "\"";
        const auto shown = readFigure(text);
        ASSERT_TRUE(shown) << text.toStdString();
        EXPECT_LE(std::fabs(shown->value - expected), 0.5 * shown->last_digit * (1 + 1e-9))
            << "\"" << text.toStdString() << "\" for " << expected;
    }
};

// The user's keys: 150 × 4.6 mm, 5 µm at 1 mL/min translated to 100 × 50 mm, 5 µm, then to a 100 mm
// bore with the default 2.7 µm. At the same linear velocity the flow grows with the bore's area and
// with √(dp1/dp2): 1 × (50/4.6)² = 118.147 mL/min; 1 × (100/4.6)² × √(5/2.7) = 643.113 mL/min, kept to
// 0.01 mL/min: 118.15 and 643.11.
// The flow cells showed ".18.15" and "43.11". The copied page shows the cell as the screen does.
TEST_F(FiguresWhole, ThePreparativeTranslationsFlowIsShownWhole) {
    startShown();
    typeAndTab(f().Diameter2, QStringLiteral("50"));
    typeAndTab(f().Film2, QStringLiteral("5"));
    for (const char* cell : {"einitialflow2", "ehold21", "ehold22"})
        expectWhole(cell, 118.15);
    // Where a font three quarters the size shows all the digits, the cell keeps them.
    toolkit::Edit probe;
    probe.setGeometry(f().einitialflow2->geometry());
    QFont smaller = f().pinitialflow2->font();
    smaller.setPointSizeF(0.75 * smaller.pointSizeF());
    probe.setFont(smaller);
    if (probe.showsWhole(QStringLiteral("118.15")))
        EXPECT_EQ(f().einitialflow2->text(), QStringLiteral("118.15"));
    else
        ADD_FAILURE() << "no check of the font";

    f().CopyBtn->onClick(); // the user's click on "Copy"
    const QImage picture = toolkit::clipboardImage();
    ASSERT_FALSE(picture.isNull());
    // Inside its frame the cell in the copied page is the cell on the screen.
    const QRect inner = f().einitialflow2->rect().adjusted(2, 2, -2, -2);
    const QRect in_page(f().einitialflow2->mapTo(f().pmtmain, inner.topLeft()), inner.size());
    ASSERT_TRUE(QRect(QPoint(0, 0), picture.size()).contains(in_page));
    const QImage on_screen = f().einitialflow2->grab(inner).toImage().convertToFormat(picture.format());
    EXPECT_TRUE(on_screen == picture.copy(in_page))
        << "the copied page shows the flow cell as the screen does";

    typeAndTab(f().Diameter2, QStringLiteral("100"));
    typeAndTab(f().Film2, QStringLiteral("2.7"));
    for (const char* cell : {"einitialflow2", "ehold21", "ehold22"})
        expectWhole(cell, 643.11);
}

// The ends of the ranges the fields accept, each row from the page as the program opens (150 × 4.6 mm,
// 5 µm, 1 mL/min, 6 µL, gradient 10 min, 100 injections to 100 × 3.0 mm, 2.7 µm): every figure of the
// page is whole, and the figures worked out here read as they should.
// - Largest flow: 10000 mL/min on 0.1 mm to a 100 mm bore: 10000 × 1000² × √(5/2.7) = 1.36083E10.
// - Largest injection: 200 µL from 1 × 0.1 mm to 2000 × 100 mm: 200 × 2000 × 100² / (1 × 0.1²) = 4E11 µL.
// - Longest runs: 100000 injections of a 4000 min gradient: Total Time 4E8 min.
// - Longest isocratic run: 4000 min on 150 mm, 5 µm to 2000 mm, 2.7 µm: about 4000 × (2000/150) ×
//   √(2.7/5) = 39192 min, with the hold-up volumes of the instrument a little more.
// - Smallest columns: 2000 × 100 mm, 49000 µm to 1 × 0.1 mm, 0.01 µm, at 0.01 mL/min.
TEST_F(FiguresWhole, EveryFigureIsWholeAtTheEndsOfTheRanges) {
    struct Row {
        const char* what;
        Keys keys;
        std::vector<std::pair<const char*, double>> figures;
    };
    const Row rows[] = {
        {"largest flow",
         {{"Diameter1", "0.1"}, {"einitialflow", "10000"}, {"Diameter2", "100"}},
         {{"einitialflow2", 1.36082763488e10}, {"ehold21", 1.36082763488e10}}},
        {"largest injection",
         {{"Length1", "1"},
          {"Diameter1", "0.1"},
          {"Length2", "2000"},
          {"Diameter2", "100"},
          {"einjvol1", "200"}},
         {{"einjvol2", 4e11}}},
        {"longest runs", {{"pramp11", "4000"}, {"eno_injections", "100000"}}, {{"Runtime1", 4e8}}},
        {"longest isocratic run", {{"risocratic", nullptr}, {"pramp10", "4000"}, {"Length2", "2000"}}, {}},
        {"smallest columns",
         {{"Length2", "1"},
          {"Diameter2", "0.1"},
          {"Film2", "0.01"},
          {"Length1", "2000"},
          {"Diameter1", "100"},
          {"Film1", "49000"},
          {"einitialflow", "0.01"},
          {"einjvol1", "0.01"},
          {"pramp11", "0.01"}},
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        startShown();
        typeAll(r.keys);
        for (const auto& [name, expected] : r.figures)
            expectWhole(name, expected);
        EXPECT_EQ(screen_scan::cut_figures_on_screen(*window).join(QStringLiteral(" | ")).toStdString(), "");
    }
}

} // namespace
