// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Writing a file whole or not at all. The bytes go to a temporary file with a short name in the
// target's folder; every write is checked and the file is flushed to the disk, and only then does it
// take the target's name. Any failure (full disk, quota, device error) removes the temporary file
// and leaves an earlier file of that name byte for byte as it was. A name held by a symbolic link,
// a folder or anything but a regular file is refused: nothing is ever written through a link, and
// nothing is created or changed outside the target's folder.
namespace SaveFile {

enum class Failure { None, FolderMissing, NameTaken, Other };

// Why a save failed, for the caller to put in words a person understands.
enum class Reason {
    None,
    NoSpace,
    QuotaUsedUp,
    NotAllowed,
    ReadOnlyDisk,
    NameTooLong,
    DiskError,
    NameCharacters,
    FolderMissing,
    TakenByLink,
    TakenByFolder,
    TakenByOther,
    System, // any other: error holds the system's error number
};

struct Outcome {
    Failure failure = Failure::None;
    Reason reason = Reason::None;
    int error = 0; // the system's error number behind the reason, where there is one

    bool Failed() const { return failure != Failure::None; }
};

// A file written and flushed under its temporary name, waiting to take its target's name.
struct Prepared {
    QString path;      // the target
    QString temporary; // empty once it has been replaced or discarded
    Outcome outcome;
};

Prepared Prepare(const QString &path, const QByteArray &bytes);
// Gives a prepared file its target's name; on failure removes the temporary file.
Outcome Replace(Prepared &prepared);
// Removes a prepared file's temporary file, leaving the target as it was.
void Discard(Prepared &prepared);

// Prepare and Replace in one.
Outcome Write(const QString &path, const QByteArray &bytes);

// Write for the build's own tools: "" on success, otherwise why, in the system's words.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);

// For tests: called before each write and before the flush; a nonzero error number makes that step
// fail as it would on a full disk or a failing device.
enum class Step { Write, Flush };
inline std::function<int(const QString &path, Step step)> InjectFailure;

} // namespace SaveFile
