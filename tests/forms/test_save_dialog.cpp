// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialog, driven for real: it starts in the home folder with the name filled in, gives
// back the path chosen or nothing for Cancel, and keeps no state of its own anywhere: the program
// writes nothing but the file the person saves.

#include "forms/SaveDialog.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Every file and folder below folder.
QStringList Everything(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

class TestSaveDialog : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString home;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        home = top.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        // Where the dialog would keep its state: the configuration folder in the home folder.
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_CONFIG_HOME");
    }

    void answers_data()
    {
        QTest::addColumn<QString>("typed"); // into the name box, then Enter; "" for Escape
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Escape") << ""
                                << "";
        QTest::newRow("the name filled in, Enter") << "\n"
                                                   << "home/Cortexia for  Ann.TXT";
        QTest::newRow("another name, Enter") << "Kept.TXT\n"
                                             << "home/Kept.TXT";
    }

    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QString folder, filledIn;
        std::function<void()> answer = [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                QTimer::singleShot(10, answer);
                return;
            }
            folder = dialog->directory().absolutePath();
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            filledIn = name->text();
            if (typed.isEmpty()) {
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            if (typed != QLatin1String("\n")) {
                name->selectAll();
                QTest::keyClicks(name, typed.chopped(1));
            }
            QTest::keyClick(name, Qt::Key_Return);
        };
        QTimer::singleShot(0, answer);
        const QString result = SaveDialog::AskWhere(nullptr, QStringLiteral("Personal Evaluation"),
            QStringLiteral("Cortexia for  Ann.TXT"), QStringLiteral("Text files (*.TXT *.txt)"));
        QCOMPARE(folder, home);
        QCOMPARE(filledIn, QStringLiteral("Cortexia for  Ann.TXT"));
        QCOMPARE(result, chosen.isEmpty() ? QString() : top.filePath(chosen));
        QCOMPARE(Everything(top.path()), QStringList {home});
    }
};

QTEST_MAIN(TestSaveDialog)
#include "test_save_dialog.moc"
