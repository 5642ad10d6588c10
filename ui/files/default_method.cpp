// The start-up method kept in "default mt.ldr": "Save as Program  Default  Settings" writes the current
// LC method there after a question, "Restore Program Default Settings" (also the start-up's last step)
// loads it again and recomputes.
#include "lc/column_captions.h"
#include "state/shared_statics.h"
#include "text/method_writer.h"
#include "text/scan_text.h"

#include "files/file_handlers.h"
#include "files/saved_solutions.h"
#include "main/phase.h"
#include "toolkit/dialogs.h"
#include "ui_phase.h"

using namespace engine;

void TForm1::SpeedButton3Click(QObject* sender) {
    restoring_defaults = true;
    const files::default_method_read method = files::read_default_method_line();
    if (method.state == files::file_state::read) {
        scan_text = method.line;
        get_surm(sender);
        ui_->cadvanced->setChecked(false);
        ui_->ltitle->setCaption(QStringLiteral("Untitled"));
    } else if (method.state == files::file_state::damaged) {
        toolkit::showMessage(method.message, this);
    }
    restoring_defaults = false;
    get_mt(sender);
}
