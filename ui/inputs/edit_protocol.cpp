// The edit protocol of the main window's numeric fields, its key filters and the choice of the
// quantity a flow-model column holds constant.
#include "inputs/edit_protocol.h"
#include "inputs/field_rows.h"

#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"

#include <QString>

#include <cmath>

namespace inputs {

void enterField(const toolkit::Edit& edit) {
    engine::saved_edit_text = edit.text().toStdString();
}

void refuseField(toolkit::Edit& edit, const Check& check) {
    // An empty range: the check refuses every text and shows "ERR" for a non-empty one.
    check(edit, 1.0, 0.0);
    edit.setText(QString::fromStdString(engine::saved_edit_text));
}

Outcome exitField(toolkit::Edit& edit, const Check& check, Range range,
                  const std::function<void(double)>& store, const std::function<bool(double)>& refuses) {
    if (check(edit, range.low, range.high) != 0) {
        edit.setText(QString::fromStdString(engine::saved_edit_text));
        return Outcome::Refused;
    }
    const std::string text = edit.text().toStdString();
    // The reader the check read the text with: an infinity, which the check never passes, is no
    // value of any field either.
    const std::optional<double> value = engine::parse_number(text);
    if (!value || !std::isfinite(*value) || (refuses && refuses(*value))) {
        refuseField(edit, check);
        return Outcome::Refused;
    }
    const bool changed = text != engine::saved_edit_text;
    if (changed)
        store(*value);
    return changed ? Outcome::Changed : Outcome::Unchanged;
}

bool isEditingShortcut(int key) {
    return key == 1 || key == 3 || key == 22 || key == 24 || key == 26;
}

void filterKey(KeyFilter filter, QWidget* sender, int& key) {
    // A list chooses by the mouse and takes no typing; Tab leaves it for the next field as it leaves
    // every field of the page, never keeping the caret in the list.
    if (filter == KeyFilter::DropAll && key != 9) {
        key = 0;
        return;
    }
    if (key == 13 || key == 9) {
        toolkit::selectNext(sender);
        key = 0;
        return;
    }
    // A decimal comma, as many desktops type it, is the decimal point: dropping it would turn a
    // 2,1 mm bore into 21 mm.
    if (key == ',')
        key = '.';
    const bool digit = key >= '0' && key <= '9';
    const bool passes = digit || key == 8 || key == '+' || key == '.' || isEditingShortcut(key) ||
                        (key == '-' && filter != KeyFilter::Unsigned) ||
                        (key == ' ' && filter == KeyFilter::SignedBlank);
    if (!passes)
        key = 0;
}

void focusField(QWidget& field) {
    field.setFocus(Qt::MouseFocusReason);
    field.setFocus(Qt::MouseFocusReason);
}

bool exitRow(const FieldRow& row, toolkit::Edit& edit, const Check& check, Outcome* outcome) {
    const Outcome result = exitField(
        edit, check, row.range(row.index), [&row](double v) { row.store(row.index, v); },
        row.refuses ? std::function<bool(double)>([&row](double v) { return row.refuses(row.index, v); })
                    : nullptr);
    if (outcome)
        *outcome = result;
    if (result == Outcome::Changed && row.on_change)
        row.on_change(row.index);
    // A field passed through (entered and left unchanged) recalculates nothing: the page stays as it was.
    return result == Outcome::Changed;
}

int slotOf(int slot_or_current) {
    return slot_or_current == current_slot ? engine::column_slot : slot_or_current;
}

void selectControlledQuantity(int slot, int quantity) {
    engine::engine_state->type_regulation[slot] = quantity;
    engine::controlled_quantity[slot] = quantity;
}

} // namespace inputs
