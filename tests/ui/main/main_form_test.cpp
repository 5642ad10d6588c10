// The main window's design: every control that the window's handlers reach by name exists with its
// kind, the start shows the captions and visibility of the design, and the method translator is
// legible at start and in every state a chromatographer reaches from there (a saved translation,
// the overwrite question, 5 and 8 gradient steps, isocratic elution, a new dwell volume, refreshed
// libraries, three-digit peak numbers): every text fits its control, no visible control lies over
// a visible sibling, is cut by its panel or is out of view, and the result chart reads cleanly.
#include "main_window_fixture.h"

#include "main/phase.h"

#include "toolkit/chart.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/popupmenu.h"
#include "toolkit/radiobutton.h"
#include "toolkit/richedit.h"
#include "toolkit/scrollbar.h"
#include "toolkit/stringgrid.h"
#include "toolkit/trackbar.h"
#include "ui_phase.h"

#include <QAbstractSeries>
#include <QAction>
#include <QChart>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionFrame>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

enum class Kind {
    Panel,
    Label,
    Edit,
    CheckBox,
    RadioButton,
    ComboBox,
    StringGrid,
    ScrollBar,
    TrackBar,
    Image,
    RichEdit,
    Memo,
    PopupMenu,
    Chart,
    Action
};

struct NameGroup {
    Kind kind;
    const char* names; // separated by blanks
};

