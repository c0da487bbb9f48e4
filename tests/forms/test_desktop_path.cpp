// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop folder is the user's own, as the platform names it, whatever folder the program is
// started from.

#include "forms/DesktopPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestDesktopPath : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        // The folder is read from the environment each time it is asked for; test mode would ignore
        // user-dirs.dirs, so it stays off here and every path lies in the temporary folder.
        QStandardPaths::setTestModeEnabled(false);
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    }

    void desktopFolder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("userDirs"); // the XDG_DESKTOP_DIR line, "" for no user-dirs.dirs
        QTest::addColumn<QString>("desktop");  // the folder expected, under the temporary folder
        QTest::addColumn<bool>("exists");

        QTest::newRow("no user-dirs.dirs") << "home/ann"
                                           << ""
                                           << "home/ann/Desktop" << true;
        QTest::newRow("translated name") << "home/ann"
                                         << R"(XDG_DESKTOP_DIR="$HOME/Schreibtisch")"
                                         << "home/ann/Schreibtisch" << true;
        QTest::newRow("translated name, folder missing") << "home/ann"
                                                         << R"(XDG_DESKTOP_DIR="$HOME/Bureau")"
                                                         << "home/ann/Bureau" << false;
        QTest::newRow("home three levels down") << "var/home/staff/ann"
                                                << R"(XDG_DESKTOP_DIR="$HOME/Desktop")"
                                                << "var/home/staff/ann/Desktop" << true;
        QTest::newRow("home one level down") << "ann"
                                             << ""
                                             << "ann/Desktop" << true;
        QTest::newRow("home with blanks and accents") << "Ann Marie/Zoë"
                                                      << R"(XDG_DESKTOP_DIR="$HOME/Escritorio")"
                                                      << "Ann Marie/Zoë/Escritorio" << true;
        QTest::newRow("desktop outside home") << "home/ann"
                                              << R"(XDG_DESKTOP_DIR="@/shared/Desk")"
                                              << "shared/Desk" << true;
    }

    void desktopFolder()
    {
        QFETCH(QString, home);
        QFETCH(QString, userDirs);
        QFETCH(QString, desktop);
        QFETCH(bool, exists);
        const QString config = top.filePath(QStringLiteral("config-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(config));
        if (!userDirs.isEmpty()) {
            QFile file(config + QStringLiteral("/user-dirs.dirs"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# written by the test\n");
            file.write(userDirs.replace(QLatin1Char('@'), top.path()).toUtf8() + '\n');
        }
        QVERIFY(QDir().mkpath(top.filePath(home)));
        if (exists)
            QVERIFY(QDir().mkpath(top.filePath(desktop)));
        qputenv("HOME", QFile::encodeName(top.filePath(home)));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));

        QCOMPARE(UserDesktopPath(), QDir::toNativeSeparators(top.filePath(desktop)) + QDir::separator());
        QVERIFY(QDir::setCurrent(top.path()));
        QCOMPARE(UserDesktopPath(), QDir::toNativeSeparators(top.filePath(desktop)) + QDir::separator());
        QVERIFY(QDir::setCurrent(QStringLiteral("/")));
    }
};

QTEST_GUILESS_MAIN(TestDesktopPath)
#include "test_desktop_path.moc"
