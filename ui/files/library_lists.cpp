// The phase list ("lcphases.txt"), the compound libraries of the chosen phase ("*.mlc") with the
// merged libraries they name, and "Refresh Libraries": a chosen library becomes the library record of
// the LC model and sets the slot's reference column (mm, µm), eluents (%), additives (mM, pH),
// temperatures (°C), gradients (min, %B, mL/min) and design ranges.
#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/named_compounds.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/library_slot.h"

#include "files/compound_library.h"
#include "files/data_files.h"
#include "files/file_handlers.h"
#include "files/library_state.h"
#include "main/phase.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "results/compound_grid.h"
#include "toolkit/dialogs.h"
#include "toolkit/palette.h"
#include "toolkit/text_encoding.h"
#include "ui_phase.h"

#include <QFile>
#include <QFontMetrics>

#include <algorithm>

using namespace engine;

namespace files {
namespace {

// A number as format_general writes it; every value in the condition labels goes through here, so
// they all share one format.
std::string shortest(double x) {
    return format_general(x);
}

// The first value, or the first and the last joined.
std::string range_text(const std::vector<double>& v, const char* joiner) {
    // Empty for no values. For {20, 40, 60} with "-" it gives shortest(20) + "-" + shortest(60);
    // the middle values are not shown.
    if (v.empty())
        return {};
    return v.size() == 1 ? shortest(v.front()) : shortest(v.front()) + joiner + shortest(v.back());
}

// The items' names joined with " : ", with no separator before the first, e.g. items named A and B
// give "A : B". It is empty for no items. T needs a std::string member `name`.
template <class T> std::string names_of(const std::vector<T>& items) {
    std::string out;
    for (const T& item : items)
        out += (out.empty() ? "" : " : ") + item.name;
    return out;
}

// Works like names_of, but with any joiner and any `text` that makes a std::string of an item.
// Because the test is on out.empty(), leading items whose text is empty add no joiner before the
// next one.
template <class T, class F> std::string joined(const std::vector<T>& items, const char* joiner, F text) {
    std::string out;
    for (const T& item : items)
        out += (out.empty() ? "" : joiner) + text(item);
    return out;
}

// What the user is told about the lines of a library that were not read as written; empty when all were.
QString notes_text(const line_notes& notes) {
    // Each kind of note that has lines adds one part. The parts are joined with "; " in the order
    // below, so the message reads in the same order every time.
    QStringList parts;
    // line_list names the lines, and the verb phrase follows in the singular for one line and in
    // the plural for several.
    const auto one = [](const std::vector<int>& v, const char* single, const char* several) {
        return line_list(v) + QString::fromUtf8(v.size() == 1 ? single : several);
    };
    if (!notes.not_numbers.empty())
        parts << one(notes.not_numbers,
                     " holds a field that is not a number; the value read before it was used",
                     " hold a field that is not a number; the value read before each was used");
    if (!notes.skipped.empty())
        parts << one(notes.skipped, " was skipped: it ends before its fields do",
                     " were skipped: they end before their fields do");
    // Out-of-range notes carry a value and its range. Every such line is named, but only the first
    // note's value, line and range ends are quoted, as value_as_read writes them.
    if (!notes.out_of_range.empty()) {
        std::vector<int> lines;
        for (const auto& n : notes.out_of_range)
            lines.push_back(n.line);
        const engine::value_note& first = notes.out_of_range.front();
        parts << one(lines, " was skipped: it holds a value out of range",
                     " were skipped: they hold values out of range") +
                     QStringLiteral(" (%1 on line %2 lies outside %3 to %4)")
                         .arg(value_as_read(first.value))
                         .arg(first.line)
                         .arg(value_as_read(first.range.low), value_as_read(first.range.high));
    }
    if (!notes.nul_bytes.empty())
        parts << one(notes.nul_bytes, " was skipped: it holds a NUL byte, which no text holds",
                     " were skipped: they hold NUL bytes, which no text holds");
    // Lines past the compound limit are named together with max_library_compounds itself, so the
    // user sees the limit they ran into.
    if (!notes.beyond_limit.empty())
        parts << one(notes.beyond_limit, " was not loaded", " were not loaded") +
                     QStringLiteral(": a library holds at most %1 compounds").arg(max_library_compounds);
    // Empty when no list has a line; callers test isEmpty() to decide whether to show a message at
    // all.
    return parts.join(QStringLiteral("; "));
}

// The largest phase list that is read: one phase name a line, a few kilobytes.
constexpr qint64 largest_phase_list = 1024 * 1024;

// Whether a line holds no control character but the tab (a binary file read as text has them).
bool free_of_control_characters(const std::string& line) {
    // Bytes below 0x20 other than the tab, and DEL (0x7f), count as control characters. Bytes of
    // 0x80 and above pass, so UTF-8 and other 8-bit text is kept.
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// Caption label shown, text from 80 pixels, when the text is narrower than 361 pixels.
void place_by_width(toolkit::Label* text, toolkit::Label* caption) {
    // The width is measured in the text label's own font. At 361 pixels or more the caption is
    // hidden and the text moves to 10, taking the caption's room.
    const bool narrow = QFontMetrics(text->font()).horizontalAdvance(text->caption()) < 361;
    caption->setVisible(narrow);
    text->setLeft(narrow ? 80 : 10);
}

// Writes the header's conditions into the main window's labels and sets which refine switches and
// covers show. It reads only the header and changes no engine state.
void show_conditions(Ui::TForm1& f, const library_header& h) {
    const auto set = [](toolkit::Label* l, const std::string& text) { l->setCaption(qtext(text)); };

    // Eluent A: every part's values in condition order, parts separated by " / ".
    std::string a = names_of(h.a);
    // With two or more parts, each part's values are appended in brackets: within a part the
    // values run together with no joiner, and parts are separated by " / ".
    if (h.a_parts >= 2)
        a += "  (" + joined(h.a, " / ", [](const eluent_part& p) { return joined(p.values, "", shortest); }) +
             ")";
    set(f.leluenta, a);
    std::string b = names_of(h.b);
    // Eluent B shows each part's first and last value as a range, e.g. values 5 and 95 as
    // shortest(5) + "-" + shortest(95).
    if (h.b_parts >= 2)
        b += "  (" + joined(h.b, " / ", [](const eluent_part& p) { return range_text(p.values, "-"); }) + ")";
    set(f.leluentb, b);
    set(f.lternaryrange, names_of(h.b));
    set(f.lterrange, h.b.empty() ? std::string() : range_text(h.b.front().values, "-"));

    // These three helpers make the additive texts: each line's concentration range joined by " :
    // ", each line's second values with no joiner, and the pH range of the first line only.
    const auto concentrations = [](const std::vector<additive_line>& v) {
        return joined(v, " : ", [](const additive_line& x) { return range_text(x.concentration, " - "); });
    };
    const auto seconds = [](const std::vector<additive_line>& v) {
        return joined(v, " : ", [](const additive_line& x) { return range_text(x.second, ""); });
    };
    const auto ph_values = [](const std::vector<additive_line>& v) {
        return v.empty() ? std::string() : range_text(v.front().ph, " - ");
    };
    std::string aa = names_of(h.aa) + "  ";
    // Additive A's text depends on its runs and on which of mM and pH is varied. One run shows
    // concentrations and the pH range. With both varied, the second values follow the
    // concentrations. With mM alone, only the first pH value stands. Otherwise, only the first
    // concentration stands, followed by the pH range.
    if (h.aa_runs <= 1)
        aa += concentrations(h.aa) + " mM, pH " + ph_values(h.aa);
    else if (h.mm_on && h.ph_on)
        aa += concentrations(h.aa) + " : " + seconds(h.aa) + " mM, pH " + ph_values(h.aa);
    else if (h.mm_on)
        aa += concentrations(h.aa) + " : " + seconds(h.aa) + " mM, pH " + shortest(h.aa.front().ph.front());
    else
        aa += shortest(h.aa.front().concentration.front()) + " mM, pH " + ph_values(h.aa);
    set(f.ladditivea, aa);
    std::string ba = names_of(h.ba) + "  ";
    // Additive B has two forms: a count of one shows concentrations and the pH range; a larger
    // count adds the second values after the concentrations.
    if (h.ba_count <= 1)
        ba += concentrations(h.ba) + " mM, pH" + ph_values(h.ba);
    else
        ba += concentrations(h.ba) + " : " + seconds(h.ba) + " mM, pH " + ph_values(h.ba);
    set(f.ladditiveb, ba);

    // With more than one temperature run the text is temp_1 - temp_2, e.g. 30 and 50 give "30 - 50
    // °C"; otherwise it is temp_1 alone. The same text goes to both temperature labels.
    const std::string temps =
        (h.temp_runs > 1 ? shortest(h.temp_1) + " - " + shortest(h.temp_2) : shortest(h.temp_1)) + " \u00b0C";
    set(f.ltemplc, temps);
    set(f.ltemprange, temps);
    if (h.ph_on && !h.aa.empty()) {
        set(f.lphrange, range_text(h.aa.front().ph, " - "));
        set(f.lphmm, "pH");
        set(f.lrophmm, "pH");
    }
    // When both pH and mM are on, this block runs second, so the mM range and the "mM" captions
    // are what stay on the labels.
    if (h.mm_on && !h.aa.empty()) {
        set(f.lphrange, range_text(h.aa.front().concentration, " - "));
        set(f.lphmm, "mM");
        set(f.lrophmm, "mM");
    }
    // This runs after the captions are set, because the width is measured on the text just
    // written.
    place_by_width(f.leluentb, f.leluentbCaption);
    place_by_width(f.ladditivea, f.ladditiveaCaption);
    place_by_width(f.ladditiveb, f.ladditivebCaption);

    // The factor switches' covers.
    if (h.b_runs >= 2) {
        // Two or more B runs show the left B panel and move the ternary cover to 490. Fewer runs
        // move the cover to 10 and hide the refine-eluents switch.
        f.pleftb->setVisible(true);
        f.pternarycover->setLeft(490);
    } else {
        f.crefineeluents->setVisible(false);
        f.pleftb->setVisible(false);
        f.pternarycover->setLeft(10);
    }
    // Temperature follows the same rule, except that with fewer than two runs pleftc's visibility
    // is left as it was.
    if (h.temp_runs >= 2) {
        f.pleftc->setVisible(true);
        f.ptempcover->setLeft(490);
    } else {
        f.ptempcover->setLeft(10);
    }
}

// The compound grid's scroll bar: one position per page of rows.
void size_grid_scroll_bar(Ui::TForm1& f, int compounds) {
    // The top position is round_int(n / names_per_page + 0.5) - 1, held at 0 or more. With 20
    // names a page, 50 compounds give round_int(3.0) - 1 = 2, so positions run 0 to 2. No
    // compounds give round_int(0.5) - 1, which max raises to 0 whatever the rounding.
    const int top = std::max(round_int(compounds / double(results::names_per_page) + 0.5) - 1, 0);
    // The position is clamped before the maximum is lowered, so it lies within the new range when
    // setMax runs.
    if (f.snamegrid->position() > top)
        f.snamegrid->setPosition(top);
    f.snamegrid->setMax(top);
}

// Cuts slot s's 1-based undo history to its newest entry: the entry at min(count,
// max_undo_entries) is copied to entry 1, and position and count become 1. Slots outside
// 1..undo_slots and empty histories are left alone.
void undo_keeps_newest_only(int s) {
    if (s < 1 || s > undo_slots || undo_count[s] < 1)
        return;
    undo_history[s][1] = undo_history[s][std::min(undo_count[s], max_undo_entries)];
    undo_position[s] = 1;
    undo_count[s] = 1;
}

// Selects the last item whose text equals `text`; false when there is none.
bool select_last(toolkit::ComboBox& box, const std::string& text) {
    // Searches from the end, so when the list holds a text twice the later item is chosen. The
    // comparison is exact on the UTF-8 bytes, with no trimming.
    for (int i = box.count() - 1; i >= 0; --i)
        if (utf8(box.itemText(i)) == text) {
            box.setItemIndex(i);
            return true;
        }
    return false;
}

// Selects the last phase of the list that is the phase `phase` (as a method keeps it, see same_phase);
// false when there is none.
bool select_last_phase(toolkit::ComboBox& box, const std::string& phase) {
    // The same search from the end, but it matches with same_phase, so both names are compared as
    // the method stores them: trimmed and held in a str55.
    for (int i = box.count() - 1; i >= 0; --i)
        if (same_phase(utf8(box.itemText(i)), phase)) {
            box.setItemIndex(i);
            return true;
        }
    return false;
}

// The box's texts in order, as UTF-8; keep_lists_in_use stores them so the library list can be
// rebuilt item for item.
std::vector<std::string> items_of(const toolkit::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i)
        items.push_back(utf8(box.itemText(i)));
    return items;
}

// The lists now name the library in use.
void keep_lists_in_use(const Ui::TForm1& f) {
    // A snapshot of both lists: the chosen items, library_file_names and whether the compound grid
    // shows. It is taken whenever a library is accepted or the phase has none, and
    // put_back_lists_in_use restores from it.
    library_lists& in_use = lists_in_use;
    // No chosen phase is kept as phase_chosen false with an empty name, so nothing is reselected
    // later.
    in_use.phase_chosen = f.cphase3->itemIndex() >= 0;
    in_use.phase = in_use.phase_chosen ? utf8(f.cphase3->currentText()) : std::string();
    in_use.libraries = items_of(*f.cdesign);
    in_use.library_item = f.cdesign->itemIndex();
    in_use.file_names = library_file_names;
    in_use.compounds_shown = !f.namegrid->isHidden();
}

// A library was refused: the lists name the library in use again.
void put_back_lists_in_use(Ui::TForm1& f) {
    const library_lists& in_use = lists_in_use;
    // The guard is held for the whole rebuild, so clearing, refilling and setting cdesign's index
    // do not call cdesignChange again. Its earlier value, not false, is put back afterwards,
    // because a caller may already hold it.
    const bool guard = library_select_guard;
    library_select_guard = true;
    // A phase no longer in the list leaves no phase chosen (index -1) rather than selecting
    // another one.
    if (!in_use.phase_chosen || !select_last(*f.cphase3, in_use.phase))
        f.cphase3->setItemIndex(-1);
    f.cdesign->clear();
    for (const std::string& text : in_use.libraries)
        f.cdesign->addItem(qtext(text));
    f.cdesign->setItemIndex(in_use.library_item);
    library_select_guard = guard;
    // File names are restored together with the items, so each item index again matches its file
    // in library_file_names.
    library_file_names = in_use.file_names;
    f.namegrid->setVisible(in_use.compounds_shown);
}

} // namespace

// The phase as the method keeps it: the line trimmed and held in a str55, which may cut a long
// name.
str55 stored_phase(std::string_view name) {
    return str55(trimmed_line(name));
}

// Both sides go the same way (trim, store, trim again), so " C18" and "C18 " match, and so do two
// long names whose stored starts agree.
bool same_phase(std::string_view a, std::string_view b) {
    // A cut may end in a blank that the name as a whole has within it.
    return trimmed_line(stored_phase(a).view()) == trimmed_line(stored_phase(b).view());
}

// Connects the library list and the refresh button to their handlers and sets the button's hover
// colours. The handlers capture w and f by reference.
void wireLibraries(TForm1& w) {
    Ui::TForm1& f = *w.form();
    keep_lists_in_use(f); // the lists of the window's design: no library yet
    f.cdesign->onChange = [&w, &f] { w.cdesignChange(f.cdesign); };
    f.prefreshlib->onClick = [&w, &f] { w.prefreshlibClick(f.prefreshlib); };
    f.prefreshlib->onMouseEnter = [&f] { f.prefreshlib->setColor(palette::bar_button_hover_face); };
    f.prefreshlib->onMouseLeave = [&f] { f.prefreshlib->setColor(palette::button_face); };
}

} // namespace files