// Every control of the window named by the handlers, the refresh and the start-up, by kind.
const NameGroup controls[] = {
    {Kind::Panel,
     "atm1 atm2a atm3 atm5 badfiel bcalclength BitBtn1 btitle Button1 CopyBtn DisplayChart1 FCmain "
     "helpbtn logopanel MTbot MTmain MTORGtoFC paa11 paa12 pab padda1 paddb1 paddb12 "
     "padditionalparameters Panel108 Panel117 Panel131 Panel149 Panel229 Panel244 Panel248 "
     "Panel273 Panel277 Panel284 Panel29 Panel355 Panel78 patm1 pavailablecolumns pba pba11 pba12 "
     "pback pbarrows pbottomapply pcalculate pclear pcolumn pcolumnselect1 pcolumnvd pcombogas2 "
     "pcombogas3 pcomplexbar pcomplexgradients pcompounds pconceptdemo Pconditions pcoverrsb1 "
     "pcoverrsph pcoverrstemp pcp1 pcp2 pcpa pdead1 Pdead2 pdead5 pdefaultno pdelete1 pdelete2 "
     "pdelete3 pdelete4 pdelete5 pdelete6 pdeleteno pdeleteyes pdesigncriteria pdetector "
     "pdiameter1 pdiameter2 pdpointeR2 pdwellvolume pdwellvolumemax pecv1 pecv2 pelutionblock pend "
     "pendb pepsetup pextralevels pextravolume2 pfcmain pfcorg pfctra pfill pfilm1 pfilm2 "
     "pfinalrobust pflow pflow1 PFlow2 pflow5 pflowpressureprogram pfpointer2 pgas2 pgasselect "
     "pgcxgc pgradfast pgradientonly pgradslow pgraph pheadercolumn phightemp phold1 phold11 "
     "phold2 phold21 phold22 phold23 phold24 phold25 phold26 phold3 phold4 phold5 phold6 phold7 "
     "phold8 phplot pindices pinitialflow2 pinjections1 pinlet1 Pinlet2 pinlet5 pIpointer2 "
     "pisotemp pjunction_pressure plclevels plcparameters plefta pleftb pleftc plefttg plength1 "
     "Plength2 Plengthp2 plib1 plib2 plib3 plib4 plib5 plib6 plibrary plinear1 Plinear2 plinear5 "
     "plowtemp pLpointer2 pmaxlevel pmaxpres pmeld pmeoh1 pmeoh2 pmeoh3 pmiddle pminsec pmobilea "
     "pmobileb pmtbot pmtmain pmySurm pmysurmb pmySurmdelete pnonesaved pok pok2 poptimization "
     "poutlet1 poutlet2 poutlet3 poven poven1 povenheader pp1 ppaa12 ppconditions ppdefault "
     "ppdesignpoints ppdv1 ppdv2 ppend ppfcorg ppfctra pph1 pph2 ppharrows Pphaseratio1 pphhigh "
     "pphlow pphold2 pplcflow ppmiddle ppminsec ppmtbot Ppointer1 ppointer2 ppointer5 pporgfc "
     "ppramp20 ppredo ppredo2 Pprefine ppres11 ppres1grid ppres2grid pprobustcalc PProgramSelect "
     "pproPelv ppselectall ppsingle ppsolve2 ppstart pptrafc ppultimate ppundo ppundo2 prc1 prc2 "
     "predo predo2 prefine prefine1 prefine2 prefinebutton prefreshlib pregions pregiontemp "
     "pregulation1 preschange preset preso presorobust presultscover probustbutton probustcalc "
     "Probustcpplot probustrange probustrangecenter probustrschart proranges PrtBtn pruntime2 "
     "psave psavebtn psavebtn2 psavedefault psavefile pselcol2 pselect pselectall psingle pslabno "
     "pslva pslvb1 pslvb2 pslvb3 psolid_dia1 psolid_dia2 psolve psolve2a psolvecalculate "
     "PsolveIndices Pspeed2 pstart pstartb ptechniquea ptechniques ptemp2 ptemparrows ptempcover "
     "pternarycover pternaryhigh pternarylow ptgarrows2 ptgarrows3 ptgarrows4 ptgarrows5 "
     "ptgarrows6 ptgarrows7 ptgarrows8 ptheorplates ptitle Ptopmiddle pultimate pundo pundo2 "
     "pusetranslation pvac1 pvac2 pvacgcip1 pvacgcip2 pvacgcip5 pvacgclinerdia1 pvacuum3 "
     "pvandeemter pvelocity pvelocity2 pwarning2 pwarning3 pwater1 pwater2 pwater3 SaveBtn "
     "Select_MT_FC temp1grid Temp2grid Temp3grid vac1 vac2 vac3 vac5 "},
    {Kind::Label,
     "bottomspin c1org C1trans c2trans Copyright copyrighta date1 date2 date3 date4 date5 date6 "
     "flowrange la Label125 Label127 Label132 Label135 Label32 Label43 Label5 Label60 Label71 "
     "Label74 Label84 Label87 ladda1 laddb1 ladditivea ladditiveb lb11 lbotunits lcalculate lcasno "
     "lchart2column lchart3column lcircle lcmt lcolumna lcolumnb lcompounds lconditions lcustom "
     "ldc ldesignpoint2 ldesignpointa ldesignpointno Lefficiency leluenta leluentb "
     "Lelutiontemperatures lexpand lextraLevels lextralevels2 lfakepeaks lfiles lflowrange "
     "lfrequency lgcmode lgcxgc_temp_offset_units lgcxgccycle lgcxgcmodulation lgcxgcoffset "
     "lgradrange lholda lholda2 lholdb lholdb2 lholdlc1 lholdlc12 lholdlc2 lholdlc22 llabelpeaks "
     "llclevels14 llcmtb llcmtc llcpres llefta lleftb lleftc llefttg llib1 llib1a llib1b llib1c "
     "llib1d llib2 llib2a llib2b llib2c llib2d llib3 llib3a llib3b llib3c llib3d llib4 llib4a "
     "llib4b llib4c llib4d llib5 llib5a llib5b llib5c llib5d llib6 llib6a llib6b llib6c llib6d "
     "LLspeed lmainsearch lmaxpresunits lmeoh1 Lmethodname lmethodtimea lmethodtimeb lmin1 lminsec "
     "lminsec2 lml lmy lmySurm ln1 ln2 ln3 ln4 ln5 ln6 lnegativestart Lnumbername lnumbername2 "
     "loptionalsearch loptlevels lorg1 lp1 lp2 lparamc lpeaklabelb lperk lphase1 lphase2 lphmm "
     "lphrange lplates lplates2 lpresflow1a lpresflow2a lpresgcxgc lpresramp1 lpresramp2 lramp "
     "lramp15 lrampa lrampa2 lrampb lrampb2 lramplc1 lramplc2 lrefinebutton lregion1 lregion10 "
     "lregion2 lregion3 lregion4 lregion5 lregion6 lregion7 lregion8 lregion9 lres lreschange "
     "lreso1 lrighttg lrobustdesign lrobustfrequency lrol lrol2 lrol2b lrolb lrophmm lror lror2 "
     "lrotemp lrun1 lrun2 lrun3 lruntime ls2 lsavename lsavenext lsavetotal lsec_cycle_time "
     "lsecmin lshrink lsimplecomplex lslvabno lsmallscreen lSolve lsolverobustrs lspeed "
     "lstartendrange lstep2 lswitch ltargeted ltechniques ltemplc ltemprange lternaryrange "
     "lterrange ltgbot ltgbot2 ltgbot2l ltgbot2r ltgbotl ltgbotr Ltimes ltitle ltotalcompounds "
     "ltplates ltplatesa ltplatesb ltrans1 ltranslate ltransramp lul lunitsa lunitsb lvandeem "
     "Lvandeemter lvelocity2 lwater1 PhaseRatio pnewlibrary probustsuccess topspin unitsinletfc "
     "unitsinletmt unitsoutletfc unitsoutletmt vacgcinletliner vvelocity "},
    {Kind::Edit,
     "Dead1 Dead2 dead3 Dead5 Diameter1 Diameter2 diameter3 Diameter5 Dpointer2 eadda1 eadda12 "
     "eaddb1 eaddb12 ebestionization ecolumnefficiency ecolumnrinses econtrolmethod ecp2 "
     "ecriticalpairrs ecycle_time edetectorvolume edetectorvolume2 Edit10 Edit11 Edit12 Edit13 "
     "Edit14 Edit15 Edit16 Edit17 Edit20 Edit21 Edit22 Edit23 Edit24 Edit25 Edit3 Edit30 Edit31 "
     "Edit32 Edit33 Edit34 Edit36 Edit5 Edit6 Edit7 Edit9 edv1 edv2 edwellvolume2 edwellvolumea "
     "edwellvolumemax eecv1 eecv2 eendb eextracolumnvolumea eextralevels eextravolume2 eflow29 "
     "egcxgc_temp_offset egoodrobustrsruns egradfast egradslow ehightemp ehold11 ehold12 ehold13 "
     "ehold14 ehold15 ehold16 ehold17 ehold18 ehold21 ehold22 ehold23 ehold24 ehold25 ehold26 "
     "ehold27 ehold28 ehplot einitialflow einitialflow2 einjections2 einjvol1 einjvol2 eisotemp1 "
     "ejunction_pressure elc_dead_time elclevels elcplate1 elowtemp emaxflow emaxpres emaxpres2 "
     "emeoh1 emeoh1a emeoh2 emeoh2a emeoh3 emeoh3a eno_injections epa epb eperrobustrsruns epha "
     "ephb ephhigh ephlow epres29 eramp28 erobustflow erobustminfactors erobustrange erobustrangeb "
     "erobustrsruns erobusttargetrs ersb ersflow ersph ersseb erstemp erstg eslvabno esolid_dia1 "
     "esolid_dia2 esolventchange espatialrange estartb eternaryhigh eternaryhigh2 eternarylow "
     "eternarylow2 etitle ewater1 ewater1b ewater2 ewater2b ewater3 ewater3b Film1 Film2 film3 "
     "Film5 Flow1 FLow2 flow3 Flow5 FPointer2 hold11 hold12 hold13 hold14 hold15 hold16 hold21 "
     "hold22 hold23 hold24 hold25 hold26 hold31 hold32 hold33 hold34 hold35 hold36 injectortemp "
     "Inlet1 Inlet2 inlet3 Inlet5 InletFLow Ipointer2 Length1 Length2 Length3 length5 Linear1 "
     "Linear2 linear3 Linear5 linervolume Lpointer2 MaxLevel1 Outlet1 Outlet2 outlet3 Outlet5 "
     "PhaseRatio1 PhaseRatio2 Pointer1 pramp10 pramp11 pramp12 pramp13 pramp14 pramp15 pramp16 "
     "pramp17 pramp20 pramp21 pramp22 pramp23 pramp24 pramp25 pramp26 pramp27 pres11 pres12 pres13 "
     "pres14 pres15 pres16 pres17 pres18 pres21 pres22 pres23 pres24 pres25 pres26 pres27 pres28 "
     "Purgetime ramp11 ramp12 ramp13 ramp14 ramp15 ramp21 ramp22 ramp23 ramp24 ramp25 ramp31 "
     "ramp32 ramp33 ramp34 ramp35 reschange resgreaterthan Runtime1 Runtime2 snchange Speed2 "
     "temp11 temp12 temp13 temp14 temp15 temp16 temp21 temp22 temp23 temp24 temp25 temp26 Temp31 "
     "temp32 temp33 temp34 temp35 temp36 tempset5 VAcGCIP1 VacGCIP2 VacGCIP5 vacgclinerdia1 "
     "vacgclinerdia2 vacgclinerlen1 vacgclinerlen2 "},
    {Kind::CheckBox,
     "cadvanced cautorobust cbvi cconfined cdualindependent cextraLevels cfakepeaks cguardcolumn "
     "CheckBox1 CheckBox3 CheckBox4 cmtaddlevel covendependent crefineeluents crefineflows "
     "crefinegradient crefinelctemp crefinepercentb crefineph crobustrange cspp1 cspp2 "
     "cswitchtosimple ctransramp cvo rverification_run "},
    {Kind::RadioButton,
     "Custom Efficiency rchrom rcoupled rdetector rdual rgcxgc rgradient risocratic risothermal "
     "rlcmt rlcmtb rlcmtc rmd rms rmsms rmt rramp rsingle rvandeem Speed Translate "},
    {Kind::ComboBox,
     "cavailablecolumns ccontrolmethod cdesign clccolumnnames clcphase1 clcphase2 cminsec cminsec2 "
     "cmodulation ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox7 ComboBox8 ComboGas2 "
     "ComboGas5 combogasfc combogasfc1 Combogasmt Combogasmt1 combophase1 comboregulation1 "
     "comboregulation2 comboregulation3 cphase2 cphase3 cselect cslva cslvb1 cslvb2 cslvb3 "
     "csolidcore csolidcore2 DisplayCombo ProgramSelect VanDeemterVelocity "},
    {Kind::StringGrid, "namegrid StringGrid1 StringGrid3 "},
    {Kind::ScrollBar, "ScrollBar1 ScrollBar2 ScrollBar3 ScrollBar4 smySurm snamegrid "},
    {Kind::TrackBar, "tcolumneff TrackBar1 TrackBar2 "},
    {Kind::Image,
     "arrow1 arrow2 down_hover down_normal down_pressed fc_len_down fc_len_up ib1down ib1up "
     "Ichromatogram idownlcflow iex1 iex2 Image1 Image12 Image14 Image17 Image18 Image19 Image2 "
     "Image20 Image3 Image30 Image31 Image5 Image6 Image9 iminsec ipeaklabel iphase iphdown iphup "
     "ishra ishrb itamrel itempdown itempup itgdown2 itgdown3 itgdown4 itgdown5 itgdown6 itgdown7 "
     "itgdown8 itgup2 itgup3 itgup4 itgup5 itgup6 itgup7 itgup8 iuplcflow iwarning pres_hover "
     "pres_norm pres_pressed right_down_arrow TopWing up_hover up_normal up_pressed "},
    {Kind::RichEdit, "RichEdit1 "},
    {Kind::Memo, "Memo2 "},
    {Kind::PopupMenu, "PopupMenu1 "},
    {Kind::Chart, "Chart1 Chart2 Chart3 Chart4 Chart5 Chart6 "},
    {Kind::Action, "CriticalRsFactorsChart1 FrequenceyChart1 mtonly FConly "},
};

