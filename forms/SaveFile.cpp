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
// Temporary files and their writers. A save that is killed part way (the power cut, the program
// ended by force) leaves its temporary file behind, holding the person's text, so every save clears
// away the ones it finds in its folder. Whether the save that made one is still at work is told by
// a lock: a save holds an flock() lock on its temporary file from its creation until the file has
// taken its target's name or is removed, and the kernel lets go of the lock when the process ends,
// however it ends. So a temporary file whose lock can be taken has no writer left. flock() locks
// belong to an open file, not to a process as fcntl() locks do, so this holds between two programs
// (in any process namespace: no process number is trusted) and between two saves of one program,
// as Save positions holds its first file while it writes the second. A save that creates its file
// takes the lock at once and then makes sure its file still bears the name: should a clearing save
// have taken the lock in between, it has removed the file, and the save starts again with another.
namespace SaveFile {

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

Outcome Failed(int error, At at)
{
    const Reason reason = ReasonOf(error, at);
    return {reason == Reason::FolderMissing ? Failure::FolderMissing : Failure::Other, reason, error};
}

// Why a folder could not be opened. The program holds names as Unicode: a folder whose name is not
// UTF-8 is held with U+FFFD in place of the bytes it cannot read, so that name finds nothing.
Outcome FolderFailed(const QString &folder, int error)
{
    if (error == ENOENT)
        return folder.contains(QChar::ReplacementCharacter)
            ? Outcome {Failure::FolderMissing, Reason::FolderUnreadable, error}
            : Outcome {Failure::FolderMissing, Reason::FolderMissing, error};
    if (error == ENOTDIR) {
        struct stat found { };
        const bool something = ::stat(QFile::encodeName(folder).constData(), &found) == 0 && !S_ISDIR(found.st_mode);
        return {Failure::FolderMissing, something ? Reason::NotAFolder : Reason::FolderMissing, error};
    }
    return Failed(error, At::Name);
}

// What stands at a name that is there but is not a regular file.
Outcome NameTaken(mode_t mode)
{
    const Reason reason = S_ISLNK(mode) ? Reason::TakenByLink
        : S_ISDIR(mode)                 ? Reason::TakenByFolder
                                        : Reason::TakenByOther;
    return {Failure::NameTaken, reason, 0};
}

// Whether the person may not write the earlier file: access() asks for the real user. Root may write
// anything, so for root a file that no one may write counts as read-only, as its owner meant it.
Outcome WhetherWritable(int folder, const QByteArray &name, const struct stat &found)
{
    if (::faccessat(folder, name.constData(), W_OK, 0) != 0) {
        if (errno == EACCES || errno == EPERM)
            return {Failure::Other, Reason::ReadOnlyFile, errno};
        if (errno == EROFS)
            return Failed(errno, At::Name);
    } else if (::getuid() == 0 && (found.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        return {Failure::Other, Reason::ReadOnlyFile, EACCES};
    }
    return {};
}

// Looks at the target's name without following a link: no failure when it is free, or a regular
// file the person may replace.
Outcome LookAtName(int folder, const QByteArray &name, struct stat &found, bool &exists)
{
    exists = ::fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return Failed(errno, At::Name);
    if (!exists)
        return {};
    if (!S_ISREG(found.st_mode))
        return NameTaken(found.st_mode);
    return WhetherWritable(folder, name, found);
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
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    std::vector<QByteArray> found;
    while (const dirent *entry = ::readdir(entries))
        if (IsTemporaryName(entry->d_name))
            found.emplace_back(entry->d_name);
    ::closedir(entries);
    for (const QByteArray &name : found) {
        const int fd = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened { };
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && StillNamed(folder, name, fd))
            ::unlinkat(folder, name.constData(), 0);
        ::close(fd); // lets go of the lock
    }
}

// Creates this save's temporary file in folder with mode, locked; -1 with errno on failure.
int CreateTemporary(int folder, mode_t mode, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A short name of its own, so a target name at the file system's limit still fits; O_EXCL
        // and O_NOFOLLOW make sure it is a new file in this folder and nothing a link points to.
        name = TemporaryName(QRandomGenerator::global()->generate());
        const int fd = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        // A file system without locks refuses them to every save alike, so none clears this file.
        const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (!taken && StillNamed(folder, name, fd))
            return fd;
        ::close(fd); // a clearing save took it for a leftover, and removes it
    }
    errno = EEXIST;
    return -1;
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

void Close(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// The target's name within its folder, and its temporary file's.
QByteArray NameIn(const QString &path)
{
    return QFile::encodeName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
}

} // namespace

Prepared::Prepared(Prepared &&other) noexcept
    : path(std::move(other.path)), temporary(std::exchange(other.temporary, {})), outcome(other.outcome),
      folder(std::exchange(other.folder, -1)), lock(std::exchange(other.lock, -1))
{
}

Prepared &Prepared::operator=(Prepared &&other) noexcept
{
    if (this != &other) {
        Discard(*this);
        path = std::move(other.path);
        temporary = std::exchange(other.temporary, {});
        outcome = other.outcome;
        folder = std::exchange(other.folder, -1);
        lock = std::exchange(other.lock, -1);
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
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        prepared.outcome = {Failure::FolderMissing, Reason::NoFolder, ENOENT};
        return prepared;
    }
    const QString folderPath = slash == 0 ? QStringLiteral("/") : path.left(slash);
    const QByteArray name = NameIn(path);
    // O_PATH: a folder one may write in but not list (a class's hand-in folder) still takes a file.
    prepared.folder = ::open(QFile::encodeName(folderPath).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (prepared.folder < 0) {
        prepared.outcome = FolderFailed(folderPath, errno);
        return prepared;
    }
    struct stat target { };
    bool exists = false;
    prepared.outcome = LookAtName(prepared.folder, name, target, exists);
    if (prepared.outcome.Failed())
        return prepared;
    ClearLeftovers(prepared.folder);

    QByteArray temporary;
    const int fd = CreateTemporary(prepared.folder, exists ? target.st_mode & 07777 : mode_t(newFileMode), temporary);
    if (fd < 0) {
        prepared.outcome = Failed(errno, At::Create);
        return prepared;
    }
    if (exists)
        KeepOwnerAndMode(fd, target);
    // The lock stays with a second descriptor of the same open file, so that closing the first
    // reports what a network file system reports only then, and the lock is kept.
    prepared.lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    int error = prepared.lock < 0 ? errno : WriteAll(fd, path, bytes);
    At at = At::Write;
    if (!error) {
        at = At::Flush;
        error = Injected(path, Step::Flush);
        if (!error && ::fsync(fd) != 0)
            error = errno;
    }
    if (::close(fd) != 0 && !error && errno != EINTR) {
        error = errno;
        at = At::Close;
    }
    if (error) {
        ::unlinkat(prepared.folder, temporary.constData(), 0);
        Close(prepared.lock);
        prepared.outcome = Failed(error, at);
        return prepared;
    }
    prepared.temporary = folderPath + QLatin1Char('/') + QFile::decodeName(temporary);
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
    const QByteArray name = NameIn(prepared.path);
    struct stat found { };
    bool exists = false;
    prepared.outcome = LookAtName(prepared.folder, name, found, exists);
    if (!prepared.outcome.Failed()
        && ::renameat(prepared.folder, NameIn(prepared.temporary).constData(), prepared.folder, name.constData()) != 0)
        prepared.outcome = Failed(errno, At::Rename);
    if (prepared.outcome.Failed()) {
        const Outcome outcome = prepared.outcome;
        Discard(prepared);
        return outcome;
    }
    prepared.temporary.clear();
    Close(prepared.lock);
    // The new name on the disk too; a failure here loses nothing, so it is not reported.
    const int listing = ::openat(prepared.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing >= 0) {
        ::fsync(listing);
        ::close(listing);
    }
    Close(prepared.folder);
    return prepared.outcome;
}

void Discard(Prepared &prepared)
{
    if (!prepared.temporary.isEmpty() && prepared.folder >= 0)
        ::unlinkat(prepared.folder, NameIn(prepared.temporary).constData(), 0);
    prepared.temporary.clear();
    Close(prepared.lock);
    Close(prepared.folder);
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