using namespace files;

// Reads the phase list into cphase3 and, unless results are ready, makes its first phase the
// slot's phase and lists that phase's libraries. Any failure to read the file shows one message
// and leaves the box as it was.
void TForm1::get_lcphases(QObject* sender) {
    toolkit::ComboBox& box = *ui_->cphase3;
    const QString name = QString::fromLatin1(phase_list_file);
    const data_bytes file = load_data_bytes(name, largest_phase_list);
    QStringList phases;
    QString problem;
    std::vector<int> nul_lines;
    if (file.state == read_result::absent) {
        problem = QStringLiteral("is not in the data folder \"%1\"").arg(data_folder());
    } else if (file.state == read_result::unreadable) {
        problem =
            QStringLiteral("in the data folder \"%1\" could not be read: %2").arg(data_folder(), file.reason);
    } else if (const toolkit::TextLines text = toolkit::readTextLines(file.bytes);
               text.wide != toolkit::WideText::None) {
        problem = QStringLiteral("is not text: %1").arg(toolkit::wideTextReason(text.wide, text.wide_mark));
    } else {
        const std::vector<std::string>& lines = text.lines;
        // The loop stops at the first line with control characters. Blank lines are passed over,
        // and a line with a NUL is noted and dropped without stopping the loop.
        for (std::size_t i = 0; i < lines.size() && problem.isEmpty(); ++i) {
            if (trimmed_line(lines[i]).empty())
                continue;
            if (toolkit::holdsNul(lines[i])) {
                nul_lines.push_back(static_cast<int>(i) + 1); // that phase alone is lost
                continue;
            }
            if (!free_of_control_characters(lines[i]))
                problem =
                    QStringLiteral("is no list of phase names: line %1 holds characters that are not text")
                        .arg(i + 1);
            phases << qtext(lines[i]);
        }
        // A file of only blank or NUL lines counts as holding no phase name.
        if (problem.isEmpty() && phases.isEmpty())
            problem = QStringLiteral("holds no phase name");
    }
    if (!problem.isEmpty()) {
        toolkit::showMessage(QStringLiteral("The phase list \"%1\" %2. The phases listed stay as they were.")
                                 .arg(name, problem),
                             this);
        return;
    }
    // NUL lines alone do not stop the load. The message names them, using "was" for one line and
    // "were" for several, and the other phases are still listed.
    if (!nul_lines.empty())
        toolkit::showMessage(
            QStringLiteral("The phase list \"%1\" is damaged: %2 and %3 passed over; the other "
                           "phases are listed.")
                .arg(name, lines_holding_nul(nul_lines),
                     nul_lines.size() == 1 ? QStringLiteral("was") : QStringLiteral("were")),
            this);
    box.clear();
    for (const QString& phase : phases)
        box.addItem(phase);
    // The box is refilled with nothing chosen. With results ready, prefreshlibClick makes the
    // choice itself, looking for the remembered phase.
    box.setItemIndex(-1);
    if (results_ready || box.count() == 0)
        return;
    // Otherwise the first phase becomes the slot's phase, and listing its libraries may in turn
    // load the first of them.
    box.setItemIndex(0);
    engine_state->phase[column_slot] = stored_phase(utf8(box.itemText(0)));
    get_lclibraries(sender);
}

