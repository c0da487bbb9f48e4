// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the evaluation or its printed report onto a disk that is really full: the earlier file
// stays byte for byte, no temporary file is left, and the person is told. The disk is a small tmpfs
// mounted over the desktop folder in a mount namespace of the test's own, so it needs root;
// elsewhere the test says why and is skipped.

#include "app/State.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace GuiDriver;

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QStringList Names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes until the file system refuses: the disk is then full to the last block.
bool Fill(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, '#');
    for (qsizetype chunk = block.size(); chunk > 0;) {
        if (::write(fd, block.constData(), chunk) < 0) {
            if (errno != ENOSPC)
                break;
            chunk /= 2; // the last bytes of the last page
        }
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

} // namespace

class TestFullDisk : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString desktop;

    void ReachEvaluation(const QString &name)
    {
        STEP(Reach(Place::Welcome));
        Type(name);
        STEP(OnToEvaluation());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        desktop = top.filePath(QStringLiteral("Desktop"));
        QVERIFY(QDir().mkpath(desktop));
        QVERIFY2(::mount("cortexia-full", QFile::encodeName(desktop).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                     "size=1m,mode=0700")
                == 0,
            std::strerror(errno));
        Start(2, top);
        QCOMPARE(DesktopPath, desktop + QLatin1Char('/'));
    }

    void cleanupTestCase() { ::umount2(QFile::encodeName(desktop).constData(), MNT_DETACH); }

    void init() { FreshStart(); }

    // The text file and the printed report alike.
    void fullDiskKeepsTheEarlierEvaluation_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("the text file") << ".TXT";
        QTest::newRow("the printed report") << ".pdf";
    }

    void fullDiskKeepsTheEarlierEvaluation()
    {
        QFETCH(QString, extension);
        STEP(ReachEvaluation(QStringLiteral("Ann")));
        const QString saved = desktop + QStringLiteral("/Cortexia for  Ann") + extension;
        Click(SaveButton(extension));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
        const QByteArray earlier = Read(saved);
        QVERIFY(earlier.startsWith(extension == QLatin1String(".pdf") ? "%PDF-" : "Ann,"));

        QVERIFY(Fill(desktop + QStringLiteral("/filler")));
        const QStringList before = Names(desktop);
        Click(SaveButton(extension));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(ProgramTexts[ProgramNoSpace]), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QDir::toNativeSeparators(saved)));
        QCOMPARE(Read(saved), earlier);
        QCOMPARE(Names(desktop), before);
        QCOMPARE(Host()->Active(), evaluationFrm);
    }

    // Where there was no file, none appears, not even an empty one.
    void fullDiskLeavesNoFile_data() { fullDiskKeepsTheEarlierEvaluation_data(); }

    void fullDiskLeavesNoFile()
    {
        QFETCH(QString, extension);
        STEP(ReachEvaluation(QStringLiteral("Bea")));
        QVERIFY(Fill(desktop + QStringLiteral("/filler")));
        const QStringList before = Names(desktop);
        Click(SaveButton(extension));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("Cortexia for  Bea") + extension), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(ProgramTexts[ProgramNoSpace]));
        QCOMPARE(Names(desktop), before);
        QVERIFY2(!evaluationFrm->SavedTo->isVisible(),
            qPrintable(QStringLiteral("after a save refused for a full disk the screen says \"%1\", as if the file "
                                      "had been kept")
                           .arg(evaluationFrm->SavedTo->Caption())));
    }
};

int main(int argc, char *argv[])
{
    // The mount namespace is made before any thread starts, as the system requires.
    if (::geteuid() != 0) {
        std::printf("SKIP: a full disk is made as a tmpfs in a private mount namespace, which needs root\n");
        return 77;
    }
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        std::printf("SKIP: no private mount namespace here: %s\n", std::strerror(errno));
        return 77;
    }
    QApplication app(argc, argv);
    TestFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_full_disk.moc"
