// The program's start: the engine, the built-in default LC method (150 × 4.6 mm, 5 µm) simulated once,
// the fixed lists of the window, the first page, the default method and saved-solution files of the
// data folder, and the translator page with its 100 × 3.0 mm, 2.7 µm translated column.

#include "init/engine_start.h"
#include "lc/dead_times.h"
#include "lc/lc_simulation.h"
#include "lc/named_compounds.h"
#include "lc/probe_series.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"
#include "text/default_method.h"
#include "text/method_reader.h"
#include "text/scan_text.h"

#include "files/data_files.h"
#include "files/file_handlers.h"
#include "files/file_messages.h"
#include "files/glossary.h"
#include "files/saved_solutions.h"
#include "main/phase.h"
#include "main/refresh_state.h"
#include "main/startup_files.h"
#include "main/window_statics.h"
#include "toolkit/desktop.h"
#include "toolkit/dialogs.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QWindow>

#include <algorithm>

using namespace engine;
using namespace window_state;

namespace {

// Whether the folder the program was started from is itself a data folder: it holds the phase list,
// the saved translations or the default method, so the user's work is found where it was left.
bool startedInADataFolder() {
    for (const char* name : {files::phase_list_file, files::saved_solutions_file, files::default_method_file})
        if (const QFileInfo entry(QString::fromLatin1(name)); entry.exists() || entry.isSymLink())
            return true; // a link that leads nowhere is the user's entry too
    return false;
}

using toolkit::text_of;

void fill_combo(toolkit::ComboBox* box, std::initializer_list<QString> items, int index) {
    box->clear();
    for (const QString& item : items)
        box->addItem(item);
    box->setItemIndex(index);
}

} // namespace

// The window's frame, title bar included, goes to its place beside the task bar: a window manager
// that took the place for the client area would put the title bar above the screen's edge.
void TForm1::FormActivate(QObject*) {
    if (glossary_used)
        return;
    const QPoint place = window_place(toolkit::taskbar());
    QWindow* handle = windowHandle();
    if (!handle) {
        move(place);
        return;
    }
    if (handle->framePosition() != place)
        handle->setFramePosition(place);
}

void TForm1::FormResize(QObject*) {}

