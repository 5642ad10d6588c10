// The numeric fields of the main window as a chromatographer meets them, a table per family: the
// accepted range in a prepared state, what a value typed on each end stores, that an untouched field
// stores nothing, and which calculation a changed entry runs. Each row is driven through the
// window's own Enter and Exit handlers on a window started as the program starts it.
#pragma once

#include "../main/main_window_fixture.h"

#include "main/window_statics.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"

#include "toolkit/edit.h"

#include <QObject>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace field_table {

// The calculation a field runs: the LC translation road (slots 1 and 54), the GC flow calculator's
// road (slot 5), a refresh of the screen without a calculation, or nothing.
enum class Road { none, translation, flow_calculator, screen };

inline std::ostream& operator<<(std::ostream& out, Road road) {
    const char* names[] = {"none", "translation", "flow calculator", "screen"};
    return out << names[static_cast<int>(road)];
}

// A value of the engine state that a field writes.
using Target = std::variant<double*, int*>;

// A text typed on one end of the range and the value it leaves in the state.
struct End {
    const char* text;
    double stored;
};

// Column k holds quantity q constant after a changed entry (both the calculation's quantity and
// the one shown as chosen, or, for `shown_only`, only the one shown).
struct Holds {
    int column = 0; // 0: the field chooses nothing
    int quantity = 0;
    bool shown_only = false;
};

using Handler = void (TForm1::*)(QObject*);

struct FieldCase {
    const char* field;
    Handler enter;
    Handler exit;
    toolkit::Edit* Ui::TForm1::*edit;
    End low;
    End high;
    const char* below; // refused with "ERR"
    const char* above;
    Target (*target)();
    Road road;
    Holds holds = {};
    bool column2_guard = false; // on the vacuum-inlet page the calculation keeps column 2's set points
    bool reshows = false;       // a refused entry shows the stored value instead of the text kept on Enter
    bool untouched_redraws = false; // an untouched field still redraws the screen (its road)
};

inline engine::common_stuff& state() {
    return *engine::engine_state;
}

// Where a field writes: a per-slot entry (or a part of it) of the engine state record, an entry of
// one of the engine's own per-slot tables, or a single value.
using State = engine::common_stuff;
template <auto Member> Target record_of() {
    return &(state().*Member);
}
template <auto Member, int S> Target slot_of() {
    return &(state().*Member)[S];
}
template <auto Member, int S, int K> Target part_of() {
    return &(state().*Member)[S][K];
}
template <auto* Table, int S> Target entry_of() {
    return &(*Table)[S];
}
template <auto* Value> Target value_of() {
    return Value;
}

class FieldTableTest : public MainWindowTest {
protected:
    static constexpr double marker = -7777;

    // What one exit did.
    struct Seen {
        Road road = Road::none;
        bool guarded = false; // the column-2 guard was up while the screen was rewritten
        double stored = 0;    // the field's value as the calculation left it for the screen
    };

    static double read(Target t) {
        return std::visit([](auto* p) { return static_cast<double>(*p); }, t);
    }
    static void write(Target t, double v) {
        std::visit([v](auto* p) { *p = static_cast<std::remove_pointer_t<decltype(p)>>(v); }, t);
    }

