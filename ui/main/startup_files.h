// What the start-up reads from the data folder: the method line of the default method file and the
// saved-solutions list; and where the main window opens beside the desktop's task bar.
#pragma once

#include "toolkit/desktop.h"

#include <QPoint>

#include <optional>
#include <string>

// Line 8 (counted from 0) of the default method file: its tagged method text. Nothing when the file
// is missing, not larger than 10 bytes, or has no such line.
std::optional<std::string> method_line_of_default_file(const char* file_name);

// Fills the saved-solution store from its file when the file is larger than 10 bytes: line 0 the
// count, then eight lines per solution (title, note, compound set, date, three captions, tagged text).
// Reading stops at the store's 1000 entries and at the end of the file; a first line that is not a
// whole number counts as 0.
void read_saved_solutions(const char* file_name);

// Top left corner of the main window: below a task bar along the top, right of one on the left edge,
// else the corner of the screen.
QPoint window_place(const toolkit::Taskbar& bar);
