// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop folder is the user's own, as the platform names it, whatever folder the program is
// started from: only absolute settings count, and a relative or empty one is passed over, never
// resolved against the start folder.

#include "forms/DesktopPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Drives UserDesktopPath() through a table of environments and compares the folder it returns.
// initTestCase first lays out a start folder full of decoys, places a wrongly resolved relative
// setting would lead to. Then desktopFolder runs once for each row: it writes the row's
// user-dirs.dirs, makes the folders the row calls for, sets HOME and XDG_CONFIG_HOME, and asks for
// the desktop from two different current folders. All rows share one temporary folder, the process
// environment and the current folder, and nothing written by one row is removed before the next.
class TestDesktopPath : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    // Absolute path of the decoy start folder, set in initTestCase and entered by desktopFolder.
    QString start;

    // Takes the path by value because replace() changes the string in place. Text without "@",
    // such as "-", "relhome" or "", comes back unchanged, so every column can go through here.
    QString Under(QString path) const { return path.replace(QLatin1Char('@'), top.path()); }

    static void SetOrUnset(const char *variable, const QString &value)
    {
        // Unset and empty are different cases: "-" removes the variable, while "" leaves it set to
        // nothing.
        if (value == QLatin1String("-"))
            qunsetenv(variable);
        else
            qputenv(variable, QFile::encodeName(value));
    }

