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
#include "ui_phase.h"

#include <QDir>
#include <QFontMetrics>

#include <algorithm>

using namespace engine;

namespace files {
namespace {

std::string G(double x) {
    return format_general(x);
}

// The first value, or the first and the last joined.
std::string range_text(const std::vector<double>& v, const char* joiner) {
    if (v.empty())
        return {};
    return v.size() == 1 ? G(v.front()) : G(v.front()) + joiner + G(v.back());
}

template <class T> std::string names_of(const std::vector<T>& items) {
    std::string out;
    for (const T& item : items)
        out += (out.empty() ? "" : " : ") + item.name;
    return out;
}

template <class T, class F> std::string joined(const std::vector<T>& items, const char* joiner, F text) {
    std::string out;
    for (const T& item : items)
        out += (out.empty() ? "" : joiner) + text(item);
    return out;
}

// Eluent, additive, temperature and phase-type lines of the header into the slot.
void store_header(const library_header& h, int s) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    cs.lengths[s] = h.length;
    cs.u[s] = h.diameter;
    cs.df[s] = h.particle;
    library_length = h.length;
    library_diameter = h.diameter;

    cs.slv_a[s] = h.a_parts;
    cs.slv_a_runs[s] = h.a_runs;
    for (std::size_t k = 0; k < h.a.size(); ++k) {
        const int part = static_cast<int>(k) + 1;
        cs.pa_name[s][part] = h.a[k].name;
        eluent_a_names[s][part] = h.a[k].name;
        for (std::size_t q = 0; q < h.a[k].values.size(); ++q)
            library_composition_1[s][(part - 1) * max_blend_runs + static_cast<int>(q) + 1] =
                h.a[k].values[q];
        if (!h.a[k].values.empty())
            cs.pa_level[s][part] = h.a[k].values.front();
    }
    cs.slv_b[s] = h.b_parts;
    cs.slv_b_runs[s] = h.b_runs;
    for (std::size_t k = 0; k < h.b.size(); ++k) {
        const int part = static_cast<int>(k) + 1;
        cs.pb_name[s][part] = h.b[k].name;
        eluent_b_names[s][part] = h.b[k].name;
        for (std::size_t q = 0; q < h.b[k].values.size(); ++q)
            library_composition_2[s][static_cast<int>(q) * max_blend_runs + part] = h.b[k].values[q];
        if (!h.b[k].values.empty())
            cs.pb_Level[s][part] = h.b[k].values.front();
    }

    // Additives: the first additive of each eluent gives the concentrations and pH of the conditions.
    cs.add_a[s] = h.aa_count;
    cs.slv_aa_runs[s] = h.aa_runs;
    for (std::size_t k = 0; k < h.aa.size(); ++k) {
        cs.paa_name[s][static_cast<int>(k) + 1] = h.aa[k].name;
        additive_a_names[s][static_cast<int>(k) + 1] = h.aa[k].name;
    }
    if (!h.aa.empty()) {
        const additive_line& a = h.aa.front();
        cs.paa_level[s][1] = a.concentration.front();
        cs.paa_level[s][2] = a.second.front();
        for (std::size_t q = 0; q < a.ph.size(); ++q) {
            const int run = static_cast<int>(q) + 1;
            if (run <= 4)
                cs.ph_level[s][run] = a.ph[q];
            library_condition_values_1[s][run] = a.ph[q];
            library_condition_values_2[s][run] = a.concentration[q];
        }
    }
    library_mm_on = h.mm_on;
    library_ph_on = h.ph_on;
    cs.add_b[s] = h.ba_count;
    cs.slv_ba_runs[s] = h.ba_runs;
    for (std::size_t k = 0; k < h.ba.size(); ++k) {
        cs.pba_name[s][static_cast<int>(k) + 1] = h.ba[k].name;
        additive_b_names[s][static_cast<int>(k) + 1] = h.ba[k].name;
    }
    if (!h.ba.empty() && !h.ba.front().concentration.empty()) {
        const additive_line& b = h.ba.front();
        cs.pba_level[s][1] = b.concentration.front();
        cs.pba_level[s][2] = b.second.front();
        for (std::size_t q = 0; q < b.ph.size(); ++q) {
            const int run = static_cast<int>(q) + 1;
            if (run <= 4)
                cs.ph_level[s][run] = b.ph[q];
            library_condition_values_3[s][run] = b.ph[q];
            library_condition_values_4[s][run] = b.concentration[q];
        }
    }
    // The pH or buffer range of the design, and its step.
    if (!h.aa.empty()) {
        if (h.ph_on) {
            library_buffer_low = h.aa.front().ph.front();
            library_buffer_high = h.aa.front().ph.back();
            library_buffer_step = 0.1;
        }
        if (h.mm_on) {
            library_buffer_low = h.aa.front().concentration.front();
            library_buffer_high = h.aa.front().concentration.back();
            library_buffer_step = 1.0;
        }
    }