    // Enter the field showing `shown`, type `typed` over it, leave it; the roads are told apart by
    // what each one rewrites: slot 1's first retention time (translation), slot 5's inlet pressure
    // (flow calculator) and the translated retention-time field of the results (every refresh).
    // The stored value is read as the refresh begins (the refresh may put some values back to
    // what the screen shows, as it does with the first B part) or, without a refresh, after the exit.
    Seen type(const FieldCase& c, const char* shown, const char* typed) {
        const Target target = c.target();
        toolkit::Edit& edit = *(f().*c.edit);
        edit.setText(QString::fromLatin1(shown));
        (window.get()->*c.enter)(&edit);
        edit.setText(QString::fromLatin1(typed));

        // The guard that keeps column 2's set points is down before the exit: it shows only what
        // the exit itself raises.
        engine::keep_column2_setpoints = false;
        state().ret_comp[1][1] = marker;
        state().injector_flow[5] = marker;
        f().epb->setText(QStringLiteral("road"));
        Seen seen;
        bool refreshed = false;
        const QMetaObject::Connection watch =
            QObject::connect(f().epb, &QLineEdit::textChanged, [&seen, &refreshed, target] {
                if (refreshed)
                    return;
                refreshed = true;
                seen.guarded = engine::keep_column2_setpoints;
                seen.stored = read(target);
            });
        (window.get()->*c.exit)(&edit);
        QObject::disconnect(watch);
        if (!refreshed)
            seen.stored = read(target);

        if (state().ret_comp[1][1] != marker)
            seen.road = Road::translation;
        else if (state().injector_flow[5] != marker)
            seen.road = Road::flow_calculator;
        else if (f().epb->text() != QStringLiteral("road"))
            seen.road = Road::screen;
        EXPECT_FALSE(engine::keep_column2_setpoints) << "the column-2 guard is down after the exit";
        return seen;
    }

    static void expectStored(double stored, double expect, const std::string& what) {
        EXPECT_NEAR(stored, expect, 1e-12 * std::max(1.0, std::fabs(expect))) << what;
    }

    // One row: each end taken and stored, just beyond each end refused, an untouched field, a
    // changed field and its calculation. `prepare` sets the state the row's numbers are worked out
    // for; the value the row writes is put back afterwards.
    void check(const FieldCase& c, const std::function<void()>& prepare) {
        SCOPED_TRACE(c.field);
        toolkit::Edit& edit = *(f().*c.edit);
        const Target target = c.target();
        const double before = read(target);

        for (const End& end : {c.low, c.high}) {
            prepare();
            write(target, marker);
            waits.clear();
            const Seen seen = type(c, "", end.text);
            EXPECT_TRUE(waits.empty()) << end.text << " is refused";
            expectStored(seen.stored, end.stored, std::string("typed ") + end.text);
        }

        for (const char* beyond : {c.below, c.above}) {
            prepare();
            write(target, marker);
            waits.clear();
            const Seen seen = type(c, c.low.text, beyond);
            EXPECT_EQ(waits, std::vector<int>{550}) << beyond << " shows no ERR";
            if (!c.reshows) {
                EXPECT_EQ(edit.text().toStdString(), c.low.text) << beyond << ": the old text is not back";
            }
            EXPECT_EQ(seen.stored, marker) << beyond << " is stored";
            EXPECT_EQ(seen.road, Road::none) << beyond << " recalculates";
        }
        waits.clear();

        prepare();
        write(target, marker);
        // An untouched field keeps the value the method holds, whatever its text shows.
        Seen seen = type(c, c.low.text, c.low.text);
        EXPECT_EQ(seen.stored, marker) << "an untouched field stores";
        EXPECT_EQ(seen.road, c.untouched_redraws ? c.road : Road::none) << "an untouched field";

        prepare();
        if (c.holds.column != 0) {
            state().type_regulation[c.holds.column] = 0;
            engine::controlled_quantity[c.holds.column] = 0;
        }
        seen = type(c, c.high.text, c.low.text);
        EXPECT_EQ(seen.road, c.road) << "a changed field";
        if (c.road != Road::none) {
            EXPECT_EQ(seen.guarded, c.column2_guard) << "column 2's set points during the calculation";
        }
        if (c.holds.column != 0) {
            EXPECT_EQ(engine::controlled_quantity[c.holds.column], c.holds.quantity) << "quantity shown";
            EXPECT_EQ(state().type_regulation[c.holds.column], c.holds.shown_only ? 0 : c.holds.quantity)
                << "quantity held";
        }
        EXPECT_TRUE(waits.empty());
        waits.clear();
        write(target, before);
    }
};

} // namespace field_table
