// The saved translations kept in "Tamrel_mt.ldr" (at most 1000 LC methods, newest first, each with
// its title, library, date, column captions and tagged method text) and the start-up method kept on
// the ninth line of "default mt.ldr": their file formats, reading with damage checks, and writing.
#pragma once

#include "files/data_files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace files {

// The bytes a saved translation was read from: its eight lines with their line ends, a part of the
// file's bytes, which it shares and does not copy. Empty for a translation the window made, and for
// one read from UTF-16.
struct entry_bytes {
    QByteArray file;
    qsizetype begin = 0;
    qsizetype end = 0;
    // Whether the translation may go back as these bytes whole, line ends included: not once it has been
    // overwritten, whose lines are written anew but for the note and the third caption (see
    // saved_list_bytes).
    bool whole = true;

    QByteArrayView view() const { return QByteArrayView(file).sliced(begin, end - begin); }
    bool empty() const { return end <= begin; }
};

// One saved translation, its fields in file order.
struct saved_entry {
    std::string title;
    std::string note; // written back as read; a new entry's is empty
    std::string library;
    std::string date;
    std::string caption_1; // column of the method to be translated
    std::string caption_2; // column of the translation
    std::string caption_3; // reserved, saved empty
    std::string text;      // tagged method text, one line
    // Where it was read from, so that a save of another entry writes it back byte for byte; an overwrite
    // of this entry keeps the bytes of its note and third caption. Fields that no longer read as these
    // bytes are written anew.
    entry_bytes read_from;

    // Two entries are the same translation when their fields are: wherever they were read from.
    bool operator==(const saved_entry& o) const {
        return title == o.title && note == o.note && library == o.library && date == o.date &&
               caption_1 == o.caption_1 && caption_2 == o.caption_2 && caption_3 == o.caption_3 &&
               text == o.text;
    }
};

// Entries 1..saved_count of the store, in list order, and the store filled from such a list, each
// field as the file holds it (see file_line), so that the store and the file always agree.
std::vector<saved_entry> saved_entries();
// Entry k (1..saved_count) of the store alone.
saved_entry saved_entry_at(int k);

// One entry of the list the page shows and its place there, kept before a change replaces the list:
// only the entry a save or delete is about, not the whole list of up to some 40 MB.
struct shown_entry {
    int index = 0; // 0: none
    saved_entry entry;
};
void set_saved_entries(const std::vector<saved_entry>& entries);

// The file's bytes: the count, then eight lines per entry, without holding them as lines. An entry
// whose fields are still those its bytes read as (read_from, whole) is written as those bytes, its lines
// and their line ends as they were, whatever program wrote them and in which code page; a last line that
// had no line end gets CR LF. Every other entry is written as bytes_of_lines writes a line: UTF-8,
// CR LF, line breaks inside a field as blanks, so that no field can shift the entries after it; every
// other character is kept (see file_line). Only its note and third caption, which no save sets, are
// written as the bytes of their lines in read_from where they still read as them, each with CR LF.
QByteArray saved_list_bytes(const std::vector<saved_entry>& entries);

// The entries of a file's lines, or why the lines are no saved-translations file (a count that is no
// whole number from 0 to 1000, or lines that do not make exactly the entries the count announces;
// blank lines at the end are passed over).
struct saved_parse {
    std::vector<saved_entry> entries;
    QString problem; // empty when the lines were read
};
saved_parse parse_saved_solutions(const std::vector<std::string>& lines);

// The entries of a damaged list that read cleanly, in file order and at most 1000: every eight lines
// in a row that hold a title, the two column captions of a saved translation ("Original ...",
// "Translation ...") in their places and a method text. Lines that make no such entry are passed
// over, so that one line too many or too few costs no more than the entry it lies in.
std::vector<saved_entry> recover_saved_entries(const std::vector<std::string>& lines);

// A saved-translations file's bytes read as text (toolkit::readTextLines): its entries, each with the
// bytes it was read from (read_from; none for UTF-16 behind its byte order mark), and what is
// wrong with it, empty for a whole and clean list. Bytes of UTF-16 without a byte order mark or of
// UTF-32 are no text and give no entry. Otherwise a NUL byte costs only the entry it lies in, NUL bytes
// at the end of the file are passed over, and a list whose count and lines disagree gives the entries
// that read cleanly (recover_saved_entries); the problem names all that was found.
struct saved_text {
    std::vector<saved_entry> entries;
    QString problem;
};
saved_text read_saved_text(const QByteArray& bytes);

// The largest files read: a list of 1000 translations of 300 named compounds each holds some 40 MB,
// a default method some 40 kB. A larger file is not read and never written over, and no save makes
// one larger.
inline constexpr qint64 largest_saved_list = 64 * 1024 * 1024;
inline constexpr qint64 largest_default_method = 1024 * 1024;

// How long a save or delete waits for another window that is changing the list (ms); the start never
// waits.
inline constexpr int list_lock_wait_ms = 1000;

// A file that is there but could not be opened or read is `unreadable`: it is never written over.
enum class file_state { absent, read, damaged, unreadable };
struct read_outcome {
    file_state state = file_state::absent;
    QString message; // for a damaged or unreadable file: what the user is told
};

// Fills the store from "Tamrel_mt.ldr" when the file is present (more than 10 bytes), after deleting
// the temporary files of stopped saves beside it (see remove_save_leftovers). The list is read without
// the data folder's lock and never waits for it. A damaged list (see read_saved_text) is first copied,
// untouched, to a free name ("Tamrel_mt.ldr.damaged", "...damaged-2"; a copy already there is never
// replaced; the copy is whole or not there at all, and readable by no more users than the list, see
// write_new_file), then rewritten with the entries that read cleanly, which the store takes; the message
// names the copy. While another window holds the lock, a damaged list is only listed. A list of which
// no entry could be read stays as it is until a save replaces it: it is never deleted, nor the link
// that leads to it. A file that cannot be read (a link that leads to no file, a named pipe, a device),
// or is larger than the largest list, leaves the store as it was and is not written over.
read_outcome read_saved_solutions();

// One change to the list as "Tamrel_mt.ldr" holds it at this moment, made while the data folder's
// lock is held, so that a save or delete of another window in between is never lost. Another window
// that holds the lock is waited for up to list_lock_wait_ms; then nothing is changed and the message
// says so. `edit` gets the list as read (a damaged file set aside first, see read_saved_solutions) and
// changes it, or returns why not and leaves it as it got it (then nothing is written). The file is rewritten,
// as an empty list ("0") when no entry is left, so that it keeps its permissions and group; a list that
// would grow past the largest list read is not written. A list that could not keep its group (see
// write_lines) is written, and the message names the group lost.
using saved_edit = std::function<QString(std::vector<saved_entry>& entries)>;
struct saved_change {
    bool written = false; // the file holds the change
    bool listed = false;  // `entries` is the list the file now holds: the page shows it
    std::vector<saved_entry> entries;
    QString message; // what the user is told: a damaged file set aside, or why not
};
saved_change change_saved_solutions(const saved_edit& edit);

// The tagged method text on line 8 (the ninth line) of "default mt.ldr". A present file with fewer
// lines, or whose ninth line holds a NUL byte, is damaged; one that cannot be read, or that is no text
// (UTF-16 without a byte order mark, UTF-32), is unreadable; both give the message for the user and
// nothing is taken from them. NUL bytes at the end of the file are passed over.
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