    cs.lc_temp_runs[s] = h.temp_runs;
    mt.level_temp[s][1] = h.temp_1;
    library_temperatures[s][1] = h.temp_1;
    library_temperatures[s][2] = h.temp_2;
    library_temp_low = h.temp_1;
    library_temp_high = h.temp_2;
    reversed_phase_library = h.phase_type != "Normal-Phase";

    cs.lc_grad_runs[s] = h.grad_runs;
    cs.max_pres_level2[original_slot] = h.levels;
    cs.dwell_volume[original_slot] = h.dwell_volume;
    cs.detector_volume[original_slot] = h.detector_volume;
    library_dwell_volume = h.dwell_volume;
    for (int g = 1; g <= 2; ++g) {
        const auto& gradient = g == 1 ? h.gradient_1 : h.gradient_2;
        for (std::size_t l = 0; l < gradient.size(); ++l) {
            const int level = static_cast<int>(l) + 1;
            mt.level_time[g][level] = gradient[l].time;
            mt.level_setpoint[g][level] = gradient[l].percent_b;
            mt.level_flow[g][level] = gradient[l].flow;
        }
    }
    // The gradient range of the design from the reference gradients.
    if (h.levels >= 1) {
        library_percent_b_low = mt.level_setpoint[original_slot][1];
        library_percent_b_high = mt.level_setpoint[original_slot][h.levels];
        if (h.levels > 1)
            library_gradient_time_1 =
                std::min(mt.level_time[original_slot][1], mt.level_time[second_column_slot][1]);
        library_gradient_time_2 = mt.level_time[second_column_slot][1];
        library_flow = mt.level_flow[original_slot][1];
        refresh::design_range_start_b[s] = library_percent_b_low;
        refresh::design_range_end_b[s] = library_percent_b_high;
    }
    // An isocratic method read with a library stays the isocratic method the page shows: one level,
    // run for its own run time (min). A second level under the isocratic switch made every figure
    // that follows the run's end (the compound retention time) depend on the order of the redraws.
    if (cs.isocratic[original_slot]) {
        cs.max_pres_level2[original_slot] = 1;
        mt.level_time[original_slot][1] = isocratic_time;
    }

    // The slot's design space starts as the library's own ranges.
    design_temp_low[s] = h.temp_1;
    design_temp_high[s] = h.temp_2;
    if (!h.aa.empty() && (h.ph_on || h.mm_on)) {
        design_ph_low[s] = library_buffer_low;
        design_ph_high[s] = library_buffer_high;
    }
    if (!h.b.empty() && !h.b.front().values.empty()) {
        design_ternary_high[s] = h.b.front().values.front();
        design_ternary_low[s] = h.b.front().values.back();
    }

