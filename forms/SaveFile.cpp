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

QString Reason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("There is no space left on the disk.");
    case EDQUOT:
        return QStringLiteral("Your disk quota is used up.");
    case EACCES:
    case EPERM:
        return QStringLiteral("You are not allowed to write in this folder.");
    case EROFS:
        return QStringLiteral("The disk can only be read, not written.");
    case ENAMETOOLONG:
        return QStringLiteral("The name is too long for the file system.");
    case EIO:
        return QStringLiteral("The disk reported an error while the file was written.");
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("The name holds characters the file system does not allow.");
    default:
        return qt_error_string(error) + QLatin1Char('.');
    }
}

Outcome Failed(Failure failure, const QString &reason)
{
    return {failure, reason};
}

// What stands at a name that is there but is not a regular file.
Outcome NameTaken(mode_t mode)
{
    if (S_ISLNK(mode))
        return Failed(Failure::NameTaken,
            QStringLiteral("The name is taken by a link. The link and whatever it points to were left as they are."));
    if (S_ISDIR(mode))
        return Failed(Failure::NameTaken, QStringLiteral("The name is taken by a folder."));
    return Failed(Failure::NameTaken, QStringLiteral("The name is taken by something that is not a file."));
}

// Looks at the target's name without following a link: no failure when it is free or a regular file.
Outcome LookAtName(int folder, const QByteArray &name, struct stat &found, bool &exists)
{
    exists = fstatat(folder, name.constData(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return Failed(Failure::Other, Reason(errno));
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
            ? Failed(Failure::FolderMissing, QStringLiteral("The folder does not exist."))
            : Failed(Failure::Other, Reason(errno));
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
        prepared.outcome = Failed(Failure::Other, Reason(errno));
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
        prepared.outcome = Failed(Failure::Other, Reason(error));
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
        prepared.outcome = Failed(Failure::Other, Reason(errno));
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

} // namespace SaveFile

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    return SaveFile::Write(path, bytes).reason;
}
