// What a chromatographer reads on the page, gathered for the window tests: the text of every visible
// edit, label, panel caption and table cell, the chart titles, axis titles and peak labels, and the
// points of the drawn traces. A figure that is no number ("Nan", "+Inf") or a trace point without a
// place on the chart is listed with the control that shows it.
#pragma once

#include "toolkit/chart.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/stringgrid.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace screen_scan {

inline bool reads_as_non_number(const QString& text) {
    static const QRegularExpression non_number(QStringLiteral(R"((^|[^A-Za-z])[+-]?(nan|inf)($|[^A-Za-z]))"),
                                               QRegularExpression::CaseInsensitiveOption);
    return non_number.match(text).hasMatch();
}

// Every place of the visible page that shows no number where a number belongs, as "control: text".
inline QStringList non_numbers_on_screen(const QWidget& page) {
    QStringList found;
    auto look = [&found](const QWidget& w, const QString& text) {
        if (reads_as_non_number(text))
            found << w.objectName() + ": " + text;
    };
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&page))
            continue;
        if (auto* e = qobject_cast<const toolkit::Edit*>(w))
            look(*w, e->text());
        else if (auto* l = qobject_cast<const toolkit::Label*>(w))
            look(*w, l->caption());
        else if (auto* p = qobject_cast<const toolkit::Panel*>(w))
            look(*w, p->caption());
        else if (auto* g = qobject_cast<const toolkit::StringGrid*>(w)) {
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    look(*w, g->cell(c, r));
        } else if (auto* chart = qobject_cast<const toolkit::Chart*>(w)) {
            auto& ch = const_cast<toolkit::Chart&>(*chart);
            look(*w, chart->title().join(' '));
            look(*w, chart->foot().join(' '));
            for (toolkit::AxisSide side :
                 {toolkit::AxisSide::Left, toolkit::AxisSide::Right, toolkit::AxisSide::Bottom})
                look(*w, ch.axis(side).title());
            for (int s = 0; s < chart->seriesCount(); ++s) {
                const toolkit::ChartSeries* series = chart->series(s);
                if (!series->visible())
                    continue;
                for (int i = 0; i < series->count(); ++i) {
                    look(*w, series->label(i));
                    if (!std::isfinite(series->x(i)) || !std::isfinite(series->y(i)))
                        found << w->objectName() + ": point " + QString::number(i) + " of " + series->name();
                }
            }
        }
    }
    return found;
}

// Every visible figure of the page that its control cannot show whole, as "control: text": a field's
// text wider than the room between its margins, a one-line label's caption or a table cell's text
// wider than the label or the cell. Only texts with a digit are figures; words are left to the form.
inline QStringList cut_figures_on_screen(const QWidget& page) {
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    QStringList found;
    for (const QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&page))
            continue;
        if (auto* e = qobject_cast<const toolkit::Edit*>(w)) {
            if (e->text().contains(digit) && !e->showsWhole(e->text()))
                found << w->objectName() + ": " + e->text();
        } else if (auto* l = qobject_cast<const toolkit::Label*>(w)) {
            const QString text = l->caption();
            if (!l->wordWrap() && text.contains(digit) && !text.contains('\n') &&
                l->fontMetrics().horizontalAdvance(text) > l->contentsRect().width())
                found << w->objectName() + ": " + text;
        } else if (auto* g = qobject_cast<const toolkit::StringGrid*>(w)) {
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    if (g->cell(c, r).contains(digit) &&
                        g->fontMetrics().horizontalAdvance(g->cell(c, r)) > g->colWidth(c))
                        found << w->objectName() + QStringLiteral(" cell %1,%2: ").arg(c).arg(r) +
                                     g->cell(c, r);
        }
    }
    return found;
}

} // namespace screen_scan
