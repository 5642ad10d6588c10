// The main window of the method translator: builds its controls from the window design and hangs the
// window's own handlers on them (activation, the verification run, the technique radios that the
// start-up checks, undo and redo).
#include "main/phase.h"

#include "files/file_handlers.h"
#include "inputs/panel_wiring.h"
#include "inputs/switch_wiring.h"
#include "inputs/window_fields.h"
#include "ui_phase.h"

#include "results/result_view.h"
#include "toolkit/palette.h"

TForm1::TForm1(QWidget* parent) : toolkit::Form(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // The spin arrows and list droppers take their pictures from the resources of the ui library,
    // which a static library must register itself.
    Q_INIT_RESOURCE(pictures);
    ui_->setupUi(this);
    // The page keeps its design size: a smaller screen scrolls it, a larger window centres it.
    scrollPage(palette::window_background);
    wireHandlers();
    wirePageAndOptimiser();
    inputs::wireInputPanels(*this);
    files::wireFileHandlers(*this);
    inputs::wireFlowOvenAndLayoutPanels(*this);
    inputs::wireSwitchesAndPanels(*this);
}

TForm1::~TForm1() = default;

void TForm1::wireHandlers() {
    Ui::TForm1& f = *ui_;
    onActivate = [this] { FormActivate(this); };
    onResize = [this] { FormResize(this); };
    onEscape = [this] { cancelSaveAs(); };
    results::connect_result_handlers(*this); // peak-label lists, frequency chart
    f.rverification_run->onClick = [this] { rverification_runClick(ui_->rverification_run); };
    f.crefinepercentb->onClick = [this] { crefinepercentbClick(ui_->crefinepercentb); };
    f.rchrom->onClick = [this] { rchromClick(ui_->rchrom); };
    f.rdetector->onClick = [this] { rdetectorClick(ui_->rdetector); };
    f.rmd->onClick = [this] { rmdClick(ui_->rmd); };
    f.rmt->onClick = [this] { rmtClick(ui_->rmt); };
    f.rlcmt->onClick = [this] { rlcmtClick(ui_->rlcmt); };
    f.rsingle->onClick = [this] { rsingleClick(ui_->rsingle); };
    f.Custom->onClick = [this] { CustomClick(ui_->Custom); };
    f.Efficiency->onClick = [this] { EfficiencyClick(ui_->Efficiency); };
    f.pundo->onClick = [this] { pundoClick(ui_->pundo); };
    f.pundo2->onClick = [this] { pundo2Click(ui_->pundo2); };
    f.predo->onClick = [this] { predoClick(ui_->predo); };
    f.predo2->onClick = [this] { predoClick(ui_->predo2); };
    for (toolkit::Panel* p : {f.pundo, f.pundo2, f.preset}) {
        p->onMouseEnter = [this, p] { pundoMouseEnter(p); };
        p->onMouseLeave = [this, p] { pundoMouseLeave(p); };
    }
    for (toolkit::Panel* p : {f.predo, f.predo2}) {
        p->onMouseEnter = [this, p] { predoMouseEnter(p); };
        p->onMouseLeave = [this, p] { predoMouseLeave(p); };
    }
}
