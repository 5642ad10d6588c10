// Text files of the data folder (saved translations, default method, phase list, compound libraries):
// read and written whole, line by line. Lines are held as UTF-8 in memory; a file is replaced only
// once its new content is completely on disk, and never when it is read-only. Each rule they follow
// has a file of its own: data_folder.h (the folder and its files' names), file_links.h (links),
// mode_and_group.h (the permissions and group a file keeps), save_steps.h (the steps of every write,
// from the temporary file to its rename), file_messages.h (the words of a refusal), damaged_copy.h,
// folder_lock.h (the lock and its wait) and disk_calls.h (the system calls tests replace); this header
// brings those other windows use.
#pragma once

#include "base/number_format.h"
#include "files/damaged_copy.h"
#include "files/data_folder.h"
#include "files/disk_calls.h"
#include "files/folder_lock.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Whether the file exists and holds more than 10 bytes: smaller files count as absent.
bool data_file_present(const QString& name);

// A data file's bytes, read whole, whatever its size down to 0 bytes: every data file is read so. A
// file that is there but cannot be read (no permission, a disk error, a folder of that name) is
// `unreadable`, never taken for an absent one. Only a plain file is opened (a folder, a pipe or a
// device never is, nor is one reached through a link), and one of more than `max_bytes` is not read:
// both are `unreadable`, with the reason. So is a link that leads to no file (to a shared drive that
// is not mounted): the user's file is somewhere, not absent.
enum class read_result { absent, read, unreadable };
struct data_bytes {
    read_result state = read_result::absent;
    QByteArray bytes;
    QString reason; // unreadable: why, in words for the user ("this user is not allowed to read it")
};
data_bytes load_data_bytes(const QString& name, qint64 max_bytes);
// The same for a file named by the bytes of its name, as the system gives them.
data_bytes load_data_bytes(const QByteArray& path, qint64 max_bytes);

// The lines of a file's bytes, counted from 0, as every data file is read (toolkit::readTextLines): a
// UTF-8 byte order mark dropped, CR LF, LF and CR alone ending a line, a line of valid UTF-8 read as
// UTF-8 and any other as Windows-1252 (unless it is UTF-8 with stray bytes), UTF-16 behind its byte
// order mark.
std::vector<std::string> lines_of_text(const QByteArray& bytes);

// A line as it is written: valid UTF-8 (ill-formed bytes become U+FFFD), line breaks as blanks.
// Such a line reads back byte for byte.
std::string file_line(std::string_view line);

// The bytes written for the lines: each one as file_line, CR LF after every line, the last included,
// UTF-8 without a byte order mark.
QByteArray bytes_of_lines(const std::vector<std::string>& lines);

// Appends one line as bytes_of_lines writes it: as file_line, then CR LF.
void append_line(QByteArray& bytes, std::string_view line);

// Writes the lines (see bytes_of_lines). The new content goes to a temporary file of the same folder,
// is forced onto the disk, and only then replaces the old file, which keeps its permissions and, where
// the system lets this user give it, its group; any failure leaves the old file as it was. A file
// reached through a symbolic link is written where the link points, and the link stays; a file with a
// second name (a hard link) is replaced by a new file, and the other name keeps the old content. A
// file or folder without write permission is not written, whoever runs the program, nor is anything
// put in place of a link that leads to no file, a named pipe, a device or a folder. Content of more
// than `max_bytes`, the most its reader takes, is not written either: the file would no longer be
// read. Returns an empty text on success, otherwise why not, in words for the user ("the disk is
// full", "the folder "/mnt/lab" is read-only", naming the folder that holds the file a link leads to).
// A write that went through but could not keep the file's group (this user is no member of it) says
// so in `notice`, when given, naming the group lost ("could not keep its group ..."); it is emptied
// otherwise.
QString write_lines(const QString& name, const std::vector<std::string>& lines, qint64 max_bytes,
                    QString* notice = nullptr);

// Writes lines already made into bytes by append_line, as write_lines writes its lines, up to
// `max_bytes`: for a list too large to be held a second time as lines.
QString write_line_bytes(const QString& name, const QByteArray& bytes, qint64 max_bytes,
                         QString* notice = nullptr);

// Deletes what saves of the file left behind when they were stopped between writing their temporary
// file and putting it in place: the file's name followed by ".unfinished-save-" and six letters or
// digits, a plain file of this user that no running save holds, beside the file and, for a file
// reached through a link, beside the link (where copies of it are made, see write_new_file). Every save
// does this first. No other name is removed: a copy the user keeps beside the file
// ("Tamrel_mt.ldr.backup") stays.
void remove_save_leftovers(const QString& name);

// Leading and trailing blanks and control characters removed.
using engine::trimmed_line;

// "line 3", "lines 3 and 20", "lines 3, 20 and 25"; past ten lines, the first ten and how many more.
QString line_list(const std::vector<int>& lines);
// "line 3 holds a NUL byte", "lines 3 and 20 hold NUL bytes".
QString lines_holding_nul(const std::vector<int>& lines);

QString qtext(std::string_view text);
std::string utf8(const QString& text);

} // namespace files