// Lists the *.mlc libraries whose head names the slot's phase, keeping library_file_names in step,
// index for index, with cdesign's items.
void TForm1::get_lclibraries(QObject* sender) {
    Ui::TForm1& f = *ui_;
    std::vector<QByteArray> found = library_files_of_folder();
    // Past max_library_files the list is cut to its first entries, and the message names
    // found[max_library_files - 1], the last one kept.
    if (found.size() > static_cast<std::size_t>(max_library_files)) {
        toolkit::showMessage(
            QStringLiteral("The data folder \"%1\" holds %2 compound libraries (*.mlc); only the "
                           "first %3 by name, up to \"%4\", are looked at for the phase.")
                .arg(data_folder())
                .arg(found.size())
                .arg(max_library_files)
                .arg(QFile::decodeName(found[max_library_files - 1])),
            this);
        found.resize(max_library_files);
    }
    // The guard holds while the box is cleared and filled, so no change event loads a library
    // partway through.
    library_select_guard = true;
    f.cdesign->clear();
    library_file_names.clear();
    // Only the head of each file is read to tell its phase; a library of the phase that cannot be
    // read whole is named, and not listed.
    // A phase line longer than a phase name holds is compared as the method keeps it.
    const std::string phase = trimmed_line(engine_state->phase[column_slot].view());
    QStringList refused;
    for (const QByteArray& name : found) {
        const library_head head = read_library_head(name);
        // Files that cannot be read, or that belong to another phase, are passed over silently;
        // only files of this phase that come with a reason are reported.
        if (head.state != read_result::read || !same_phase(head.phase, phase))
            continue;
        if (!head.reason.isEmpty()) {
            refused << QStringLiteral("\"%1\": %2").arg(QFile::decodeName(name), head.reason);
            continue;
        }
        library_file_names.push_back(name.toStdString()); // the name's bytes, as the folder holds them
        f.cdesign->addItem(qtext(head.title));
    }
    const bool none = library_file_names.empty();
    // With no library, one placeholder stands in both lists, the record's count drops to 0 and the
    // grid hides. cdesignChange recognises the placeholder by its name.
    if (none) {
        f.cdesign->addItem(qtext(no_libraries_found));
        library_file_names.push_back(no_libraries_found);
        library_record->lib_compound_count = 0;
        f.namegrid->setVisible(false);
    } else {
        f.namegrid->setVisible(true);
    }
    // No item is chosen yet, so a refresh (library_refresh_active) can choose the remembered
    // library itself.
    f.cdesign->setItemIndex(-1);
    library_select_guard = false;
    if (!refused.isEmpty())
        toolkit::showMessage(
            QStringLiteral("Of the compound libraries of the phase \"%1\" in the data folder \"%2\", %3 "
                           "not listed: %4.")
                .arg(qtext(phase), data_folder(),
                     refused.size() == 1 ? QStringLiteral("one could not be read and is")
                                         : QStringLiteral("%1 could not be read and are").arg(refused.size()),
                     refused.join(QStringLiteral("; "))),
            this);
    if (library_refresh_active)
        return;
    // Outside a refresh, the first item is chosen under the guard, and cdesignChange is then
    // called once directly.
    library_select_guard = true;
    f.cdesign->setItemIndex(0);
    library_select_guard = false;
    cdesignChange(sender); // with no library of the phase, none is in use
}

