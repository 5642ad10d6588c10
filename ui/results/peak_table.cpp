// The peak table under the result chart: number, name, retention time, resolution to the next peak
// and peak width of every compound (times in minutes or seconds); in the measured-runs mode the
// measured and calculated retention times of the two runs, the indices and the fit errors.
#include "results/peak_table.h"

#include "base/number_format.h"
#include "lc/compound_loop.h"
#include "lc/named_compounds.h"
#include "state/common_stuff.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/library_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "toolkit/label.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <algorithm>
#include <cmath>

namespace results {

using namespace engine;

namespace {

constexpr int row_height = 19;

using toolkit::text_of;

void set_columns(toolkit::StringGrid& grid, std::initializer_list<int> widths) {
    grid.setColCount(static_cast<int>(widths.size()));
    int col = 0;
    for (int w : widths)
        grid.setColWidth(col++, w);
}

void set_header(toolkit::StringGrid& grid, std::initializer_list<const char*> captions) {
    int col = 0;
    for (const char* caption : captions)
        grid.setCell(col++, 0, QString::fromUtf8(caption));
}

} // namespace

std::string peak_number_cell(int i) {
    const char* pad = i < 10 ? "    " : i < 100 ? "  " : i < 1000 ? " " : "";
    return pad + std::to_string(i);
}

std::string retention_time_cell(double t) {
    const char* pad = !(t >= 10) ? "    " : t < 100 ? "   " : t < 1000 ? "  " : "";
    return pad + format_fixed(t, 7, 3);
}

std::string resolution_cell(double rs) {
    return " " + format_fixed(rs, 5, rs <= 10 ? 2 : 1);
}

std::string peak_width_cell(double w) {
    return "  " + format_fixed(w, 6, 4);
}

std::string measured_number_cell(int i) {
    const char* pad = i < 10 ? "   " : i < 100 ? " " : "";
    return pad + std::to_string(i);
}

void ResetGrid(TForm1& form) {
    Ui::TForm1& f = *form.form();
    const common_stuff& cs = *engine_state;
    toolkit::StringGrid& rows = *f.StringGrid1;
    toolkit::StringGrid& header = *f.StringGrid3;
    rows.setDefaultRowHeight(row_height);
    header.setDefaultRowHeight(row_height);
    header.bringToFront();
    header.setVisible(true);
    const double F = time_unit_factor;
    const QString unit = text_of(time_unit_text);

    const auto header_row = [&] {
        // Wide enough for the widest text of each column in the table's font: a three-digit peak
        // number, "not eluted" in the time column, a resolution of 10.00, a peak width of four digits
        // before the point; the name column gives way.
        for (toolkit::StringGrid* grid : {&rows, &header})
            set_columns(*grid, {36, 111, 72, 48, 74});
        header.setCell(0, 0, QStringLiteral("Pk #"));
        header.setCell(1, 0, QStringLiteral("   Name"));
        header.setCell(2, 0, QStringLiteral("    tR(") + unit + QStringLiteral(")"));
        header.setCell(3, 0, QStringLiteral("   Rs"));
        header.setCell(4, 0, QStringLiteral("  pw(") + unit + QStringLiteral(")"));
    };
    // The table names the method whose peaks it lists.
    f.lpeaktable->setVisible(cs.method_translate);
    if (cs.method_translate) {
        f.lpeaktable->setCaption(QStringLiteral("Peaks of the Translation"));
        // The translator's table lists the compounds the chromatographer has (the method's named
        // compounds or the loaded library's) under the translated method, whose chromatogram the result
        // chart shows, in elution order; the probe series of the translation check is not listed. A
        // compound the simulation keeps on the column is named last, as not eluted.
        const named_peak_list& peaks = named_peaks_translated;
        const int n = std::clamp(peaks.count, 0, max_compounds);
        header_row();
        rows.setRowCount(n + 1);
        for (int p = 1; p <= n; ++p) {
            const int i = peaks.order[p];
            rows.setCell(1, p, text_of(named_compounds.name[i].str()));
            if (p > peaks.eluted) {
                for (int col : {0, 3, 4})
                    rows.setCell(col, p, QString());
                rows.setCell(2, p, QStringLiteral(" not eluted"));
                continue;
            }
            rows.setCell(0, p, text_of(peak_number_cell(p)));
            rows.setCell(2, p, text_of(retention_time_cell(peaks.ret_s[i] / F)));
            // The last peak has no next one to be resolved from.
            rows.setCell(3, p, p < peaks.eluted ? text_of(resolution_cell(peaks.resolution[i])) : QString());
            rows.setCell(4, p, text_of(peak_width_cell(peaks.width_s[i] / F)));
        }
    } else if (optimizer_mode) {
        // The modeller's table: the compounds of the current slot.
        const int s = std::clamp(column_slot, 1, max_slots);
        const int n = std::clamp(cs.comp_no[original_slot], 0, max_compounds);
        header_row();
        rows.setRowCount(n + 1);
        for (int i = 1; i <= n; ++i) {
            rows.setCell(0, i, text_of(peak_number_cell(i)));
            rows.setCell(1, i, text_of(cs.comp_name[original_slot][i].str()));
            if (held_at_mark(s, i)) {
                // Held at the elution mark: no time, resolution or width of a peak.
                rows.setCell(2, i, QStringLiteral(" not eluted"));
                for (int col : {3, 4})
                    rows.setCell(col, i, QString());
                continue;
            }
            rows.setCell(2, i, text_of(retention_time_cell(cs.ret_comp[s][i] / F)));
            rows.setCell(3, i, text_of(resolution_cell(cs.resolution[s][i])));
            rows.setCell(4, i, text_of(peak_width_cell(cs.width_comp[s][i] / F)));
        }
    }

    if (cs.exp_active) {
        const measured_runs_block& m = *measured_runs;
        const int n = std::clamp(m.peak_count, 0, max_compounds);
        // The index column reads the model tables at the row of the run pair shown.
        const int model_row = std::clamp(peak_table_run / 2, 1, max_conditions);
        header.bringToFront();
        const int kovats = m.alt_input ? 36 : 0;
        for (toolkit::StringGrid* grid : {&rows, &header})
            set_columns(*grid, {27, 80, kovats, 46, 46, kovats, 46, 46, 105, verification_run ? 40 : 0,
                                second_fit_phase ? 60 : 0});
        rows.setRowCount(n + 1);
        set_header(header, {"Pk #", "   Name", "Kovats1", " tR1 exp", " tR1 calc", "Kovats2", " tR2 exp",
                            " tR2 calc", "   Indices", "Ver err", "Meld err"});
        for (int i = 1; i <= n; ++i) {
            rows.setCell(0, i, text_of(measured_number_cell(i)));
            rows.setCell(1, i, text_of(cs.comp_name[original_slot][i].str()));
            rows.setCell(3, i, text_of(" " + format_fixed(m.peak_time[1][i] / F, 7, 3)));
            rows.setCell(6, i, text_of(" " + format_fixed(m.peak_time[2][i] / F, 7, 3)));
            rows.setCell(4, i, text_of(format_fixed(fit_run_copy[1][i] / F, 7, 4)));
            rows.setCell(7, i, text_of(format_fixed(fit_run_copy[2][i] / F, 7, 4)));
            rows.setCell(8, i,
                         text_of(format_fixed(cs.ret_index[original_slot][i], 3, 1) + " " +
                                 format_fixed(m.measured_lcw[model_row][i], 6, 2) + "  " +
                                 format_general(m.measured_lcs[model_row][i])));
            rows.setCell(9, i,
                         m.peak_time[3][i] > 0
                             ? text_of(format_fixed((m.peak_time[3][i] - m.fit_time[3][i]) / 60, 7, 4))
                             : QString());
            if (m.alt_input) {
                rows.setCell(2, i, text_of(format_fixed(m.alt_peak_time[1][i], 7, 2)));
                rows.setCell(5, i, text_of(format_fixed(m.alt_peak_time[2][i], 7, 2)));
            }
            const double error = std::fabs(m.peak_time[1][i] - m.fit_time[1][i]) +
                                 std::fabs(m.peak_time[2][i] - m.fit_time[2][i]);
            rows.setCell(10, i, text_of(format_fixed(error / 60, 4, 2)));
        }
    }
    // The table is not copied to the clipboard.
}

} // namespace results
