// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-pack, which the build runs on every content file: a packed file it could not write must
// stop the build, whichever kind of file it packs.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

// Runs the packing program as a child process and checks its exit status, its words on standard
// error and what stands at the output's name afterwards. One test feeds it good content with an
// output it can or cannot write, one damages the pictures' file that goes with the texts, and one
// alters a single line of a source or names a device as the output. QtTest runs a slot once for
// each row added by the slot of the same name ending in _data. The content folder is only read:
// altered copies and ordinary outputs go to a temporary folder that is removed with its object.
class TestPack : public QObject {
    Q_OBJECT

private slots:
    void outputWrittenOrRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("outputIsFolder");
        // The kind is the program's first argument and the sources follow in this order; only the
        // texts need two. Each kind gives two rows, six in all.
        for (const auto &[kind, sources] : {std::pair {"texts", QStringList {"texts.json", "pictures.json"}},
                 std::pair {"positions1", QStringList {"Positions1.bas"}},
                 std::pair {"positions2", QStringList {"Positions2.bas"}}}) {
            QTest::addRow("%s written", kind) << kind << sources << false;
            QTest::addRow("%s, a folder at the output's name", kind) << kind << sources << true;
        }
    }

    void outputWrittenOrRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, sources);
        QFETCH(bool, outputIsFolder);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString output = top.filePath(QStringLiteral("out.bin"));
        // A folder cannot be opened as a file for writing, whatever rights the user running the
        // test has.
        if (outputIsFolder)
            QVERIFY(QDir().mkpath(output));

        QProcess pack;
        // The pattern matches the empty place at the start of each string, so the replacement goes
        // in front of it: texts.json becomes the content folder's path, a slash and texts.json.
        sources.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral(CORTEXIA_CONTENT_DIR "/"));
        pack.start(QStringLiteral(CORTEXIA_PACK), QStringList {kind} + sources + QStringList {output});
        QVERIFY(pack.waitForFinished(-1));
        // An exit code means something only after a normal end, so a crash has to be ruled out
        // first.
        QCOMPARE(pack.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromLocal8Bit(pack.readAllStandardError());
        if (!outputIsFolder) {
            QCOMPARE(pack.exitCode(), 0);
            // Only the presence of some bytes is checked here, not what they hold.
            QVERIFY(QFileInfo(output).isFile() && QFileInfo(output).size() > 0);
            return;
        }
        QCOMPARE(pack.exitCode(), 1);
        // The message names the output and says why, after the name.
        QVERIFY2(said.startsWith(output + QStringLiteral(": ")) && said.trimmed().size() > output.size() + 2,
            qPrintable(said));
        // The refused run must leave what stood at the output's name in place.
        QVERIFY(QFileInfo(output).isDir());
    }

    // The texts are packed with what each picture shows: a fault in the pictures' file stops the
    // build too, and the message names that file.
    void faultInThePicturesNamesIt()
    {
        QTemporaryDir top;
        QVERIFY(top.isValid());
        QFile good(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QString pictures = top.filePath(QStringLiteral("pictures.json"));
        QFile faulty(pictures);
        QVERIFY(faulty.open(QIODevice::WriteOnly));
        // Takes the name out of the entry and leaves the rest as it was. If the content no longer
        // held this exact text, the copy would be faultless and the exit code check below would
        // fail.
        faulty.write(good.readAll().replace("\"name\": \"WORK\",", ""));
        // Closing writes out what is still buffered; the program would otherwise read a file cut
        // short.
        faulty.close();
        const QString output = top.filePath(QStringLiteral("texts.bin"));

        QProcess pack;
        pack.start(QStringLiteral(CORTEXIA_PACK),
            {QStringLiteral("texts"), QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"), pictures, output});
        QVERIFY(pack.waitForFinished(-1));
        QCOMPARE(pack.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(pack.readAllStandardError());
        QVERIFY2(said.startsWith(pictures + QStringLiteral(": picture \"000\"")), qPrintable(said));
        // A refused run must leave no output behind that a later build step could take for a good
        // one.
        QVERIFY(!QFileInfo::exists(output));
    }

    // What the program cannot use stops the build too, with words that say what is wrong.
    void faultyInputIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QByteArray>("line");     // the first line that starts so is replaced
        QTest::addColumn<QByteArray>("replaced"); // by this
        QTest::addColumn<QString>("output");      // "" for a file of the test's own
        QTest::addColumn<QString>("message");     // after the input's or the output's name and ": "
        // The line is found by its beginning and replaced whole. -32768 still fits in 16 bits, so
        // this row, like the next with 32767, gets past the range check that stops 40000 and is
        // refused for its place on the screen.
        QTest::newRow("a picture off the screen's left edge")
            << "positions1" << "Positions1.bas" << QByteArray("  ImagePositions(1,  1,  1) =")
            << QByteArray("  ImagePositions(1,  1,  1) =-32768") << ""
            << "line 4: question 1, picture 1 at left -32768, top ";
        QTest::newRow("a response far wider than the screen")
            << "positions2" << "Positions2.bas" << QByteArray("  AnswerPositions(1,  1, 3) =")
            << QByteArray("  AnswerPositions(1,  1, 3) = 32767") << ""
            << "line 4: question 1, response A at left ";
        QTest::newRow("a value outside 16 bits")
            << "positions1" << "Positions1.bas" << QByteArray("  ImagePositions(1,  1,  1) =")
            << QByteArray("  ImagePositions(1,  1,  1) = 40000") << ""
            << "line 4: 40000 is outside -32768..32767";
        // The new line is well-formed but has no %1, so the refusal comes from the check of the
        // text and not from reading the file.
        QTest::newRow("the saved line without its placeholders")
            << "texts" << "texts.json" << QByteArray("    \"savedAs\":") << QByteArray("    \"savedAs\": \"Saved\",")
            << "" << "programTexts.savedAs: the placeholder %1 is missing";
        QTest::newRow("a path in the files' names")
            << "texts" << "texts.json" << QByteArray("    \" for \"") << QByteArray("    \" for /../../\"") << ""
            << "labelTexts[19]: a path separator";
        // With no line to replace the input stays as it is, so the output is the only fault and
        // the message begins with its name.
        QTest::newRow("a device as the output")
            << "texts" << "texts.json" << QByteArray() << QByteArray() << "/dev/full" << "not a regular file";
    }

    void faultyInputIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, replaced);
        QFETCH(QString, output);
        QFETCH(QString, message);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        QFile original(QStringLiteral(CORTEXIA_CONTENT_DIR "/") + source);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QByteArray text = original.readAll();
        if (!line.isEmpty()) {
            // The search includes the line break before the line, and adding 1 steps over it. A
            // search without result gives -1 + 1 = 0, which the next check catches; the very first
            // line of a file therefore cannot be chosen.
            const qsizetype at = text.indexOf("\n" + line) + 1;
            QVERIFY2(at > 0, line.constData());
            const qsizetype end = text.indexOf('\n', at);
            // The replaced stretch runs up to the line feed and so takes in a carriage return,
            // which is put back to keep the file's line ends alike.
            const bool cr = text[end - 1] == '\r';
            text.replace(at, end - at, replaced + (cr ? "\r" : ""));
        }
        // The copy keeps the source's file name, and its full path is what the message must begin
        // with.
        const QString input = top.filePath(source);
        QFile changed(input);
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(text);
        changed.close();
        if (output.isEmpty())
            output = top.filePath(QStringLiteral("out.bin"));

        QProcess pack;
        QStringList arguments {kind, input};
        // The texts need the pictures' file as their second source; it is passed unchanged, so the
        // fault can only lie in the first.
        if (kind == QLatin1String("texts"))
            arguments << QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json");
        pack.start(QStringLiteral(CORTEXIA_PACK), arguments << output);
        QVERIFY(pack.waitForFinished(-1));
        const QString said = QString::fromLocal8Bit(pack.readAllStandardError()).trimmed();
        QVERIFY2(pack.exitCode() == 1, qPrintable(QStringLiteral("accepted with exit status %1: \"%2\"").arg(pack.exitCode()).arg(said)));
        const QString expected = (line.isEmpty() ? output : input) + QStringLiteral(": ") + message;
        QVERIFY2(said.startsWith(expected), qPrintable(QStringLiteral("said \"%1\"; expected \"%2...\"").arg(said, expected)));
        // The device exists before and after the run, so only an output in the temporary folder
        // can show that nothing was written.
        if (output != QLatin1String("/dev/full"))
            QVERIFY(!QFileInfo::exists(output));
    }
};

QTEST_GUILESS_MAIN(TestPack)
#include "test_pack.moc"
