// A compound's retention model taken from the compound library: one list of the model tables, each
// with its library source, serves every copy (the library lists, the library refresh and the named
// compounds' weights).
#include "lc/library_models.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/library_blocks.h"

namespace engine {
namespace {

using condition_field = per_slot<per_condition<per_compound<double>>> common_stuff::*;
using level_field = per_slot<per_condition<per_factor_level<per_compound<double>>>> common_stuff::*;
using library_table = condition_table library_record_block::*;

// The per-condition tables and where the library keeps each.
struct condition_model {
    condition_field slot;
    library_table library;
};
constexpr condition_model condition_models[] = {
    {&common_stuff::lcw, &library_record_block::lib_lcw},
    {&common_stuff::lcs, &library_record_block::lib_lcs},
    {&common_stuff::mba, &library_record_block::lib_mba},
    {&common_stuff::mbb, &library_record_block::lib_mbb},
    {&common_stuff::mbc, &library_record_block::lib_mbc},
    {&common_stuff::mpa, &library_record_block::lib_mpa},
    {&common_stuff::mpb, &library_record_block::lib_mpb},
    {&common_stuff::mpc, &library_record_block::lib_mpc},
};

// The ln k tables over factor levels 1..4 and the library table of each level: the library has three
// levels, and level 4 repeats level 3.
constexpr int model_levels = 4;
struct level_model {
    level_field slot;
    library_table library[model_levels];
};
constexpr level_model level_models[] = {
    {&common_stuff::mlnk,
     {&library_record_block::lib_mlnk_1, &library_record_block::lib_mlnk_2, &library_record_block::lib_mlnk_3,
      &library_record_block::lib_mlnk_3}},
    {&common_stuff::mplnk,
     {&library_record_block::lib_mplnk_1, &library_record_block::lib_mplnk_2,
      &library_record_block::lib_mplnk_3, &library_record_block::lib_mplnk_3}},
};

int library_conditions() {
    return std::clamp(library_record->lib_condition_count, 0, max_conditions);
}

// Calls visit(entry, library source, condition) for every model entry of compound n of slot s at
// conditions 1..conditions, in the order of the lists above.
template <typename Visit> void for_each_model_entry(int s, int n, int conditions, Visit visit) {
    common_stuff& cs = *engine_state;
    for (int k = 1; k <= conditions; ++k) {
        for (const condition_model& m : condition_models)
            visit((cs.*m.slot)[s][k][n], m.library, k);
        for (const level_model& m : level_models)
            for (int level = 1; level <= model_levels; ++level)
                visit((cs.*m.slot)[s][k][level][n], m.library[level - 1], k);
    }
}

std::vector<double> kept_entries(int s, int n, int conditions) {
    std::vector<double> kept;
    for_each_model_entry(s, n, conditions,
                         [&kept](double& entry, library_table, int) { kept.push_back(entry); });
    return kept;
}

void put_back_entries(int s, int n, int conditions, const std::vector<double>& kept) {
    std::size_t at = 0;
    for_each_model_entry(s, n, conditions, [&](double& entry, library_table, int) {
        if (at < kept.size())
            entry = kept[at++];
    });
}

} // namespace

void take_library_model(int s, int n, int p) {
    const library_record_block& lib = *library_record;
    const bool listed = per_compound<double>::contains(p);
    for_each_model_entry(s, n, library_conditions(), [&](double& entry, library_table source, int k) {
        entry = listed ? (lib.*source)[k][p] : 0.0;
    });
}

void refresh_library_models(int s) {
    const common_stuff& cs = *engine_state;
    const library_record_block& lib = *library_record;
    const int library_compounds = std::clamp(lib.lib_compound_count, 0, max_library_names);
    const int compounds = std::clamp(cs.comp_no[s], 0, max_compounds);
    for (int i = 1; i <= library_compounds; ++i) {
        const std::string name = trimmed(lib.lib_name[i].view());
        for (int j = 1; j <= compounds; ++j)
            if (trimmed(cs.comp_name[s][j].view()) == name)
                take_library_model(s, j, i);
    }
}

void move_compound_model(int s, int to, int from) {
    put_back_entries(s, to, max_conditions, kept_entries(s, from, max_conditions));
}

std::vector<double> kept_compound_model(int s, int n) {
    return kept_entries(s, n, library_conditions());
}

void put_back_compound_model(int s, int n, const std::vector<double>& kept) {
    put_back_entries(s, n, library_conditions(), kept);
}

} // namespace engine
