// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file whole or not at all: an earlier file survives every failure byte for byte, no
// temporary file is left, nothing is written through a link, and every failure has a reason a
// person understands, told in the content's words.

#include "content/SaveReasons.h"
#include "content/SetText.h"
#include "forms/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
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
        QCOMPARE(outcome.failure, SaveFile::Failure::Other);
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
        QCOMPARE(outcome.failure, SaveFile::Failure::NameTaken);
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
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder missing") << "missing/Ann.TXT" << int(SaveFile::Failure::FolderMissing)
                                        << "The folder does not exist.";
        QTest::newRow("a file where the folder should be")
            << "blocker/Ann.TXT" << int(SaveFile::Failure::FolderMissing) << "The folder does not exist.";
        QTest::newRow("name of 256 bytes") << QString(252, QLatin1Char('n')) + ".TXT" << int(SaveFile::Failure::Other)
                                           << "too long for the file system";
    }

    void otherFailuresAreNamed()
    {
        QFETCH(QString, path);
        QFETCH(int, failure);
        QFETCH(QString, reason);
        Put(folder + QStringLiteral("/blocker"), "x");
        const QStringList before = Names(folder);
        const SaveFile::Outcome outcome = SaveFile::Write(folder + QLatin1Char('/') + path, "text\r\n");
        QCOMPARE(int(outcome.failure), failure);
        QVERIFY2(SaveFailureText(outcome).contains(reason), qPrintable(SaveFailureText(outcome)));
        QVERIFY(!SaveFailureText(outcome).contains(QLatin1String("Unknown error")));
        QCOMPARE(Names(folder), before);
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