bool hasKind(QObject* object, Kind kind) {
    switch (kind) {
    case Kind::Panel:
        return qobject_cast<toolkit::Panel*>(object) != nullptr;
    case Kind::Label:
        return qobject_cast<toolkit::Label*>(object) != nullptr;
    case Kind::Edit:
        return qobject_cast<toolkit::Edit*>(object) != nullptr;
    case Kind::CheckBox:
        return qobject_cast<toolkit::CheckBox*>(object) != nullptr;
    case Kind::RadioButton:
        return qobject_cast<toolkit::RadioButton*>(object) != nullptr;
    case Kind::ComboBox:
        return qobject_cast<toolkit::ComboBox*>(object) != nullptr;
    case Kind::StringGrid:
        return qobject_cast<toolkit::StringGrid*>(object) != nullptr;
    case Kind::ScrollBar:
        return qobject_cast<toolkit::ScrollBar*>(object) != nullptr;
    case Kind::TrackBar:
        return qobject_cast<toolkit::TrackBar*>(object) != nullptr;
    case Kind::Image:
        return qobject_cast<toolkit::Image*>(object) != nullptr;
    case Kind::RichEdit:
        return qobject_cast<toolkit::RichEdit*>(object) != nullptr;
    case Kind::Memo:
        return qobject_cast<toolkit::Memo*>(object) != nullptr;
    case Kind::PopupMenu:
        return qobject_cast<toolkit::PopupMenu*>(object) != nullptr;
    case Kind::Chart:
        return qobject_cast<toolkit::Chart*>(object) != nullptr;
    case Kind::Action:
        return qobject_cast<QAction*>(object) != nullptr;
    }
    return false;
}

QWidget* control(const TForm1& window, const char* name) {
    return window.findChild<QWidget*>(name);
}

// The text a control shows: a panel's caption, a label's or a button's text, an edit's text.
QString shownText(QWidget* widget) {
    if (auto* panel = qobject_cast<toolkit::Panel*>(widget))
        return panel->caption();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return {};
}

} // namespace

TEST(MainWindowDesign, EveryControlExistsWithItsKind) {
    TForm1 window;
    QSet<QString> seen;
    for (const auto& group : controls) {
        for (const QString& name : QString::fromLatin1(group.names).split(' ', Qt::SkipEmptyParts)) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(seen.contains(name)) << "listed twice";
            seen.insert(name);
            QObject* object = window.findChild<QObject*>(name);
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(hasKind(object, group.kind));
        }
    }
    // The handlers of later steps reach the controls as members of the form.
    EXPECT_EQ(window.form()->Length1, control(window, "Length1"));
    EXPECT_EQ(window.form()->StringGrid1, control(window, "StringGrid1"));
}

