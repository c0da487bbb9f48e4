// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all: an earlier file survives every failure byte for byte, no
// temporary file is left, nothing is written through a link, and every failure has a reason a
// person understands, told in the content's words. The file is private from its first byte, a
// read-only file is kept, and what a killed save left behind is cleared away. Some cases need a
// second user: run as root (as CI runs), they save or watch as "nobody" in a child process;
// elsewhere they are skipped with a word.

#include "content/SaveReasons.h"
#include "content/SetText.h"
#include "forms/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in a folder, hidden ones included.
QStringList Names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The saves' temporary files in a folder.
QStringList Temporaries(const QString &folder)
{
    return Names(folder).filter(QRegularExpression(QStringLiteral("^\\.cortexia-[0-9a-f]+\\.tmp$")));
}

struct stat Stat(const QString &path)
{
    struct stat found { };
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        found.st_mode = 0;
    return found;
}

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

bool Root()
{
    return ::geteuid() == 0;
}

// Runs work in a child process as the user "nobody" and returns its exit status (-1 when the child
// could not become nobody). Only what the child does counts: it never returns to the test.
int AsNobody(const std::function<int()> &work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
            ::_exit(255);
        ::_exit(work());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
        return -1;
    return WEXITSTATUS(status);
}

// Lets nobody reach a folder below the test's private temporary folder.
void OpenTheWayTo(const QString &top, const QString &folder)
{
    QVERIFY(::chmod(QFile::encodeName(top).constData(), 0711) == 0);
    QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
}

} // namespace

class TestSaveFile : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString folder;

