// SPDX-License-Identifier: GPL-3.0-or-later
// A folder as the person knows it from the file manager: the home folder by its name there, the
// rest below it.

#include "forms/FolderName.h"

#include <QtTest>

// Checks how FolderAsKnown() turns a full path into the one shown to a person, given the home
// folder and the name to show for it. Each row is a pair of paths with the text expected, and the
// test passes "Home" as the name. The paths are made up and never created, so the answers must
// come from the text alone.
class TestFolderName : public QObject {
    Q_OBJECT

private slots:
    void folderAsKnown_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the desktop in the home folder") << "/home/ann/Desktop"
                                                        << "/home/ann"
                                                        << "Home/Desktop";
        // Separators at the end of either path make no difference, and none is left in the result.
        QTest::newRow("a translated desktop") << "/home/ann/Schreibtisch/"
                                              << "/home/ann/"
                                              << "Home/Schreibtisch";
        QTest::newRow("deeper, with a blank") << "/home/ann/My Files/Saved"
                                              << "/home/ann"
                                              << "Home/My Files/Saved";
        // Nothing remains below the home folder, so the name stands alone, without a separator
        // after it.
        QTest::newRow("the home folder itself") << "/home/ann/"
                                                << "/home/ann"
                                                << "Home";
        // "/home/anne" does begin with the text "/home/ann", but the match must end at a separator
        // or at the end of the path.
        QTest::newRow("a name that only begins like home") << "/home/anne/Desktop"
                                                           << "/home/ann"
                                                           << "/home/anne/Desktop";
        QTest::newRow("outside the home folder") << "/media/ann/STICK"
                                                 << "/home/ann"
                                                 << "/media/ann/STICK";
        // The path is tidied before it is compared: "x/.." cancels out and "//" counts as one,
        // which leaves /home/ann/Desktop.
        QTest::newRow("dots and doubled separators") << "/home/ann//x/../Desktop"
                                                     << "/home/ann"
                                                     << "Home/Desktop";
        // Every text begins with an empty one, so an empty home needs a case of its own or it
        // would match any folder.
        QTest::newRow("no home folder known") << "/home/ann/Desktop"
                                              << ""
                                              << "/home/ann/Desktop";
        // Every absolute path lies below "/", so shortening here would put "Home" in front of
        // everything.
        QTest::newRow("home at the root shows everything in full") << "/Desktop"
                                                                   << "/"
                                                                   << "/Desktop";
    }

    void folderAsKnown()
    {
        QFETCH(QString, folder);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QCOMPARE(FolderAsKnown(folder, home, QStringLiteral("Home")), expected);
    }
};

QTEST_GUILESS_MAIN(TestFolderName)
#include "test_folder_name.moc"
