// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-pack, which the build runs on every content file: a packed file it could not write must
// stop the build, whichever kind of file it packs.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

class TestPack : public QObject {
    Q_OBJECT

private slots:
    void outputWrittenOrRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<bool>("outputIsFolder");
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
        if (outputIsFolder)
            QVERIFY(QDir().mkpath(output));

        QProcess pack;
        sources.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral(CORTEXIA_CONTENT_DIR "/"));
        pack.start(QStringLiteral(CORTEXIA_PACK), QStringList {kind} + sources + QStringList {output});
        QVERIFY(pack.waitForFinished(-1));
        QCOMPARE(pack.exitStatus(), QProcess::NormalExit);
        const QString said = QString::fromLocal8Bit(pack.readAllStandardError());
        if (!outputIsFolder) {
            QCOMPARE(pack.exitCode(), 0);
            QVERIFY(QFileInfo(output).isFile() && QFileInfo(output).size() > 0);
            return;
        }
        QCOMPARE(pack.exitCode(), 1);
        // The message names the output and says why, after the name.
        QVERIFY2(said.startsWith(output + QStringLiteral(": ")) && said.trimmed().size() > output.size() + 2,
            qPrintable(said));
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
        faulty.write(good.readAll().replace("\"name\": \"WORK\",", ""));
        faulty.close();
        const QString output = top.filePath(QStringLiteral("texts.bin"));

        QProcess pack;
        pack.start(QStringLiteral(CORTEXIA_PACK),
            {QStringLiteral("texts"), QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"), pictures, output});
        QVERIFY(pack.waitForFinished(-1));
        QCOMPARE(pack.exitCode(), 1);
        const QString said = QString::fromLocal8Bit(pack.readAllStandardError());
        QVERIFY2(said.startsWith(pictures + QStringLiteral(": picture \"000\"")), qPrintable(said));
        QVERIFY(!QFileInfo::exists(output));
    }
};

QTEST_GUILESS_MAIN(TestPack)
#include "test_pack.moc"