// Captions and list entries the design gives, with the texts of the system.
TEST(MainWindowDesign, CaptionsOfTheDesign) {
    struct Row {
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {"ltitle", "Untitled"},
        {"psavebtn", "Save as .."},
        {"pok", "OK"},
        {"lshrink", "title:"},
        {"pnonesaved", "You have yet to save\nany Surm translations."},
        {"pmySurmdeleteCaption", "Delete Translation"},
        {"psaveCaption", "Overwrite Existing Translation"},
        {"ppdefaultCaption", "Overwrite  Current  Default  Settings"},
        {"pfcorg", "Save as Program Default Settings"},
        {"pfctra", "Restore Program Default Settings"},
        {"prefreshlib", "Refresh Libraries"},
        {"lspeed", "Speed"},
        {"ltranslate", "Simple"},
        {"lcustom", "Custom"},
        {"Lefficiency", "Efficiency"},
        {"llclevels14", "Steps (2-8)"},
        {"prefine", "Design Points"},
        {"psingle", "1"},
        {"Panel355", "Max Rs"},
        {"pcomplexgradients", "Complex Gradient"},
        {"pfinalrobust", "Ruggedness"},
        {"psolve2a", "Refine Gradient Program"},
        {"psolve", "Solve"},
        {"lcalculate", "Calculating"},
        {"vvelocity", "        Linear Velocity (mm/sec)"},
        {"lbotunits", "Average Linear Velocity (cm/sec)"},
        {"lvelocity2", "Average Linear Velocity (cm/sec)"},
        {"lgcxgc_temp_offset_units", "m"},
        {"lmainsearch", "Select Phase - 1st dimension"},
        {"loptionalsearch", "2nd dimension >>"},
        {"lexpand", "<<"},
        {"llcmtb", "Elution %B Plot"},
        {"llcmtc", "Chromatogram"},
        {"lrefinebutton", "Find Button"},
        {"cbvi", "rverification_run"},
        {"cadvanced", "Advanced"},
        {"BitBtn1", "DON'T CLICK !!!"},
        {"Label125", "Click to return to Modeler"},
        {"Label135", "Extra-column Volume"},
        {"lextraLevels", "Extra Levels"},
        {"lextralevels2", "(1-4)"},
        {"lfakepeaks", "Fake Peaks"},
        {"ltransramp", "Trans Ramp"},
        {"MTORGtoFC", "Use Original Values"},
        {"pdelete1", "X"},
    };
    TForm1 window;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(window, row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(row.caption));
    }
    struct ListRow {
        const char* name;
        int count;
        const char* first;
    };
    const ListRow lists[] = {
        {"cavailablecolumns", 28, "250, 4.6, 5"}, {"combophase1", 2, "  L  , u  , df"},
        {"DisplayCombo", 7, " Peak #"},           {"ComboBox3", 7, " Peak #"},
        {"ProgramSelect", 14, " Compounds"},      {"VanDeemterVelocity", 2, "Linear Velocity (mm/sec)"},
        {"ComboBox4", 2, "acetonitrile"},
    };
    for (const auto& row : lists) {
        SCOPED_TRACE(row.name);
        auto* combo = qobject_cast<QComboBox*>(control(window, row.name));
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->count(), row.count);
        EXPECT_EQ(combo->itemText(0), QString::fromUtf8(row.first));
    }
}

