// What the main window keeps about the compound libraries it lists: the file behind each item of the
// library list, the merged-library names of the loaded library, and the flags of a refresh.
#pragma once

#include "base/short_string.h"

#include <string>
#include <string_view>
#include <vector>

namespace files {

inline const std::string no_libraries_found = "No Libraries Found";

// The file name behind item k (from 0) of `cdesign`.
inline std::vector<std::string> library_file_names;
// The names after "Pointer/s to Library/ies" in the loaded library; cleared by every load.
inline std::string merged_library_names;
// While set, a change of the library list loads nothing.
inline bool library_select_guard;
// Set by "Refresh Libraries" while it chooses the lists again: the list keeps its choice and the
// reader stops after the compounds.
inline bool library_refresh_active;
// Set when the library last chosen could not be read or was refused: nothing of it was taken.
inline bool library_refused;
// The phase line of the library loaded, whole: a phase named longer than a method keeps it names its
// merged libraries by it.
inline std::string loaded_library_phase;
inline std::string remembered_phase;
inline std::string remembered_library;

// The phase and library lists as they stood when the library in use was chosen, or found missing: the
// phase chosen (none before the first choice), the library items and the one chosen, the file behind
// each and whether the compound list was shown. A refused library puts them back, so that the lists, and
// the next save, name the library whose compounds the page holds; the phases listed stay as last read.
struct library_lists {
    bool phase_chosen = false;
    std::string phase;
    std::vector<std::string> libraries;
    int library_item = -1;
    std::vector<std::string> file_names;
    bool compounds_shown = true;
};
inline library_lists lists_in_use;

// The phase as a method keeps it: a name of the phase list, its blanks at either end dropped, cut to the
// bytes of a phase name between two characters.
engine::str55 stored_phase(std::string_view name);

// Whether two names are one phase as a method keeps it: a phase list's line and a library's phase line
// longer than a phase name holds are the phase whose stored name is their start.
bool same_phase(std::string_view a, std::string_view b);

} // namespace files
