// Where the main window opens beside the desktop's task bar. (The start-up's files of the data folder
// are read by ui/files/saved_solutions.h.)
#pragma once

#include "toolkit/desktop.h"

#include <QPoint>

// Top left corner of the main window: below a task bar along the top, right of one on the left edge,
// else the corner of the screen.
QPoint window_place(const toolkit::Taskbar& bar);
