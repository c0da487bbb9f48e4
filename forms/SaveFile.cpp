// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// Written on the POSIX calls rather than QSaveFile: QSaveFile names its temporary file after the
// target, so a long but legal name overflows the file system's name limit, and it writes through a
// symbolic link at the target's name to wherever the link points.
//
// Whether the save that made a temporary file is still at work is told by a lock: a save holds an
// flock() lock on its temporary file from its creation until the file has taken its target's name
// or is removed, and the kernel lets go of it when the process ends, however it ends. flock() locks
// belong to an open file, not to a process, so this holds between two programs and between two
// saves of one program (Save positions holds its first file while it writes the second).
namespace SaveFile {

Descriptor::Descriptor(Descriptor &&other) noexcept : fd_(std::exchange(other.fd_, -1)) { }

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::Close()
{
    if (fd_ < 0)
        return 0;
    const int closed = ::close(std::exchange(fd_, -1));
    return closed != 0 && errno != EINTR ? errno : 0;
}

namespace {

// The step an error came from: one error number means different things at different steps.
enum class At { Name, Create, Write, Flush, Close, Rename };

Reason ReasonOf(int error, At at)
{
    switch (error) {
    case ENOSPC:
        return Reason::NoSpace;
    case EDQUOT:
        return Reason::QuotaUsedUp;
    case EACCES:
    case EPERM:
        return Reason::NotAllowed;
    case EROFS:
        return Reason::ReadOnlyDisk;
    case ENAMETOOLONG:
        return Reason::NameTooLong;
    case EIO:
        return Reason::DiskError;
    case EILSEQ:
        return Reason::NameCharacters;
    case EINVAL:
    case EOPNOTSUPP:
        // A name the file system will not take shows where the name is used; a flush it does not
        // offer shows at the flush.
        if (at == At::Flush)
            return Reason::NotFlushed;
        return error == EINVAL && (at == At::Name || at == At::Rename) ? Reason::NameCharacters : Reason::System;
    case ENOENT:
        // The folder removed while the file was made.
        return at == At::Create ? Reason::FolderMissing : Reason::System;
    default:
        return Reason::System;
    }
}

Outcome OutcomeAt(int error, At at)
{
    return {ReasonOf(error, at), error, {}};
}

// Why a folder could not be opened. The program holds names as Unicode: a folder whose name is not
// UTF-8 is held with U+FFFD in place of the bytes it cannot read, so that name finds nothing.
Outcome FolderFailed(const QString &folder, int error)
{
    if (error == ENOENT)
        return {folder.contains(QChar::ReplacementCharacter) ? Reason::FolderUnreadable : Reason::FolderMissing, error,
            {}};
    if (error == ENOTDIR) {
        struct stat found { };
        const bool something = ::stat(QFile::encodeName(folder).constData(), &found) == 0 && !S_ISDIR(found.st_mode);
        return {something ? Reason::NotAFolder : Reason::FolderMissing, error, {}};
    }
    return OutcomeAt(error, At::Name);
}

// What stands at a name that is there but is not a regular file.
Outcome NameTaken(mode_t mode)
{
    const Reason reason = S_ISLNK(mode) ? Reason::TakenByLink
        : S_ISDIR(mode)                 ? Reason::TakenByFolder
                                        : Reason::TakenByOther;
    return {reason, 0, {}};
}

// Whether the person may write the earlier file: access() asks for the real user. Root may write
// anything, so for root a file that no one may write counts as read-only, as its owner meant it.
Outcome CheckWritable(int folder, const QByteArray &name, const struct stat &found)
{
    if (::faccessat(folder, name.constData(), W_OK, 0) != 0) {
        if (errno == EACCES || errno == EPERM)
            return {Reason::ReadOnlyFile, errno, {}};
        if (errno == EROFS)
            return OutcomeAt(errno, At::Name);
    } else if (::getuid() == 0 && (found.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return {Reason::ReadOnlyFile, EACCES, {}};
    }
    return {};
}

// Looks at the target's name without following a link: no failure when it is free, or a regular
// file the person may replace.
Outcome LookAtName(int folder, const QByteArray &name, struct stat &found, bool &exists)
{
    exists = ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return OutcomeAt(errno, At::Name);
    if (!exists)
        return {};
    if (!S_ISREG(found.st_mode))
        return NameTaken(found.st_mode);
    return CheckWritable(folder, name, found);
}

QByteArray TemporaryName(quint32 number)
{
    return ".cortexia-" + QByteArray::number(number, 16) + ".tmp";
}

// A name TemporaryName gives.
bool IsTemporaryName(const char *name)
{
    const QByteArrayView view(name);
    if (view.size() <= 14 || !view.startsWith(".cortexia-") || !view.endsWith(".tmp"))
        return false;
    const QByteArrayView number = view.sliced(10, view.size() - 14);
    return number.size() <= 8
        && std::all_of(number.begin(), number.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool SameFile(const struct stat &one, const struct stat &other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the file open as fd, locked by this save, still bears name in folder.
bool StillNamed(int folder, const QByteArray &name, int fd)
{
    struct stat opened { }, named { };
    return ::fstat(fd, &opened) == 0 && ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(opened, named);
}

// Removes the temporary files in folder whose writer is gone (see the top of this file). A folder
// one may not list, or a file one may not open, is left as it is.
void ClearLeftovers(int folder)
{
    Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing.Open())
        return;
    DIR *entries = ::fdopendir(listing.Get());
    if (!entries)
        return;
    listing.Release(); // closedir closes it
    std::vector<QByteArray> found;
    while (const dirent *entry = ::readdir(entries))
        if (IsTemporaryName(entry->d_name))
            found.emplace_back(entry->d_name);
    ::closedir(entries);
    for (const QByteArray &name : found) {
        const Descriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened { };
        if (fd.Open() && ::fstat(fd.Get(), &opened) == 0 && S_ISREG(opened.st_mode)
            && ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0 && StillNamed(folder, name, fd.Get()))
            ::unlinkat(folder, name.constData(), 0);
    } // closing each lets go of its lock
}

// Creates this save's temporary file in folder with mode, locked; not open, with errno, on failure.
Descriptor CreateTemporary(int folder, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short name of its own, so a target name at the file system's limit still fits; O_EXCL
        // and O_NOFOLLOW make sure it is a new file in this folder and nothing a link points to.
        name = TemporaryName(QRandomGenerator::global()->generate());
        Descriptor fd(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!fd.Open() && errno == EEXIST)
            continue;
        if (!fd.Open())
            return fd;
        // A save that clears leftovers may have taken the lock between the create and this line: it
        // has removed the file then, and this save starts again with another. A file system without
        // locks refuses them to every save alike, so none clears this file.
        const bool taken = ::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && StillNamed(folder, name, fd.Get()))
            return fd;
    }
    errno = EEXIST;
    return {};
}

// Gives the new file the earlier file's owner, group and permissions before its first byte. Only
// root may give a file to another user; anyone may give it a group of their own. A group that
// cannot be kept gets nothing, rather than the person's own group getting the earlier group's share.
void KeepOwnerAndMode(int fd, const struct stat &earlier)
{
    struct stat made { };
    if (::fstat(fd, &made) != 0)
        return;
    if ((made.st_uid != earlier.st_uid || made.st_gid != earlier.st_gid)
        && ::fchown(fd, earlier.st_uid, earlier.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), earlier.st_gid);
    mode_t mode = earlier.st_mode & 07777;
    if (::fstat(fd, &made) == 0 && made.st_gid != earlier.st_gid)
        mode &= ~mode_t(S_IRWXG | S_ISGID);
    // Never wider than the file will be: the mode it was made with is this one less the umask.
    ::fchmod(fd, mode);
}

int Injected(const QString &path, Step step)
{
    return InjectFailure ? InjectFailure(path, step) : 0;
}

int WriteAll(int fd, const QString &path, const QByteArray &bytes)
{
    constexpr qsizetype Chunk = 64 * 1024;
    for (qsizetype done = 0; done < bytes.size();) {
        if (const int error = Injected(path, Step::Write))
            return error;
        const ssize_t written = ::write(fd, bytes.constData() + done, std::min(Chunk, bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

// Writes the bytes to the temporary file, flushes it to the disk and closes it: no failure, or the
// failure and the step it came from.
Outcome WriteAndFlush(Descriptor fd, const QString &path, const QByteArray &bytes)
{
    if (const int error = WriteAll(fd.Get(), path, bytes))
        return OutcomeAt(error, At::Write);
    int error = Injected(path, Step::Flush);
    if (!error && ::fsync(fd.Get()) != 0)
        error = errno;
    if (error)
        return OutcomeAt(error, At::Flush);
    // Some network file systems report a failed write only at the close.
    if (const int closed = fd.Close())
        return OutcomeAt(closed, At::Close);
    return {};
}

// The folder a path names, held open; not open, with the outcome set, when it cannot be.
Descriptor OpenFolder(const QString &path, Outcome &outcome)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        outcome = {Reason::NoFolder, ENOENT, {}};
        return {};
    }
    const QString folder = slash == 0 ? QStringLiteral("/") : path.left(slash);
    // O_PATH: a folder one may write in but not list (a class's hand-in folder) still takes a file.
    Descriptor opened(::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!opened.Open())
        outcome = FolderFailed(folder, errno);
    return opened;
}

// The target's name within its folder.
QByteArray NameIn(const QString &path)
{
    return QFile::encodeName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

bool FolderAtFault(Reason reason)
{
    switch (reason) {
    case Reason::FolderMissing:
    case Reason::NotAFolder:
    case Reason::FolderUnreadable:
    case Reason::NoFolder:
        return true;
    default:
        return false;
    }
}

Prepared &Prepared::operator=(Prepared &&other) noexcept
{
    if (this != &other) {
        Discard(*this);
        path = std::move(other.path);
        temporary = std::exchange(other.temporary, {});
        outcome = std::move(other.outcome);
        folder = std::move(other.folder);
        lock = std::move(other.lock);
    }
    return *this;
}

Prepared::~Prepared()
{
    Discard(*this);
}

Prepared Prepare(const QString &path, const QByteArray &bytes, int newFileMode)
{
    Prepared prepared;
    prepared.path = path;
    prepared.folder = OpenFolder(path, prepared.outcome);
    if (!prepared.folder.Open())
        return prepared;
    const int folder = prepared.folder.Get();
    struct stat target { };
    bool exists = false;
    prepared.outcome = LookAtName(folder, NameIn(path), target, exists);
    if (prepared.outcome.Failed())
        return prepared;
    ClearLeftovers(folder);

    QByteArray temporary;
    Descriptor fd = CreateTemporary(folder, exists ? target.st_mode & 07777 : mode_t(newFileMode), temporary);
    if (!fd.Open()) {
        prepared.outcome = OutcomeAt(errno, At::Create);
        return prepared;
    }
    if (exists)
        KeepOwnerAndMode(fd.Get(), target);
    // The lock stays with a second descriptor of the same open file, so that the first can be closed
    // (and report what a network file system reports only then) while the lock is kept.
    prepared.lock = Descriptor(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
    prepared.outcome = prepared.lock.Open() ? WriteAndFlush(std::move(fd), path, bytes) : OutcomeAt(errno, At::Write);
    if (prepared.outcome.Failed()) {
        ::unlinkat(folder, temporary.constData(), 0);
        prepared.lock.Close();
        return prepared;
    }
    prepared.temporary = temporary;
    return prepared;
}

Outcome Replace(Prepared &prepared)
{
    if (prepared.outcome.Failed() || prepared.temporary.isEmpty())
        return prepared.outcome;
    // The name is looked at again, so a link put there since Prepare is refused too, and so is a
    // file made read-only since. What cannot be ruled out is a link put there between this look and
    // the rename; the rename then replaces the link itself (a rename never follows a link at its
    // target), so even then nothing is written through it.
    const int folder = prepared.folder.Get();
    const QByteArray name = NameIn(prepared.path);
    struct stat found { };
    bool exists = false;
    prepared.outcome = LookAtName(folder, name, found, exists);
    if (!prepared.outcome.Failed()
        && ::renameat(folder, prepared.temporary.constData(), folder, name.constData()) != 0)
        prepared.outcome = OutcomeAt(errno, At::Rename);
    if (prepared.outcome.Failed()) {
        const Outcome outcome = prepared.outcome;
        Discard(prepared);
        return outcome;
    }
    prepared.temporary.clear();
    prepared.lock.Close();
    // The new name on the disk too; a failure here loses nothing, so it is not reported.
    const Descriptor listing(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (listing.Open())
        ::fsync(listing.Get());
    prepared.outcome.savedAs = prepared.path;
    prepared.folder.Close();
    return prepared.outcome;
}

void Discard(Prepared &prepared)
{
    if (!prepared.temporary.isEmpty() && prepared.folder.Open())
        ::unlinkat(prepared.folder.Get(), prepared.temporary.constData(), 0);
    prepared.temporary.clear();
    prepared.lock.Close();
    prepared.folder.Close();
}

Outcome Write(const QString &path, const QByteArray &bytes, int newFileMode)
{
    Prepared prepared = Prepare(path, bytes, newFileMode);
    return Replace(prepared);
}

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const Outcome outcome = Write(QFileInfo(path).absoluteFilePath(), bytes, 0666);
    if (!outcome.Failed())
        return {};
    // A name taken by a link or a folder comes with no error number of its own.
    return qt_error_string(outcome.error ? outcome.error : EEXIST);
}

} // namespace SaveFile
