// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

// Writing a file whole or not at all. The bytes go to a temporary file with a short name in the
// target's folder; every write is checked and the file is flushed to the disk, and only then does it
// take the target's name. Any failure (full disk, quota, device error) removes the
// temporary file and leaves an earlier file of that name byte for byte as it was. A name held by a
// symbolic link, a folder or anything but a regular file is refused: nothing is ever written through
// a link, and nothing is created or changed outside the target's folder.
//
// The temporary file is private from its creation: it has the earlier file's permissions and, where
// the program may give it, its owner and group, or for a new file its owner's read and write alone
// (narrowed further by the umask). An earlier file the person may not write, or one no one may
// write, is kept: the save is refused. A path must name its folder: a bare name is refused rather
// than taken to mean the current folder. Each save also clears away the temporary files that saves
// killed part way left in the folder, never one a save in progress still holds.
namespace SaveFile {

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
    ReadOnlyFile,     // the earlier file is read-only for the person, and was kept
    NotAFolder,       // something that is not a folder stands at the folder's name
    FolderUnreadable, // the folder's name has bytes that are not UTF-8, so the program cannot name it
    NoFolder,         // the path names no folder at all
    NotFlushed,       // the file system cannot flush the file to the disk on request
    System,           // any other: error holds the system's error number
};

// Whether the failure lies with the folder itself (not there, not a folder, a name that cannot be
// used), so that the same file may still be saved in another folder.
bool FolderAtFault(Reason reason);

struct Outcome {
    Reason reason = Reason::None;
    int error = 0;   // the system's error number behind the reason, where there is one
    QString savedAs; // on success, where the file is

    bool Failed() const { return reason != Reason::None; }
};

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) { }
    Descriptor(Descriptor &&other) noexcept;
    Descriptor &operator=(Descriptor &&other) noexcept;
    ~Descriptor() { Close(); }

    int Get() const { return fd_; }
    bool Open() const { return fd_ >= 0; }
    // Closes it now: 0, or the error number the close reported.
    int Close();
    // Hands the descriptor over to whatever closes it from now on.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// A file written and flushed under its temporary name, waiting to take its target's name. It holds
// its folder and its temporary file open until it is replaced or discarded; one that is neither is
// discarded when it goes.
struct Prepared {
    QString path;           // the target
    QByteArray temporary;   // the temporary file's name in the folder; empty once replaced or discarded
    Outcome outcome;
    Descriptor folder;      // the target's folder
    Descriptor lock;        // the temporary file, locked while it waits

    Prepared() = default;
    Prepared(Prepared &&other) noexcept = default;
    Prepared &operator=(Prepared &&other) noexcept;
    ~Prepared();
};

// New files are private to their owner; the build's own tools give 0666, narrowed by the umask.
constexpr int PrivateFile = 0600;

Prepared Prepare(const QString &path, const QByteArray &bytes, int newFileMode = PrivateFile);
// Gives a prepared file its target's name; on failure removes the temporary file.
Outcome Replace(Prepared &prepared);
// Removes a prepared file's temporary file, leaving the target as it was.
void Discard(Prepared &prepared);

// Prepare and Replace in one.
Outcome Write(const QString &path, const QByteArray &bytes, int newFileMode = PrivateFile);

// Write for the build's own tools, relative paths taken from the current folder: "" on success,
// otherwise why, in the system's words.
QString WriteWholeFile(const QString &path, const QByteArray &bytes);

// For tests: called before each write and before the flush; a nonzero error number makes that step
// fail as it would on a full disk or a failing device.
enum class Step { Write, Flush };
inline std::function<int(const QString &path, Step step)> InjectFailure;

} // namespace SaveFile
