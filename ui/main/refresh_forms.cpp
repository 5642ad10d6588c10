// Number forms, safe table reads and field looks shared by the refresh stretches of the main window.
#include "main/refresh_forms.h"

#include "base/number_format.h"
#include "base/shorter_figures.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <QApplication>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace refresh {

std::string general(double x) {
    return engine::format_general(x);
}

std::string rounded(double x, int decimals) {
    return engine::format_rounded(x, decimals);
}

std::string fixed(double x, int width, int decimals) {
    return engine::format_fixed(x, width, decimals);
}

std::string figure(double x, int width, int decimals) {
    return std::isfinite(x) ? fixed(x, width, decimals) : std::string(out_of_range_mark);
}

std::string fixedTrimmed(double x, int width, int decimals) {
    return engine::trimmed(fixed(x, width, decimals));
}

std::string twoDecimalsOrGeneral(double x) {
    const std::string two = fixedTrimmed(x, 10, 2);
    const auto back = engine::parse_number(two);
    return back && *back == x ? two : general(x);
}

namespace {
// The field's own font, the one its panel gives it.
QFont ownFont(const toolkit::Edit* cell) {
    return cell->parentWidget() ? cell->parentWidget()->font() : QApplication::font(cell);
}
// Whether the field shows the figure whole in its own font (which it then takes).
bool fitsOwnFont(toolkit::Edit* cell, const std::string& text) {
    cell->setFont(ownFont(cell));
    return cell->showsWhole(QString::fromStdString(text));
}
// The field's own font size when a figure fits in it, else the largest smaller one, down to three
// quarters of it, that shows the figure whole; false (and the field's own font) when none does.
bool fitFont(toolkit::Edit* cell, const std::string& text) {
    if (fitsOwnFont(cell, text))
        return true;
    const QString q = QString::fromStdString(text);
    QFont font = ownFont(cell);
    const double own = font.pointSizeF();
    if (own > 0)
        for (double size = own - 0.5; size >= 0.75 * own; size -= 0.5) {
            font.setPointSizeF(size);
            cell->setFont(font);
            if (cell->showsWhole(q))
                return true;
        }
    cell->setFont(ownFont(cell));
    return false;
}
} // namespace

namespace {
// The decimals a number written in the general form shows (none in the exponent form).
int decimalsOf(const std::string& written) {
    const std::size_t point = written.find('.');
    const bool plain = written.find_first_of("eE") == std::string::npos;
    return plain && point != std::string::npos ? static_cast<int>(written.size() - point - 1) : 0;
}
} // namespace

std::string figureText(toolkit::Edit* cell, double x, const FigureForm& form) {
    if (!std::isfinite(x)) {
        const std::string mark(out_of_range_mark);
        fitFont(cell, mark);
        return mark;
    }
    std::string text;
    int decimals = form.decimals;
    switch (form.kind) {
    case FigureForm::Fixed:
        text = fixed(x, form.width, decimals);
        break;
    case FigureForm::Rounded:
        text = rounded(x, decimals);
        break;
    case FigureForm::General:
        text = general(x);
        decimals = decimalsOf(text);
        break;
    }
    const int kept = form.kept_decimals < 0 ? decimals : std::min(form.kept_decimals, decimals);
    // In the field's own font: the text, without its padding, with fewer decimals down to those kept.
    std::vector<std::string> own_font{text, engine::trimmed(text)};
    for (int k = decimals - 1; k >= kept; --k)
        own_font.push_back(rounded(x, k));
    for (const std::string& t : own_font)
        if (fitsOwnFont(cell, t))
            return t;
    // In a smaller font: the kept decimals, then fewer, then the exponent form; a figure shown as held
    // takes the exponent forms that read as x first.
    std::vector<std::string> smaller{own_font.back()};
    std::vector<std::string> rounder;
    for (const std::string& t : engine::shorter_figures(x, kept)) {
        const auto back = engine::parse_number(t);
        (form.as_held && back && *back == x ? smaller : rounder).push_back(t);
    }
    smaller.insert(smaller.end(), rounder.begin(), rounder.end());
    for (const std::string& t : smaller)
        if (fitFont(cell, t))
            return t;
    return smaller.back();
}

void setFigure(toolkit::Edit* cell, double x, const FigureForm& form) {
    setText(cell, figureText(cell, x, form));
}

int clampedSlot(int slot) {
    return std::clamp(slot, 1, engine::max_slots);
}

double levelValue(const engine::per_slot<engine::per_level<double>>& table, int slot, int level) {
    if (level < 1 || level > engine::max_levels)
        return 0.0;
    return table[clampedSlot(slot)][level];
}

std::string textOf(const toolkit::Edit* edit) {
    return edit->text().toStdString();
}

bool filled(const toolkit::Edit* edit) {
    return !edit->text().isEmpty();
}

void setText(toolkit::Edit* edit, const std::string& text) {
    const QString q = QString::fromStdString(text);
    if (edit->text() != q)
        edit->setText(q);
}

void setText(toolkit::Label* label, const std::string& text) {
    label->setCaption(QString::fromStdString(text));
}

void frameEdit(toolkit::Edit* edit) {
    edit->setFrame(true);
    edit->move(-1, -1);
}

void flattenEdit(toolkit::Edit* edit) {
    edit->setFrame(false);
    edit->move(-4, 1);
}

void showFirstHold(toolkit::Edit* cell, double hold_s, int levels) {
    const double minutes = hold_s / 60;
    std::string text = textOf(cell);
    if (!(hold_s <= 0))
        text = general(minutes);
    if (text.empty()) {
        setText(cell, text);
        return;
    }
    if (levels == 1) {
        const int decimals = hold_s < 60 || std::isnan(hold_s) ? 2 : (hold_s < 600 ? 1 : 0);
        text = fixed(minutes, 4, decimals) + " ";
    } else {
        text = general(minutes) + " ";
    }
    setText(cell, text);
}

bool scrolled(const Ui::TForm1& form) {
    return form.pback->top() != 0;
}

} // namespace refresh
