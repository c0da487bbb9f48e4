// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Written on the POSIX calls rather than QSaveFile: QSaveFile names its temporary file after the
// target, so a long but legal name overflows the file system's name limit, and it writes through a
// symbolic link at the target's name to wherever the link points.
namespace SaveFile {

namespace {

// The reason for a system error number.
Reason ReasonOf(int error)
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
    case EINVAL:
    case EILSEQ:
        return Reason::NameCharacters;
    default:
        return Reason::System;
    }
}

Outcome Failed(int error)
{
    return {Failure::Other, ReasonOf(error), error};
}

// What stands at a name that is there but is not a regular file.
Outcome NameTaken(mode_t mode)
{
    const Reason reason = S_ISLNK(mode) ? Reason::TakenByLink
        : S_ISDIR(mode)                 ? Reason::TakenByFolder
                                        : Reason::TakenByOther;
    return {Failure::NameTaken, reason, 0};
}

// Looks at the target's name without following a link: no failure when it is free or a regular file.
Outcome LookAtName(int folder, const QByteArray &name, struct stat &found, bool &exists)
{
    exists = fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return Failed(errno);
    if (exists && !S_ISREG(found.st_mode))
        return NameTaken(found.st_mode);
    return {};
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

struct Folder {
    int fd;
    ~Folder()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Prepared Prepare(const QString &path, const QByteArray &bytes)
{
    Prepared prepared {path, {}, {}};
    const QFileInfo info(path);
    const QString folderPath = info.absolutePath();
    const QByteArray name = QFile::encodeName(info.fileName());
    const Folder folder {::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd < 0) {
        prepared.outcome = errno == ENOENT || errno == ENOTDIR
            ? Outcome {Failure::FolderMissing, Reason::FolderMissing, errno}
            : Failed(errno);
        return prepared;
    }
    struct stat target { };
    bool exists = false;
    prepared.outcome = LookAtName(folder.fd, name, target, exists);
    if (prepared.outcome.Failed())
        return prepared;

    // A short name of its own, so a target name at the file system's limit still fits; O_EXCL and
    // O_NOFOLLOW make sure it is a new file in this folder and nothing a link points to.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = ".cortexia-" + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".tmp";
        fd = ::openat(folder.fd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        prepared.outcome = Failed(errno);
        return prepared;
    }
    if (exists)
        fchmod(fd, target.st_mode & 07777); // the replacement keeps the earlier file's permissions
    int error = WriteAll(fd, path, bytes);
    if (!error)
        error = Injected(path, Step::Flush);
    if (!error && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error) {
        ::unlinkat(folder.fd, temporary.constData(), 0);
        prepared.outcome = Failed(error);
        return prepared;
    }
    prepared.temporary = folderPath + QLatin1Char('/') + QFile::decodeName(temporary);
    return prepared;
}

Outcome Replace(Prepared &prepared)
{
    if (prepared.outcome.Failed() || prepared.temporary.isEmpty())
        return prepared.outcome;
    // The name is looked at again, so a link put there since Prepare is refused too. What cannot be
    // ruled out is a link put there between this look and the rename; the rename then replaces the
    // link itself (a rename never follows a link at its target), so even then nothing is written
    // through it.
    const QByteArray target = QFile::encodeName(prepared.path);
    struct stat found { };
    if (::lstat(target.constData(), &found) == 0 && !S_ISREG(found.st_mode))
        prepared.outcome = NameTaken(found.st_mode);
    else if (::rename(QFile::encodeName(prepared.temporary).constData(), target.constData()) != 0)
        prepared.outcome = Failed(errno);
    if (prepared.outcome.Failed()) {
        Discard(prepared);
        return prepared.outcome;
    }
    prepared.temporary.clear();
    // The new name on the disk too; a failure here loses nothing, so it is not reported.
    const Folder folder {::open(
        QFile::encodeName(QFileInfo(prepared.path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0)
        ::fsync(folder.fd);
    return prepared.outcome;
}

void Discard(Prepared &prepared)
{
    if (!prepared.temporary.isEmpty())
        ::unlink(QFile::encodeName(prepared.temporary).constData());
    prepared.temporary.clear();
}

Outcome Write(const QString &path, const QByteArray &bytes)
{
    Prepared prepared = Prepare(path, bytes);
    return Replace(prepared);
}

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    const Outcome outcome = Write(path, bytes);
    if (!outcome.Failed())
        return {};
    // A name taken by a link or a folder comes with no error number of its own.
    return qt_error_string(outcome.error ? outcome.error : EEXIST);
}

} // namespace SaveFile