private slots:
    // If a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(top.isValid());
        // The folder is read from the environment each time it is asked for; test mode would ignore
        // user-dirs.dirs, so it stays off here and every path lies in the temporary folder.
        QStandardPaths::setTestModeEnabled(false);
        // The start folder holds whatever a relative setting would find there: a Desktop folder, a
        // relative home with its own, and a config folder naming a folder outside.
        start = top.filePath(QStringLiteral("start"));
        // "../elsewhere" climbs out of the start folder, so it lies beside it in the temporary
        // folder.
        for (const char *folder : {"Desktop", "relhome/Desktop", "relhome/.config", "cfg", "../elsewhere"})
            QVERIFY(QDir(start).mkpath(QLatin1String(folder)));
        // Both decoy files name the absolute folder "elsewhere", which no row expects. If a
        // relative config folder or home were resolved against the start folder, the answer would
        // be "elsewhere" and the comparison would fail.
        for (const char *config : {"cfg", "relhome/.config"}) {
            QFile file(start + QLatin1Char('/') + QLatin1String(config) + QStringLiteral("/user-dirs.dirs"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(top.filePath(QStringLiteral("elsewhere"))) + "\"\n");
        }
    }

    // The last row leaves HOME unset, so the process is given an absolute one again; it is not the
    // value it started with.
    void cleanupTestCase() { qputenv("HOME", QFile::encodeName(QDir::tempPath())); }

    void desktopFolder_data()
    {
        QTest::addColumn<QString>("home");     // "-" for unset; "@" stands for the temporary folder
        QTest::addColumn<QString>("config");   // XDG_CONFIG_HOME, likewise
        QTest::addColumn<QString>("dirsIn");   // the folder given a user-dirs.dirs; "" for none
        QTest::addColumn<QString>("userDirs"); // its XDG_DESKTOP_DIR line
        QTest::addColumn<QString>("desktop");  // the folder expected; "" for none
        QTest::addColumn<bool>("exists");

        // Folders and files made for one row are still there for the next, so a new row with its
        // own user-dirs.dirs should name a config folder not used before.
        const QString ann = QStringLiteral("@/home/ann");
        QTest::newRow("no user-dirs.dirs") << ann << "@/config-a"
                                           << "" << "" << "@/home/ann/Desktop" << true;
        QTest::newRow("translated name") << ann << "@/config-b"
                                         << "@/config-b" << R"(XDG_DESKTOP_DIR="$HOME/Schreibtisch")"
                                         << "@/home/ann/Schreibtisch" << true;
        // The setting counts even though its folder is not there. No other row may make "Bureau"
        // in this home, or this one would no longer test that.
        QTest::newRow("translated name, folder missing") << ann << "@/config-c"
                                                         << "@/config-c" << R"(XDG_DESKTOP_DIR="$HOME/Bureau")"
                                                         << "@/home/ann/Bureau" << false;
        QTest::newRow("home three levels down") << "@/var/home/staff/ann" << "@/config-d"
                                                << "@/config-d" << R"(XDG_DESKTOP_DIR="$HOME/Desktop")"
                                                << "@/var/home/staff/ann/Desktop" << true;
        QTest::newRow("home one level down") << "@/ann" << "@/config-e"
                                             << "" << "" << "@/ann/Desktop" << true;
        QTest::newRow("home with blanks and accents")
            << "@/Ann Marie/Zoë" << "@/config-f"
            << "@/config-f" << R"(XDG_DESKTOP_DIR="$HOME/Escritorio")" << "@/Ann Marie/Zoë/Escritorio" << true;
        // Under() also fills in the "@" inside the quoted line, so the file holds an absolute
        // path, while "$HOME" in other rows is written as it stands, for the reader of the file to
        // expand.
        QTest::newRow("desktop outside home") << ann << "@/config-g"
                                              << "@/config-g" << R"(XDG_DESKTOP_DIR="@/shared/Desk")"
                                              << "@/shared/Desk" << true;
        QTest::newRow("the home folder itself") << ann << "@/config-h"
                                                << "@/config-h" << R"(XDG_DESKTOP_DIR="$HOME")"
                                                << "@/home/ann" << true;
        QTest::newRow("config folder in the home folder") << ann << "-"
                                                          << "@/home/ann/.config"
                                                          << R"(XDG_DESKTOP_DIR="$HOME/Schreibtisch")"
                                                          << "@/home/ann/Schreibtisch" << true;

        // Relative and empty settings are passed over for the next rule.
        QTest::newRow("desktop setting \".\"") << ann << "@/config-i"
                                               << "@/config-i" << R"(XDG_DESKTOP_DIR=".")"
                                               << "@/home/ann/Desktop" << true;
        QTest::newRow("desktop setting \"Desktop\"") << ann << "@/config-j"
                                                     << "@/config-j" << R"(XDG_DESKTOP_DIR="Desktop")"
                                                     << "@/home/ann/Desktop" << true;
        QTest::newRow("empty desktop setting") << ann << "@/config-k"
                                               << "@/config-k" << R"(XDG_DESKTOP_DIR="")"
                                               << "@/home/ann/Desktop" << true;
        // From the start folder "cfg" does exist and names "elsewhere"; expecting Schreibtisch
        // shows that the .config in the home folder is read instead.
        QTest::newRow("relative config folder") << ann << "cfg"
                                                << "@/home/ann/.config" << R"(XDG_DESKTOP_DIR="$HOME/Schreibtisch")"
                                                << "@/home/ann/Schreibtisch" << true;
        // Uses another home, bob, because ann's .config already holds a user-dirs.dirs from the
        // rows above, which would give Schreibtisch in place of the plain Desktop.
        QTest::newRow("relative config folder, no other setting") << "@/home/bob" << "cfg"
                                                                  << "" << "" << "@/home/bob/Desktop" << true;
        // The start folder holds both relhome/Desktop and relhome/.config, so there is something
        // to find by mistake; the right answer is still no folder at all.
        QTest::newRow("relative home") << "relhome" << "-"
                                       << "" << "" << "" << false;
        // The file itself is found through an absolute path, but "$HOME" expands to a relative
        // one, so the setting gives nothing either.
        QTest::newRow("relative home, \"$HOME\" setting")
            << "relhome" << "@/config-l" << "@/config-l" << R"(XDG_DESKTOP_DIR="$HOME/Desktop")" << "" << false;
        QTest::newRow("relative home, absolute setting") << "relhome" << "@/config-m"
                                                         << "@/config-m" << R"(XDG_DESKTOP_DIR="@/shared/Desk")"
                                                         << "@/shared/Desk" << true;
        QTest::newRow("home unset") << "-" << "-"
                                    << "" << "" << "" << false;
        QTest::newRow("home empty") << "" << "-"
                                    << "" << "" << "" << false;
        // The answer here is "/Desktop/"; exists is false only so that the test does not try to
        // make a folder at the root of the machine.
        QTest::newRow("home at the root") << "/" << "@/config-o"
                                          << "" << "" << "/Desktop" << false;
        QTest::newRow("home unset, absolute setting") << "-" << "@/config-n"
                                                      << "@/config-n" << R"(XDG_DESKTOP_DIR="@/shared/Desk")"
                                                      << "@/shared/Desk" << true;
    }

    void desktopFolder()
    {
        QFETCH(QString, home);
        QFETCH(QString, config);
        QFETCH(QString, dirsIn);
        QFETCH(QString, userDirs);
        QFETCH(QString, desktop);
        QFETCH(bool, exists);
        // An empty dirsIn writes no file, so the config folder may not even exist, as with
        // "@/config-a".
        if (!dirsIn.isEmpty()) {
            QVERIFY(QDir().mkpath(Under(dirsIn)));
            QFile file(Under(dirsIn) + QStringLiteral("/user-dirs.dirs"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A comment line comes first, so the setting has to be found below a line that is not
            // one.
            file.write("# written by the test\n");
            file.write(Under(userDirs).toUtf8() + '\n');
        }
        // Only homes in the temporary folder are made; "-", "", "/" and the relative "relhome"
        // must not be.
        if (home.startsWith(QLatin1Char('@')))
            QVERIFY(QDir().mkpath(Under(home)));
        if (exists)
            QVERIFY(QDir().mkpath(Under(desktop)));
        SetOrUnset("HOME", Under(home));
        SetOrUnset("XDG_CONFIG_HOME", Under(config));

        // The path is expected with a separator at its end, "@/ann/Desktop" becoming
        // "<top>/ann/Desktop/", but no folder stays an empty string, since a lone separator would
        // name the root.
        const QString expected
            = desktop.isEmpty() ? QString() : QDir::toNativeSeparators(Under(desktop)) + QDir::separator();
        // Both runs must agree: from "/" a relative "Desktop" would mean "/Desktop", and from the
        // start folder it would mean the decoy there.
        for (const QString &current : {QStringLiteral("/"), start}) {
            QVERIFY(QDir::setCurrent(current));
            QCOMPARE(UserDesktopPath(), expected);
        }
        // Steps out of the temporary folder again, so it is not the current folder when it is
        // removed.
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    }
};

// Runs without a GUI application, so no display is needed. The .moc include below has to stay,
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDesktopPath)
#include "test_desktop_path.moc"
