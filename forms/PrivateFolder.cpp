// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/PrivateFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFolder {

namespace {

using SaveFile::Reason;

// Keeps the system's error number beside the reason. Callers must pass errno before another call
// can change it.
Outcome Failed(int error)
{
    switch (error) {
    case ENOSPC:
        return {Reason::NoSpace, error};
    case EDQUOT:
        return {Reason::QuotaUsedUp, error};
    case EACCES:
    case EPERM:
        return {Reason::NotAllowed, error};
    case EROFS:
        return {Reason::ReadOnlyDisk, error};
    case ENAMETOOLONG:
        return {Reason::NameTooLong, error};
    case EIO:
        return {Reason::DiskError, error};
    case ENOENT:
        return {Reason::FolderMissing, error};
    case ENOTDIR:
        return {Reason::NotAFolder, error};
    default:
        return {Reason::System, error};
    }
}

// What refuses a name that is there: a link, or anything but a folder.
Outcome NotAFolder(mode_t mode)
{
    // The error number is 0 because no system call failed; the kind of entry is the reason.
    return {S_ISLNK(mode) ? Reason::TakenByLink : Reason::NotAFolder, 0};
}

// Resets fd to -1, so a second Close does nothing: Walk closes on refusal, and Look and Make close
// again afterwards.
void Close(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Whether the person may write in the folder open as fd. Root may write anywhere, so for root a
// folder whose owner may not write in it counts as read-only, as its owner meant it.
Outcome Writable(int fd)
{
    struct stat found { };
    if (::fstat(fd, &found) != 0)
        return Failed(errno);
    if (::geteuid() == 0 && !(found.st_mode & S_IWUSR))
        return {Reason::NotAllowed, EACCES};
    // faccessat on the folder's own descriptor asks about the folder itself.
    if (::faccessat(fd, "", W_OK, AT_EMPTY_PATH | AT_EACCESS) != 0)
        return Failed(errno);
    return {};
}

// Walks folder.below from its base, making what is missing when make is set. Leaves the last
// folder open in fd on success.
Found Walk(const UserFolders::Folder &folder, int own, bool make, Outcome &why, int &fd)
{
    fd = -1;
    why = {};
    if (folder.base.isEmpty()) {
        why = {Reason::NoFolder, ENOENT};
        return Found::Refused;
    }
    // O_PATH gives a handle for the calls relative to this folder without needing permission to
    // list it.
    fd = ::open(QFile::encodeName(folder.base).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = Failed(errno);
        // ENOTDIR comes both when the base itself is a file and when something above it is. stat
        // succeeds only in the first case; in the second the base does not exist, so it counts as
        // missing.
        if (why.reason == Reason::NotAFolder) {
            struct stat found { };
            if (::stat(QFile::encodeName(folder.base).constData(), &found) != 0)
                why.reason = Reason::FolderMissing;
        }
        return Found::Refused;
    }
    const QStringList names = folder.below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The last own names are the program's folders and get the stricter checks: for a/b/c with
        // own 1, only c does.
        const bool ours = i >= names.size() - own;
        const QByteArray name = QFile::encodeName(names[i]);
        struct stat found { };
        if (::fstatat(fd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                why = Failed(errno);
                Close(fd);
                return Found::Refused;
            }
            if (!make) {
                Close(fd);
                return Found::Missing;
            }
            // EEXIST is accepted because another process may have made the name since the look
            // above. The entry is then read again, so the checks below judge what really stands
            // there.
            if (::mkdirat(fd, name.constData(), 0700) != 0 && errno != EEXIST) {
                why = Failed(errno);
                Close(fd);
                return Found::Refused;
            }
            if (::fstatat(fd, name.constData(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
                why = Failed(errno);
                Close(fd);
                return Found::Refused;
            }
        }
        // Above the program's own folders a link is the person's own arrangement, and followed.
        if ((ours && !S_ISDIR(found.st_mode)) || (!S_ISDIR(found.st_mode) && !S_ISLNK(found.st_mode))) {
            why = NotAFolder(found.st_mode);
            Close(fd);
            return Found::Refused;
        }
        // The program's folder must belong to the effective user, even if another owner's folder
        // would be writable.
        if (ours && found.st_uid != ::geteuid()) {
            why = {Reason::NotAllowed, EPERM};
            Close(fd);
            return Found::Refused;
        }
        // Takes away the rights of group and others without adding any for the owner: 0755 becomes
        // 0700, and 0550 becomes 0500. A failure here does not stop the walk, and Look changes no
        // modes.
        if (ours && make && (found.st_mode & 077))
            (void)::fchmodat(fd, name.constData(), found.st_mode & 0700, 0);
        // O_NOFOLLOW makes the open itself refuse a link in one of the program's folders, even one
        // put there after the check above.
        const int next = ::openat(fd, name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | (ours ? O_NOFOLLOW : 0));
        // Saved first, because closing the parent may change errno. The parent is closed either
        // way, so the walk holds one folder open at a time.
        const int error = errno;
        Close(fd);
        if (next < 0) {
            why = error == ELOOP ? Outcome {Reason::TakenByLink, 0} : Failed(error);
            return Found::Refused;
        }
        fd = next;
    }
    return Found::Folder;
}

} // namespace

// Runs Walk without making anything and closes the folder it ends in. A missing base becomes
// Missing with an empty why; other refusals keep their reason.
Found Look(const UserFolders::Folder &folder, int own, Outcome &why)
{
    int fd = -1;
    Found found = Walk(folder, own, false, why, fd);
    Close(fd);
    // Where no folder stands yet, nothing is kept there.
    if (found == Found::Refused && (why.reason == Reason::FolderMissing || why.reason == Reason::NoFolder)) {
        why = {};
        found = Found::Missing;
    }
    return found;
}

// Runs Walk with making switched on, then asks whether the last folder can be written in. Folders
// made before a later step fails are left standing.
Outcome Make(const UserFolders::Folder &folder, int own)
{
    Outcome why;
    int fd = -1;
    if (Walk(folder, own, true, why, fd) == Found::Folder)
        why = Writable(fd);
    Close(fd);
    return why;
}

// Returns bare names, not paths. A folder that cannot be opened gives the same empty list as one
// without matches.
QStringList Files(const QString &folder, const QString &suffix)
{
    QStringList names;
    DIR *entries = ::opendir(QFile::encodeName(folder).constData());
    if (!entries)
        return names;
    // This descriptor belongs to entries and is closed by closedir, so it must not be closed
    // separately.
    const int fd = ::dirfd(entries);
    while (const dirent *entry = ::readdir(entries)) {
        const QString name = QFile::decodeName(entry->d_name);
        struct stat found { };
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(suffix)
            || ::fstatat(fd, entry->d_name, &found, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(found.st_mode))
            continue;
        names << name;
    }
    ::closedir(entries);
    // readdir promises no order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool Read(const QString &path, qint64 most, QByteArray &bytes, Outcome &why)
{
    bytes.clear();
    why = {};
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe, which the
    // check below then refuses.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = errno == ELOOP ? Outcome {Reason::TakenByLink, 0} : Failed(errno);
        return false;
    }
    struct stat found { };
    // Asked of the open descriptor, so the file checked is the file read.
    if (::fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        why = {Reason::TakenByOther, 0};
        ::close(fd);
        return false;
    }
    // One byte more than the limit lets the caller tell a file that is too long: with most 100, a
    // file of 100 bytes gives 100 and one of 5000 gives 101.
    bytes.resize(std::min<qint64>(found.st_size, most) + 1);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = Failed(errno);
            ::close(fd);
            bytes.clear();
            return false;
        }
        // The usual way out: the buffer is one byte larger than a file within the limit, so its
        // end comes before the buffer is full.
        if (got == 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes.truncate(done);
    return true;
}

// A file that is already gone counts as removed. For a link, unlink takes away the link and leaves
// its target.
Outcome Remove(const QString &path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        return Failed(errno);
    return {};
}

} // namespace PrivateFolder
