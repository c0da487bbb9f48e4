// SPDX-License-Identifier: GPL-3.0-or-later
// Where a program keeps what it remembers between runs, and the private folder it keeps it in: only
// absolute settings name the folders, the folders are the person's alone, and whatever stands in
// the way (a link, a file, a read-only folder, nothing at all) is refused and left as it is.

#include "forms/PrivateFolder.h"
#include "forms/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using SaveFile::Reason;

Q_DECLARE_METATYPE(SaveFile::Reason)

namespace {

int ModeOf(const QString &path)
{
    struct stat found { };
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? int(found.st_mode & 07777) : -1;
}

void SetOrUnset(const char *variable, const QString &value)
{
    if (value == QLatin1String("-"))
        qunsetenv(variable);
    else
        qputenv(variable, QFile::encodeName(value));
}

} // namespace

class TestPrivateFolder : public QObject {
    Q_OBJECT

    QTemporaryDir top;

    QString Under(QString path) const { return path.replace(QLatin1Char('@'), top.path()); }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        QStandardPaths::setTestModeEnabled(false);
    }

    void cleanupTestCase() { qputenv("HOME", QFile::encodeName(QDir::tempPath())); }

    // Each XDG variable, set absolute, relative, empty or not at all, with the home folder set or
    // not; and Qt's test mode, which keeps tests out of the person's folders.
    void folders_data()
    {
        QTest::addColumn<QString>("home"); // "-" for unset; "@" stands for the temporary folder
        QTest::addColumn<QString>("xdg");  // XDG_STATE_HOME and XDG_DATA_HOME alike
        QTest::addColumn<bool>("testMode");
        QTest::addColumn<QString>("state"); // base|below, or "" for none
        QTest::addColumn<QString>("data");
        QTest::newRow("home only") << "@/ann"
                                   << "-" << false << "@/ann|.local/state/cortexia"
                                   << "@/ann|.local/share/Cortexia";
        QTest::newRow("absolute settings") << "@/ann"
                                           << "@/xdg" << false << "@/xdg|cortexia"
                                           << "@/xdg|Cortexia";
        QTest::newRow("settings with a separator at the end") << "@/ann"
                                                              << "@/xdg//" << false << "@/xdg|cortexia"
                                                              << "@/xdg|Cortexia";
        QTest::newRow("relative settings passed over") << "@/ann"
                                                       << "xdg" << false << "@/ann|.local/state/cortexia"
                                                       << "@/ann|.local/share/Cortexia";
        QTest::newRow("empty settings passed over") << "@/ann"
                                                    << "" << false << "@/ann|.local/state/cortexia"
                                                    << "@/ann|.local/share/Cortexia";
        QTest::newRow("no home, absolute settings") << "-"
                                                    << "@/xdg" << false << "@/xdg|cortexia"
                                                    << "@/xdg|Cortexia";
        QTest::newRow("no home, no settings") << "-"
                                              << "-" << false << ""
                                              << "";
        QTest::newRow("relative home, relative settings") << "ann"
                                                          << "xdg" << false << ""
                                                          << "";
        QTest::newRow("the root folder as home") << "/"
                                                 << "-" << false << "/|.local/state/cortexia"
                                                 << "/|.local/share/Cortexia";
        QTest::newRow("test mode") << "@/ann"
                                   << "@/xdg" << true << "@/ann|.qttest/state/cortexia"
                                   << "@/ann|.qttest/share/Cortexia";
    }

    void folders()
    {
        QFETCH(QString, home);
        QFETCH(QString, xdg);
        QFETCH(bool, testMode);
        QFETCH(QString, state);
        QFETCH(QString, data);
        SetOrUnset("HOME", Under(home));
        SetOrUnset("XDG_STATE_HOME", Under(xdg));
        SetOrUnset("XDG_DATA_HOME", Under(xdg));
        QStandardPaths::setTestModeEnabled(testMode);
        const auto joined = [](const UserFolders::Folder &folder) {
            return folder.base.isEmpty() ? QString() : folder.base + QLatin1Char('|') + folder.below;
        };
        QCOMPARE(joined(UserFolders::State(QStringLiteral("cortexia"))), Under(state));
        QCOMPARE(joined(UserFolders::Data(QStringLiteral("Cortexia"))), Under(data));
        QStandardPaths::setTestModeEnabled(false);
        qunsetenv("XDG_STATE_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    // The folder Path() names, the root folder as a base included.
    void path()
    {
        QCOMPARE((UserFolders::Folder {QStringLiteral("/"), QStringLiteral(".local/a")}).Path(),
            QStringLiteral("/.local/a"));
        QCOMPARE((UserFolders::Folder {QStringLiteral("/h"), QStringLiteral("a/b")}).Path(), QStringLiteral("/h/a/b"));
        QCOMPARE((UserFolders::Folder {QString(), QStringLiteral("a/b")}).Path(), QString());
    }

    // Making the folder of results (two folders of the program's own below the data folder) over
    // whatever already stands there. Each row starts from a base folder of its own.
    void make_data()
    {
        QTest::addColumn<QString>("arrange"); // what stands at the program's folders first
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<int>("mode"); // of the results folder afterwards; -1 where there is none
        QTest::newRow("nothing yet") << "" << Reason::None << 0700;
        QTest::newRow("folders open to others, narrowed") << "open" << Reason::None << 0700;
        QTest::newRow("a read-only folder stays read-only") << "read-only" << Reason::NotAllowed << 0500;
        QTest::newRow("a file in place of the folder") << "file" << Reason::NotAFolder << 0600;
        QTest::newRow("a link in place of the folder") << "link" << Reason::TakenByLink << 0777;
        QTest::newRow("a link in place of the program's folder") << "link above" << Reason::TakenByLink << -1;
        QTest::newRow("no base folder") << "no base" << Reason::FolderMissing << -1;
        QTest::newRow("no folder named") << "unnamed" << Reason::NoFolder << -1;
    }

    void make()
    {
        QFETCH(QString, arrange);
        QFETCH(Reason, reason);
        QFETCH(int, mode);
        static int row = 0;
        const QString base = top.filePath(QStringLiteral("make-%1").arg(++row));
        const QString elsewhere = top.filePath(QStringLiteral("elsewhere-%1").arg(row));
        QVERIFY(QDir().mkpath(elsewhere));
        if (arrange != QLatin1String("no base"))
            QVERIFY(QDir().mkpath(base));
        const QString program = base + QStringLiteral("/Cortexia"), results = program + QStringLiteral("/results");
        if (arrange == QLatin1String("open") || arrange == QLatin1String("read-only")) {
            QVERIFY(QDir().mkpath(results));
            QVERIFY(::chmod(QFile::encodeName(program).constData(), 0755) == 0);
            QVERIFY(
                ::chmod(QFile::encodeName(results).constData(), arrange == QLatin1String("open") ? 0777 : 0555) == 0);
        } else if (arrange == QLatin1String("file")) {
            QVERIFY(QDir().mkpath(program));
            QFile file(results);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("mine");
            file.close();
            QVERIFY(::chmod(QFile::encodeName(results).constData(), 0600) == 0);
        } else if (arrange == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(program));
            QVERIFY(QFile::link(elsewhere, results));
        } else if (arrange == QLatin1String("link above")) {
            QVERIFY(QFile::link(elsewhere, program));
        }
        const UserFolders::Folder folder {
            arrange == QLatin1String("unnamed") ? QString() : base, QStringLiteral("Cortexia/results")};

        const PrivateFolder::Outcome made = PrivateFolder::Make(folder, 2);
        QCOMPARE(made.reason, reason);
        QCOMPARE(ModeOf(results), mode);
        if (mode == 0700)
            QCOMPARE(ModeOf(program), 0700);
        // What a link points to is never made into anything, nor is a missing base made.
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (arrange == QLatin1String("no base"))
            QVERIFY(!QFileInfo::exists(base));
        if (arrange == QLatin1String("file")) {
            QFile file(results);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("mine"));
        }
        // Looking never makes anything: a folder not there yet is only missing.
        PrivateFolder::Outcome why;
        const PrivateFolder::Found found = PrivateFolder::Look(folder, 2, why);
        const PrivateFolder::Found expected = reason == Reason::None || reason == Reason::NotAllowed
            ? PrivateFolder::Found::Folder
            : reason == Reason::FolderMissing || reason == Reason::NoFolder ? PrivateFolder::Found::Missing
                                                                            : PrivateFolder::Found::Refused;
        QCOMPARE(found, expected);
        ::chmod(QFile::encodeName(results).constData(), 0700); // so the temporary folder can go
    }

    // A folder that is not there yet is missing to a look, and nothing is made by looking.
    void lookMakesNothing()
    {
        const QString base = top.filePath(QStringLiteral("look"));
        QVERIFY(QDir().mkpath(base));
        PrivateFolder::Outcome why;
        QCOMPARE(PrivateFolder::Look({base, QStringLiteral("a/b")}, 2, why), PrivateFolder::Found::Missing);
        QVERIFY(!why.Failed());
        QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // Files lists the regular files of a suffix and nothing else; Read never reads through a link
    // and reads one byte past its limit, so a caller sees a file too large.
    void filesAndReading()
    {
        const QString folder = top.filePath(QStringLiteral("files"));
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/sub.json")));
        for (const char *name : {"b.json", "a.json", ".hidden.json", "notes.txt"}) {
            QFile file(folder + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("12345");
        }
        QVERIFY(QFile::link(folder + QStringLiteral("/a.json"), folder + QStringLiteral("/link.json")));
        QCOMPARE(PrivateFolder::Files(folder, QStringLiteral(".json")), (QStringList {"a.json", "b.json"}));

        QByteArray bytes;
        PrivateFolder::Outcome why;
        QVERIFY(PrivateFolder::Read(folder + QStringLiteral("/a.json"), 100, bytes, why));
        QCOMPARE(bytes, QByteArray("12345"));
        QVERIFY(PrivateFolder::Read(folder + QStringLiteral("/a.json"), 3, bytes, why));
        QCOMPARE(bytes, QByteArray("1234"));
        QVERIFY(!PrivateFolder::Read(folder + QStringLiteral("/link.json"), 100, bytes, why));
        QCOMPARE(why.reason, Reason::TakenByLink);
        QVERIFY(!PrivateFolder::Read(folder + QStringLiteral("/gone.json"), 100, bytes, why));

        QVERIFY(!PrivateFolder::Remove(folder + QStringLiteral("/b.json")).Failed());
        QVERIFY(!PrivateFolder::Remove(folder + QStringLiteral("/b.json")).Failed()); // already gone
        QCOMPARE(PrivateFolder::Remove(folder + QStringLiteral("/sub.json")).reason, Reason::System);
    }
};

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "test_private_folder.moc"