void TForm1::CreateForm(QObject* sender) {
    Ui::TForm1& f = *ui_;

    // Phase A: lists, folder, locale, notices.
    for (toolkit::ComboBox* box : {f.csolidcore, f.csolidcore2}) {
        box->clear();
        for (const char* brand : {" Vantor", " Lumar", " Fennic", " Grevanite", " Morvanite", " Halvix",
                                  " Ombrelix", " Tivanite"})
            box->addItem(QString::fromLatin1(brand));
        box->setEditable(true);
        box->setEditText(QStringLiteral("Vantor"));
    }
    f.esolid_dia2->setText(QStringLiteral("Vantor"));
    column_slot = original_slot;
    active_slot = original_slot;
    // Every file of the program is read from and written to the data folder, when there is one.
    // Without one, the folder the program was started from takes its place: unless it holds the
    // program's files already, the user is told where saved work is kept. So is a user for whom the
    // data folder is there but cannot be entered: the files in it are out of reach.
    // The folder is entered by its own name, "data", from the folder the program was started from: the
    // path of that folder may hold bytes that are no text (a folder named on an old share), and spelt
    // out as text it would name no folder. Its path is spelt out only in the message.
    const QString start_folder = files::data_folder();
    // The read-me lies beside the data folder as the user reaches it, in the start folder, also where
    // "data" links to a folder elsewhere; where the start folder serves as the data folder, above it.
    const QByteArray start_path = files::current_folder_path();
    files::remember_readme_folder(start_path.isEmpty() ? QByteArray() : files::folder_above(start_path));
    if (QDir(QStringLiteral("data")).exists()) {
        const QString data = start_folder + QStringLiteral("/data");
        const int error = files::enter_folder(QStringLiteral("data"));
        if (error == 0)
            files::remember_readme_folder(start_path);
        else
            toolkit::showMessage(
                QStringLiteral("The data folder \"%1\" cannot be opened: %2. Its files are not read; saved "
                               "translations and the default method are kept in \"%3\", the folder the "
                               "program was started from, and the phase list, the compound libraries and "
                               "the glossary are looked for there.")
                    .arg(QDir::toNativeSeparators(data), files::enter_reason(error),
                         QDir::toNativeSeparators(start_folder)),
                this);
    } else if (!startedInADataFolder())
        toolkit::showMessage(
            QStringLiteral("There is no data folder \"data\" in \"%1\", the folder the program was started "
                           "from. Saved translations and the default method are kept in \"%1\" itself, "
                           "and the phase list, the compound libraries and the glossary are looked for "
                           "there.")
                .arg(QDir::toNativeSeparators(start_folder)),
            this);
    f.RichEdit1->clear();
    QLocale::setDefault(QLocale::c()); // '.' as the decimal separator, whatever the desktop says
    notice_year_text = std::to_string(QDate::currentDate().year());
    const QString notice = QStringLiteral("© ") + QString::fromStdString(notice_year_text) +
                           QStringLiteral(" Method translator for HPLC and GC");
    f.Copyright->setCaption(notice);
    f.copyrighta->setCaption(notice);

    // Phase B: engine and default method.
    trace_point_count = 2000;
    time_unit_factor = 60;
    scan_text.clear();
    optimizer_mode = true;
    column_slot = original_slot;
    active_slot = original_slot;
    undo_history[1][1].clear();
    undo_position[1] = 1;
    undo_count[1] = 1;
    if (!initialise_engine()) {
        toolkit::showMessage(QStringLiteral("Not enough memory to start the calculations."), this);
        return;
    }
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;

    scan_text = build_default_method_text();
    cs.p_value[original_slot] = 0.63;
    cs.p_value[translated_slot] = 0.63;
    column_slot = original_slot;
    parse_status->text_valid = false;
    parse_input_string(); // the built-in text: its valid flag is not examined
    // The method's own compounds, before the probe series of the translation check takes the slots.
    take_slot_compounds(original_slot);

    load_probe_series();
    reset_column2();
    simulate_lc_chromatogram();
    design_calc_done[column_slot] = false;
    for (int s = 1; s <= max_slots; ++s)
        cs.column_rinses[s] = 10;
    build_exp_tables();
    calc_dead_times();

    cs.dwell_volume[original_slot] = 0.12;
    cs.type_regulation[third_column_slot] = cs.type_regulation[original_slot];
    cs.flow_initial[third_column_slot] = cs.flow_initial[original_slot];
    column_slot = original_slot;
    cs.temp_set[original_slot] = measured_runs->run_temp[1][1];
    mt.level_temp[original_slot][1] = cs.temp_set[original_slot];
    refresh::left_run_slot = original_slot;
    refresh::right_run_slot = second_column_slot;
    second_column_next = true;
    ruggedness_gate = true; // the ruggedness study runs from now on
    saved_edit_text = f.Length1->text().toStdString();
    column_efficiency[column_slot] = 95;
    for (const int s : {original_slot, translated_slot}) {
        cs.slv_b_pnt[s][1] = 1;
        cs.slv_b_pnt[s][2] = 2;
    }
    if (cs.exp_active)
        pnewlibraryClick(sender);
    else
        lconditionsClick(sender);
    mt.regulation_mode[original_slot] = 3;
    cs.max_level2[original_slot] = 1;
    blank_temp_program_rows();
    if (cs.max_level2[original_slot] == 1) {
        for (int l = 2; l <= max_levels; ++l)
            mt.level_hold[original_slot][l] = 0;
        f.pmaxlevel->setVisible(false);
        f.Pprefine->setVisible(false);
    }
    time_unit_text = "min";

    // Phase C: labels and fixed lists. The result charts' series are made by the chart routines
    // that draw them.
    f.pgasselect->setLeft(420);
    f.copyrighta->setCaption(notice);
    glossary_open = false;
    f.Select_MT_FC->setVisible(false);
    restrictor_requested = false;
    f.bottomspin->setCaption(QStringLiteral("▼"));
    f.topspin->setCaption(QStringLiteral("▲"));
    for (toolkit::Label* l : {f.Label5, f.Label132, f.Label32, f.Label127})
        l->setCaption(QStringLiteral("®"));
    extra_column_volume[original_slot] = 8.0;
    FormResize(sender);
    setClientSize(f.pback->width(), 768);
    f.ppconditions->setTop(48);
    f.lorg1->setVisible(false);
    f.ltrans1->setVisible(false);
    for (toolkit::Edit* e : {f.ramp11, f.temp12, f.hold12})
        e->setText(QStringLiteral(" "));
    for (toolkit::Label* l : {f.lrotemp, f.Label43, f.Label60, f.lparamc})
        l->setCaption(QStringLiteral("°C"));
    f.pregiontemp->setCaption(QStringLiteral("°C"));
    for (toolkit::Label* l : {f.lrampb, f.lrampb2, f.Label84})
        l->setCaption(QStringLiteral("(°C/min)"));
    for (toolkit::Label* l : {f.Label71, f.Label74, f.Label87})
        l->setCaption(QStringLiteral("(°C)"));

    const struct {
        toolkit::ComboBox* box;
        const char* last;
        int index;
    } eluent_boxes[] = {{f.cslva, "A", 0},
                        {f.cslvb1, "B", cs.gas[2] - 1},
                        {f.cslvb2, "B2", cs.gas[3] - 1},
                        {f.cslvb3, "B3", cs.gas[4] - 1}};
    for (const auto& e : eluent_boxes) {
        e.box->clear();
        for (int k = 1; k <= 6; ++k)
            e.box->addItem(text_of(solvent_names[k]));
        e.box->addItem(QString::fromLatin1(e.last));
        e.box->setItemIndex(e.index);
    }
    for (toolkit::ComboBox* box : {f.Combogasmt, f.Combogasmt1, f.combogasfc, f.combogasfc1})
        fill_combo(box,
                   {text_of(pressure_unit_names[0]), text_of(pressure_unit_names[1]),
                    text_of(pressure_unit_names[2])},
                   1);
    for (toolkit::ComboBox* box : {f.comboregulation1, f.comboregulation2, f.comboregulation3}) {
        box->clear();
        for (int mode = 1; mode <= 5; ++mode)
            box->addItem(mode <= 2 ? QString::fromStdString(regulation_combo_item(mode))
                                   : text_of(regulation_names[mode]));
    }
    f.comboregulation1->setItemIndex(1);
    f.comboregulation2->setItemIndex(1);
    f.comboregulation3->setItemIndex(mt.regulation_mode[third_column_slot] - 1);
    f.cmodulation->clear();
    f.cmodulation->addItem(QStringLiteral(" Temperature"));
    f.cmodulation->addItem(QStringLiteral(" Purged Flow"));
    mt.regulation_mode[original_slot] = 1;
    fill_combo(f.ccontrolmethod,
               {QString::fromStdString(control_method_combo_item(1)),
                QString::fromStdString(control_method_combo_item(2))},
               0);
    f.comboregulation1->setItemIndex(mt.regulation_mode[original_slot] - 1);
    f.comboregulation2->setItemIndex(mt.regulation_mode[second_column_slot] - 1);
    for (int g = 1; g <= 3; ++g)
        plot_compound[g] = 1;

    // Phase D: first page.
    if (cs.optimization || cs.multiple_programs)
        f.ProgramSelect->setItemIndex(1);
    if (cs.method_translate)
        f.ProgramSelect->setItemIndex(2);
    if (cs.exp_active)
        f.ProgramSelect->setItemIndex(3);
    f.Image17->copyPicture(*f.pres_norm);
    ProgramSelectChange(sender);

    restrictor_requested = false;
    library_record_block& lib = *library_record;
    lib.lib_compound_count = cs.comp_no[original_slot];
    for (int i = 1; i <= std::clamp(cs.comp_no[original_slot], 0, max_compounds); ++i)
        lib.lib_name[i] = cs.comp_name[original_slot][i];
    for (int r = 1; r <= 48; ++r)
        for (int c = 1; c <= std::clamp(measured_runs->peak_count, 0, max_compounds); ++c) {
            lib.lib_lcw[r][c] = measured_runs->measured_lcw[r][c];
            lib.lib_lcs[r][c] = measured_runs->measured_lcs[r][c];
        }

    cs.custom[column_slot] = true;
    traced_peak_count = 0;
    cs.phase[original_slot] = "Vantor C18";
    lib.lib_phase = cs.phase[original_slot];
    resetgrid2(sender);
    cs.custom[column_slot] = true;
    f.Custom->setChecked(true);
    // The second part of eluent B is what the first leaves of 100 %.
    cs.pb_Level[column_slot][2] = 100 - cs.pb_Level[column_slot][1];
    traced_peak_count = 0;
    saved_list_top = 1;

    cs.method_translate = false;
    cs.single = true;
    cs.single_column = true;
    cs.dual_column = false;
    cs.optimization = true;
    optimizer_mode = true;
    translator_view = false;
    time_label_mode = true;
    cs.lib_active = true;
    cs.exp_active = false;

    // Phase E: the two files (the default method is not loaded yet), then the layout.
    if (const auto method = files::read_default_method_line(); method.state == files::file_state::read) {
        scan_text = method.line;
        get_surm(sender); // nothing yet: the start-up is not complete
        reset_screena(sender);
    }
    // The saved translations are read once, here; a damaged or unreadable list is reported once.
    if (const QString message = files::read_saved_solutions().message; !message.isEmpty())
        toolkit::showMessage(message, this);
    f.itamrel->setLeft(f.pmtmain->left());
    f.itamrel->setTop(8);
    f.Image14->copyPicture(*f.Image5);
    wide_layout = true;
    f.pgasselect->setLeft(420);
    f.copyrighta->setCaption(notice);
    glossary_open = false;
    f.Select_MT_FC->setVisible(false);
    restrictor_requested = false;

    technique_mode = 1;
    f.Chart4->setWidth(734);
    f.Chart6->setWidth(754);
    f.probustrschart->setWidth(660);
    ProgramSelectChange(sender);

    results_ready = false;
    translator_view = false;
    f.rmd->setChecked(true);
    f.rdetector->setChecked(true);
    rmdClick(sender);
    f.rramp->setChecked(true);
    f.Efficiency->setChecked(true);
    EfficiencyClick(sender);
    f.Ptopmiddle->setVisible(false);
    traced_peak_count = 0;
    target_resolution[original_slot] = 1.5;
    robust_target_resolution[original_slot] = 1.5;
    ltechniquesClick(sender);
    f.rchrom->setChecked(true);
    f.rsingle->setChecked(true);
    rsingleClick(sender);

    eluent_a_choice = 1;
    eluent_b_choice = 1;
    reset_save_screen(sender);
    undo_position[column_slot] = 1;
    undo_count[column_slot] = 1;
    reset_screen(sender);
    results_ready = false;

    f.lsmallscreen->bringToFront();
    f.ScrollBar1->bringToFront();
    f.iwarning->setVisible(false);
    f.Lmethodname->setCaption(QStringLiteral("Chromatogram Modeler"));
    f.pback->setHeight(685);
    page_height = f.pback->height();
    f.pmtmain->setHeight(page_height);
    f.MTmain->setHeight(page_height);
    page_height = f.MTmain->height();
    panel_top = 0;
    f.pmtmain->setTop(panel_top);
    f.pfcmain->setTop(panel_top);
    f.pgraph->setTop(panel_top + 48);
    f.pfill->setTop(f.pmtmain->top());
    f.pback->setTop(0);
    f.pconceptdemo->bringToFront();
    f.Probustcpplot->setVisible(false);

    column_efficiency[column_slot] = 95;
    diffusion_reference_temp = 50.0;
    cs.detector_volume[original_slot] = 0;
    refine_percent_b[column_slot] = false;
    refine_gradient[column_slot] = false;
    confine_gradient[original_slot] = true;
    current_tab = 3;
    column_slot = original_slot;
    library_column = 1;
    refine_hover_lock = false;

    f.pflowpressureprogram->setTop(f.pflow->top() + f.pflow->height() - 29);
    f.poven->setHeight(146);
    f.poptimization->setTop(f.MTbot->top() + 30);
    f.MTbot->setHeight(244);
    f.MTbot->bringToFront();
    f.poven->setTop(390);
    f.pflowpressureprogram->bringToFront();
    f.MTbot->bringToFront();
    f.Probustcpplot->setTop(36);
    f.lperk->setTop(f.poven->height() - 87);
    f.lperk->setCaption(QStringLiteral("°K"));
    f.cautorobust->setTop(f.Pprefine->top() - 43);
    f.lrobustdesign->setTop(f.Pprefine->top() - 20);
    f.iwarning->setTop(f.poven->height() - 73);
    if (wide_layout) {
        f.ppsolve2->setVisible(false);
        f.ppundo2->setTop(f.poven->height() - 49);
        f.ppredo2->setTop(f.poven->height() - 49);
    } else {
        f.ppundo2->setTop(f.poven->height() - 27);
        f.ppredo2->setTop(f.poven->height() - 27);
    }
    f.lreso1->setTop(f.poven->height() - 69);
    f.preso->setTop(f.poven->height() - 71);
    if (!wide_layout) {
        f.ppsolve2->setTop(f.poven->height() - 49);
        f.ppsolve2->setVisible(true);
    }

    adv = true;
    cadvancedClick(sender);
    critical_pair_rs_shown = 2.0;
    f.poven->setHeight(150);
    reset_screen(sender);
    reset_tabs(sender);
    f.Image14->copyPicture(*f.Image5);
    f.itamrel->setWidth(f.pback->width() - 84);

    // Phase F: the translated column and the end of the start-up.
    results_ready = true;
    cs.dwell_volume[original_slot] = 0.25;
    technique_mode = 10;
    f.ProgramSelect->setItemIndex(10);
    ProgramSelectChange(sender);
    reset_column2();
    cs.lengths[translated_slot] = 100; // mm
    cs.u[translated_slot] = 3.0;       // mm
    cs.df[translated_slot] = 2.7;      // µm
    copyrightcClick(sender);
    f.pramp11->setText(QStringLiteral(" "));
    f.pres12->setText(QStringLiteral(" "));
    no_injections = 100;
    f.plefttg->setVisible(false);
    startup_complete = true;
    f.Ptopmiddle->bringToFront();

    // A refused default method is reported once, by the restore below.
    if (const auto method = files::read_default_method_line(); method.state == files::file_state::read) {
        scan_text = method.line;
        files::method_text_quiet = true;
        get_surm(sender);
    }
    saved_title.clear();
    f.pcolumnvd->setLeft(435);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Plength2, f.pdiameter2, f.pfilm2, f.ltrans1})
        w->move(334, w->y());
    SpeedButton3Click(sender);
    files::rememberStartMethod();
}