// Loads the chosen library by reading and parsing its file. On any failure it puts the lists back
// and keeps the library in use; on success it stores the header and compounds into the slot and
// the library record.
void TForm1::cdesignChange(QObject* sender) {
    if (library_select_guard)
        return;
    Ui::TForm1& f = *ui_;
    const int item = f.cdesign->itemIndex();
    // An index outside library_file_names, such as no choice, does nothing.
    if (item < 0 || item >= static_cast<int>(library_file_names.size()))
        return;
    // The file's name as the folder holds it, blanks and all; a copy, as a refused library puts the
    // lists back.
    const std::string file = library_file_names[static_cast<std::size_t>(item)];
    if (trimmed_line(file) == no_libraries_found) {
        keep_lists_in_use(f); // the phase has no library: none is in use
        return;
    }
    // Set before reading and cleared only once the file has parsed, so prefreshlibClick sees true
    // after either refusal below.
    library_refused = true;
    const library_text text = read_library(QByteArray::fromStdString(file));
    if (text.state != read_result::read) {
        put_back_lists_in_use(f);
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" could not be read%2. The library in "
                           "use stays.")
                .arg(qtext(file), text.reason.isEmpty() ? QString() : QStringLiteral(": ") + text.reason),
            this);
        return;
    }
    const library_file lib = parse_library(text.lines);
    if (!lib.problem.isEmpty()) {
        put_back_lists_in_use(f);
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" is damaged (%2). It has not been loaded; "
                           "the library in use stays.")
                .arg(qtext(file), lib.problem),
            this);
        return;
    }

    // From here the library is accepted: the lists are recorded, and the slot's refine switches
    // are turned off before store_library_header runs. The checks further down read refine_ph and
    // refine_temp again after it.
    library_refused = false;
    keep_lists_in_use(f);
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    refine_ph[s] = false;
    refine_temp[s] = false;
    refine_eluents[s] = false;
    refine_percent_b[s] = false;
    refine_gradient[s] = false;
    // On tab 4 the title is kept; elsewhere it is reset to Untitled. Either way, the slot's title
    // follows the label.
    if (current_tab != 4)
        f.ltitle->setCaption(QStringLiteral("Untitled"));
    slot_titles[s] = utf8(f.ltitle->caption());
    f.crefinegradient->setEnabled(false);
    f.crefinepercentb->setEnabled(true);
    merged_library_names.clear();

    const library_header& h = lib.header;
    loaded_library_phase = trimmed_line(h.phase);
    store_library_header(h, s);
    // A header with one level or more sets the slot's %B design range from library_percent_b_low
    // and library_percent_b_high, read after the header is stored.
    if (h.levels >= 1) {
        refresh::design_range_start_b[s] = library_percent_b_low;
        refresh::design_range_end_b[s] = library_percent_b_high;
    }
    window_state::eluent_out_of_range = false;
    // Only a header with pointers names merged libraries; they are loaded further down, and only
    // when more than four names are present.
    if (h.has_pointers)
        merged_library_names = merged_names_of(h.pointer_line);
    show_conditions(f, h);
    cs.custom[s] = true;
    cs.best_eff[s] = false;
    cs.fast_run[s] = false;

    library_record_block& record = *library_record;
    record.lib_phase = cs.phase[s];
    record.lib_condition_count = h.conditions;
    record.lib_compound_count = 0;
    // The library's title as listed becomes each compound's source and compounds_library.
    const std::string source = utf8(f.cdesign->currentText());
    for (const library_compound& c : lib.compounds) {
        // The count is raised before each store, so compounds are numbered from 1 in file order
        // and n is the new compound's index.
        const int n = ++record.lib_compound_count;
        store_library_compound(n, c, source, h.conditions, cs.slv_b_runs[s], cs.slv_aa_runs[s]);
    }
    // The library's compounds are now the ones the chromatographer has (the peak table lists them).
    take_library_compounds(s);
    compounds_library = source;
    // Notes about single lines are reported but do not refuse the library.
    const QString notes = notes_text(lib.notes);
    if (!notes.isEmpty())
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" was loaded, but not every line was read "
                           "as written: %2.")
                .arg(qtext(file), notes),
            this);
    // During a refresh, loading ends here: merged libraries, switches, screen and grids are not
    // redone by this call.
    if (library_refresh_active)
        return;

    cs.comp_no[original_slot] = 0;
    if (merged_library_names.size() > 4)
        get_merged_libraries();
    f.crefineph->setChecked(refine_ph[s]);
    if (refine_ph[s])
        f.crefineph->setEnabled(true);
    f.crefinelctemp->setChecked(refine_temp[s]);
    if (refine_temp[s])
        f.crefinelctemp->setEnabled(true);
    // The gradient switch stays off, whatever the header's refine values are.
    refine_gradient[s] = false;
    reset_screen(sender);
    resetgrid2(sender);
    f.lswitch->setVisible(false);
    size_grid_scroll_bar(f, record.lib_compound_count);
    // The scroll bar shows only from 15 compounds on.
    f.snamegrid->setVisible(record.lib_compound_count >= 15);
}