    refine_eluents[s] = h.b_runs >= 2;
    refine_ph[s] = h.aa_runs >= 2;
    refine_temp[s] = h.temp_runs >= 2;
    // The gradient times of the design start as the library's reference times on its own column: the
    // refresh scales them only when the column changes from there.
    library_time_factor[original_slot] = 1.0;
    gradient_time_fast[original_slot] = library_gradient_time_1;
    gradient_time_slow[original_slot] = library_gradient_time_2;
    gradient_time_ratio = 1.0;
    additive_warning = false;
    additive_hint_shown = false;
    window_state::eluent_out_of_range = false;
}

// Compound c of the library record from a library line; `per_condition` follows the slot's runs.
void store_compound(int c, const library_compound& x, const std::string& source, int conditions, int b_runs,
                    int aa_runs) {
    library_record_block& lib = *library_record;
    lib.lib_name[c] = x.name;
    lib.lib_text[c] = x.text;
    lib.lib_value[c] = x.value;
    compound_library_names[c] = source;
    std::size_t v = 0;
    const auto next = [&x, &v] { return v < x.values.size() ? x.values[v++] : 0.0; };
    for (int i = 1; i <= conditions; ++i) {
        lib.lib_lcw[i][c] = next();
        lib.lib_lcs[i][c] = next();
        if (b_runs > 1)
            for (condition_table* t : {&lib.lib_mba, &lib.lib_mbb, &lib.lib_mbc, &lib.lib_mlnk_2,
                                       &lib.lib_mlnk_3, &lib.lib_mlnk_1})
                (*t)[i][c] = next();
        if (aa_runs > 1)
            for (condition_table* t : {&lib.lib_mpa, &lib.lib_mpb, &lib.lib_mpc, &lib.lib_mplnk_2,
                                       &lib.lib_mplnk_3, &lib.lib_mplnk_1})
                (*t)[i][c] = next();
    }
}

// "line 3", "lines 3 and 20", "lines 3, 20 and 25"; past ten lines, the first ten and how many more.
QString line_list(const std::vector<int>& lines) {
    constexpr std::size_t shown = 10;
    QStringList numbers;
    for (std::size_t k = 0; k < lines.size() && k < shown; ++k)
        numbers << QString::number(lines[k]);
    QString text = (lines.size() == 1 ? QStringLiteral("line ") : QStringLiteral("lines "));
    if (lines.size() > shown)
        return text + numbers.join(QStringLiteral(", ")) +
               QStringLiteral(" and %1 more").arg(lines.size() - shown);
    const QString last = numbers.takeLast();
    return text +
           (numbers.isEmpty() ? last : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last);
}

// What the user is told about the lines of a library that were not read as written; empty when all were.
QString notes_text(const line_notes& notes) {
    QStringList parts;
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
    if (!notes.beyond_limit.empty())
        parts << one(notes.beyond_limit, " was not loaded", " were not loaded") +
                     QStringLiteral(": a library holds at most %1 compounds").arg(max_library_compounds);
    return parts.join(QStringLiteral("; "));
}

// The largest phase list that is read: one phase name a line, a few kilobytes.
constexpr qint64 largest_phase_list = 1024 * 1024;

// Whether a line is text: no control characters but the tab (a binary file read as text has them).
bool is_text_line(const std::string& line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

// Caption label shown, text from 80 pixels, when the text is narrower than 361 pixels.
void place_by_width(toolkit::Label* text, toolkit::Label* caption) {
    const bool narrow = QFontMetrics(text->font()).horizontalAdvance(text->caption()) < 361;
    caption->setVisible(narrow);
    text->setLeft(narrow ? 80 : 10);
}

void show_conditions(Ui::TForm1& f, const library_header& h) {
    const auto set = [](toolkit::Label* l, const std::string& text) { l->setCaption(qtext(text)); };

    // Eluent A: every part's values in condition order, parts separated by " / ".
    std::string a = names_of(h.a);
    if (h.a_parts >= 2)
        a += "  (" + joined(h.a, " / ", [](const eluent_part& p) { return joined(p.values, "", G); }) + ")";
    set(f.leluenta, a);
    std::string b = names_of(h.b);
    if (h.b_parts >= 2)
        b += "  (" + joined(h.b, " / ", [](const eluent_part& p) { return range_text(p.values, "-"); }) + ")";
    set(f.leluentb, b);
    set(f.lternaryrange, names_of(h.b));
    set(f.lterrange, h.b.empty() ? std::string() : range_text(h.b.front().values, "-"));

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
    if (h.aa_runs <= 1)
        aa += concentrations(h.aa) + " mM, pH " + ph_values(h.aa);
    else if (h.mm_on && h.ph_on)
        aa += concentrations(h.aa) + " : " + seconds(h.aa) + " mM, pH " + ph_values(h.aa);
    else if (h.mm_on)
        aa += concentrations(h.aa) + " : " + seconds(h.aa) + " mM, pH " + G(h.aa.front().ph.front());
    else
        aa += G(h.aa.front().concentration.front()) + " mM, pH " + ph_values(h.aa);
    set(f.ladditivea, aa);
    std::string ba = names_of(h.ba) + "  ";
    if (h.ba_count <= 1)
        ba += concentrations(h.ba) + " mM, pH" + ph_values(h.ba);
    else
        ba += concentrations(h.ba) + " : " + seconds(h.ba) + " mM, pH " + ph_values(h.ba);
    set(f.ladditiveb, ba);

    const std::string temps =
        (h.temp_runs > 1 ? G(h.temp_1) + " - " + G(h.temp_2) : G(h.temp_1)) + " \u00b0C";
    set(f.ltemplc, temps);
    set(f.ltemprange, temps);
    if (h.ph_on && !h.aa.empty()) {
        set(f.lphrange, range_text(h.aa.front().ph, " - "));
        set(f.lphmm, "pH");
        set(f.lrophmm, "pH");
    }
    if (h.mm_on && !h.aa.empty()) {
        set(f.lphrange, range_text(h.aa.front().concentration, " - "));
        set(f.lphmm, "mM");
        set(f.lrophmm, "mM");
    }
    place_by_width(f.leluentb, f.leluentbCaption);
    place_by_width(f.ladditivea, f.ladditiveaCaption);
    place_by_width(f.ladditiveb, f.ladditivebCaption);

    // The factor switches' covers.
    if (h.b_runs >= 2) {
        f.pleftb->setVisible(true);
        f.pternarycover->setLeft(490);
    } else {
        f.crefineeluents->setVisible(false);
        f.pleftb->setVisible(false);
        f.pternarycover->setLeft(10);
    }
    if (h.temp_runs >= 2) {
        f.pleftc->setVisible(true);
        f.ptempcover->setLeft(490);
    } else {
        f.ptempcover->setLeft(10);
    }
}

// The compound grid's scroll bar: one position per page of rows.
void size_grid_scroll_bar(Ui::TForm1& f, int compounds) {
    const int top = std::max(round_int(compounds / double(results::names_per_page) + 0.5) - 1, 0);
    if (f.snamegrid->position() > top)
        f.snamegrid->setPosition(top);
    f.snamegrid->setMax(top);
}

void undo_keeps_newest_only(int s) {
    if (s < 1 || s > undo_slots || undo_count[s] < 1)
        return;
    undo_history[s][1] = undo_history[s][std::min(undo_count[s], max_undo_entries)];
    undo_position[s] = 1;
    undo_count[s] = 1;
}

// Selects the last item whose text equals `text`; false when there is none.
bool select_last(toolkit::ComboBox& box, const std::string& text) {
    for (int i = box.count() - 1; i >= 0; --i)
        if (utf8(box.itemText(i)) == text) {
            box.setItemIndex(i);
            return true;
        }
    return false;
}

} // namespace

void wireLibraries(TForm1& w) {
    Ui::TForm1& f = *w.form();
    f.cdesign->onChange = [&w, &f] { w.cdesignChange(f.cdesign); };
    f.prefreshlib->onClick = [&w, &f] { w.prefreshlibClick(f.prefreshlib); };
    f.prefreshlib->onMouseEnter = [&f] { f.prefreshlib->setColor(palette::bar_button_hover_face); };
    f.prefreshlib->onMouseLeave = [&f] { f.prefreshlib->setColor(palette::button_face); };
}

} // namespace files

