/*
 * Checks the text DesktopPathFor returns for a start folder and a separator, comparing strings
 * without creating folders. Qt Test runs the data function first, then calls the test function
 * once for each row it added. A new case therefore needs only a new row.
 */
#include "app/DesktopPath.h"

#include <QtTest>

class TestDesktopPath : public QObject {
    Q_OBJECT

private slots:
    void desktopPath_data();
    void desktopPath();
};

void TestDesktopPath::desktopPath_data()
{
    // These names and types must match the QFETCH calls in desktopPath, and each row must stream
    // its values in this order.
    QTest::addColumn<QString>("startDir");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("expected");

    // Every case is written with backslashes and run once with each separator: the rule counts
    // separators, so the same text with "/" must give the same result with "/".
    struct Case {
        const char *name;
        const char *startDir;
        const char *expected;
    };
    const Case cases[] = {
        {"three levels", R"(D:\One\Two\Three)", R"(D:\One\Two\Desktop\)"},
        {"four levels", R"(D:\One\Two\Three\Four)", R"(D:\One\Two\Desktop\)"},
        {"third separator is the last character", R"(D:\One\Two\)", R"(D:\One\Two\Desktop\)"},
        {"exactly two separators", R"(D:\One\Two)", R"(Desktop\)"},
        {"second separator is the last character", R"(D:\One\)", R"(Desktop\)"},
        {"exactly one separator", R"(D:\One)", R"(D:\Desktop\)"},
        {"drive root", R"(D:\)", R"(D:\Desktop\)"},
        {"separator alone", R"(\)", R"(\Desktop\)"},
        {"no separator", R"(D:)", R"(Desktop\)"},
        {"empty", "", R"(Desktop\)"},
        {"network share", R"(\\Host\Share\Dir)", R"(\\Host\Desktop\)"},
        {"network share root", R"(\\Host\Share)", R"(\\Host\Desktop\)"},
        {"home folder", R"(\home\ann\x)", R"(\home\ann\Desktop\)"},
        {"deep home folder", R"(\home\ann\projects\cortexia\build)", R"(\home\ann\Desktop\)"},
        {"home itself", R"(\home\ann)", R"(Desktop\)"},
        {"one level", R"(\home)", R"(\Desktop\)"},
        {"blanks and dots are kept", R"(C:\Users\Ann Lee.PC\My Documents)", R"(C:\Users\Ann Lee.PC\Desktop\)"},
    };

    for (const QChar separator : {QLatin1Char('\\'), QLatin1Char('/')}) {
        for (const Case &c : cases) {
            QString startDir = QString::fromUtf8(c.startDir);
            QString expected = QString::fromUtf8(c.expected);
            startDir.replace(QLatin1Char('\\'), separator);
            expected.replace(QLatin1Char('\\'), separator);
            // The separator in the tag keeps the two runs of a case apart in the test output.
            QTest::addRow("%s [%c]", c.name, separator.toLatin1()) << startDir << separator << expected;
        }
    }

    // Only the separator asked for counts.
    QTest::newRow("backslashes under /") << R"(D:\One\Two\Three)" << QChar(u'/') << "Desktop/";
    QTest::newRow("slashes under \\") << "/home/ann/x" << QChar(u'\\') << R"(Desktop\)";
    // The slashes stand before home, after ann and after x; the backslash is kept as ordinary
    // text.
    QTest::newRow("mixed, three slashes") << R"(/home\ann/x/y)" << QChar(u'/') << R"(/home\ann/x/Desktop/)";
}

void TestDesktopPath::desktopPath()
{
    QFETCH(QString, startDir);
    QFETCH(QChar, separator);
    QFETCH(QString, expected);
    QCOMPARE(DesktopPathFor(startDir, separator), expected);
}

QTEST_GUILESS_MAIN(TestDesktopPath)
#include "test_desktop_path.moc"