// Adds the compounds of each merged file "<phase> <name>.mlm" to the library record after the main
// library's. Names already present are skipped, additions stop at max_library_compounds, and the
// problems of all files are gathered into one message.
void TForm1::get_merged_libraries() {
    Ui::TForm1& f = *ui_;
    const common_stuff& cs = *engine_state;
    library_record_block& record = *library_record;
    // The condition count is clamped to 0..max_library_conditions before parsing, so the parser is
    // asked for no more conditions than a library may hold.
    const int conditions = std::clamp(record.lib_condition_count, 0, max_library_conditions);
    const int s = column_slot;
    QStringList problems;
    // A merged library bears the whole name of its phase, also where the method keeps only its start.
    const std::string_view kept_phase = cs.phase[original_slot].view();
    // The loaded phase is used only when it is longer than a str55 holds and its stored start
    // matches the kept phase; otherwise the kept phase names the file.
    const std::string phase =
        loaded_library_phase.size() > str55::capacity && same_phase(loaded_library_phase, kept_phase)
            ? loaded_library_phase
            : std::string(kept_phase);
    for (const std::string& name : merged_library_list(merged_library_names)) {
        const std::string file = phase + " " + name + ".mlm";
        const library_text text = read_library(qtext(file));
        if (text.state == read_result::absent)
            continue; // a merged library that is not there is skipped
        if (text.state == read_result::unreadable) {
            problems << QStringLiteral("\"%1\" could not be read (%2)").arg(qtext(file), text.reason);
            continue;
        }
        const merged_file merged = parse_merged_library(
            text.lines, conditions, values_per_condition(cs.slv_b_runs[s], cs.slv_aa_runs[s]));
        if (!merged.problem.isEmpty()) {
            problems << QStringLiteral("\"%1\" is damaged (%2)").arg(qtext(file), merged.problem);
            continue;
        }
        if (const QString notes = notes_text(merged.notes); !notes.isEmpty())
            problems << QStringLiteral("in \"%1\", %2").arg(qtext(file), notes);
        int skipped = 0;
        for (const library_compound& c : merged.compounds) {
            const int count = record.lib_compound_count;
            const str55 compound(c.name);
            bool present = false;
            // Each name is compared as a str55 against every compound so far, so a compound
            // already in the main library, or in an earlier merged file, is added only once.
            for (int k = 1; k <= count && !present; ++k)
                present = record.lib_name[k] == compound;
            if (present)
                continue;
            // Only new names count toward skipped, so the message reports just the compounds that
            // were actually lost.
            if (count >= max_library_compounds) {
                ++skipped;
                continue;
            }
            record.lib_compound_count = count + 1;
            store_library_compound(count + 1, c, file, conditions, cs.slv_b_runs[s], cs.slv_aa_runs[s]);
        }
        if (skipped > 0)
            problems << QStringLiteral("%1 compounds of \"%2\" were not added: the library holds at most %3")
                            .arg(skipped)
                            .arg(qtext(file))
                            .arg(max_library_compounds);
        // The scroll bar is resized after each file, because the count may have grown.
        size_grid_scroll_bar(f, record.lib_compound_count);
    }
    if (!problems.isEmpty())
        toolkit::showMessage(QStringLiteral("Merged libraries: ") + problems.join(QStringLiteral("; ")) +
                                 QStringLiteral("."),
                             this);
}

