#pragma once

#include <QString>

class QFile;

// Every file the programs open from the run directory or from a stored path is opened
// through here, and only when it is a regular file. A FIFO with no writer would block the
// open, or the first read, for good; a device gives endless bytes; a folder none. The
// open never waits, and the kind of file is checked on the opened descriptor, so a file
// swapped for a FIFO between a look and the open is refused all the same.

// A file that is there but no regular file is logged (zorvane.core) with what it is, so
// that a caller may treat it as missing without a word.
struct RegularFileCheck {
    enum class Refusal {
        None,
        Missing,
        NotRegular,
        Unreadable
    };
    Refusal refusal = Refusal::None;
    // For the log: what the file is, or why it could not be opened; empty when opened.
    QString cause;

    bool ok() const { return refusal == Refusal::None; }
};

// Opens the file at the path into `file` for reading, when it is a regular file. The
// QFile is opened on the descriptor, so it has no file name of its own.
RegularFileCheck OpenRegularFile(const QString& path, QFile& file);

// Whether the path is a regular file that could be opened for reading now, found by
// opening it the same way; it is closed again at once. For a file that another part
// (the media player, SQLite, the desktop) opens by its path.
RegularFileCheck CheckRegularFile(const QString& path);