// What the window shows when created, and the looks and ranges its design gives.
TEST(MainWindowDesign, VisibilityAndLooksOfTheDesign) {
    TForm1 window;
    struct Row {
        const char* name;
        bool shown;
    };
    const Row rows[] = {
        // The method translator page, the results and the peak table.
        {"pmtmain", true},
        {"pgraph", true},
        {"Chart1", true},
        {"StringGrid1", true},
        {"StringGrid3", true},
        {"Speed", true},
        {"Custom", true},
        {"Translate", true},
        {"pmySurm", true},
        {"pnonesaved", true},
        // Panels hidden from the window's creation on.
        {"pfcmain", false},
        {"poptimization", false},
        {"poven", false},
        {"pflow", false},
        {"Temp2grid", false},
        {"pgcxgc", false},
        {"pdetector", false},
        {"Panel229", false},
        {"pindices", false},
        {"pmeld", false},
        {"DisplayChart1", false},
        {"PProgramSelect", false},
        {"pmysurmb", false},
        {"Efficiency", false},
        {"lexpand", false},
        {"ScrollBar1", false},
        {"ScrollBar2", false},
        {"ScrollBar3", false},
        {"ScrollBar4", false},
        {"pcalculate", false},
        {"psave", false},
        {"psavefile", false},
        {"pmySurmdelete", false},
        {"ppdefault", false},
        {"plib1", false},
        {"ptitle", false},
        {"pok2", false},
        {"cswitchtosimple", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* widget = control(window, row.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(!widget->isHidden(), row.shown);
    }
    for (const char* name : {"pend", "pstart", "pmiddle", "lexpand", "ppres2grid"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(control(window, name)->isEnabled());
    }
    const auto* form = window.form();
    EXPECT_EQ(form->TrackBar1->min(), 1);
    EXPECT_EQ(form->TrackBar1->max(), 100);
    EXPECT_EQ(form->TrackBar1->position(), 1);
    EXPECT_EQ(form->tcolumneff->min(), 25);
    EXPECT_EQ(form->tcolumneff->max(), 165);
    EXPECT_EQ(form->StringGrid1->color(), 16380392);
    EXPECT_EQ(form->pdelete1->color(), 16755285);
    EXPECT_EQ(form->emaxpres->color(), 15848599);
    EXPECT_EQ(form->emaxpres->fontColor(), 9257984);
    EXPECT_EQ(form->Length1->color(), 16777215);
    EXPECT_EQ(form->psavebtn->color(), 14590993);
}

// The places that the start-up and the refresh set by code land where the design expects them:
// the translated column at 334, the result panel beside the 486-pixel translator page, the
// results bar 18 pixels over the foot of the program panel, and the window 768 pixels high.
TEST(MainWindowDesign, LayoutAgreesWithThePlacesCodeSets) {
    TForm1 window;
    const auto* f = window.form();
    EXPECT_EQ(window.height(), 768);
    EXPECT_EQ(window.width(), f->pback->width());
    EXPECT_EQ(f->pmtmain->width(), 486);
    EXPECT_EQ(f->pgraph->x(), f->pmtmain->x() + 488);
    EXPECT_EQ(f->pgraph->y(), f->pmtmain->y() + 48);
    EXPECT_EQ(f->ppconditions->y(), 48);
    for (QWidget* column : {static_cast<QWidget*>(f->Plength2), static_cast<QWidget*>(f->pdiameter2),
                            static_cast<QWidget*>(f->pfilm2), static_cast<QWidget*>(f->ltrans1)})
        EXPECT_EQ(column->x(), 334) << column->objectName().toStdString();
    EXPECT_EQ(f->ppres2grid->x(), 334);
    EXPECT_EQ(f->pflowpressureprogram->y(), f->pflow->y() + f->pflow->height() - 29);
    EXPECT_EQ(f->MTbot->y(), f->pflowpressureprogram->y() + f->pflowpressureprogram->height() - 18);
    EXPECT_EQ(f->pmtbot->y(), 181);
    EXPECT_EQ(f->presultscover->x(), 175);
    EXPECT_EQ(f->pres11->height() - 2, 21); // the row pitch of the program grids
    EXPECT_EQ(f->Chart1->y(), 342);         // 10 pixels above the chart's top at scroll position 1
    EXPECT_EQ(f->Chart1->height(), 312);
    // The program panel keeps its foot, which the results bar covers, free of controls.
    for (QObject* child : f->pflowpressureprogram->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isHidden()) {
            EXPECT_LE(widget->geometry().bottom(), f->pflowpressureprogram->height() - 18)
                << widget->objectName().toStdString();
        }
    }
}

namespace {

// Controls that the design deliberately lays over a sibling (front first). A control that stands in
// the place of cells or rows covers each of them wholly.
struct Stacking {
    const char* front;
    const char* back;
    bool stands_in_for_cells;
};
const Stacking stacked[] = {
    {"pfill", "pmtmain", false},              // the header band over the empty top of the page
    {"pgraph", "pback", false},               // the result panel over the right part of the background
    {"MTbot", "pflowpressureprogram", false}, // the results bar over the foot of the program panel
    {"StringGrid3", "StringGrid1", false},    // the heading row of the peak table over its first row
    {"C1trans", "Chart1", false},             // the caption line of the result chart
    {"einitialflow", "phold1", true},         // the first flow standing in the place of row 1
    {"pinitialflow2", "ppres2grid", true},    // the translated first flow over the grid's row 1
    {"lnegativestart", "pwarning2", false},   // the quality text on the warning face, when it shows
    {"llcmtb", "pwarning2", false},
    {"psave", "pmySurm", true}, // the overwrite question over the first row of the saved translations
};

bool stackedPair(const QString& a, const QString& b) {
    for (const Stacking& pair : stacked)
        if ((a == pair.front && b == pair.back) || (a == pair.back && b == pair.front))
            return true;
    return false;
}

// The window's own controls below a widget: named children, not the inner parts of Qt's widgets.
QList<QWidget*> designChildren(const QWidget* parent) {
    QList<QWidget*> out;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
            !qobject_cast<QMenu*>(widget))
            out.append(widget);
    }
    return out;
}

// Overlaps of at most 2 pixels are the shared frames of neighbouring grid cells.
bool overlaps(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.width() > 2 && common.height() > 2;
}

// Width in pixels that a control leaves for its text: its contents less the margins within which
// its kind draws text (a panel's caption keeps 2 pixels from its frame on each side, an edit's text
// 2 pixels from the contents its style gives it).
int textRoom(QWidget* widget) {
    if (qobject_cast<toolkit::Panel*>(widget))
        return widget->contentsRect().width() - 4;
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return contents.width() - margins.left() - margins.right() - 4;
    }
    return widget->width();
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// What is wrong with the page as the user sees it, by kind of fault.
struct Findings {
    QStringList overlapping;   // two visible siblings over each other, not by design
    QStringList cut;           // partly cut by a panel
    QStringList out_of_view;   // shown, but wholly outside the window or its panel
    QStringList crowded;       // a text wider than its control
    QStringList partly_hidden; // a cell partly behind a control that stands in its place
    QSet<QString> shown;       // controls shown (holding no controls of their own)
    QSet<QString> in_view;     // of these, the ones with some of their area in view

    void expectNone(const std::string& state) const {
        const std::pair<const char*, const QStringList*> kinds[] = {{"overlapping", &overlapping},
                                                                    {"cut", &cut},
                                                                    {"out of view", &out_of_view},
                                                                    {"crowded", &crowded},
                                                                    {"partly hidden", &partly_hidden}};
        for (const auto& [kind, list] : kinds)
            EXPECT_TRUE(list->isEmpty()) << state << ", " << kind << ": " << list->join(", ").toStdString();
    }
};

// The text of every cell of a string grid fits its column, and the columns fit the grid's view.
void checkGrid(const toolkit::StringGrid& grid, Findings& found) {
    const int margin = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    const QFontMetrics metrics(grid.font());
    int right = 0;
    for (int c = 0; c < grid.colCount(); ++c) {
        const int width = grid.colWidth(c);
        right += width;
        if (width <= 0)
            continue;
        for (int r = 0; r < grid.rowCount(); ++r) {
            const QString text = grid.cell(c, r);
            // The grid line takes the last pixel of a column.
            if (metrics.horizontalAdvance(text) > width - 1 - margin)
                found.crowded
                    << QStringLiteral("%1[%2,%3] \"%4\"").arg(grid.objectName()).arg(c).arg(r).arg(text);
        }
    }
    if (right > grid.viewport()->width())
        found.cut << grid.objectName() + " (columns)";
}

// The place of a control in the window, cut to what its panels leave in view.
QRect seenPlace(const QWidget* window, const QWidget* widget) {
    QRect seen(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        seen = seen.intersected(QRect(p->mapTo(window, QPoint(0, 0)), p->size()));
    return seen.intersected(window->rect());
}

void visibleLeaves(const QWidget* window, const QWidget* parent, QList<QWidget*>& leaves) {
    for (QWidget* child : designChildren(parent)) {
        if (!child->isVisibleTo(window))
            continue;
        if (designChildren(child).isEmpty())
            leaves.append(child);
        else
            visibleLeaves(window, child, leaves);
    }
}

// A control laid in place of cells or rows covers each control beneath it wholly or not at all,
// never with a strip of it showing beside.
void checkStackings(const QWidget* window, Findings& found) {
    for (const Stacking& pair : stacked) {
        const auto* front = window->findChild<QWidget*>(pair.front);
        const auto* back = window->findChild<QWidget*>(pair.back);
        if (!pair.stands_in_for_cells || !front || !back || !front->isVisibleTo(window) ||
            !back->isVisibleTo(window))
            continue;
        const QRect cover = seenPlace(window, front);
        QList<QWidget*> beneath;
        visibleLeaves(window, back, beneath);
        for (const QWidget* leaf : beneath) {
            const QRect seen = seenPlace(window, leaf);
            const QRect covered = seen.intersected(cover);
            if (overlaps(seen, cover) &&
                (covered.width() < seen.width() - 2 || covered.height() < seen.height() - 2))
                found.partly_hidden << leaf->objectName() + " behind " + front->objectName();
        }
    }
}

void checkBranch(const QWidget* window, const QWidget* parent, const QRect& visibleArea, Findings& found) {
    const QList<QWidget*> children = designChildren(parent);
    QList<QWidget*> shown;
    for (QWidget* child : children)
        if (child->isVisibleTo(window))
            shown.append(child);
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (overlaps(shown[i]->geometry(), shown[j]->geometry()) &&
                !stackedPair(shown[i]->objectName(), shown[j]->objectName()))
                found.overlapping << shown[i]->objectName() + " / " + shown[j]->objectName();
    for (QWidget* child : shown) {
        const QRect place(child->mapTo(window, QPoint(0, 0)), child->size());
        const QRect seen = place.intersected(visibleArea);
        const bool holdsControls = !designChildren(child).isEmpty();
        // A control that shows at all shows whole; a one-pixel margin is the clipped frame of an
        // edit that fills its panel.
        if (!holdsControls && seen.width() > 2 && seen.height() > 2 &&
            (seen.width() < place.width() - 2 || seen.height() < place.height() - 2))
            found.cut << child->objectName();
        if (!holdsControls) {
            found.shown << child->objectName();
            if (seen.width() > 2 && seen.height() > 2)
                found.in_view << child->objectName();
        }
        // A caption fits its control.
        const QString text = shownText(child);
        if (!text.isEmpty() && seen.width() > 2) {
            const bool button = qobject_cast<QAbstractButton*>(child) != nullptr;
            const int needed =
                button ? child->sizeHint().width() : widestLine(QFontMetrics(child->font()), text);
            if (needed > (button ? child->width() : textRoom(child)))
                found.crowded << QStringLiteral("%1 \"%2\"").arg(child->objectName(), text);
        }
        if (auto* grid = qobject_cast<toolkit::StringGrid*>(child); grid && seen.width() > 2)
            checkGrid(*grid, found);
        checkBranch(window, child, seen, found);
    }
}

Findings findingsOf(const QWidget& window, const QWidget& client) {
    Findings found;
    checkBranch(&window, &client, QRect(QPoint(0, 0), client.size()), found);
    checkStackings(&window, found);
    return found;
}

// Controls the user had in view at start that still show but have gone out of view, cut away by the
// page, the result panel or the window's edge. A program grid that shows fewer steps cuts its own
// rows away by design.
void compareWithStart(const QWidget& window, const Findings& at_start, Findings& found) {
    const QSet<QString> page = {"MTmain", "pmtmain", "pback", "pgraph", "centralwidget"};
    for (const QString& name : at_start.in_view) {
        if (!found.shown.contains(name) || found.in_view.contains(name))
            continue;
        const auto* widget = window.findChild<QWidget*>(name);
        QRect inner(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        for (const QWidget* p = widget->parentWidget(); p && !page.contains(p->objectName());
             p = p->parentWidget())
            inner = inner.intersected(QRect(p->mapTo(&window, QPoint(0, 0)), p->size()));
        if (inner.width() > 2 && inner.height() > 2)
            found.out_of_view << name;
    }
    found.out_of_view.sort();
}

} // namespace

// The window at start, grabbed to an image (main_window_start.png in the test directory): the
// translator page reads cleanly.
TEST(MainWindowDesign, StartIsLegible) {
    TForm1 window;
    window.show();
    const QImage image = window.grab().toImage();
    const QString path = QCoreApplication::applicationDirPath() + "/main_window_start.png";
    EXPECT_TRUE(image.save(path));
    std::cout << "main window at start: " << path.toStdString() << '\n';
    EXPECT_EQ(image.width(), 1250);
    findingsOf(window, *window.page()).expectNone("design");
}

namespace {

// The ticks of a drawn axis, in axis units.
std::vector<double> ticksOf(const QValueAxis& axis) {
    std::vector<double> ticks;
    const double low = axis.min();
    const double high = axis.max();
    if (axis.tickType() == QValueAxis::TicksDynamic) {
        const double step = axis.tickInterval();
        for (double t = axis.tickAnchor() + std::ceil((low - axis.tickAnchor()) / step - 1e-9) * step;
             t <= high + 1e-9 * step; t += step)
            ticks.push_back(t);
    } else {
        for (int i = 0; i < axis.tickCount(); ++i)
            ticks.push_back(low + i * (high - low) / (axis.tickCount() - 1));
    }
    return ticks;
}

// Ticks stand on round values when their step is 1, 2, 2.5 or 5 times a power of ten and every
// tick is a whole multiple of it.
bool onRoundValues(const std::vector<double>& ticks) {
    if (ticks.size() < 2)
        return false;
    const double step = ticks[1] - ticks[0];
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    bool round_step = false;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        round_step = round_step || std::abs(mantissa - m) < 1e-9;
    if (!round_step)
        return false;
    for (double t : ticks)
        if (std::abs(t / step - std::round(t / step)) > 1e-6)
            return false;
    return true;
}

QValueAxis* drawnAxis(toolkit::Chart& chart, Qt::Alignment side) {
    for (QAbstractAxis* axis : chart.chart()->axes())
        if (axis->alignment() == side && axis->isVisible())
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

// Peak labels of the result chart that stand on their own peak line or are cut by the edge of the
// plot: each label drawn alone, no peak line (drawn without any label) passes through the box of its
// ink at its point, and its ink is as tall as its glyphs and clear of the plot's top and bottom.
QStringList misplacedLabels(toolkit::Chart& chart) {
    const char* const label_series[] = {"Series1", "Series3", "Series6"};
    std::vector<bool> marks;
    for (const char* name : label_series) {
        marks.push_back(chart.series(name)->marksVisible());
        chart.series(name)->setMarksVisible(false);
    }
    const QImage lines = chart.toImage();
    const QRect whole_plot = chart.mapFromScene(chart.chart()->mapToScene(chart.chart()->plotArea()))
                                 .boundingRect()
                                 .intersected(lines.rect());
    const QRect plot = whole_plot.adjusted(0, 2, 0, -2); // not the axis line at its foot
    QStringList struck;
    for (std::size_t k = 0; k < std::size(label_series); ++k) {
        toolkit::ChartSeries& series = *chart.series(label_series[k]);
        if (!marks[k])
            continue;
        QAbstractSeries* drawn = nullptr;
        for (QAbstractSeries* s : chart.chart()->series())
            if (s->name() == series.name())
                drawn = s;
        QStringList texts;
        for (int i = 0; i < series.count(); ++i)
            texts << series.label(i);
        series.setMarksVisible(true);
        for (int i = 0; i < series.count(); ++i) {
            const QPoint at = chart.mapFromScene(chart.chart()->mapToScene(
                chart.chart()->mapToPosition(QPointF(series.x(i), series.y(i)), drawn)));
            if (texts[i].trimmed().isEmpty() || !plot.contains(at))
                continue;
            series.clearLabels();
            series.setLabel(i, texts[i]);
            const QImage labelled = chart.toImage();
            // The label's ink: where the picture with this one label differs from the bare lines.
            QRect ink;
            for (int y = 0; y < labelled.height(); ++y)
                for (int x = 0; x < labelled.width(); ++x)
                    if (labelled.pixel(x, y) != lines.pixel(x, y))
                        ink |= QRect(x, y, 1, 1);
            if (ink.isEmpty())
                continue;
            // A peak line through the label: dark pixels of the bare picture inside its ink's box, in
            // the columns of the label's point.
            bool on_line = false;
            for (int x = std::max(at.x() - 1, ink.left()); x <= std::min(at.x() + 1, ink.right()); ++x)
                for (int y = std::max(ink.top(), plot.top()); y <= std::min(ink.bottom(), plot.bottom()); ++y)
                    on_line = on_line || qGray(lines.pixel(x, y)) < 128;
            if (on_line)
                struck << series.name() + " \"" + texts[i] + "\" on its line";
            // Cut by the plot: less ink in height than the glyphs of the text have, or ink up to its edge.
            const int glyphs = QFontMetrics(chart.font()).tightBoundingRect(texts[i]).height();
            if (ink.height() < glyphs - 1 || ink.top() <= whole_plot.top() + 1 ||
                ink.bottom() >= whole_plot.bottom() - 1)
                struck << series.name() + " \"" + texts[i] + "\" cut by the plot";
        }
        for (int i = 0; i < series.count(); ++i)
            series.setLabel(i, texts[i]);
        series.setMarksVisible(false);
    }
    for (std::size_t k = 0; k < std::size(label_series); ++k)
        chart.series(label_series[k])->setMarksVisible(marks[k]);
    return struck;
}

} // namespace

// The translator page as a chromatographer drives it from the program's start: each state is
// reached by the user's clicks and typing, grabbed to translator_<state>.png beside the test program
// and read as the user reads it.
class TranslatorPageStates : public MainWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The program started with the shipped data folder (phase list and demonstration library).
    void startWithData() {
        for (const char* name : {"lcphases.txt", "Vantor C18 demonstration.mlc"}) {
            QFile file(QStringLiteral(SOURCE_DIR "/data/") + QString::fromLatin1(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            writeDataFile(name, file.readAll());
        }
        start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

    // Clicks into the field, types over its text and leaves it with Tab.
    void typeAndTab(QLineEdit* field, const QString& typed) {
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    // "Save as ..", the title typed into the empty name field, OK.
    void saveAs(const QString& typed) {
        click(f().psavebtn);
        QTest::keyClicks(f().etitle, typed);
        click(f().pok);
    }

    // The result chart with round ticks on its %B axis, no numbers on its height axis and every
    // peak label whole and clear of its peak line.
    void expectChartReads(const std::string& state) {
        toolkit::Chart& chart = *f().Chart1;
        chart.toImage();
        ASSERT_EQ(chart.height(), 312) << state;
        const QValueAxis* bottom = drawnAxis(chart, Qt::AlignBottom);
        ASSERT_NE(bottom, nullptr) << state;
        const std::vector<double> ticks = ticksOf(*bottom);
        EXPECT_TRUE(onRoundValues(ticks)) << state << ": ticks from " << ticks.front() << " by "
                                          << (ticks.size() > 1 ? ticks[1] - ticks[0] : 0);
        for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight}) {
            if (const QValueAxis* axis = drawnAxis(chart, side)) {
                EXPECT_FALSE(axis->labelsVisible()) << state << ": numbers on the height axis";
            }
        }
        const QStringList misplaced = misplacedLabels(chart);
        EXPECT_TRUE(misplaced.isEmpty()) << state << ", peak labels: " << misplaced.join(", ").toStdString();
    }

    const QString title = QStringLiteral("Impurity profile C18 assay");
};

TEST_P(TranslatorPageStates, EveryTextIsWholeAndLegible) {
    const std::string state = GetParam();
    startWithData();
    const Findings at_start = findingsOf(*window, *window->page());
    if (state == "start") {
        expectChartReads(state);
    } else if (state == "saved") {
        saveAs(title);
        EXPECT_TRUE(f().plib1->isVisibleTo(window.get()));
        EXPECT_EQ(f().llib1->caption().toStdString(), title.toStdString());
        EXPECT_TRUE(f().llib1a->caption().endsWith(QStringLiteral("150mm x 4.6mm, 5.0\u03bcm")))
            << f().llib1a->caption().toStdString();
        EXPECT_TRUE(f().llib1b->caption().endsWith(QStringLiteral("100mm x 3.0mm, 2.7\u03bcm")))
            << f().llib1b->caption().toStdString();
        // The program's own compounds until a library is read.
        EXPECT_EQ(f().llib1d->caption().toStdString(), "Library : all compounds");
    } else if (state == "overwrite question") {
        saveAs(title);
        // "Save as .." again: the name field holds the title; OK.
        click(f().psavebtn);
        EXPECT_EQ(f().etitle->text().toStdString(), title.toStdString());
        click(f().pok);
        EXPECT_TRUE(f().psave->isVisibleTo(window.get()));
        EXPECT_EQ(f().psaveCaption->caption().toStdString(), "Overwrite Existing Translation");
    } else if (state == "5 steps" || state == "8 steps") {
        typeAndTab(f().elclevels, state.substr(0, 1).c_str());
        EXPECT_EQ(engine::engine_state->max_pres_level2[1], std::stoi(state));
        // The bottom of the left panel in view: speed gain, back pressure, the default-settings
        // buttons, "Refresh Libraries" and, while it shows, "Product Web Page".
        for (QWidget* control : std::initializer_list<QWidget*>{f().Pspeed2, f().snchange, f().pfcorg,
                                                                f().pfctra, f().prefreshlib, f().Panel131})
            if (control->isVisibleTo(window.get())) {
                EXPECT_EQ(seenPlace(window.get(), control).size(), control->size())
                    << state << ": " << control->objectName().toStdString();
            }
        expectChartReads(state);
    } else if (state == "8 steps, larger original dwell volume") {
        // The translation makes up for the original's larger dwell volume with an isocratic hold
        // before its gradient: nine translated steps.
        typeAndTab(f().elclevels, QStringLiteral("8"));
        typeAndTab(f().edv1, QStringLiteral("2"));
        EXPECT_EQ(engine::engine_state->max_pres_level2[54], 9);
        EXPECT_TRUE(f().eflow29->isVisibleTo(window.get()));
        expectChartReads(state);
    } else if (state == "isocratic") {
        click(f().risocratic);
        ASSERT_TRUE(engine::engine_state->isocratic[1]);
        // A strip of the three title lines: no empty plot, no axis.
        toolkit::Chart& chart = *f().Chart1;
        const QImage strip = chart.toImage();
        ASSERT_EQ(chart.title().size(), 3);
        const QFontMetrics metrics(chart.font());
        EXPECT_GE(chart.height(), 3 * metrics.height());
        EXPECT_LT(chart.height(), 4 * metrics.height() + 8);
        for (const QString& line : chart.title())
            EXPECT_LE(metrics.horizontalAdvance(line), chart.width()) << line.toStdString();
        // The third line whole: no ink of it on the strip's two bottom rows.
        int ink = 0;
        for (int y = strip.height() - 2; y < strip.height(); ++y)
            for (int x = 0; x < strip.width(); ++x)
                ink += qGray(strip.pixel(x, y)) < 160;
        EXPECT_EQ(ink, 0) << "the last title line is cut";
        for (QAbstractAxis* axis : chart.chart()->axes())
            EXPECT_FALSE(axis->isVisible());
    } else if (state == "new dwell volume") {
        typeAndTab(f().edv2, QStringLiteral("1.5"));
        EXPECT_EQ(engine::engine_state->dwell_volume[54], 1.5);
        expectChartReads(state);
    } else if (state == "refreshed libraries") {
        click(f().prefreshlib);
        EXPECT_EQ(f().cdesign->currentText().toStdString(), "Demonstration library - neutral test mix");
        expectChartReads(state);
    } else if (state == "three-digit peaks") {
        // A library of 120 compounds that all elute in its gradient, read by "Refresh Libraries".
        QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray library = shipped.readAll();
        const qsizetype from = library.indexOf("uracil,");
        const qsizetype to = library.indexOf("end\r\n");
        ASSERT_TRUE(from > 0 && to > from);
        QByteArray compounds;
        for (int i = 1; i <= 120; ++i)
            compounds += QStringLiteral("impurity %1,0-00-0,150,%2,%3\r\n")
                             .arg(i)
                             .arg(0.5 + i * 0.05)
                             .arg(1 + i * 0.07)
                             .toLatin1();
        library.replace(from, to - from, compounds);
        writeDataFile("Vantor C18 demonstration.mlc", library);
        click(f().prefreshlib);
        ASSERT_GE(f().StringGrid1->rowCount(), 101);
        EXPECT_EQ(f().StringGrid1->cell(1, 120).toStdString(), "impurity 120");
        EXPECT_EQ(f().StringGrid1->cell(0, 120).trimmed().toStdString(), "120");
        f().StringGrid1->scrollToBottom();
    }
    EXPECT_EQ(messages.size(), messages_at_start) << "no message in the way";

    QCoreApplication::processEvents();
    QString file =
        QString::fromStdString(state).replace(QStringLiteral(", "), QStringLiteral("_")).replace(' ', '_');
    const QString path = QCoreApplication::applicationDirPath() + "/translator_" + file + ".png";
    EXPECT_TRUE(window->grab().toImage().save(path));
    std::cout << state << ": " << path.toStdString() << '\n';
    Findings found = findingsOf(*window, *window->page());
    compareWithStart(*window, at_start, found);
    found.expectNone(state);

    // The peak labels as drawn on the chart: none over another, none past the plot's edge.
    toolkit::Chart& chart = *f().Chart1;
    if (chart.isVisibleTo(window.get()) && !engine::engine_state->isocratic[1]) {
        (void)chart.toImage();
        const QRectF plot = chart.chart()->mapToScene(chart.chart()->plotArea()).boundingRect();
        const std::vector<toolkit::Chart::PlacedLabel> placed = chart.placedLabels();
        EXPECT_FALSE(placed.empty()) << state;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(plot.contains(placed[i].box)) << state << ": " << placed[i].text.toStdString();
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(placed[i].box.intersects(placed[j].box))
                    << state << ": " << placed[i].text.toStdString() << " over "
                    << placed[j].text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(UserStates, TranslatorPageStates,
                         ::testing::Values("start", "saved", "overwrite question", "5 steps", "8 steps",
                                           "8 steps, larger original dwell volume", "isocratic",
                                           "new dwell volume", "refreshed libraries", "three-digit peaks"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             std::string name = param.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
