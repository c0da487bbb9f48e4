// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-check-pictures, which the build runs on the pictures: every fault a broken pictures.json
// or bitmap brings stops the build with the file, the picture and what is wrong, and the pictures as
// they stand pass.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// QFile::copy refuses to overwrite an existing file, so the target goes first. Its absence is no
// error: only the result of the copy is returned.
bool CopyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

// Each row of the table gets its own temporary copy of the content, has one thing broken in it,
// and is judged by the exit status and last error line of the checking program, run as a separate
// process.
class TestCheckPictures : public QObject {
    Q_OBJECT

private slots:
    void faultsStopTheBuild_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message"); // after the content folder; "" for none
        QTest::newRow("the pictures as they stand") << "none" << "";
        // Only the start of the report is compared, so a message may stop just before a part that
        // depends on the content, here the offset and in the box row the box's size.
        QTest::newRow("pictures.json without its last brace") << "json cut" << "/pictures.json: at offset ";
        QTest::newRow("a bitmap of garbage")
            << "garbage" << "/pictures/000.bmp (question 1, picture 1): not a bitmap the program can read";
        QTest::newRow("a bitmap too large for its box")
            << "too large" << "/pictures/002.bmp (question 3, picture 1): 600 x 600 pixels, but its box in "
                              "Positions1.bas is ";
        QTest::newRow("a 1-bit bitmap")
            << "1-bit" << "/pictures/001.bmp (question 2, picture 1): 1 bits a pixel; the pictures are 24-bit bitmaps";
        QTest::newRow("a bitmap missing") << "missing" << "/pictures/000.bmp (question 1, picture 1): missing";
        QTest::newRow("a bitmap nothing describes")
            << "stray" << "/pictures/003.bmp (question 4, picture 1): pictures.json describes no such picture";
        QTest::newRow("the brain of another size")
            << "brain" << "/brain.bmp: 600 x 600 pixels, but the size pictures.json gives it is 204 x 219";
    }

    void faultsStopTheBuild()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString from = QStringLiteral(CORTEXIA_CONTENT_DIR), to = top.path();
        QVERIFY(QDir(to).mkpath(QStringLiteral("pictures")));
        for (const char *name : {"pictures.json", "Positions1.bas", "brain.bmp", "reddot.bmp"})
            QVERIFY(CopyFile(from + QLatin1Char('/') + QLatin1String(name), to + QLatin1Char('/') + QLatin1String(name)));
        const QStringList bitmaps = QDir(from + QStringLiteral("/pictures")).entryList({QStringLiteral("*.bmp")});
        // entryList gives an empty list for a folder it cannot read, and the loop below would then
        // copy nothing without failing.
        QCOMPARE(bitmaps.size(), 168);
        for (const QString &name : bitmaps)
            QVERIFY(CopyFile(from + QStringLiteral("/pictures/") + name, to + QStringLiteral("/pictures/") + name));

        // Shared by the "too large" and "brain" rows, whose messages both quote 600 x 600.
        QImage large(600, 600, QImage::Format_RGB32);
        large.fill(Qt::red);
        // "none" matches no branch, so that row checks the copies untouched.
        if (fault == QLatin1String("json cut")) {
            QFile json(to + QStringLiteral("/pictures.json"));
            QVERIFY(json.open(QIODevice::ReadWrite));
            // Trimmed first, so that chopped(1) takes off the closing brace and not a newline
            // after it.
            const QByteArray text = json.readAll().trimmed();
            // Reading left the position at the end; cutting the file to nothing brings it back to
            // 0, where the write then starts.
            QVERIFY(json.resize(0));
            json.write(text.chopped(1) + '\n');
        } else if (fault == QLatin1String("garbage")) {
            QFile bitmap(to + QStringLiteral("/pictures/000.bmp"));
            QVERIFY(bitmap.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The explicit length 8 keeps the leading zero byte, at which a plain C string would
            // end. The file is the signature BM and 60 x 8 = 480 bytes of filler.
            bitmap.write(QByteArray("BM") + QByteArray("\0garbage", 8).repeated(60));
        } else if (fault == QLatin1String("too large")) {
            QVERIFY(large.save(to + QStringLiteral("/pictures/002.bmp"), "BMP"));
        } else if (fault == QLatin1String("1-bit")) {
            const QImage shown(from + QStringLiteral("/pictures/001.bmp"));
            QVERIFY(!shown.isNull());
            // The conversion keeps width and height, so the depth is all that changes in the
            // format.
            QVERIFY(shown.convertToFormat(QImage::Format_Mono).save(to + QStringLiteral("/pictures/001.bmp"), "BMP"));
        } else if (fault == QLatin1String("missing")) {
            QVERIFY(QFile::remove(to + QStringLiteral("/pictures/000.bmp")));
        } else if (fault == QLatin1String("stray")) {
            // Were there already a picture 003, the copy would replace it instead of adding a
            // stray one.
            QVERIFY(!bitmaps.contains(QStringLiteral("003.bmp")));
            QVERIFY(CopyFile(from + QStringLiteral("/pictures/000.bmp"), to + QStringLiteral("/pictures/003.bmp")));
        } else if (fault == QLatin1String("brain")) {
            QVERIFY(large.save(to + QStringLiteral("/brain.bmp"), "BMP"));
        }

        QProcess check;
        check.start(QStringLiteral(CORTEXIA_CHECK_PICTURES), {to});
        // -1 sets no time limit; a program that cannot be started still fails here.
        QVERIFY(check.waitForFinished(-1));
        // The exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(check.exitStatus(), QProcess::NormalExit);
        // The check's own word is its last line; Qt may say something of its own before it.
        const QString said = QString::fromLocal8Bit(check.readAllStandardError()).trimmed().section(QLatin1Char('\n'), -1);
        if (message.isEmpty()) {
            QVERIFY2(check.exitCode() == 0, qPrintable(QStringLiteral("sound pictures refused: ") + said));
            return;
        }
        // Exactly 1 is asked for: any other non-zero status fails the row too.
        QVERIFY2(check.exitCode() == 1,
            qPrintable(QStringLiteral("the fault (%1) passed the check with exit status %2 and \"%3\"")
                           .arg(fault)
                           .arg(check.exitCode())
                           .arg(said)));
        // The expected text begins with the temporary folder, so the report must name the broken
        // copy.
        QVERIFY2(said.startsWith(to + message),
            qPrintable(QStringLiteral("the check said \"%1\"; expected \"%2...\"").arg(said, to + message)));
    }
};

QTEST_MAIN(TestCheckPictures)
#include "test_check_pictures.moc"
