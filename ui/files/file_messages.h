// Why a file of the data folder could not be read or written, or a folder entered, and how large a file
// is, in words for the user: the system's error codes made into sentences ("the disk is full", "this
// user is not allowed to read it"), the folder at fault named, sizes in bytes or MB.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace files {

// A text in straight double quotes: "Tamrel_mt.ldr".
QString quoted(const QString& text);

// The system's own words for an error nothing below foresees.
QString system_words(int error);

// Why a file could not be read, in words for the user.
QString read_reason(int error);

// Why a folder could not be entered (enter_folder), in words for the user ("this user is not allowed
// to open it").
QString enter_reason(int error);

// The folder a file is written in, as the user is told of it: the data folder ("the data folder
// "/home/lab/data""), or the folder that holds the file a link of the data folder leads to ("the folder
// "/mnt/lab/methods""). `folder` is as the system calls take it ("." for the data folder).
QString folder_words(const QByteArray& folder);

// Why a file of `folder` could not be written, in words for the user; `name` is the file's name in
// the data folder.
QString write_reason(int error, const QString& name, const QByteArray& folder);

// A file size for the user: bytes, or MiB (of 1 048 576 bytes) with one decimal, the unit the limits
// are set in (64 MiB, 16 MiB, 1 MiB).
QString size_words(qint64 bytes);

// A size past a limit: "70.2 MiB, more than the 64.0 MiB that are read". Just past the limit both
// sizes round to the same MiB: then they are said in bytes.
QString over_limit_words(qint64 bytes, qint64 max_bytes);

} // namespace files
