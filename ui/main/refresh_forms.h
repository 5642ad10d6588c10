// What the refresh stretches of the main window share: the window's colours, its number forms
// (general, rounded, fixed, with '.' always), safe reads of the program tables (levels 1..16, slots
// 1..54) and the looks of input and computed fields.
#pragma once

#include "base/indexed_array.h"
#include "state/slot_roles.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"

#include <string>

namespace Ui {
class TForm1;
}

namespace refresh {

// The refresh sets the current slot to the method to be translated before its stretches; it shows the
// translation and the GC flow calculator too.
using engine::flow_calculator_slot;
using engine::original_slot;
using engine::translated_slot;

// G(x): shortest general form.
std::string general(double x);
// Rn(x): rounded to n decimals, halves to even, in the general form.
std::string rounded(double x, int decimals);
// F(x; w, d): d decimals, halves away from zero, right-justified to at least w characters; an
// infinite value is written "+Inf" or "-Inf" and a value that is not a number "Nan".
std::string fixed(double x, int width, int decimals);
// A figure of the page in the form F(x; w, d), or, for a value beyond any number (a ratio over a zero,
// a time that overflowed), the mark out_of_range_mark, so that the page never shows "Nan" or "+Inf".
inline constexpr const char* out_of_range_mark = "out of range";
std::string figure(double x, int width, int decimals);
// The same without its leading and trailing blanks.
std::string fixedTrimmed(double x, int width, int decimals);
// Two decimals when they show the value exactly (0.25, 0.10), else the general form (0.125).
std::string twoDecimalsOrGeneral(double x);

// The form a figure of the page is written in: F(x; width, d), right-justified to `width` characters,
// Rd(x) (d decimals, the general form), or G(x), the shortest general form. `kept_decimals` is the
// fewest decimals a fixed or rounded figure keeps in the field's own font (all of them when negative).
// A figure `as_held` reads as the value it stands for wherever a field can show it so: where its
// decimals do not fit, the exponent form of the same value (9.8E-4 for 0.00098) comes before fewer
// decimals.
struct FigureForm {
    enum Kind { Fixed, Rounded, General };
    Kind kind = General;
    int decimals = 0;
    int width = 0;
    int kept_decimals = -1;
    bool as_held = false;
};
inline FigureForm fixedForm(int width, int decimals) {
    return {FigureForm::Fixed, decimals, width, -1};
}
inline FigureForm roundedForm(int decimals, int kept_decimals = -1) {
    return {FigureForm::Rounded, decimals, 0, kept_decimals};
}
inline FigureForm generalForm() {
    return {};
}
inline FigureForm asHeld(FigureForm form) {
    form.as_held = true;
    return form;
}

// The text of the figure x as the field shows it whole, the one way a computed figure enters a field:
// x in its form when that fits the field's font, else without its padding blanks, else with fewer
// decimals down to the kept ones; else in a font down to three quarters of the field's (the field
// takes that size), else the first of x's shorter figures (fewer decimals, then the exponent form)
// that fits, the shortest when none does: never a figure that loses its leading digits to the field's
// edge. A value beyond any number (a ratio over a zero, a time that overflowed) reads
// out_of_range_mark, never "Nan" or "Inf", in the largest of those fonts that shows it whole.
std::string figureText(toolkit::Edit* cell, double x, const FigureForm& form);
// Writes that text into the field.
void setFigure(toolkit::Edit* cell, double x, const FigureForm& form);

// A slot index that stays inside the state's 54 slots.
int clampedSlot(int slot);
// An entry of a program table; a level outside 1..16 (level 0 of a one-level method, a count beyond
// the table) counts as 0.
double levelValue(const engine::per_slot<engine::per_level<double>>& table, int slot, int level);

// Texts of edits and labels.
std::string textOf(const toolkit::Edit* edit);
bool filled(const toolkit::Edit* edit);
void setText(toolkit::Edit* edit, const std::string& text);
void setText(toolkit::Label* label, const std::string& text);

// An input field: single border at top -1, left -1 in its panel.
void frameEdit(toolkit::Edit* edit);
// A computed field: no border, at top 1, left -4 in its panel.
void flattenEdit(toolkit::Edit* edit);
// Background and text colour in one call.
template <class C> void paint(C* control, int background, int text) {
    control->setColor(background);
    control->setFontColor(text);
}

// The first hold of an oven grid (stored in s, shown in min): a positive (or unknown) hold fills the
// cell; a filled cell then shows the hold with a trailing blank, for a one-level (isothermal) program
// in a 4-wide fixed form with 2, 1 or 0 decimals below 60 s, below 600 s and from 600 s on. An empty
// cell with no hold stays empty.
void showFirstHold(toolkit::Edit* cell, double hold_s, int levels);

// The window content is scrolled away from its top (the background panel is not at top 0).
bool scrolled(const Ui::TForm1& form);

} // namespace refresh
