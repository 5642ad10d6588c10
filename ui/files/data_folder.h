// The data folder and its files' names: the folder the program reads its phase list, glossary and
// libraries from and writes saved translations and the default method to, and how it is named to the
// user in messages, whatever bytes its path holds.
#pragma once

#include <QByteArray>
#include <QString>

namespace files {

// File names of the data folder (the current folder once the main window has started).
inline constexpr const char* saved_solutions_file = "Tamrel_mt.ldr";
inline constexpr const char* default_method_file = "default mt.ldr";
inline constexpr const char* phase_list_file = "lcphases.txt";
inline constexpr const char* glossary_file = "Surm_MT_glossary.rtf";

// The current folder's path as the system gives it, byte for byte, however long; empty when the system
// gives none (the folder has been removed).
QByteArray current_folder_path();

// The data folder's path as the user knows it, also once the folder has been removed: for messages
// only. A path whose bytes are no UTF-8 (a folder named on an old share) shows those bytes as U+FFFD,
// and names no folder: the files of the data folder are always reached by their names relative to it.
QString data_folder();

// Makes the folder the current folder: 0 when it is, otherwise the system's error (see enter_reason for
// the words). Given relative to the current folder ("data"), it is reached whatever bytes the path
// above it holds.
int enter_folder(const QString& folder);

} // namespace files
