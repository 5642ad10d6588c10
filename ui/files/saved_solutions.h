// The saved translations kept in "Tamrel_mt.ldr" (at most 1000 LC methods, newest first, each with
// its title, library, date, column captions and tagged method text) and the start-up method kept on
// the ninth line of "default mt.ldr": their file formats, reading with damage checks, and writing.
#pragma once

#include "files/data_files.h"

#include <QString>

#include <string>
#include <vector>

namespace files {

// One saved translation, its fields in file order.
struct saved_entry {
    std::string title;
    std::string note; // always saved empty
    std::string library;
    std::string date;
    std::string caption_1; // column of the method to be translated
    std::string caption_2; // column of the translation
    std::string caption_3; // reserved, saved empty
    std::string text;      // tagged method text, one line
};

// Entries 1..saved_count of the store, in list order, and the store filled from such a list, each
// field as the file holds it (see file_line), so that the store and the file always agree.
std::vector<saved_entry> saved_entries();
void set_saved_entries(const std::vector<saved_entry>& entries);

// The file's lines: the count, then eight lines per entry. Line breaks inside a field become blanks,
// so that no field can shift the entries after it; every other character is kept (see file_line).
std::vector<std::string> saved_solutions_lines(const std::vector<saved_entry>& entries);

// The entries of a file's lines, or why the lines are no saved-translations file (a count that is no
// whole number from 0 to 1000, or lines that do not make exactly the entries the count announces;
// blank lines at the end are passed over).
struct saved_parse {
    std::vector<saved_entry> entries;
    QString problem; // empty when the lines were read
};
saved_parse parse_saved_solutions(const std::vector<std::string>& lines);

// A file that is there but could not be opened or read is `unreadable`: it is never written over.
enum class file_state { absent, read, damaged, unreadable };
struct read_outcome {
    file_state state = file_state::absent;
    QString message; // for a damaged or unreadable file: what the user is told
};

// Fills the store from "Tamrel_mt.ldr" when the file is present (more than 10 bytes), after deleting
// the temporary files of stopped saves beside it (see remove_save_leftovers). A damaged file
// leaves the store as it was; it is moved aside under a free name ("Tamrel_mt.ldr.damaged", ...) so
// that the next save cannot write over it, and the message says where it is. A file that cannot be
// read leaves the store as it was, and no save writes over it until a later reading succeeds.
read_outcome read_saved_solutions();

// Whether the last reading found "Tamrel_mt.ldr" there but could not read it.
bool saved_file_unread();

// Reads "Tamrel_mt.ldr" again when the last reading could not (see read_saved_solutions); does
// nothing and returns `absent` otherwise. A save runs it first, so that it saves on top of every
// translation the file holds.
read_outcome read_again_if_unread();

// Writes the entries to "Tamrel_mt.ldr", or deletes the file when there are none. An empty text on
// success, otherwise the message for the user (the file is then unchanged). A file that could not be
// read, now or at the last reading, is not written over.
QString write_saved_solutions(const std::vector<saved_entry>& entries);

// The tagged method text on line 8 (the ninth line) of "default mt.ldr". A present file with fewer
// lines is damaged, one that cannot be read is unreadable; both give the message for the user and
// nothing is taken from them.
struct default_method_read {
    file_state state = file_state::absent;
    std::string line;
    QString message;
};
default_method_read read_default_method_line();

// The nine lines of "default mt.ldr": "1", "default", "", "all compounds", the two column captions,
// two empty lines and the tagged method text.
std::vector<std::string> default_method_lines(const std::string& caption_1, const std::string& caption_2,
                                              const std::string& text);

} // namespace files
