// The wiring of the switches, spin arrows, picture buttons, mobile phase, criteria and result-panel
// fields and the option boxes and buttons of the main window: each control event to its handler,
// with the copies of a field and the images that share another control's handlers.
#include "inputs/switch_wiring.h"

#include "inputs/event_wiring.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/chart.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

#include <QAction>

namespace inputs {
namespace {

using namespace wiring;

// Mode switches, the minute/second and modulation combos and the side labels get their handlers
// here. Several controls share one handler, so a change to that handler changes every control
// listed with it.
void wireModeSwitches(TForm1& w, Ui::TForm1& f) {
    onClick(w, f.risocratic, &TForm1::risocraticClick);
    onHover(w, f.risocratic, &TForm1::risocraticMouseEnter, &TForm1::risocraticMouseLeave);
    // risocratic is the only control in this group with click, hover and mouse-up handlers
    // together.
    onMouseUp(w, f.risocratic, &TForm1::risocraticMouseUp);
    onChange(w, f.cminsec, &TForm1::cminsecChange);
    onChange(w, f.cminsec2, &TForm1::cminsec2Change);
    onChange(w, f.cmodulation, &TForm1::cmodulationChange);
    onClick(w, f.covendependent, &TForm1::covendependentClick);
    onClick(w, f.ctransramp, &TForm1::ctransrampClick);
    onClick(w, f.llefta, &TForm1::lleftaClick);
    onClick(w, f.lleftb, &TForm1::lleftbClick);
    onClick(w, f.lleftc, &TForm1::lleftcClick);
    onClick(w, f.llefttg, &TForm1::llefttgClick);
    // lrighttg runs llefttg's click handler, so clicking either label does the same thing.
    onClick(w, f.lrighttg, &TForm1::llefttgClick);
    onClick(w, f.ltechniques, &TForm1::ltechniquesClick);
    // Four labels share lmySurmClick. A change to that handler reaches all four.
    for (toolkit::Label* l : {f.lmySurm, f.lmy, f.lfiles, f.Label132})
        onClick(w, l, &TForm1::lmySurmClick);
    onClick(w, f.loptionalsearch, &TForm1::loptionalsearchClick);
    // badfiel gets hover handlers only: no click is wired for it here.
    onHover(w, f.badfiel, &TForm1::badfielMouseEnter, &TForm1::badfielMouseLeave);
    onClick(w, f.Panel244, &TForm1::Panel244Click);
    onClick(w, f.Panel248, &TForm1::Panel248Click);
}

void wireArrowsAndPictures(TForm1& w, Ui::TForm1& f) {
    // Each entry pairs an arrow image with four handlers: press, hover in, hover out and release.
    // The level arrows run from itgup2/itgdown2 to itgup8/itgdown8. Image30 and Image31 reuse the
    // handlers of itgup6 and itgdown6, so they act as a second pair of arrows for that same level.
    const std::pair<toolkit::Image*, ArrowHandlers> arrows[] = {
        {f.itgup2,
         {&TForm1::itgup2MouseDown, &TForm1::itgup2MouseEnter, &TForm1::itgup2MouseLeave,
          &TForm1::itgup2MouseUp}},
        {f.itgup3,
         {&TForm1::itgup3MouseDown, &TForm1::itgup3MouseEnter, &TForm1::itgup3MouseLeave,
          &TForm1::itgup3MouseUp}},
        {f.itgup4,
         {&TForm1::itgup4MouseDown, &TForm1::itgup4MouseEnter, &TForm1::itgup4MouseLeave,
          &TForm1::itgup4MouseUp}},
        {f.itgup5,
         {&TForm1::itgup5MouseDown, &TForm1::itgup5MouseEnter, &TForm1::itgup5MouseLeave,
          &TForm1::itgup5MouseUp}},
        {f.itgup6,
         {&TForm1::itgup6MouseDown, &TForm1::itgup6MouseEnter, &TForm1::itgup6MouseLeave,
          &TForm1::itgup6MouseUp}},
        {f.itgup7,
         {&TForm1::itgup7MouseDown, &TForm1::itgup7MouseEnter, &TForm1::itgup7MouseLeave,
          &TForm1::itgup7MouseUp}},
        {f.itgup8,
         {&TForm1::itgup8MouseDown, &TForm1::itgup8MouseEnter, &TForm1::itgup8MouseLeave,
          &TForm1::itgup8MouseUp}},
        {f.itgdown2,
         {&TForm1::itgdown2MouseDown, &TForm1::itgdown2MouseEnter, &TForm1::itgdown2MouseLeave,
          &TForm1::itgdown2MouseUp}},
        {f.itgdown3,
         {&TForm1::itgdown3MouseDown, &TForm1::itgdown3MouseEnter, &TForm1::itgdown3MouseLeave,
          &TForm1::itgdown3MouseUp}},
        {f.itgdown4,
         {&TForm1::itgdown4MouseDown, &TForm1::itgdown4MouseEnter, &TForm1::itgdown4MouseLeave,
          &TForm1::itgdown4MouseUp}},
        {f.itgdown5,
         {&TForm1::itgdown5MouseDown, &TForm1::itgdown5MouseEnter, &TForm1::itgdown5MouseLeave,
          &TForm1::itgdown5MouseUp}},
        {f.itgdown6,
         {&TForm1::itgdown6MouseDown, &TForm1::itgdown6MouseEnter, &TForm1::itgdown6MouseLeave,
          &TForm1::itgdown6MouseUp}},
        {f.itgdown7,
         {&TForm1::itgdown7MouseDown, &TForm1::itgdown7MouseEnter, &TForm1::itgdown7MouseLeave,
          &TForm1::itgdown7MouseUp}},
        {f.itgdown8,
         {&TForm1::itgdown8MouseDown, &TForm1::itgdown8MouseEnter, &TForm1::itgdown8MouseLeave,
          &TForm1::itgdown8MouseUp}},
        {f.ib1up,
         {&TForm1::ib1upMouseDown, &TForm1::ib1upMouseEnter, &TForm1::ib1upMouseLeave,
          &TForm1::ib1upMouseUp}},
        {f.ib1down,
         {&TForm1::ib1downMouseDown, &TForm1::ib1downMouseEnter, &TForm1::ib1downMouseLeave,
          &TForm1::ib1downMouseUp}},
        {f.itempup,
         {&TForm1::itempupMouseDown, &TForm1::itempupMouseEnter, &TForm1::itempupMouseLeave,
          &TForm1::itempupMouseUp}},
        {f.itempdown,
         {&TForm1::itempdownMouseDown, &TForm1::itempdownMouseEnter, &TForm1::itempdownMouseLeave,
          &TForm1::itempdownMouseUp}},
        {f.iphup,
         {&TForm1::iphupMouseDown, &TForm1::iphupMouseEnter, &TForm1::iphupMouseLeave,
          &TForm1::iphupMouseUp}},
        {f.iphdown,
         {&TForm1::iphdownMouseDown, &TForm1::iphdownMouseEnter, &TForm1::iphdownMouseLeave,
          &TForm1::iphdownMouseUp}},
        {f.iuplcflow,
         {&TForm1::iuplcflowMouseDown, &TForm1::iuplcflowMouseEnter, &TForm1::iuplcflowMouseLeave,
          &TForm1::iuplcflowMouseUp}},
        {f.idownlcflow,
         {&TForm1::idownlcflowMouseDown, &TForm1::idownlcflowMouseEnter, &TForm1::idownlcflowMouseLeave,
          &TForm1::idownlcflowMouseUp}},
        {f.Image30,
         {&TForm1::itgup6MouseDown, &TForm1::itgup6MouseEnter, &TForm1::itgup6MouseLeave,
          &TForm1::itgup6MouseUp}},
        {f.Image31,
         {&TForm1::itgdown6MouseDown, &TForm1::itgdown6MouseEnter, &TForm1::itgdown6MouseLeave,
          &TForm1::itgdown6MouseUp}},
    };
    // Each pair of the table goes to onArrow in table order. A new arrow only needs an entry in
    // the table.
    for (const auto& [image, handlers] : arrows)
        onArrow(w, image, handlers);

    onMouseDown(w, f.Ichromatogram, &TForm1::IchromatogramMouseDown);
    // right_down_arrow is served by Image19MouseDown. No control named Image19 is wired in this
    // function.
    onMouseDown(w, f.right_down_arrow, &TForm1::Image19MouseDown);
    onMouseDown(w, f.Image20, &TForm1::Image20MouseDown);
    onMouseDown(w, f.Image17, &TForm1::Image17MouseDown);
    // Image17 gets both press and hover handlers.
    onHover(w, f.Image17, &TForm1::Image17MouseEnter, &TForm1::Image17MouseLeave);
    // Image2 and Image18 share the press and hover handlers of Image2, so both images behave
    // alike.
    for (toolkit::Image* image : {f.Image2, f.Image18}) {
        onMouseDown(w, image, &TForm1::Image2MouseDown);
        onHover(w, image, &TForm1::Image2MouseEnter, &TForm1::Image2MouseLeave);
    }
    onMouseDown(w, f.Image3, &TForm1::Image3MouseDown);
    onHover(w, f.Image3, &TForm1::Image3MouseEnter, &TForm1::Image3MouseLeave);
    onMouseDown(w, f.ipeaklabel, &TForm1::ipeaklabelMouseDown);
    onHover(w, f.ipeaklabel, &TForm1::ipeaklabelMouseEnter, &TForm1::ipeaklabelMouseLeave);
    onMouseDown(w, f.iphase, &TForm1::iphaseMouseDown);
    onMouseDown(w, f.iminsec, &TForm1::iminsecMouseDown);
    onHover(w, f.iminsec, &TForm1::iminsecMouseEnter, &TForm1::iminsecMouseLeave);

    // iex1 and iex2 both run iex2Click.
    onClick(w, f.iex1, &TForm1::iex2Click);
    onClick(w, f.iex2, &TForm1::iex2Click);
    onClick(w, f.Label125, &TForm1::Label125Click);
    onClick(w, f.Label135, &TForm1::Label135Click);
    onClick(w, f.lsimplecomplex, &TForm1::lsimplecomplexClick);
}

// Through wireField each exit handler here is skipped while the window refreshes, the same guard
// the fields of window_fields.cpp get.
void wireMobilePhase(TForm1& w, Ui::TForm1& f) {
    wireField(w, f.ewater1, &TForm1::ewater1Enter, &TForm1::ewater1Exit);
    wireField(w, f.emeoh1, &TForm1::emeoh1Enter, &TForm1::emeoh1Exit);
    wireField(w, f.emeoh2, &TForm1::emeoh2Enter, &TForm1::emeoh2Exit);
    wireField(w, f.emeoh3, &TForm1::emeoh3Enter, &TForm1::emeoh3Exit);
    // emeoh1a, emeoh2a and emeoh3a get an enter handler only. Leaving them runs nothing wired
    // here.
    onEnter(w, f.emeoh1a, &TForm1::emeoh1aEnter);
    onEnter(w, f.emeoh2a, &TForm1::emeoh2aEnter);
    onEnter(w, f.emeoh3a, &TForm1::emeoh3aEnter);
    wireField(w, f.eadda1, &TForm1::eadda1Enter, &TForm1::eadda1Exit);
    wireField(w, f.eadda12, &TForm1::eadda12Enter, &TForm1::eadda12Exit);
    wireField(w, f.eaddb1, &TForm1::eaddb1Enter, &TForm1::eaddb1Exit);
    wireField(w, f.eaddb12, &TForm1::eaddb12Enter, &TForm1::eaddb12Exit);
    wireField(w, f.epha, &TForm1::ephaEnter, &TForm1::ephaExit);
    wireField(w, f.ephb, &TForm1::ephbEnter, &TForm1::ephbExit);
    wireField(w, f.eslvabno, &TForm1::eslvabnoEnter, &TForm1::eslvabnoExit);
}

void wireCriteria(TForm1& w, Ui::TForm1& f) {
    // The display edits of the robust-factors panel share the handlers of range fields.
    for (toolkit::Edit* e : {f.elowtemp, f.erobustminfactors})
        wireField(w, e, &TForm1::elowtempEnter, &TForm1::elowtempExit);
    wireField(w, f.ehightemp, &TForm1::ehightempEnter, &TForm1::ehightempExit);
    wireField(w, f.ephlow, &TForm1::ephlowEnter, &TForm1::ephlowExit);
    wireField(w, f.ephhigh, &TForm1::ephhighEnter, &TForm1::ephhighExit);
    // erobustrsruns runs the handlers of eternarylow, and each copy below shares a range field's
    // handlers the same way.
    for (toolkit::Edit* e : {f.eternarylow, f.erobustrsruns})
        wireField(w, e, &TForm1::eternarylowEnter, &TForm1::eternarylowExit);
    // Edit12 shares the enter and exit handlers of eternaryhigh.
    for (toolkit::Edit* e : {f.eternaryhigh, f.Edit12})
        wireField(w, e, &TForm1::eternaryhighEnter, &TForm1::eternaryhighExit);
    // eperrobustrsruns shares the enter and exit handlers of egradfast.
    for (toolkit::Edit* e : {f.egradfast, f.eperrobustrsruns})
        wireField(w, e, &TForm1::egradfastEnter, &TForm1::egradfastExit);
    wireField(w, f.egradslow, &TForm1::egradslowEnter, &TForm1::egradslowExit);
    // estartb and egoodrobustrsruns get only an enter handler, with no exit. eendb below gets the
    // same treatment.
    for (toolkit::Edit* e : {f.estartb, f.egoodrobustrsruns})
        onEnter(w, e, &TForm1::estartbEnter);
    onEnter(w, f.eendb, &TForm1::eendbEnter);
    wireField(w, f.erstemp, &TForm1::erstempEnter, &TForm1::erstempExit);
    wireField(w, f.ersph, &TForm1::ersphEnter, &TForm1::ersphExit);
    wireField(w, f.ersb, &TForm1::ersbEnter, &TForm1::ersbExit);
    wireField(w, f.ersseb, &TForm1::erssebEnter, &TForm1::erssebExit);
    wireField(w, f.erstg, &TForm1::erstgEnter, &TForm1::erstgExit);
    wireField(w, f.ersflow, &TForm1::ersflowEnter, &TForm1::ersflowExit);
    wireField(w, f.erobusttargetrs, &TForm1::erobusttargetrsEnter, &TForm1::erobusttargetrsExit);
    wireField(w, f.resgreaterthan, &TForm1::resgreaterthanEnter, &TForm1::resgreaterthanExit);
    // probustcalc is a clickable panel with hover handlers as well.
    onClick(w, f.probustcalc, &TForm1::probustcalcClick);
    onHover(w, f.probustcalc, &TForm1::probustcalcMouseEnter, &TForm1::probustcalcMouseLeave);
}

void wireResultFields(TForm1& w, Ui::TForm1& f) {
    wireField(w, f.epa, &TForm1::epaEnter, &TForm1::epaExit);
    wireField(w, f.ecriticalpairrs, &TForm1::ecriticalpairrsEnter, &TForm1::ecriticalpairrsExit);
    // Both fields run the same handlers. eno_injectionsExit reads the text of eno_injections,
    // whichever of the two fields was left.
    for (toolkit::Edit* e : {f.eno_injections, f.einjections2})
        wireField(w, e, &TForm1::eno_injectionsEnter, &TForm1::eno_injectionsExit);
    wireField(w, f.ehplot, &TForm1::ehplotEnter, &TForm1::ehplotExit);
    wireField(w, f.ejunction_pressure, &TForm1::ejunction_pressureEnter, &TForm1::ejunction_pressureExit);
    wireField(w, f.ecycle_time, &TForm1::ecycle_timeEnter, &TForm1::ecycle_timeExit);
    // Edit11, Edit15 and Edit16 get only an exit handler, written by hand with the same refresh
    // guard wireField uses. enterField is never called for them. ecycle_timeExit reads and
    // rewrites the text of ecycle_time, not of the edit that was left.
    for (toolkit::Edit* e : {f.Edit11, f.Edit15, f.Edit16})
        e->onExit = [&w, e] {
            if (!w.refreshing())
                w.ecycle_timeExit(e);
        };
    wireField(w, f.eextralevels, &TForm1::eextralevelsEnter, &TForm1::eextralevelsExit);
    // Only these three result fields get a mouse-down handler. Each handler calls focusField on
    // its own field.
    wireFieldMouseDown(w, f.epa, &TForm1::epaMouseDown);
    wireFieldMouseDown(w, f.ecriticalpairrs, &TForm1::ecriticalpairrsMouseDown);
    wireFieldMouseDown(w, f.eno_injections, &TForm1::eno_injectionsMouseDown);
}

// Option check boxes, the method combo, the chart's double click, the menu action and the buttons.
void wireOptions(TForm1& w, Ui::TForm1& f) {
    onClick(w, f.cbvi, &TForm1::cbviClick);
    onClick(w, f.cextraLevels, &TForm1::cextraLevelsClick);
    onClick(w, f.cfakepeaks, &TForm1::cfakepeaksClick);
    onClick(w, f.crefinegradient, &TForm1::crefinegradientClick);
    // CheckBox4 shares crefinegradientClick, so both boxes run the same code.
    onClick(w, f.CheckBox4, &TForm1::crefinegradientClick);
    onClick(w, f.crefinelctemp, &TForm1::crefinelctempClick);
    onClick(w, f.crefineph, &TForm1::crefinephClick);
    onClick(w, f.crefineeluents, &TForm1::crefineeluentsClick);
    onClick(w, f.crobustrange, &TForm1::crobustrangeClick);
    // CheckBox1 shares crobustrangeClick.
    onClick(w, f.CheckBox1, &TForm1::crobustrangeClick);
    onClick(w, f.cdualindependent, &TForm1::cdualindependentClick);
    onClick(w, f.cmtaddlevel, &TForm1::cmtaddlevelClick);
    onClick(w, f.cspp1, &TForm1::cspp1Click);
    onClick(w, f.cspp2, &TForm1::cspp2Click);
    onClick(w, f.cadvanced, &TForm1::cadvancedClick);
    onClick(w, f.cconfined, &TForm1::cconfinedClick);
    onChange(w, f.ccontrolmethod, &TForm1::ccontrolmethodChange);
    // The double click is set directly, with the chart as sender. The form is captured by
    // reference, so it must outlive the chart.
    f.Chart1->onDblClick = [&w, &f] { w.Chart1DblClick(f.Chart1); };
    onClick(w, f.BitBtn1, &TForm1::BitBtn1Click);
    // CriticalRsFactorsChart1 is a QAction. With w as the context object, Qt drops the connection
    // when w is destroyed. The handler receives nullptr as its sender.
    QObject::connect(f.CriticalRsFactorsChart1, &QAction::triggered, &w,
                     [&w] { w.CriticalRsFactorsChart1Click(nullptr); });
    onClick(w, f.helpbtn, &TForm1::helpbtnClick);
    onClick(w, f.bcalclength, &TForm1::bcalclengthClick);
}

} // namespace

// Runs the six wiring groups on the window's generated form, in the order below.
void wireSwitchesAndPanels(TForm1& window) {
    // f refers to the window's form. Lambdas above that capture it by reference rely on the form
    // living as long as its controls.
    Ui::TForm1& f = *window.form();
    wireModeSwitches(window, f);
    wireArrowsAndPictures(window, f);
    wireMobilePhase(window, f);
    wireCriteria(window, f);
    wireResultFields(window, f);
    wireOptions(window, f);
}

} // namespace inputs
