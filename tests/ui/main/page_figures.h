// Every figure the translator page shows of its method: the texts of the fields, labels and lists of
// the method panel and the result panel (the saved-translations list aside), the result chart's
// traces and peak labels, and the peak table. Two pages that show one method show equal figures; a
// difference is named by the control that shows it.
#pragma once

#include "main/phase.h"
#include "toolkit/chart.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/stringgrid.h"
#include "ui_phase.h"

#include <QStringList>

#include <charconv>
#include <map>
#include <string>
#include <vector>

// The result chart's title, line by line (" | " between the lines), without the empty lines.
inline std::string chartTitle(Ui::TForm1& f) {
    QStringList lines;
    for (const QString& line : f.Chart1->title())
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines.join(" | ").toStdString();
}

struct PageFigures {
    std::map<std::string, std::string> shown; // control name → what it shows

    std::string operator[](const char* name) const {
        const auto at = shown.find(name);
        return at == shown.end() ? std::string("(not shown)") : at->second;
    }
    // The controls whose figures differ, with both figures.
    std::vector<std::string> differences(const PageFigures& other) const {
        std::vector<std::string> out;
        std::map<std::string, std::string> all = shown;
        all.insert(other.shown.begin(), other.shown.end());
        for (const auto& [name, _] : all)
            if ((*this)[name.c_str()] != other[name.c_str()])
                out.push_back(name + ": " + (*this)[name.c_str()] + " | " + other[name.c_str()]);
        return out;
    }
};

// Shown, and not wholly cut off by a parent: part of the widget lies inside every parent up to the page.
inline bool shownOnPage(const QWidget* w, const QWidget* page) {
    if (!w->isVisibleTo(page))
        return false;
    QRect seen = w->rect();
    for (const QWidget* at = w; at != page && at->parentWidget(); at = at->parentWidget()) {
        seen = seen.translated(at->pos()).intersected(at->parentWidget()->rect());
        if (seen.isEmpty())
            return false;
    }
    return true;
}

// What a walk found and the steps that led there from a fresh window, numbered, for its failure.
inline std::string walkReport(const std::vector<std::string>& found, const std::vector<std::string>& steps) {
    std::string what;
    for (const std::string& f : found)
        what += "  " + f + "\n";
    std::string replay;
    for (std::size_t k = 0; k < steps.size(); ++k)
        replay += "  " + std::to_string(k + 1) + ". " + steps[k] + "\n";
    return what + "steps from a fresh window:\n" + replay;
}

// A control the user can reach with the mouse: shown, and not lying under another panel (a grid row
// below an isocratic method's one row is covered by the panel under the grid).
inline bool reachableOnPage(QWidget* w, QWidget* page) {
    if (!shownOnPage(w, page))
        return false;
    QWidget* top = page->childAt(w->mapTo(page, w->rect().center()));
    return top == w || w->isAncestorOf(top);
}

// A figure of a chart point with six decimals (as "%f" writes it), appended in place: a chart holds
// thousands of points, and the walks read the page after every step.
inline void appendFigure(std::string& out, double value) {
    char text[400]; // the largest double has 309 digits before the point
    out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr);
}

inline PageFigures pageFigures(TForm1& window) {
    Ui::TForm1& f = *window.form();
    PageFigures p;
    const auto add = [&p](const QObject* o, const QString& text) {
        p.shown[o->objectName().toStdString()] = text.toStdString();
    };
    for (QWidget* panel : {static_cast<QWidget*>(f.pmtmain), static_cast<QWidget*>(f.pgraph)}) {
        for (const toolkit::Edit* e : panel->findChildren<toolkit::Edit*>())
            if (shownOnPage(e, &window) && !f.pmySurm->isAncestorOf(e))
                add(e, e->text());
        for (const toolkit::Label* l : panel->findChildren<toolkit::Label*>())
            if (shownOnPage(l, &window) && !f.pmySurm->isAncestorOf(l))
                add(l, l->caption());
        for (const toolkit::Panel* c : panel->findChildren<toolkit::Panel*>())
            if (shownOnPage(c, &window) && !f.pmySurm->isAncestorOf(c) && !c->caption().isEmpty())
                add(c, c->caption());
        for (const toolkit::ComboBox* c : panel->findChildren<toolkit::ComboBox*>())
            if (shownOnPage(c, &window))
                add(c, c->currentText());
    }
    if (shownOnPage(f.Chart1, &window))
        for (int k = 0; k < f.Chart1->seriesCount(); ++k) {
            const toolkit::ChartSeries* s = f.Chart1->series(k);
            std::string points;
            for (int i = 0; i < s->count(); ++i) {
                appendFigure(points, s->x(i));
                points += ',';
                appendFigure(points, s->y(i));
                points += ' ';
                points += s->label(i).toStdString();
                points += ';';
            }
            p.shown["Chart1 " + s->name().toStdString()] = points;
        }
    const bool table_shown = shownOnPage(f.StringGrid1, &window);
    p.shown["peak table shown"] = table_shown ? "yes" : "no";
    if (table_shown)
        for (int row = 1; row < f.StringGrid1->rowCount(); ++row) {
            std::string cells;
            for (int col = 0; col < f.StringGrid1->colCount(); ++col)
                cells += f.StringGrid1->cell(col, row).trimmed().toStdString() + "|";
            p.shown["peak table row " + std::to_string(row)] = cells;
        }
    return p;
}

// The rows of the peak table as the user reads them: number, name, tR, Rs, pw (blanks trimmed).
inline std::vector<std::vector<QString>> peakTableRows(TForm1& window) {
    const toolkit::StringGrid& grid = *window.form()->StringGrid1;
    std::vector<std::vector<QString>> rows;
    for (int row = 1; row < grid.rowCount(); ++row) {
        std::vector<QString> cells;
        for (int col = 0; col < grid.colCount(); ++col)
            cells.push_back(grid.cell(col, row).trimmed());
        rows.push_back(cells);
    }
    return rows;
}
