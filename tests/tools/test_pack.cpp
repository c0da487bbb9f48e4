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
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("outputIsFolder");
        for (const auto &[kind, source] : {std::pair {"texts", "texts.json"},
                 std::pair {"positions1", "Positions1.bas"}, std::pair {"positions2", "Positions2.bas"}}) {
            QTest::addRow("%s written", kind) << kind << source << false;
            QTest::addRow("%s, a folder at the output's name", kind) << kind << source << true;
        }
    }

    void outputWrittenOrRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, source);
        QFETCH(bool, outputIsFolder);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        const QString output = top.filePath(QStringLiteral("out.bin"));
        if (outputIsFolder)
            QVERIFY(QDir().mkpath(output));

        QProcess pack;
        pack.start(QStringLiteral(CORTEXIA_PACK), {kind, QStringLiteral(CORTEXIA_CONTENT_DIR "/") + source, output});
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
};

QTEST_GUILESS_MAIN(TestPack)
#include "test_pack.moc"
