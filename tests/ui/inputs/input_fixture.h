// Test support of the input fields: a freshly started engine, a field to type into, the main
// window's field check (checkreal) and a busy-wait hook that records every "ERR" display (text,
// colour and length) instead of sleeping. Test files include their engine headers before this one.
#pragma once

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

#include "inputs/field_rows.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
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
    // The main window, for its field check; its start-up does not run.
    static void SetUpTestSuite() { window_ = new TForm1; }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }

    void SetUp() override {
        engine::shutdown_engine();
        ASSERT_TRUE(engine::initialise_engine());
        engine::column_slot = 1;
        check = inputs::windowCheck(*window_);
        previous_hook_ = toolkit::setBusyWaitHook([this](int ms) {
            waits.push_back({ms, field.shownText(), field.shownColour()});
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

    static inline TForm1* window_ = nullptr;

private:
    toolkit::BusyWaitHook previous_hook_;
};

} // namespace input_test
