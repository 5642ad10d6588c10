// The main window of the method translator: the LC method to be translated, its translation, the
// validation chart and the peak table. The design (every control, its place and looks) is the
// form ui/main/phase.ui; the controls are reached by name through form(). The window's start-up,
// compute road, undo history, edit check and screen refresh are methods of TForm1.
#pragma once

#include "toolkit/form.h"

#include <memory>
#include <string>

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
    // non-empty text, for 550 ms, while the window goes on answering).
    void checkreal(toolkit::Edit& edbox, int& code, double low, double high);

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

    // Program page, column set-up and technique switches, the optimiser requests ("Solve", "Design
    // Points", the level buttons, "Ruggedness") and the design-point slider.
    void ProgramSelectChange(QObject* sender);
    void TopWingMouseDown(QObject* sender);
    void rchromClick(QObject* sender);
    void rdetectorClick(QObject* sender);
    void rmsClick(QObject* sender);
    void rmsmsClick(QObject* sender);
    void rmdClick(QObject* sender);
    void rmtClick(QObject* sender);
    void rlcmtClick(QObject* sender);
    void rsingleClick(QObject* sender);
    void rdualClick(QObject* sender);
    void rgradientClick(QObject* sender);
    void rgradientMouseUp(QObject* sender);
    void rlcmtbClick(QObject* sender);
    void rlcmtcClick(QObject* sender);
    void cvoClick(QObject* sender);
    void reset_configuration();
    void reset_gcxgc();
    void psolveClick(QObject* sender);
    void prefineClick(QObject* sender);
    void psingleClick(QObject* sender);
    void pcomplexgradientsClick(QObject* sender);
    void pstartClick(QObject* sender);
    void pfinalrobustClick(QObject* sender);
    void TrackBar1Change(QObject* sender);
    void psolveMouseEnter(QObject* sender);
    void psolveMouseLeave(QObject* sender);
    void prefineMouseEnter(QObject* sender);
    void prefineMouseLeave(QObject* sender);
    void pcomplexgradientsMouseEnter(QObject* sender);
    void pcomplexgradientsMouseLeave(QObject* sender);
    void pfinalrobustMouseEnter(QObject* sender);
    void pfinalrobustMouseLeave(QObject* sender);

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
    void mtfcprintClick(QObject* sender);

    // Input panels and field editors
    // Key filters of the numeric fields and lists: the key by reference, 0 drops it.
    void Length1KeyPress(QObject* sender, int& key);
    void Inlet1KeyPress(QObject* sender, int& key);
    void hold11KeyPress(QObject* sender, int& key);
    void cslvaKeyPress(QObject* sender, int& key);
    void combogas1keypress(QObject* sender, int& key);
    // Column fields: length, internal diameter, particle size or film, phase ratio.
    void Length1Enter(QObject* sender);
    void Length1Exit(QObject* sender);
    void Length2Enter(QObject* sender);
    void Length2Exit(QObject* sender);
    void Length5Enter(QObject* sender);
    void Length5Exit(QObject* sender);
    void Diameter1Enter(QObject* sender);
    void Diameter1Exit(QObject* sender);
    void Diameter2Enter(QObject* sender);
    void Diameter2Exit(QObject* sender);
    void Diameter5Enter(QObject* sender);
    void Diameter5Exit(QObject* sender);
    void Film1Enter(QObject* sender);
    void Film1Exit(QObject* sender);
    void Film2Enter(QObject* sender);
    void Film2Exit(QObject* sender);
    void Film5Enter(QObject* sender);
    void Film5Exit(QObject* sender);
    void PhaseRatio1Enter(QObject* sender);
    void PhaseRatio1Exit(QObject* sender);
    void Length1MouseDown(QObject* sender);
    void Length2MouseDown(QObject* sender);
    void Diameter1MouseDown(QObject* sender);
    void Diameter2MouseDown(QObject* sender);
    void Film1MouseDown(QObject* sender);
    void Film2MouseDown(QObject* sender);
    // The flow calculator's length arrows.
    void fc_len_upMouseDown(QObject* sender);
    void fc_len_upMouseUp(QObject* sender);
    void fc_len_upMouseEnter(QObject* sender);
    void fc_len_upMouseLeave(QObject* sender);
    void fc_len_downMouseDown(QObject* sender);
    void fc_len_downMouseUp(QObject* sender);
    void fc_len_downMouseEnter(QObject* sender);
    void fc_len_downMouseLeave(QObject* sender);
    // Gradient program grids: time and %B cells.
    void pramp10Enter(QObject* sender);
    void pramp10Exit(QObject* sender);
    void pramp11Enter(QObject* sender);
    void pramp11Exit(QObject* sender);
    void pramp12Enter(QObject* sender);
    void pramp12Exit(QObject* sender);
    void pramp13Enter(QObject* sender);
    void pramp13Exit(QObject* sender);
    void pramp14Enter(QObject* sender);
    void pramp14Exit(QObject* sender);
    void pramp15Enter(QObject* sender);
    void pramp15Exit(QObject* sender);
    void pramp16Enter(QObject* sender);
    void pramp16Exit(QObject* sender);
    void pramp17Enter(QObject* sender);
    void pramp17Exit(QObject* sender);
    void pramp11MouseDown(QObject* sender);
    void pramp12MouseDown(QObject* sender);
    void pramp13MouseDown(QObject* sender);
    void pramp14MouseDown(QObject* sender);
    void pramp15MouseDown(QObject* sender);
    void pramp16MouseDown(QObject* sender);
    void pramp17MouseDown(QObject* sender);
    void pres11Enter(QObject* sender);
    void pres11Exit(QObject* sender);
    void pres12Enter(QObject* sender);
    void pres12Exit(QObject* sender);
    void pres13Enter(QObject* sender);
    void pres13Exit(QObject* sender);
    void pres14Enter(QObject* sender);
    void pres14Exit(QObject* sender);
    void pres15Enter(QObject* sender);
    void pres15Exit(QObject* sender);
    void pres16Enter(QObject* sender);
    void pres16Exit(QObject* sender);
    void pres17Enter(QObject* sender);
    void pres17Exit(QObject* sender);
    void pres18Enter(QObject* sender);
    void pres18Exit(QObject* sender);
    void pres11MouseDown(QObject* sender);
    void pres12MouseDown(QObject* sender);
    void pres13MouseDown(QObject* sender);
    void pres14MouseDown(QObject* sender);
    void pres15MouseDown(QObject* sender);
    void pres16MouseDown(QObject* sender);
    void pres17MouseDown(QObject* sender);
    void pres18MouseDown(QObject* sender);
    void pramp20Enter(QObject* sender);
    void pramp20Exit(QObject* sender);
    void pramp21Enter(QObject* sender);
    void pramp21Exit(QObject* sender);
    void pramp22Enter(QObject* sender);
    void pramp22Exit(QObject* sender);
    void pramp23Enter(QObject* sender);
    void pramp23Exit(QObject* sender);
    void pramp24Enter(QObject* sender);
    void pramp24Exit(QObject* sender);
    void pramp25Enter(QObject* sender);
    void pramp25Exit(QObject* sender);
    void pres21Enter(QObject* sender);
    void pres21Exit(QObject* sender);
    void pres22Enter(QObject* sender);
    void pres22Exit(QObject* sender);
    void pres23Enter(QObject* sender);
    void pres23Exit(QObject* sender);
    void pres24Enter(QObject* sender);
    void pres24Exit(QObject* sender);
    void pres25Enter(QObject* sender);
    void pres25Exit(QObject* sender);
    void pres26Enter(QObject* sender);
    void pres26Exit(QObject* sender);
    void pres24MouseEnter(QObject* sender);
    void pres24MouseLeave(QObject* sender);
    // Gradient flow column, first-level flows and the number of steps.
    void einitialflowEnter(QObject* sender);
    void einitialflowExit(QObject* sender);
    void ehold11Enter(QObject* sender);
    void ehold11Exit(QObject* sender);
    void ehold12Enter(QObject* sender);
    void ehold12Exit(QObject* sender);
    void ehold13Enter(QObject* sender);
    void ehold13Exit(QObject* sender);
    void ehold14Enter(QObject* sender);
    void ehold14Exit(QObject* sender);
    void ehold15Enter(QObject* sender);
    void ehold15Exit(QObject* sender);
    void ehold16Enter(QObject* sender);
    void ehold16Exit(QObject* sender);
    void einitialflow2Enter(QObject* sender);
    void einitialflow2Exit(QObject* sender);
    void ehold21Enter(QObject* sender);
    void ehold21Exit(QObject* sender);
    void ehold22Enter(QObject* sender);
    void ehold22Exit(QObject* sender);
    void ehold23Enter(QObject* sender);
    void ehold23Exit(QObject* sender);
    void ehold24Enter(QObject* sender);
    void ehold24Exit(QObject* sender);
    void ehold25Enter(QObject* sender);
    void ehold25Exit(QObject* sender);
    void ehold26Enter(QObject* sender);
    void ehold26Exit(QObject* sender);
    void elclevelsEnter(QObject* sender);
    void elclevelsExit(QObject* sender);
    void einitialflowMouseDown(QObject* sender);
    void einitialflow2MouseDown(QObject* sender);
    void elclevelsMouseDown(QObject* sender);
    // LC column and instrument fields.
    void einjvol1Enter(QObject* sender);
    void einjvol1Exit(QObject* sender);
    void edv1Enter(QObject* sender);
    void edv1Exit(QObject* sender);
    void edv2Enter(QObject* sender);
    void edv2Exit(QObject* sender);
    void eecv1Enter(QObject* sender);
    void eecv1Exit(QObject* sender);
    void eecv2Enter(QObject* sender);
    void eecv2Exit(QObject* sender);
    void edetectorvolumeEnter(QObject* sender);
    void edetectorvolumeExit(QObject* sender);
    void edetectorvolume2Enter(QObject* sender);
    void edetectorvolume2Exit(QObject* sender);
    void ecolumnrinsesEnter(QObject* sender);
    void ecolumnrinsesExit(QObject* sender);
    void emaxpresEnter(QObject* sender);
    void emaxpresExit(QObject* sender);
    void eisotemp1Enter(QObject* sender);
    void eisotemp1Exit(QObject* sender);
    void edwellvolumeaEnter(QObject* sender);
    void edwellvolumeaExit(QObject* sender);
    void edwellvolumemaxEnter(QObject* sender);
    void edwellvolumemaxExit(QObject* sender);
    void edwellvolume2Enter(QObject* sender);
    void edwellvolume2Exit(QObject* sender);
    void eextracolumnvolumeaEnter(QObject* sender);
    void eextracolumnvolumeaExit(QObject* sender);
    void eextravolume2Enter(QObject* sender);
    void eextravolume2Exit(QObject* sender);
    void ecolumnefficiencyEnter(QObject* sender);
    void ecolumnefficiencyExit(QObject* sender);
    void elcplate1Enter(QObject* sender);
    void elcplate1Exit(QObject* sender);
    void elc_dead_timeEnter(QObject* sender);
    void elc_dead_timeExit(QObject* sender);
    void esolid_dia1Enter(QObject* sender);
    void esolid_dia1Exit(QObject* sender);
    void esolid_dia2Enter(QObject* sender);
    void esolid_dia2Exit(QObject* sender);
    void emaxflowEnter(QObject* sender);
    void emaxflowExit(QObject* sender);
    void ebestionizationExit(QObject* sender);
    void cphase3Change(QObject* sender);
    void einjvol1MouseDown(QObject* sender);
    void edv1MouseDown(QObject* sender);
    void edv2MouseDown(QObject* sender);
    void eecv1MouseDown(QObject* sender);
    void eecv2MouseDown(QObject* sender);
    // Translation goals (CustomClick and EfficiencyClick are declared with the start-up's services).
    void SpeedClick(QObject* sender);
    void TranslateClick(QObject* sender);

    // Saved methods, libraries and files
    // Saved translations: the title editor, saving the current method, the list's rows, scroll bar
    // and delete question.
    void save_all();
    void delete_solution();
    void psavebtnClick(QObject* sender);
    void ltitleClick(QObject* sender);
    void etitleKeyPress(QObject* sender, int& key);
    void btitleClick(QObject* sender);
    void Panel273Click(QObject* sender);
    void Panel277Click(QObject* sender);
    // Esc: the "Save as .." step closes with nothing saved.
    void cancelSaveAs();
    void llib1Click(QObject* sender);
    void llib2Click(QObject* sender);
    void llib3Click(QObject* sender);
    void llib4Click(QObject* sender);
    void llib5Click(QObject* sender);
    void llib6Click(QObject* sender);
    void pdelete1Click(QObject* sender);
    void pdelete2Click(QObject* sender);
    void pdelete3Click(QObject* sender);
    void pdelete4Click(QObject* sender);
    void pdelete5Click(QObject* sender);
    void pdelete6Click(QObject* sender);
    void pdeleteyesClick(QObject* sender);
    void pdeletenoClick(QObject* sender);
    void smySurmChange(QObject* sender);
    // The default method file: "Save as Program  Default  Settings" and its question
    // (SpeedButton3Click, the restore, is declared with the start-up).
    void SpeedButton4Click(QObject* sender);
    void psavedefaultClick(QObject* sender);
    void pdefaultnoClick(QObject* sender);
    // The phase list, the compound libraries of the phase and their merged libraries.
    void get_lcphases(QObject* sender);
    void get_lclibraries(QObject* sender);
    void cdesignChange(QObject* sender);
    void get_merged_libraries();
    void prefreshlibClick(QObject* sender);
    // Printing and copying (mtfcprintClick is declared with the start-up's services); orientation 1
    // prints landscape.
    void get_print(int orientation);
    void mtonlyClick(QObject* sender);
    void FConlyClick(QObject* sender);
    // The product web page from the logo panel, and the rich-text page of the result area.
    void Panel131Click(QObject* sender);
    void set_richedit();

    // Input panels and field editors: flow calculator, oven, measured runs, layout
    // Flow-model fields of columns 1 to 3 and of the flow calculator: hold-up time, flow, velocity,
    // inlet and outlet pressure; a double click chooses the quantity the column holds constant.
    void Dead1Enter(QObject* sender);
    void Dead1Exit(QObject* sender);
    void Dead2Enter(QObject* sender);
    void Dead2Exit(QObject* sender);
    void dead3Enter(QObject* sender);
    void dead3Exit(QObject* sender);
    void Dead5Enter(QObject* sender);
    void Dead5Exit(QObject* sender);
    void Flow1Enter(QObject* sender);
    void Flow1Exit(QObject* sender);
    void FLow2Enter(QObject* sender);
    void FLow2Exit(QObject* sender);
    void flow3Enter(QObject* sender);
    void flow3Exit(QObject* sender);
    void Flow5Enter(QObject* sender);
    void Flow5Exit(QObject* sender);
    void Linear1Enter(QObject* sender);
    void Linear1Exit(QObject* sender);
    void Linear2Enter(QObject* sender);
    void Linear2Exit(QObject* sender);
    void linear3Enter(QObject* sender);
    void linear3Exit(QObject* sender);
    void Linear5Enter(QObject* sender);
    void Linear5Exit(QObject* sender);
    void Inlet2Enter(QObject* sender);
    void Inlet2Exit(QObject* sender);
    void inlet3Enter(QObject* sender);
    void inlet3Exit(QObject* sender);
    void Inlet5Enter(QObject* sender);
    void Inlet5Exit(QObject* sender);
    void Dead1DblClick(QObject* sender);
    void Dead2DblClick(QObject* sender);
    void dead3DblClick(QObject* sender);
    void Dead5DblClick(QObject* sender);
    void Flow1DblClick(QObject* sender);
    void FLow2DblClick(QObject* sender);
    void flow3DblClick(QObject* sender);
    void Flow5DblClick(QObject* sender);
    void Linear1DblClick(QObject* sender);
    void Linear2DblClick(QObject* sender);
    void linear3DblClick(QObject* sender);
    void Linear5DblClick(QObject* sender);
    void Inlet1DblClick(QObject* sender);
    void Inlet2DblClick(QObject* sender);
    void inlet3DblClick(QObject* sender);
    void Inlet5DblClick(QObject* sender);
    void Outlet1Enter(QObject* sender);
    void Outlet1Exit(QObject* sender);
    void Outlet2Enter(QObject* sender);
    void Outlet2Exit(QObject* sender);
    void outlet3Enter(QObject* sender);
    void outlet3Exit(QObject* sender);
    void Outlet5Enter(QObject* sender);
    void Outlet5Exit(QObject* sender);
    // The flow calculator's oven and injector temperatures and liner volume; the restrictor sizes.
    void tempset5Enter(QObject* sender);
    void tempset5Exit(QObject* sender);
    void injectortempEnter(QObject* sender);
    void injectortempExit(QObject* sender);
    void linervolumeEnter(QObject* sender);
    void linervolumeExit(QObject* sender);
    void vacgclinerdia1Enter(QObject* sender);
    void vacgclinerdia1Exit(QObject* sender);
    void vacgclinerdia2Enter(QObject* sender);
    void vacgclinerdia2Exit(QObject* sender);
    void vacgclinerlen1Enter(QObject* sender);
    void vacgclinerlen1Exit(QObject* sender);
    void vacgclinerlen2Enter(QObject* sender);
    void vacgclinerlen2Exit(QObject* sender);
    // Outlet toggles: atmospheric or vacuum outlet.
    void Atm1Click(QObject* sender);
    void Vac1Click(QObject* sender);
    void Atm2Click(QObject* sender);
    void Vac2Click(QObject* sender);
    void atm3Click(QObject* sender);
    void Atm5Click(QObject* sender);
    void vac55Click(QObject* sender);
    void atm1MouseEnter(QObject* sender);
    void atm1MouseLeave(QObject* sender);
    void vac1MouseEnter(QObject* sender);
    void vac1MouseLeave(QObject* sender);
    void atm2aMouseEnter(QObject* sender);
    void atm2aMouseLeave(QObject* sender);
    void vac2MouseEnter(QObject* sender);
    void vac2MouseLeave(QObject* sender);
    void atm3MouseEnter(QObject* sender);
    void atm3MouseLeave(QObject* sender);
    void vac3MouseEnter(QObject* sender);
    void vac3MouseLeave(QObject* sender);
    void atm5MouseEnter(QObject* sender);
    void atm5MouseLeave(QObject* sender);
    void vac5MouseEnter(QObject* sender);
    void vac5MouseLeave(QObject* sender);
    // Lists: standard columns, gases and eluents, regulation modes, pressure units.
    void cavailablecolumnsChange(QObject* sender);
    void combophase1Change(QObject* sender);
    void cslvaChange(QObject* sender);
    void ComboGas2Change(QObject* sender);
    void ComboGas5Change(QObject* sender);
    void comboregulation1Change(QObject* sender);
    void comboregulation2Change(QObject* sender);
    void combogasfc1Change(QObject* sender);
    void combogasfcChange(QObject* sender);
    void Combogasmt1Change(QObject* sender);
    void CombogasmtChange(QObject* sender);
    // Measured runs of the retention-index fit; the Print and Copy buttons.
    void PsolveIndicesClick(QObject* sender);
    void prtbtnClick(QObject* sender);
    void CopyBtnClick(QObject* sender);
    // Layout moves and tabs (reset_robust_covers, lconditionsClick and pnewlibraryClick above).
    void ishraClick(QObject* sender);
    void lexpandClick(QObject* sender);
    void lswitchClick(QObject* sender);
    void lrefinebuttonClick(QObject* sender);
    void lcompoundsClick(QObject* sender);
    void pokMouseEnter(QObject* sender);
    void pokMouseLeave(QObject* sender);
    // Oven temperature program grids (the Enter of temp15 is t, the Exit of temp13 TEmp13it), the
    // number of ramps and the column-efficiency slider.
    void hold11Enter(QObject* sender);
    void hold11Exit(QObject* sender);
    void Hold12Enter(QObject* sender);
    void Hold12Exit(QObject* sender);
    void Hold13Enter(QObject* sender);
    void Hold13Exit(QObject* sender);
    void hold14Enter(QObject* sender);
    void hold14Exit(QObject* sender);
    void hold15Enter(QObject* sender);
    void hold15Exit(QObject* sender);
    void hold16Enter(QObject* sender);
    void hold16Exit(QObject* sender);
    void hold21Enter(QObject* sender);
    void hold21Exit(QObject* sender);
    void hold22Enter(QObject* sender);
    void hold22Exit(QObject* sender);
    void hold23Enter(QObject* sender);
    void hold23Exit(QObject* sender);
    void hold24Enter(QObject* sender);
    void hold24Exit(QObject* sender);
    void hold25Enter(QObject* sender);
    void hold25Exit(QObject* sender);
    void hold26Enter(QObject* sender);
    void hold26Exit(QObject* sender);
    void hold31Enter(QObject* sender);
    void hold31Exit(QObject* sender);
    void hold32Enter(QObject* sender);
    void hold32Exit(QObject* sender);
    void hold33Enter(QObject* sender);
    void hold33Exit(QObject* sender);
    void hold34Enter(QObject* sender);
    void hold34Exit(QObject* sender);
    void hold35Enter(QObject* sender);
    void hold35Exit(QObject* sender);
    void hold36Enter(QObject* sender);
    void hold36Exit(QObject* sender);
    void temp11Enter(QObject* sender);
    void temp11Exit(QObject* sender);
    void Temp12Enter(QObject* sender);
    void Temp12Exit(QObject* sender);
    void TEmp13Enter(QObject* sender);
    void TEmp13it(QObject* sender);
    void temp14Enter(QObject* sender);
    void temp14Exit(QObject* sender);
    void t(QObject* sender);
    void temp15Exit(QObject* sender);
    void temp16Enter(QObject* sender);
    void temp16Exit(QObject* sender);
    void temp21Enter(QObject* sender);
    void temp21Exit(QObject* sender);
    void temp22Enter(QObject* sender);
    void temp22Exit(QObject* sender);
    void temp23Enter(QObject* sender);
    void temp23Exit(QObject* sender);
    void temp24Enter(QObject* sender);
    void temp24Exit(QObject* sender);
    void temp25Enter(QObject* sender);
    void temp25Exit(QObject* sender);
    void temp26Enter(QObject* sender);
    void temp26Exit(QObject* sender);
    void Temp31Enter(QObject* sender);
    void Temp31Exit(QObject* sender);
    void temp32Enter(QObject* sender);
    void temp32Exit(QObject* sender);
    void temp33Enter(QObject* sender);
    void temp33Exit(QObject* sender);
    void temp34Enter(QObject* sender);
    void temp34Exit(QObject* sender);
    void temp35Enter(QObject* sender);
    void temp35Exit(QObject* sender);
    void temp36Enter(QObject* sender);
    void temp36Exit(QObject* sender);
    void ramp11Enter(QObject* sender);
    void ramp11Exit(QObject* sender);
    void ramp12Enter(QObject* sender);
    void ramp12Exit(QObject* sender);
    void ramp13Enter(QObject* sender);
    void ramp13Exit(QObject* sender);
    void ramp14Enter(QObject* sender);
    void ramp14Exit(QObject* sender);
    void ramp15Enter(QObject* sender);
    void ramp15Exit(QObject* sender);
    void ramp21Enter(QObject* sender);
    void ramp21Exit(QObject* sender);
    void ramp22Enter(QObject* sender);
    void ramp22Exit(QObject* sender);
    void ramp23Enter(QObject* sender);
    void ramp23Exit(QObject* sender);
    void ramp24Enter(QObject* sender);
    void ramp24Exit(QObject* sender);
    void ramp25Enter(QObject* sender);
    void ramp25Exit(QObject* sender);
    void ramp31Enter(QObject* sender);
    void ramp31Exit(QObject* sender);
    void ramp32Enter(QObject* sender);
    void ramp32Exit(QObject* sender);
    void ramp33Enter(QObject* sender);
    void ramp33Exit(QObject* sender);
    void ramp34Enter(QObject* sender);
    void ramp34Exit(QObject* sender);
    void ramp35Enter(QObject* sender);
    void ramp35Exit(QObject* sender);
    void MaxLevel1Enter(QObject* sender);
    void MaxLevel1Exit(QObject* sender);
    void tcolumneffChange(QObject* sender);

    // Input panels and field editors: modes, views, mobile phase, criteria, buttons
    // Mode radios and view toggles: isocratic elution, time unit, GCxGC modulation, oven grid lock,
    // design-factor arrows, tabs and the phase search (ltechniquesClick is declared with the start-up's
    // services).
    void risocraticClick(QObject* sender);
    void risocraticMouseEnter(QObject* sender);
    void risocraticMouseLeave(QObject* sender);
    void risocraticMouseUp(QObject* sender);
    void cminsecChange(QObject* sender);
    void cminsec2Change(QObject* sender);
    void cmodulationChange(QObject* sender);
    void covendependentClick(QObject* sender);
    void ctransrampClick(QObject* sender);
    void lleftaClick(QObject* sender);
    void lleftbClick(QObject* sender);
    void lleftcClick(QObject* sender);
    void llefttgClick(QObject* sender);
    void lmySurmClick(QObject* sender);
    void loptionalsearchClick(QObject* sender);
    void badfielMouseEnter(QObject* sender);
    void badfielMouseLeave(QObject* sender);
    void Panel244Click(QObject* sender);
    void Panel248Click(QObject* sender);
    // Spin arrows of the gradient times, eluent B, temperature, pH and translated flow.
    void itgup2MouseDown(QObject* sender);
    void itgup2MouseEnter(QObject* sender);
    void itgup2MouseLeave(QObject* sender);
    void itgup2MouseUp(QObject* sender);
    void itgdown2MouseDown(QObject* sender);
    void itgdown2MouseEnter(QObject* sender);
    void itgdown2MouseLeave(QObject* sender);
    void itgdown2MouseUp(QObject* sender);
    void itgup3MouseDown(QObject* sender);
    void itgup3MouseEnter(QObject* sender);
    void itgup3MouseLeave(QObject* sender);
    void itgup3MouseUp(QObject* sender);
    void itgdown3MouseDown(QObject* sender);
    void itgdown3MouseEnter(QObject* sender);
    void itgdown3MouseLeave(QObject* sender);
    void itgdown3MouseUp(QObject* sender);
    void itgup4MouseDown(QObject* sender);
    void itgup4MouseEnter(QObject* sender);
    void itgup4MouseLeave(QObject* sender);
    void itgup4MouseUp(QObject* sender);
    void itgdown4MouseDown(QObject* sender);
    void itgdown4MouseEnter(QObject* sender);
    void itgdown4MouseLeave(QObject* sender);
    void itgdown4MouseUp(QObject* sender);
    void itgup5MouseDown(QObject* sender);
    void itgup5MouseEnter(QObject* sender);
    void itgup5MouseLeave(QObject* sender);
    void itgup5MouseUp(QObject* sender);
    void itgdown5MouseDown(QObject* sender);
    void itgdown5MouseEnter(QObject* sender);
    void itgdown5MouseLeave(QObject* sender);
    void itgdown5MouseUp(QObject* sender);
    void itgup6MouseDown(QObject* sender);
    void itgup6MouseEnter(QObject* sender);
    void itgup6MouseLeave(QObject* sender);
    void itgup6MouseUp(QObject* sender);
    void itgdown6MouseDown(QObject* sender);
    void itgdown6MouseEnter(QObject* sender);
    void itgdown6MouseLeave(QObject* sender);
    void itgdown6MouseUp(QObject* sender);
    void itgup7MouseDown(QObject* sender);
    void itgup7MouseEnter(QObject* sender);
    void itgup7MouseLeave(QObject* sender);
    void itgup7MouseUp(QObject* sender);
    void itgdown7MouseDown(QObject* sender);
    void itgdown7MouseEnter(QObject* sender);
    void itgdown7MouseLeave(QObject* sender);
    void itgdown7MouseUp(QObject* sender);
    void itgup8MouseDown(QObject* sender);
    void itgup8MouseEnter(QObject* sender);
    void itgup8MouseLeave(QObject* sender);
    void itgup8MouseUp(QObject* sender);
    void itgdown8MouseDown(QObject* sender);
    void itgdown8MouseEnter(QObject* sender);
    void itgdown8MouseLeave(QObject* sender);
    void itgdown8MouseUp(QObject* sender);
    void ib1upMouseDown(QObject* sender);
    void ib1upMouseEnter(QObject* sender);
    void ib1upMouseLeave(QObject* sender);
    void ib1upMouseUp(QObject* sender);
    void ib1downMouseDown(QObject* sender);
    void ib1downMouseEnter(QObject* sender);
    void ib1downMouseLeave(QObject* sender);
    void ib1downMouseUp(QObject* sender);
    void itempupMouseDown(QObject* sender);
    void itempupMouseEnter(QObject* sender);
    void itempupMouseLeave(QObject* sender);
    void itempupMouseUp(QObject* sender);
    void itempdownMouseDown(QObject* sender);
    void itempdownMouseEnter(QObject* sender);
    void itempdownMouseLeave(QObject* sender);
    void itempdownMouseUp(QObject* sender);
    void iphupMouseDown(QObject* sender);
    void iphupMouseEnter(QObject* sender);
    void iphupMouseLeave(QObject* sender);
    void iphupMouseUp(QObject* sender);
    void iphdownMouseDown(QObject* sender);
    void iphdownMouseEnter(QObject* sender);
    void iphdownMouseLeave(QObject* sender);
    void iphdownMouseUp(QObject* sender);
    void iuplcflowMouseDown(QObject* sender);
    void iuplcflowMouseEnter(QObject* sender);
    void iuplcflowMouseLeave(QObject* sender);
    void iuplcflowMouseUp(QObject* sender);
    void idownlcflowMouseDown(QObject* sender);
    void idownlcflowMouseEnter(QObject* sender);
    void idownlcflowMouseLeave(QObject* sender);
    void idownlcflowMouseUp(QObject* sender);
    // List droppers, the time-unit toggle, the chart's expand button and the layout toggles.
    void IchromatogramMouseDown(QObject* sender);
    void Image19MouseDown(QObject* sender);
    void Image20MouseDown(QObject* sender);
    void Image17MouseDown(QObject* sender);
    void Image17MouseEnter(QObject* sender);
    void Image17MouseLeave(QObject* sender);
    void Image2MouseDown(QObject* sender);
    void Image2MouseEnter(QObject* sender);
    void Image2MouseLeave(QObject* sender);
    void Image3MouseDown(QObject* sender);
    void Image3MouseEnter(QObject* sender);
    void Image3MouseLeave(QObject* sender);
    void ipeaklabelMouseDown(QObject* sender);
    void ipeaklabelMouseEnter(QObject* sender);
    void ipeaklabelMouseLeave(QObject* sender);
    void iphaseMouseDown(QObject* sender);
    void iminsecMouseDown(QObject* sender);
    void iminsecMouseEnter(QObject* sender);
    void iminsecMouseLeave(QObject* sender);
    void iex2Click(QObject* sender);
    void Label125Click(QObject* sender);
    void Label135Click(QObject* sender);
    void lsimplecomplexClick(QObject* sender);
    // LC mobile phase: eluent parts, additives, pH, solvent count.
    void ewater1Enter(QObject* sender);
    void ewater1Exit(QObject* sender);
    void emeoh1Enter(QObject* sender);
    void emeoh1Exit(QObject* sender);
    void emeoh2Enter(QObject* sender);
    void emeoh2Exit(QObject* sender);
    void emeoh3Enter(QObject* sender);
    void emeoh3Exit(QObject* sender);
    void emeoh1aEnter(QObject* sender);
    void emeoh2aEnter(QObject* sender);
    void emeoh3aEnter(QObject* sender);
    void eadda1Enter(QObject* sender);
    void eadda1Exit(QObject* sender);
    void eadda12Enter(QObject* sender);
    void eadda12Exit(QObject* sender);
    void eaddb1Enter(QObject* sender);
    void eaddb1Exit(QObject* sender);
    void eaddb12Enter(QObject* sender);
    void eaddb12Exit(QObject* sender);
    void ephaEnter(QObject* sender);
    void ephaExit(QObject* sender);
    void ephbEnter(QObject* sender);
    void ephbExit(QObject* sender);
    void eslvabnoEnter(QObject* sender);
    void eslvabnoExit(QObject* sender);
    // Design ranges, ruggedness tolerances, robust target and required resolution, Robustness.
    void elowtempEnter(QObject* sender);
    void elowtempExit(QObject* sender);
    void ehightempEnter(QObject* sender);
    void ehightempExit(QObject* sender);
    void ephlowEnter(QObject* sender);
    void ephlowExit(QObject* sender);
    void ephhighEnter(QObject* sender);
    void ephhighExit(QObject* sender);
    void eternarylowEnter(QObject* sender);
    void eternarylowExit(QObject* sender);
    void eternaryhighEnter(QObject* sender);
    void eternaryhighExit(QObject* sender);
    void egradfastEnter(QObject* sender);
    void egradfastExit(QObject* sender);
    void egradslowEnter(QObject* sender);
    void egradslowExit(QObject* sender);
    void erstempEnter(QObject* sender);
    void erstempExit(QObject* sender);
    void ersphEnter(QObject* sender);
    void ersphExit(QObject* sender);
    void ersbEnter(QObject* sender);
    void ersbExit(QObject* sender);
    void erssebEnter(QObject* sender);
    void erssebExit(QObject* sender);
    void erstgEnter(QObject* sender);
    void erstgExit(QObject* sender);
    void ersflowEnter(QObject* sender);
    void ersflowExit(QObject* sender);
    void erobusttargetrsEnter(QObject* sender);
    void erobusttargetrsExit(QObject* sender);
    void resgreaterthanEnter(QObject* sender);
    void resgreaterthanExit(QObject* sender);
    void estartbEnter(QObject* sender);
    void eendbEnter(QObject* sender);
    void probustcalcClick(QObject* sender);
    void probustcalcMouseEnter(QObject* sender);
    void probustcalcMouseLeave(QObject* sender);
    // Result-panel fields, the van Deemter plot compound, the GCxGC and extra-level fields.
    void epaEnter(QObject* sender);
    void epaExit(QObject* sender);
    void ecriticalpairrsEnter(QObject* sender);
    void ecriticalpairrsExit(QObject* sender);
    void eno_injectionsEnter(QObject* sender);
    void eno_injectionsExit(QObject* sender);
    void ehplotEnter(QObject* sender);
    void ehplotExit(QObject* sender);
    void ejunction_pressureEnter(QObject* sender);
    void ejunction_pressureExit(QObject* sender);
    void ecycle_timeEnter(QObject* sender);
    void ecycle_timeExit(QObject* sender);
    void eextralevelsEnter(QObject* sender);
    void eextralevelsExit(QObject* sender);
    void epaMouseDown(QObject* sender);
    void ecriticalpairrsMouseDown(QObject* sender);
    void eno_injectionsMouseDown(QObject* sender);
    // Option check boxes and buttons (cadvancedClick is declared with the start-up's services).
    void cbviClick(QObject* sender);
    void cextraLevelsClick(QObject* sender);
    void cfakepeaksClick(QObject* sender);
    void crefinegradientClick(QObject* sender);
    void crefinelctempClick(QObject* sender);
    void crefinephClick(QObject* sender);
    void crefineeluentsClick(QObject* sender);
    void crobustrangeClick(QObject* sender);
    void cdualindependentClick(QObject* sender);
    void cmtaddlevelClick(QObject* sender);
    void cspp1Click(QObject* sender);
    void cspp2Click(QObject* sender);
    void cconfinedClick(QObject* sender);
    void ccontrolmethodChange(QObject* sender);
    void Chart1DblClick(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void CriticalRsFactorsChart1Click(QObject* sender);
    void helpbtnClick(QObject* sender);
    void bcalclengthClick(QObject* sender);

    // True while reset_screena runs: a control that the refresh changes does not start another one.
    bool refreshing() const { return refresh_depth_ > 0; }

    // The library whose compounds the page holds, as a saved translation names it: the one last read
    // from the library list, or the one a loaded saved translation names. Empty while the page holds
    // the program's own compounds; a save then names the library list's choice.
    std::string compounds_library;

private:
    void wireHandlers();
    void wirePageAndOptimiser();
    void scanDesignLevel(int slot, int level, bool move_slider);
    void refreshFirstStretch();
    void pushUndoEntry();
    void showUndoButtons();

    std::unique_ptr<Ui::TForm1> ui_;
    int refresh_depth_ = 0;
    // True while reset_screen draws the page once more for a compound retention time its refresh moved.
    bool redrawing_for_moved_time_ = false;
};
