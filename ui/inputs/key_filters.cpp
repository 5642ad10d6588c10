// The key filter groups of the main window's fields and lists. The %B of the translation's fourth
// row (pres24) takes the filter of its neighbours, so that no letter can be typed into it.
#include "inputs/key_filters.h"

namespace inputs {

// Each group pairs one filter kind with its controls' names in one blank-separated string, split
// across adjacent literals that join into one string, so each literal but the last ends in a blank
// to keep two names from fusing. The last two groups share DropAll yet stay separate entries, one
// per window filter. The count 5 must match the entries: a sixth entry fails to compile, and with
// one fewer the last element is value-initialized, leaving its controls pointer null.
const std::array<KeyFilterGroup, 5> key_filter_groups{{
    {KeyFilter::Unsigned, // Length1KeyPress: the numeric fields
     "ehplot erstemp ersph ersseb erstg ersflow ersb Edit12 eperrobustrsruns egoodrobustrsruns "
     "erobustrsruns erobusttargetrs erobustminfactors Edit20 Edit5 Edit10 Edit13 Edit17 erobustflow "
     "elowtemp ehightemp ephlow ephhigh eternarylow estartb egradfast egradslow eendb eternaryhigh "
     "eternarylow2 eternaryhigh2 length5 Diameter5 Film5 Flow5 Dead5 VacGCIP5 Outlet5 linervolume "
     "Linear5 Edit3 Edit14 Edit21 Edit22 Edit24 Edit25 Edit30 Edit31 Edit34 ramp11 ramp12 ramp13 "
     "temp14 ramp14 temp15 ramp15 temp16 hold21 ramp21 hold22 ramp22 hold23 ramp23 hold24 ramp24 "
     "hold25 temp26 ramp25 hold26 hold31 ramp31 hold32 ramp32 hold33 ramp33 hold34 ramp34 hold35 "
     "temp36 ramp35 hold36 MaxLevel1 eextralevels resgreaterthan ewater1b ewater2b ewater3b ewater1 "
     "ewater2 ewater3 Flow1 FLow2 VacGCIP2 Linear1 Linear2 Dead1 Dead2 Outlet1 Outlet2 dead3 outlet3 "
     "flow3 linear3 eisotemp1 elc_dead_time elcplate1 eslvabno emeoh1a emeoh2a emeoh3a emeoh1 emeoh2 "
     "emeoh3 eadda12 eaddb12 edwellvolumea edwellvolume2 eextracolumnvolumea ecolumnefficiency eadda1 "
     "epha eaddb1 ephb edwellvolumemax eextravolume2 ecriticalpairrs eno_injections einjections2 epa "
     "Length1 Length2 Diameter1 Diameter2 Film1 Film2 PhaseRatio1 vacgclinerdia1 vacgclinerlen1 "
     "Length3 diameter3 film3 esolid_dia1 esolid_dia2 pramp10 pramp11 pramp12 pramp13 pramp14 pramp15 "
     "pramp16 pramp17 pres14 pres15 pres16 pres17 pres18 elclevels pramp20 pramp21 pramp22 pramp23 "
     "pramp24 pramp25 pramp26 pramp27 ehold21 ehold22 ehold23 ehold24 ehold25 ehold26 ehold27 ehold28 "
     "pres26 pres27 pres28 eramp28 epres29 eflow29 VAcGCIP1 ecolumnrinses emaxpres emaxpres2 "
     "edetectorvolume2 edetectorvolume edv1 edv2 eecv1 eecv2 Edit32 Edit33 einjvol1 einjvol2 Edit36 "
     "Edit6 Edit23 emaxflow ebestionization Edit9 Edit11 Edit15 vacgclinerdia2 vacgclinerlen2 Edit16 "
     "ecycle_time ejunction_pressure egcxgc_temp_offset"},
    {KeyFilter::Signed, // Inlet1KeyPress: temperatures and pressures
     "tempset5 Inlet5 injectortemp temp11 temp12 temp13 temp21 temp22 temp23 temp24 temp25 Temp31 "
     "temp32 temp33 temp34 temp35 Inlet2 inlet3 pres11 pres12 pres13 pres21 pres22 pres23 pres24 pres25 "
     "Inlet1"},
    {KeyFilter::SignedBlank, // hold11KeyPress: oven holds and level flows
     "hold11 hold12 hold13 hold14 hold15 hold16 ehold11 ehold12 ehold13 ehold14 ehold15 ehold16 "
     "ehold17 ehold18 einitialflow einitialflow2"},
    {KeyFilter::DropAll, // cslvaKeyPress: lists and the read-only arrow fields
     "Pointer1 Edit7 ComboBox3 cminsec ComboBox7 combogasfc combogasfc1 ComboGas5 comboregulation2 "
     "comboregulation3 ComboGas2 Combogasmt1 cslva cslvb1 cslvb2 cslvb3 ComboBox2 Combogasmt cminsec2 "
     "DisplayCombo combophase1 cavailablecolumns ComboBox1 csolidcore clcphase1 csolidcore2 clcphase2 "
     "ComboBox4 cselect cphase2 cmodulation"},
    {KeyFilter::DropAll, // combogas1keypress: lists
     "comboregulation1 ccontrolmethod cdesign cphase3"},
}};

} // namespace inputs
