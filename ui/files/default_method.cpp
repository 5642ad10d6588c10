// The start-up method kept in "default mt.ldr": "Save as Program Default Settings" writes the current
// LC method there after a question, "Restore Program Default Settings" (also the start-up's last step)
// loads it again and recomputes.
#include "lc/column_captions.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/method_writer.h"
#include "text/parse_status.h"
#include "text/scan_text.h"

#include "files/file_handlers.h"
#include "files/saved_solutions.h"
#include "main/phase.h"
#include "toolkit/dialogs.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

using namespace engine;

namespace files {

std::string start_method_text;

void rememberStartMethod() {
    const int slot = column_slot;
    const bool optimizer = optimizer_mode;
    const std::string shown_text = scan_text;
    build_input_string();
    start_method_text = scan_text;
    scan_text = shown_text;
    optimizer_mode = optimizer;
    column_slot = slot;
}

} // namespace files

void TForm1::SpeedButton3Click(QObject* sender) {
    restoring_defaults = true;
    const files::default_method_read method = files::read_default_method_line();
    // Without a saved default the program's own defaults are the method it started with.
    std::string line;
    if (method.state == files::file_state::read)
        line = method.line;
    else if (method.state == files::file_state::absent)
        line = files::start_method_text;
    if (!line.empty()) {
        scan_text = line;
        files::method_text_origin = method.state == files::file_state::read
                                        ? QStringLiteral("The default method in \"%1\" (line 9)")
                                              .arg(QString::fromLatin1(files::default_method_file))
                                        : QStringLiteral("The method the program started with");
        get_surm(sender);
        if (method.state != files::file_state::read) {
            // The start method's goal, the simple translation, comes back with it.
            common_stuff& cs = *engine_state;
            cs.custom[original_slot] = cs.fast_run[original_slot] = cs.best_eff[original_slot] = false;
            cs.translate_only = true;
        }
        // The default method's compounds are the program's own or its text's: no library is named.
        if (parse_status->text_valid)
            compounds_library.clear();
        ui_->cadvanced->setChecked(false);
        ui_->ltitle->setCaption(QStringLiteral("Untitled"));
    } else if (method.state != files::file_state::absent) {
        toolkit::showMessage(method.message, this);
    }
    restoring_defaults = false;
    get_mt(sender);
}

namespace {

// The input panels locked while the question is open.
void enableInputPanels(Ui::TForm1& f, bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{f.pgraph, f.pfctra, f.pflow, f.pcolumn,
                                                      f.pflowpressureprogram, f.pp1, f.pinjections1})
        w->setEnabled(on);
}

} // namespace

void TForm1::SpeedButton4Click(QObject*) {
    enableInputPanels(*ui_, false);
    ui_->ppdefault->setVisible(true);
    ui_->ppdefault->bringToFront();
}

void TForm1::psavedefaultClick(QObject*) {
    const int slot = column_slot;
    build_input_string();
    column_slot = slot; // the writer leaves slot 54 current; the window goes on with its own slot
    const QString name = QString::fromLatin1(files::default_method_file);
    // A default method that would be refused at every later start is not written.
    if (const QString refused =
            files::unsaved_method_reason(QStringLiteral("The default method (\"%1\")").arg(name), scan_text);
        !refused.isEmpty()) {
        enableInputPanels(*ui_, true);
        ui_->ppdefault->setVisible(false);
        toolkit::showMessage(refused, this);
        return;
    }
    scan_text_copy = scan_text;
    QString group_lost;
    const QString why =
        files::write_lines(name,
                           files::default_method_lines(original_caption[translated_slot],
                                                       translation_caption[translated_slot], scan_text_copy),
                           files::largest_default_method, &group_lost);
    enableInputPanels(*ui_, true);
    ui_->ppdefault->setVisible(false);
    if (!why.isEmpty())
        toolkit::showMessage(
            QStringLiteral("The default method could not be written to \"%1\": %2. The file is unchanged.")
                .arg(name, why),
            this);
    else if (!group_lost.isEmpty())
        toolkit::showMessage(
            QStringLiteral("The default method is written to \"%1\", but the file %2.").arg(name, group_lost),
            this);
}

void TForm1::pdefaultnoClick(QObject*) {
    enableInputPanels(*ui_, true);
    ui_->ppdefault->setVisible(false);
}

namespace files {

void wireDefaultMethod(TForm1& w) {
    Ui::TForm1& f = *w.form();
    f.pfcorg->onClick = [&w, &f] { w.SpeedButton4Click(f.pfcorg); };
    f.pfctra->onClick = [&w, &f] { w.SpeedButton3Click(f.pfctra); };
    f.psavedefault->onClick = [&w, &f] { w.psavedefaultClick(f.psavedefault); };
    f.pdefaultno->onClick = [&w, &f] { w.pdefaultnoClick(f.pdefaultno); };
    for (toolkit::Panel* p : {f.psavedefault, f.pdefaultno}) {
        p->onMouseEnter = [p] { p->setColor(palette::button_hover_face); };
        p->onMouseLeave = [p] { p->setColor(palette::button_face); };
    }
    for (toolkit::Panel* p : {f.pfcorg, f.pfctra}) {
        p->onMouseEnter = [p] { p->setColor(palette::bar_button_hover_face); };
        p->onMouseLeave = [p] { p->setColor(palette::button_face); };
    }
}

} // namespace files