using namespace files;

void TForm1::get_lcphases(QObject* sender) {
    toolkit::ComboBox& box = *ui_->cphase3;
    const QString name = QString::fromLatin1(phase_list_file);
    const data_bytes file = load_data_bytes(name, largest_phase_list);
    QStringList phases;
    QString problem;
    if (file.state == read_result::absent) {
        problem = QStringLiteral("is not in the data folder \"%1\"").arg(data_folder());
    } else if (file.state == read_result::unreadable) {
        problem =
            QStringLiteral("in the data folder \"%1\" could not be read: %2").arg(data_folder(), file.reason);
    } else {
        const std::vector<std::string> lines = lines_of_text(file.bytes);
        for (std::size_t i = 0; i < lines.size() && problem.isEmpty(); ++i) {
            if (trimmed_line(lines[i]).empty())
                continue;
            if (!is_text_line(lines[i]))
                problem =
                    QStringLiteral("is no list of phase names: line %1 holds characters that are not text")
                        .arg(i + 1);
            phases << qtext(lines[i]);
        }
        if (problem.isEmpty() && phases.isEmpty())
            problem = QStringLiteral("holds no phase name");
    }
    if (!problem.isEmpty()) {
        toolkit::showMessage(QStringLiteral("The phase list \"%1\" %2. The phases listed stay as they were.")
                                 .arg(name, problem),
                             this);
        return;
    }
    box.clear();
    for (const QString& phase : phases)
        box.addItem(phase);
    box.setItemIndex(-1);
    if (results_ready || box.count() == 0)
        return;
    box.setItemIndex(0);
    engine_state->phase[column_slot] = utf8(box.itemText(0).left(55));
    get_lclibraries(sender);
}

