// Test support of the input fields: a freshly started engine, a field to type into, the window's
// field check and a busy-wait hook that records every "ERR" display (text, colour and length)
// instead of sleeping.
#pragma once

#include "base/number_format.h"
#include "init/engine_start.h"
#include "inputs/field_rows.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "toolkit/busywait.h"
#include "toolkit/edit.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace input_test {

// One busy wait as the field looked while it lasted.
struct ErrShown {
    int ms;
    QString text;
    int font_colour;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::shutdown_engine();
        ASSERT_TRUE(engine::initialise_engine());
        engine::column_slot = 1;
        check = [](toolkit::Edit& e, double low, double high) {
            const std::string t = e.text().toStdString();
            const auto v = engine::parse_number(t);
            if (v && !t.empty() && t.back() != ' ' && low <= *v && *v <= high)
                return 0;
            if (t.empty())
                return 1;
            e.setFontColor(255);
            e.setText("ERR");
            toolkit::busyWait(550);
            e.setFontColor(0);
            return 1;
        };
        previous_hook_ = toolkit::setBusyWaitHook([this](int ms) {
            waits.push_back({ms, field.text(), field.fontColor()});
        });
    }
    void TearDown() override {
        toolkit::setBusyWaitHook(previous_hook_);
        engine::shutdown_engine();
    }

    // Enter, type (the text replaces the field's), leave: the protocol of one row.
    bool typeInto(const inputs::FieldRow& row, const QString& shown, const QString& typed,
                  inputs::Outcome* outcome = nullptr) {
        field.setText(shown);
        inputs::enterField(field);
        field.setText(typed);
        return inputs::exitRow(row, field, check, outcome);
    }

    // Types a text into an empty field and leaves it.
    inputs::Outcome typeIntoText(const inputs::FieldRow& row, const QString& typed) {
        inputs::Outcome outcome{};
        typeInto(row, "", typed, &outcome);
        return outcome;
    }

    engine::common_stuff& cs() { return *engine::engine_state; }

    toolkit::Edit field;
    std::vector<ErrShown> waits;
    inputs::Check check;

private:
    toolkit::BusyWaitHook previous_hook_;
};

} // namespace input_test
