// The one writer of computed figures into the page's fields: each form as it is written where the
// field shows it whole, fewer decimals (never fewer leading digits) where it does not, and a value
// beyond any number read as "out of range" in every form and every width of field.
#include "main/refresh_forms.h"

#include "base/number_format.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Cells {
    QWidget panel;
    toolkit::Edit* wide = new toolkit::Edit(&panel);
    toolkit::Edit* narrow = new toolkit::Edit(&panel);
    Cells() {
        wide->resize(200, 21);
        narrow->resize(50, 21);
    }
};

TEST(FigureWriter, AValueBeyondAnyNumberReadsOutOfRangeInEveryFormAndField) {
    Cells cells;
    const refresh::FigureForm forms[] = {refresh::fixedForm(6, 2), refresh::fixedForm(10, 2),
                                         refresh::roundedForm(2), refresh::roundedForm(4, 2),
                                         refresh::generalForm()};
    for (const double x : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        for (const refresh::FigureForm& form : forms)
            for (toolkit::Edit* cell : {cells.wide, cells.narrow}) {
                SCOPED_TRACE(std::to_string(x) + " in a field " + std::to_string(cell->width()) +
                             " wide, form " + std::to_string(form.kind));
                EXPECT_EQ(refresh::figureText(cell, x, form), "out of range");
                cell->setText(QStringLiteral("before"));
                refresh::setFigure(cell, x, form);
                EXPECT_EQ(cell->text(), "out of range");
            }
}

TEST(FigureWriter, EachFormWritesItsFigureWhereTheFieldShowsItWhole) {
    Cells cells;
    struct row {
        double x;
        refresh::FigureForm form;
        const char* text;
    } rows[] = {
        {5.2, refresh::fixedForm(6, 2), "  5.20"}, {-0.5, refresh::fixedForm(6, 2), " -0.50"},
        {5.2, refresh::roundedForm(2), "5.2"},     {10.666666, refresh::roundedForm(4, 2), "10.6667"},
        {0.125, refresh::generalForm(), "0.125"},  {12, refresh::generalForm(), "12"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(refresh::figureText(cells.wide, r.x, r.form), r.text);
    }
    // 50 pixels hold no "12345.68": the figure loses decimals, or goes smaller, never its leading digits.
    const std::string cut = refresh::figureText(cells.narrow, 12345.678, refresh::fixedForm(6, 2));
    const auto value = engine::parse_number(engine::trimmed(cut));
    ASSERT_TRUE(value.has_value()) << cut;
    EXPECT_NEAR(*value, 12345.678, 0.5) << cut;
}

} // namespace