private slots:
    void initTestCase() { SetTexts(); }

    void init()
    {
        QVERIFY(top.isValid());
        folder = top.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        QVERIFY(QDir().mkpath(folder));
        SaveFile::InjectFailure = nullptr;
    }

    void cleanup() { SaveFile::InjectFailure = nullptr; }

    void writesAndReplacesWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("new file") << "Cortexia for  Ann.TXT" << false;
        QTest::newRow("earlier file replaced") << "Cortexia for  Ann.TXT" << true;
        // The longest name the file system takes: the temporary file has a short name of its own.
        QTest::newRow("name of 255 bytes") << QString(251, QLatin1Char('n')) + ".TXT" << true;
        QTest::newRow("name of 255 bytes, accents") << QString(125, QChar(0xE9)) + "n.TXT" << false;
    }

    void writesAndReplacesWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlier);
        const QString path = folder + QLatin1Char('/') + name;
        if (name.size() > 100)
            QCOMPARE(QFile::encodeName(name).size(), 255);
        if (earlier) {
            Put(path, QByteArray(200000, 'x'));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        }
        const QByteArray bytes = QByteArray(150000, 'y') + "\r\n";
        const SaveFile::Outcome outcome = SaveFile::Write(path, bytes);
        QVERIFY2(!outcome.Failed(), qPrintable(SaveFailureText(outcome)));
        QCOMPARE(Read(path), bytes);
        QCOMPARE(Names(folder), QStringList {name});
        if (earlier) {
            struct stat found { };
            QVERIFY(::stat(QFile::encodeName(path).constData(), &found) == 0);
            QCOMPARE(found.st_mode & 07777, mode_t(0640));
        }
    }

    // A failing write or flush, as on a full disk or a failing device: the earlier file stays.
    void failureKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("reason");
        const int write = int(SaveFile::Step::Write), flush = int(SaveFile::Step::Flush);
        QTest::newRow("full disk part way through") << write << ENOSPC << true << "no space left on the disk";
        QTest::newRow("full disk at the flush") << flush << ENOSPC << true << "no space left on the disk";
        QTest::newRow("quota at the flush, no earlier file") << flush << EDQUOT << false << "quota is used up";
        QTest::newRow("device error at a write") << write << EIO << true << "disk reported an error";
        QTest::newRow("full disk, no earlier file") << write << ENOSPC << false << "no space left";
        // A file system that cannot flush on request: nothing to do with the name.
        QTest::newRow("flush refused by the file system") << flush << EINVAL << true << "could not confirm";
    }

    void failureKeepsTheEarlierFile()
    {
        QFETCH(int, step);
        QFETCH(int, error);
        QFETCH(bool, earlier);
        QFETCH(QString, reason);
        const QString path = folder + QStringLiteral("/Cortexia for  Ann.TXT");
        const QByteArray before = "the earlier evaluation\r\n\r\n";
        if (earlier)
            Put(path, before);
        int writes = 0;
        SaveFile::InjectFailure = [&](const QString &target, SaveFile::Step at) {
            if (at == SaveFile::Step::Write)
                ++writes;
            // The second write, when the file is already part written.
            return target == path && int(at) == step && (at == SaveFile::Step::Flush || writes == 2) ? error : 0;
        };
        const SaveFile::Outcome outcome = SaveFile::Write(path, QByteArray(300000, 'z'));
        QVERIFY(outcome.Failed());
        QVERIFY2(!SaveFile::FolderAtFault(outcome.reason), qPrintable(SaveFailureText(outcome)));
        QVERIFY2(SaveFailureText(outcome).contains(reason, Qt::CaseInsensitive), qPrintable(SaveFailureText(outcome)));
        QCOMPARE(Names(folder), earlier ? QStringList {QStringLiteral("Cortexia for  Ann.TXT")} : QStringList());
        if (earlier)
            QCOMPARE(Read(path), before);
    }

    // Whatever stands at the name but a regular file is left alone, and so is what a link points to.
    void nameTakenIsRefused_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to a file outside") << "link"
                                                << "taken by a link";
        QTest::newRow("dangling link") << "dangling"
                                       << "taken by a link";
        QTest::newRow("link to a folder") << "folder link"
                                          << "taken by a link";
        QTest::newRow("folder") << "folder"
                                << "taken by a folder";
        QTest::newRow("named pipe") << "pipe"
                                    << "not a file";
    }

    void nameTakenIsRefused()
    {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        const QString path = folder + QStringLiteral("/Cortexia for  Ann.TXT");
        const QString outside = top.filePath(QStringLiteral("outside-") + QString::fromLatin1(QTest::currentDataTag()));
        const QByteArray kept = "export PATH=/usr/bin\n";
        if (what == QLatin1String("link")) {
            Put(outside, kept);
            QVERIFY(QFile::link(outside, path));
        } else if (what == QLatin1String("dangling")) {
            QVERIFY(QFile::link(outside, path));
        } else if (what == QLatin1String("folder link")) {
            QVERIFY(QDir().mkpath(outside));
            QVERIFY(QFile::link(outside, path));
        } else if (what == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        const SaveFile::Outcome outcome = SaveFile::Write(path, "new text\r\n");
        QVERIFY(outcome.Failed());
        QVERIFY2(!SaveFile::FolderAtFault(outcome.reason), qPrintable(SaveFailureText(outcome)));
        QVERIFY2(SaveFailureText(outcome).contains(reason), qPrintable(SaveFailureText(outcome)));
        QCOMPARE(Names(folder), QStringList {QStringLiteral("Cortexia for  Ann.TXT")});
        if (what == QLatin1String("link"))
            QCOMPARE(Read(outside), kept);
        if (what == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(outside));
        if (what == QLatin1String("folder link"))
            QCOMPARE(Names(outside), QStringList());
        if (what.contains(QLatin1String("link")))
            QCOMPARE(QFileInfo(path).symLinkTarget(), outside);
    }

    void otherFailuresAreNamed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("folderAtFault"); // so that the file may be saved elsewhere
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "missing/Ann.TXT" << true
                                        << "The folder does not exist.";
        QTest::newRow("a file where the folder should be")
            << "blocker/Ann.TXT" << true << "is not a folder";
        // The folder's name is not UTF-8, so its name as the program holds it names nothing.
        QTest::newRow("folder whose name cannot be read")
            << QStringLiteral("Bur\uFFFDeau/Ann.TXT") << true << "cannot read";
        QTest::newRow("name of 256 bytes") << QString(252, QLatin1Char('n')) + ".TXT" << false
                                           << "too long for the file system";
    }

    void otherFailuresAreNamed()
    {
        QFETCH(QString, path);
        QFETCH(bool, folderAtFault);
        QFETCH(QString, reason);
        Put(folder + QStringLiteral("/blocker"), "x");
        // A folder whose name is not UTF-8; Qt cannot spell it, so it is removed by its bytes.
        const QByteArray unreadable = QFile::encodeName(folder + QStringLiteral("/Bur")) + "\xFF" + "eau";
        QVERIFY(::mkdir(unreadable.constData(), 0700) == 0);
        const auto remove = qScopeGuard([&] { ::rmdir(unreadable.constData()); });
        const QStringList before = Names(folder);
        const SaveFile::Outcome outcome = SaveFile::Write(folder + QLatin1Char('/') + path, "text\r\n");
        QVERIFY(outcome.Failed());
        QCOMPARE(SaveFile::FolderAtFault(outcome.reason), folderAtFault);
        QVERIFY2(SaveFailureText(outcome).contains(reason), qPrintable(SaveFailureText(outcome)));
        QVERIFY(!SaveFailureText(outcome).contains(QLatin1String("Unknown error")));
        QCOMPARE(Names(folder), before);
    }

    // A name without a folder is not taken to mean the current folder: a folder left unset
    // never sends a file to wherever the program was started.
    void nameWithoutAFolderIsRefused()
    {
        const QString kept = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        const SaveFile::Outcome outcome = SaveFile::Write(QStringLiteral("Cortexia for  Ann.TXT"), "text\r\n");
        QVERIFY(QDir::setCurrent(kept));
        QCOMPARE(outcome.reason, SaveFile::Reason::NoFolder);
        QVERIFY(SaveFile::FolderAtFault(outcome.reason));
        QCOMPARE(Names(folder), QStringList());
    }

    // The temporary file has its final permissions and owner before its first byte: an earlier
    // file's, or for a new file its owner's read and write alone, so no other user can open it
    // while it is written.
    void privateFromTheFirstByte_data()
    {
        QTest::addColumn<int>("earlier"); // the earlier file's mode; -1 for none
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("ownedByNobody"); // the earlier file belongs to another user
        QTest::addColumn<int>("mode");           // expected at the first write and after
        QTest::newRow("new file") << -1 << 022 << false << 0600;
        QTest::newRow("new file, umask 077") << -1 << 077 << false << 0600;
        QTest::newRow("earlier private file") << 0600 << 022 << false << 0600;
        QTest::newRow("earlier file the group may read") << 0640 << 022 << false << 0640;
        QTest::newRow("earlier file all may read, umask 077") << 0644 << 077 << false << 0644;
        QTest::newRow("another user's file, saved by root") << 0640 << 022 << true << 0640;
    }

    void privateFromTheFirstByte()
    {
        QFETCH(int, earlier);
        QFETCH(int, umask);
        QFETCH(bool, ownedByNobody);
        QFETCH(int, mode);
        if (ownedByNobody && !Root())
            QSKIP("giving a file to another user needs root");
        const QString path = folder + QStringLiteral("/Cortexia for  Ann.TXT");
        const QByteArray encoded = QFile::encodeName(path);
        if (earlier >= 0) {
            Put(path, "the earlier evaluation\r\n");
            QVERIFY(::chmod(encoded.constData(), mode_t(earlier)) == 0);
            if (ownedByNobody)
                QVERIFY(::chown(encoded.constData(), Nobody, NoGroup) == 0);
        }
        const uid_t owner = ownedByNobody ? Nobody : ::geteuid();
        const gid_t group = ownedByNobody ? NoGroup : ::getegid();
        QList<struct stat> atFirstWrite;
        SaveFile::InjectFailure = [&](const QString &, SaveFile::Step step) {
            const QStringList temporaries = Temporaries(folder);
            if (step == SaveFile::Step::Write && atFirstWrite.isEmpty() && temporaries.size() == 1)
                atFirstWrite << Stat(folder + QLatin1Char('/') + temporaries[0]);
            return 0;
        };
        const mode_t kept = ::umask(mode_t(umask));
        const SaveFile::Outcome outcome = SaveFile::Write(path, "the new evaluation\r\n");
        ::umask(kept);
        QVERIFY2(!outcome.Failed(), qPrintable(SaveFailureText(outcome)));
        QCOMPARE(atFirstWrite.size(), 1);
        for (const bool temporary : {true, false}) {
            const struct stat found = temporary ? atFirstWrite[0] : Stat(path);
            QVERIFY2((found.st_mode & 07777) == mode_t(mode),
                qPrintable(QStringLiteral("%1 has mode %2, expected %3")
                               .arg(temporary ? QStringLiteral("the temporary file at its first write")
                                              : QStringLiteral("the saved file"))
                               .arg(found.st_mode & 07777, 4, 8, QLatin1Char('0'))
                               .arg(mode, 4, 8, QLatin1Char('0'))));
            QCOMPARE(found.st_uid, owner);
            QCOMPARE(found.st_gid, group);
        }
    }

    // Another user watching the folder tries to open each temporary file the moment it appears,
    // over thirty saves of a private file: not one opens. A descriptor opened then would read the
    // new text once it is written.
    void anotherUserOpensNoTemporaryFile()
    {
        if (!Root())
            QSKIP("watching as another user needs root");
        OpenTheWayTo(top.path(), folder);
        const QString path = folder + QStringLiteral("/Cortexia for  Ann.TXT");
        Put(path, "the earlier evaluation\r\n");
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        const QByteArray watched = QFile::encodeName(folder);
        int ready[2], stop[2], counts[2];
        QVERIFY(::pipe(ready) == 0 && ::pipe(stop) == 0 && ::pipe(counts) == 0);
        const pid_t watcher = ::fork();
        if (watcher == 0) {
            // Nothing but system calls here: the child never returns to the test.
            for (int end : {ready[0], stop[1], counts[0]})
                ::close(end);
            if (::setgroups(0, nullptr) != 0 || ::setgid(NoGroup) != 0 || ::setuid(Nobody) != 0)
                ::_exit(1);
            const int events = ::inotify_init1(IN_CLOEXEC);
            const int dir = ::open(watched.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (events < 0 || dir < 0 || ::inotify_add_watch(events, watched.constData(), IN_CREATE) < 0)
                ::_exit(2);
            int seen[2] = {0, 0}; // temporary files appeared, and opened
            if (::write(ready[1], "r", 1) != 1)
                ::_exit(3);
            pollfd wait[2] = {{events, POLLIN, 0}, {stop[0], POLLIN, 0}};
            // Until the test closes its end of the stop pipe, and then until no event is left.
            for (bool stopping = false;;) {
                if (::poll(wait, 2, stopping ? 0 : -1) <= 0 && stopping)
                    break;
                if (wait[1].revents) {
                    stopping = true;
                    wait[1].fd = -1;
                }
                if (!(wait[0].revents & POLLIN))
                    continue;
                alignas(inotify_event) char buffer[4096];
                const ssize_t length = ::read(events, buffer, sizeof buffer);
                for (ssize_t at = 0; at < length;) {
                    const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                    if (event->len && std::strncmp(event->name, ".cortexia-", 10) == 0) {
                        ++seen[0];
                        const int fd = ::openat(dir, event->name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                        if (fd >= 0) {
                            ++seen[1];
                            ::close(fd);
                        }
                    }
                    at += qsizetype(sizeof(inotify_event) + event->len);
                }
            }
            ::_exit(::write(counts[1], seen, sizeof seen) == sizeof seen ? 0 : 4);
        }
        QVERIFY(watcher > 0);
        for (int end : {ready[1], stop[0], counts[1]})
            ::close(end);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        for (int save = 0; save < 30; ++save) {
            const SaveFile::Outcome outcome = SaveFile::Write(path, QByteArray("the new evaluation ") + char('A' + save % 26));
            QVERIFY2(!outcome.Failed(), qPrintable(SaveFailureText(outcome)));
        }
        ::close(stop[1]);
        int seen[2] = {-1, -1};
        QCOMPARE(::read(counts[0], seen, sizeof seen), ssize_t(sizeof seen));
        int status = 0;
        QCOMPARE(::waitpid(watcher, &status, 0), watcher);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ::close(ready[0]);
        ::close(counts[0]);
        QCOMPARE(seen[0], 30);
        QCOMPARE(seen[1], 0);
    }

    // A file the person cannot write, or one its owner made read-only, is kept as it is: the save
    // is refused and says why.
    void readOnlyFileIsKept_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("byNobody"); // saved by nobody, the file belonging to the test's user
        QTest::newRow("0444") << 0444 << false;
        QTest::newRow("0400") << 0400 << false;
        QTest::newRow("0555") << 0555 << false;
        QTest::newRow("another user's file, writable by its owner alone") << 0644 << true;
        QTest::newRow("another user's file, 0444") << 0444 << true;
    }

    void readOnlyFileIsKept()
    {
        QFETCH(int, mode);
        QFETCH(bool, byNobody);
        if (byNobody && !Root())
            QSKIP("saving as another user needs root");
        const QString path = folder + QStringLiteral("/Cortexia for  Ann.TXT");
        const QByteArray before = "kept by its owner\r\n";
        Put(path, before);
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        const struct stat earlier = Stat(path);
        // 0: refused as read-only; 1: saved over the protected file; 2: refused for another reason.
        const auto save = [&] {
            const SaveFile::Outcome outcome = SaveFile::Write(path, "the new evaluation\r\n");
            return !outcome.Failed() ? 1 : SaveFailureText(outcome).contains(QLatin1String("read-only")) ? 0 : 2;
        };
        int saved = 0;
        if (byNobody) {
            OpenTheWayTo(top.path(), folder);
            QVERIFY(::chown(QFile::encodeName(folder).constData(), Nobody, NoGroup) == 0);
            saved = AsNobody(save);
        } else {
            saved = save();
        }
        QVERIFY2(saved == 0,
            saved == 1 ? "the read-only file was replaced without a word"
                       : "the save was refused, but not because the file is read-only");
        QCOMPARE(Read(path), before);
        QCOMPARE(Stat(path).st_ino, earlier.st_ino);
        QCOMPARE(Stat(path).st_mode, earlier.st_mode);
        QCOMPARE(Names(folder), QStringList {QStringLiteral("Cortexia for  Ann.TXT")});
    }

    // A folder one may write in but not list, as a class's hand-in folder: the file goes in.
    void writeOnlyFolderTakesTheFile()
    {
        const QString dropBox = folder + QStringLiteral("/hand-in");
        QVERIFY(QDir().mkpath(dropBox));
        const QByteArray box = QFile::encodeName(dropBox);
        const auto save = [&] {
            const SaveFile::Outcome outcome = SaveFile::Write(dropBox + QStringLiteral("/Ann.TXT"), "handed in\r\n");
            return outcome.Failed() ? 1 : 0;
        };
        if (Root()) {
            OpenTheWayTo(top.path(), folder);
            QVERIFY(::chmod(box.constData(), 01733) == 0);
            QCOMPARE(AsNobody(save), 0);
        } else {
            QVERIFY(::chmod(box.constData(), 0333) == 0);
            QCOMPARE(save(), 0);
            QVERIFY(::chmod(box.constData(), 0700) == 0);
        }
        QCOMPARE(Read(dropBox + QStringLiteral("/Ann.TXT")), QByteArray("handed in\r\n"));
        QCOMPARE(Names(dropBox), QStringList {QStringLiteral("Ann.TXT")});
    }

    // A save clears away the temporary files that saves killed part way left in its folder; it
    // never touches one that a save in progress holds, in this program or in another, nor a file
    // of another pattern.
    void leftoversOfKilledSavesAreCleared()
    {
        // Another program part way through a save: it has prepared its file and waits.
        int go[2], prepared[2];
        QVERIFY(::pipe(go) == 0 && ::pipe(prepared) == 0);
        const QString other = folder + QStringLiteral("/Cortexia for  Bea.TXT");
        const pid_t writer = ::fork();
        if (writer == 0) {
            ::close(go[1]);
            ::close(prepared[0]);
            SaveFile::Prepared held = SaveFile::Prepare(other, "Bea's evaluation\r\n");
            char byte = held.outcome.Failed() ? 'f' : 'p';
            if (::write(prepared[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1)
                ::_exit(1);
            ::_exit(SaveFile::Replace(held).Failed() ? 2 : 0);
        }
        QVERIFY(writer > 0);
        int status = -1;
        // Whatever happens here, the other program goes on and ends.
        const auto release = qScopeGuard([&] {
            for (int fd : {go[0], go[1], prepared[0], prepared[1]})
                ::close(fd);
            if (status < 0)
                ::waitpid(writer, &status, 0);
        });
        char byte = 0;
        QCOMPARE(::read(prepared[0], &byte, 1), ssize_t(1));
        QCOMPARE(byte, 'p');
        // This program part way through a save of its own, as Save positions holds its first file
        // while it writes the second.
        SaveFile::Prepared held = SaveFile::Prepare(folder + QStringLiteral("/Positions1.bas"), "positions\r\n");
        QVERIFY(!held.outcome.Failed());
        // What the killed saves left, and files of other patterns.
        for (const char *left : {"/.cortexia-1a2b3c4d.tmp", "/.cortexia-9.tmp"})
            Put(folder + QLatin1String(left), "the evaluation of a save that was killed\r\n");
        const QStringList others = {QStringLiteral(".cortexia-notes.txt"), QStringLiteral(".cortexia-xyz.tmp"),
            QStringLiteral("cortexia-5e6f.tmp"), QStringLiteral(".cortexia-12.tmp.bak")};
        for (const QString &name : others)
            Put(folder + QLatin1Char('/') + name, "not a temporary file of a save\r\n");
        QCOMPARE(Temporaries(folder).size(), 4);

        const SaveFile::Outcome outcome = SaveFile::Write(folder + QStringLiteral("/Cortexia for  Ann.TXT"), "Ann\r\n");
        QVERIFY2(!outcome.Failed(), qPrintable(SaveFailureText(outcome)));
        QCOMPARE(Temporaries(folder).size(), 2);
        QVERIFY(!Temporaries(folder).contains(QStringLiteral(".cortexia-1a2b3c4d.tmp")));
        QVERIFY(!Temporaries(folder).contains(QStringLiteral(".cortexia-9.tmp")));

        QVERIFY(!SaveFile::Replace(held).Failed());
        QCOMPARE(::write(go[1], "g", 1), ssize_t(1));
        QCOMPARE(::waitpid(writer, &status, 0), writer);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(Read(other), QByteArray("Bea's evaluation\r\n"));
        QStringList expected = others;
        expected << QStringLiteral("Cortexia for  Ann.TXT") << QStringLiteral("Cortexia for  Bea.TXT")
                 << QStringLiteral("Positions1.bas");
        expected.sort();
        QStringList names = Names(folder);
        names.sort();
        QCOMPARE(names, expected);
    }

    // A prepared file that is discarded leaves the earlier file and no temporary file.
    void discardedLeavesTheEarlierFile()
    {
        const QString path = folder + QStringLiteral("/Positions1.bas");
        Put(path, "earlier\r\n");
        SaveFile::Prepared prepared = SaveFile::Prepare(path, "later\r\n");
        QVERIFY(!prepared.outcome.Failed());
        QCOMPARE(Names(folder).size(), 2);
        SaveFile::Discard(prepared);
        QCOMPARE(Names(folder), QStringList {QStringLiteral("Positions1.bas")});
        QCOMPARE(Read(path), QByteArray("earlier\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFile)
#include "test_save_file.moc"