// Rereads the phase list and libraries. With results ready, it reselects the phase and library in
// use and reloads it; if the library is refused, the phase, leading values and undo history are
// put back.
void TForm1::prefreshlibClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    common_stuff& cs = *engine_state;
    // The choices are remembered before get_lcphases clears and refills the boxes.
    if (results_ready) {
        // A list without a choice yet stands for the phase in use.
        remembered_phase = f.cphase3->itemIndex() >= 0 ? utf8(f.cphase3->currentText())
                                                       : std::string(cs.phase[column_slot].view());
        remembered_library = utf8(f.cdesign->currentText());
    }
    get_lcphases(sender);
    // Without results, get_lcphases has already chosen the first phase and loaded its library.
    if (!results_ready)
        return;
    // While set, get_lclibraries leaves no item chosen and cdesignChange stops right after storing
    // the library.
    library_refresh_active = true;
    const auto phase_before = cs.phase[column_slot];
    // A remembered phase that is no longer listed falls back to the first phase.
    if (!select_last_phase(*f.cphase3, remembered_phase) && f.cphase3->count() > 0)
        f.cphase3->setItemIndex(0);
    if (f.cphase3->itemIndex() >= 0)
        cs.phase[column_slot] = stored_phase(utf8(f.cphase3->currentText()));
    get_lclibraries(sender);
    // What the refresh changes before the library is read, put back when the library is refused.
    const int s = column_slot;
    // undo_kept says whether slot s has an undo history; only then are the copies put back.
    const bool undo_kept = s >= 1 && s <= undo_slots;
    const auto undo_before = undo_kept ? undo_history[s] : undo_history[1];
    const int undo_position_before = undo_kept ? undo_position[s] : 0;
    const int undo_count_before = undo_kept ? undo_count[s] : 0;
    const auto leading_before = cs.lcr[original_slot];
    // The history is cut to its newest entry before the library is read; a refused library brings
    // the whole history back.
    undo_keeps_newest_only(column_slot);
    library_select_guard = true;
    // The last item is chosen first, so a remembered library that is no longer listed leaves the
    // last item chosen.
    f.cdesign->setItemIndex(f.cdesign->count() - 1);
    select_last(*f.cdesign, remembered_library);
    const int compounds = std::clamp(library_record->lib_compound_count, 0, max_library_compounds);
    // Copies each library compound's value into the slot's leading values before the reload;
    // leading_before holds the old values in case of a refusal.
    for (int c = 1; c <= compounds; ++c)
        cs.lcr[original_slot][c] = library_record->lib_value[c];
    library_select_guard = false;
    // Cleared so that only the cdesignChange call below can report a refusal. Its early returns
    // for the placeholder or an index outside the list leave it false.
    library_refused = false;
    cdesignChange(sender);
    library_refresh_active = false;
    // A library that could not be read or was refused has been reported; the method, its library
    // data and its results stay as they were.
    if (library_refused) {
        cs.phase[column_slot] = phase_before;
        cs.lcr[original_slot] = leading_before;
        if (undo_kept) {
            undo_history[s] = undo_before;
            undo_position[s] = undo_position_before;
            undo_count[s] = undo_count_before;
        }
        return;
    }
    // library_copy_active is set only for the duration of copy_library_data.
    library_copy_active = true;
    copy_library_data();
    library_copy_active = false;
    get_mt(sender);
}
