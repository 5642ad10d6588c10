// The main window of the method translator: the LC method to be translated, its translation, the
// validation chart and the peak table. The design (every control, its place and looks) is the
// form ui/main/phase.ui; the controls are reached by name through form(). The window's start-up,
// compute road, undo history, edit check and screen refresh are methods of TForm1.
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
class TForm1;
}

namespace toolkit {
class Edit;
}

class TForm1 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1* form() const { return ui_.get(); }

    // Program start: the window's first working state, and its placement beside a task bar.
    void CreateForm(QObject* sender);
    void FormActivate(QObject* sender);
    void FormResize(QObject* sender);

    // Compute road: the LC method to be translated (slot 1) and its translation (slot 54), the GC flow
    // calculator (slot 5), and the loading of a tagged method text.
    void get_mt(QObject* sender);
    void get_fc(QObject* sender);
    void get_surm(QObject* sender);
    void reset_column2();
    void copy_library_data();

    // Undo and redo of the computed methods.
    void pundoClick(QObject* sender);
    void pundo2Click(QObject* sender);
    void predoClick(QObject* sender);
    void pundoMouseEnter(QObject* sender);
    void pundoMouseLeave(QObject* sender);
    void predoMouseEnter(QObject* sender);
    void predoMouseLeave(QObject* sender);

    // Edit check shared by every numeric field: code 0 accepted, 1 refused ("ERR" shown for a
    // non-empty text). The busy wait handles no events.
    void checkreal(toolkit::Edit& edbox, int& code, double low, double high);
    static void delay_ms(int ms);

    // Screen refresh after a calculation, and the routines of its first stretch.
    void reset_screen(QObject* sender);
    void reset_screena(QObject* sender);
    void reset_sol_pnts(QObject* sender);
    void reset_slvab_addab(QObject* sender);
    void reset_slv_a(QObject* sender);
    void reset_slv_b(QObject* sender);
    void get_slv_a_range(QObject* sender);
    void get_slv_b_range(QObject* sender);
    void solve_update(QObject* sender);

    // Window-state routines.
    void freeze_results(QObject* sender);
    void unfreeze_results(QObject* sender);
    void crefinepercentbClick(QObject* sender);
    void blank_temp_program_rows();
    void reset_tabs(QObject* sender);
    void show_robust();

    // Program page and the technique radios that the start-up checks.
    void ProgramSelectChange(QObject* sender);
    void rchromClick(QObject* sender);
    void rdetectorClick(QObject* sender);
    void rmdClick(QObject* sender);
    void rsingleClick(QObject* sender);
    void reset_configuration();

    // The verification-run check box: stores the choice and refreshes the screen.
    void rverification_runClick(QObject* sender);
    // "Restore Program Default Settings": the default method file once more, then a recalculation.
    void SpeedButton3Click(QObject* sender);

    // Services of the result charts and tables, the input panels and the files that the refresh and
    // the start-up call; each does what its own part of the window gives it to do. The chart routines
    // may leave another slot in column_slot.
    virtual void get_chromatogram(QObject* sender);
    virtual void chromatogram(QObject* sender);
    virtual void ResetGrid(QObject* sender);
    virtual void chrom_chart5();
    void resetgrid2(QObject* sender);
    void reset_robust_covers(QObject* sender);
    void reset_save_screen(QObject* sender);
    void cadvancedClick(QObject* sender);
    void copyrightcClick(QObject* sender);
    void ltechniquesClick(QObject* sender);
    void pnewlibraryClick(QObject* sender);
    void lconditionsClick(QObject* sender);
    void CustomClick(QObject* sender);
    void EfficiencyClick(QObject* sender);

    // True while reset_screena runs: a control that the refresh changes does not start another one.
    bool refreshing() const { return refresh_depth_ > 0; }

private:
    void wireHandlers();
    void refreshFirstStretch();
    void pushUndoEntry();
    void showUndoButtons();

    std::unique_ptr<Ui::TForm1> ui_;
    int refresh_depth_ = 0;
};