void TForm1::get_lclibraries(QObject* sender) {
    Ui::TForm1& f = *ui_;
    QStringList found = QDir::current().entryList({QStringLiteral("*.mlc")}, QDir::Files, QDir::Name);
    if (found.size() > max_library_files) {
        toolkit::showMessage(
            QStringLiteral("The data folder \"%1\" holds %2 compound libraries (*.mlc); only the "
                           "first %3 by name, up to \"%4\", are looked at for the phase.")
                .arg(data_folder())
                .arg(found.size())
                .arg(max_library_files)
                .arg(found[max_library_files - 1]),
            this);
        found = found.mid(0, max_library_files);
    }
    library_select_guard = true;
    f.cdesign->clear();
    library_file_names.clear();
    const std::string phase(engine_state->phase[column_slot].view());
    for (const QString& name : found) {
        const auto lines = read_lines(name);
        if (!lines || lines->size() < 2 || (*lines)[0] != phase)
            continue;
        library_file_names.push_back(utf8(name));
        f.cdesign->addItem(qtext((*lines)[1]));
    }
    const bool none = library_file_names.empty();
    if (none) {
        f.cdesign->addItem(qtext(no_libraries_found));
        library_file_names.push_back(no_libraries_found);
        library_record->lib_compound_count = 0;
        f.namegrid->setVisible(false);
    } else {
        f.namegrid->setVisible(true);
    }
    f.cdesign->setItemIndex(-1);
    library_select_guard = false;
    if (library_refresh_active)
        return;
    library_select_guard = true;
    f.cdesign->setItemIndex(0);
    library_select_guard = false;
    if (!none)
        cdesignChange(sender);
}

void TForm1::cdesignChange(QObject* sender) {
    if (library_select_guard)
        return;
    Ui::TForm1& f = *ui_;
    const int item = f.cdesign->itemIndex();
    if (item < 0 || item >= static_cast<int>(library_file_names.size()))
        return;
    const std::string file = trimmed_line(library_file_names[static_cast<std::size_t>(item)]);
    if (file == no_libraries_found)
        return;
    library_refused = true;
    const data_file text = load_data_file(qtext(file));
    if (text.state != read_result::read) {
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" could not be read%2. The library in "
                           "use stays.")
                .arg(qtext(file), text.reason.isEmpty() ? QString() : QStringLiteral(": ") + text.reason),
            this);
        return;
    }
    const library_file lib = parse_library(text.lines);
    if (!lib.problem.isEmpty()) {
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" is damaged (%2). It has not been loaded; "
                           "the library in use stays.")
                .arg(qtext(file), lib.problem),
            this);
        return;
    }

    library_refused = false;
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    refine_ph[s] = false;
    refine_temp[s] = false;
    refine_eluents[s] = false;
    refine_percent_b[s] = false;
    refine_gradient[s] = false;
    if (current_tab != 4)
        f.ltitle->setCaption(QStringLiteral("Untitled"));
    slot_titles[s] = utf8(f.ltitle->caption());
    f.crefinegradient->setEnabled(false);
    f.crefinepercentb->setEnabled(true);
    merged_library_names.clear();

    const library_header& h = lib.header;
    store_header(h, s);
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
    const std::string source = utf8(f.cdesign->currentText());
    for (const library_compound& c : lib.compounds) {
        const int n = ++record.lib_compound_count;
        store_compound(n, c, source, h.conditions, cs.slv_b_runs[s], cs.slv_aa_runs[s]);
    }
    // The library's compounds are now the ones the chromatographer has (the peak table lists them).
    take_library_compounds(s);
    compounds_library = source;
    const QString notes = notes_text(lib.notes);
    if (!notes.isEmpty())
        toolkit::showMessage(
            QStringLiteral("The compound library \"%1\" was loaded, but not every line was read "
                           "as written: %2.")
                .arg(qtext(file), notes),
            this);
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
    refine_gradient[s] = false;
    reset_screen(sender);
    resetgrid2(sender);
    f.lswitch->setVisible(false);
    size_grid_scroll_bar(f, record.lib_compound_count);
    f.snamegrid->setVisible(record.lib_compound_count >= 15);
}

void TForm1::get_merged_libraries() {
    Ui::TForm1& f = *ui_;
    const common_stuff& cs = *engine_state;
    library_record_block& record = *library_record;
    const int conditions = std::clamp(record.lib_condition_count, 0, max_library_conditions);
    const int s = column_slot;
    QStringList problems;
    for (const std::string& name : merged_library_list(merged_library_names)) {
        const std::string file = std::string(cs.phase[original_slot].view()) + " " + name + ".mlm";
        const auto lines = read_lines(qtext(file));
        if (!lines)
            continue; // a merged library that is not there is skipped
        const merged_file merged = parse_merged_library(
            *lines, conditions, values_per_condition(cs.slv_b_runs[s], cs.slv_aa_runs[s]));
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
            for (int k = 1; k <= count && !present; ++k)
                present = record.lib_name[k] == compound;
            if (present)
                continue;
            if (count >= max_library_compounds) {
                ++skipped;
                continue;
            }
            record.lib_compound_count = count + 1;
            store_compound(count + 1, c, file, conditions, cs.slv_b_runs[s], cs.slv_aa_runs[s]);
        }
        if (skipped > 0)
            problems << QStringLiteral("%1 compounds of \"%2\" were not added: the library holds at most %3")
                            .arg(skipped)
                            .arg(qtext(file))
                            .arg(max_library_compounds);
        size_grid_scroll_bar(f, record.lib_compound_count);
    }
    if (!problems.isEmpty())
        toolkit::showMessage(QStringLiteral("Merged libraries: ") + problems.join(QStringLiteral("; ")) +
                                 QStringLiteral("."),
                             this);
}

void TForm1::prefreshlibClick(QObject* sender) {
    Ui::TForm1& f = *ui_;
    common_stuff& cs = *engine_state;
    if (results_ready) {
        // A list without a choice yet stands for the phase in use.
        remembered_phase = f.cphase3->itemIndex() >= 0 ? utf8(f.cphase3->currentText())
                                                       : std::string(cs.phase[column_slot].view());
        remembered_library = utf8(f.cdesign->currentText());
    }
    get_lcphases(sender);
    if (!results_ready)
        return;
    library_refresh_active = true;
    if (!select_last(*f.cphase3, remembered_phase) && f.cphase3->count() > 0)
        f.cphase3->setItemIndex(0);
    if (f.cphase3->itemIndex() >= 0)
        cs.phase[column_slot] = utf8(f.cphase3->currentText().left(55));
    get_lclibraries(sender);
    // What the refresh changes before the library is read, put back when the library is refused.
    const int s = column_slot;
    const bool undo_kept = s >= 1 && s <= undo_slots;
    const auto undo_before = undo_kept ? undo_history[s] : undo_history[1];
    const int undo_position_before = undo_kept ? undo_position[s] : 0;
    const int undo_count_before = undo_kept ? undo_count[s] : 0;
    const auto leading_before = cs.lcr[original_slot];
    undo_keeps_newest_only(column_slot);
    library_select_guard = true;
    f.cdesign->setItemIndex(f.cdesign->count() - 1);
    select_last(*f.cdesign, remembered_library);
    const int compounds = std::clamp(library_record->lib_compound_count, 0, max_library_compounds);
    for (int c = 1; c <= compounds; ++c)
        cs.lcr[original_slot][c] = library_record->lib_value[c];
    library_select_guard = false;
    library_refused = false;
    cdesignChange(sender);
    library_refresh_active = false;
    // A library that could not be read or was refused has been reported; the method, its library
    // data and its results stay as they were.
    if (library_refused) {
        cs.lcr[original_slot] = leading_before;
        if (undo_kept) {
            undo_history[s] = undo_before;
            undo_position[s] = undo_position_before;
            undo_count[s] = undo_count_before;
        }
        return;
    }
    library_copy_active = true;
    copy_library_data();
    library_copy_active = false;
    get_mt(sender);
}
