// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-compare-images run on two small folders of pictures, the second changed in one way.
#include <QtTest>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

using Change = std::function<void(const QDir &)>;
// Runs the comparison program as a child process on two folders, a and b, and checks its exit
// status, its printed lines and the difference image it writes. Each row of folders_data carries a
// function that alters folder b, what the program should then report, and which pixel should come
// out red. folders() builds two equal folders afresh for each row, applies the change to b and
// only then runs the program; usage() covers the arguments themselves. A failed QVERIFY in a
// helper or a change function returns from that function alone, so the caller has to ask whether
// the test has failed.
Q_DECLARE_METATYPE(Change)

namespace {

// Every pixel different, some of them partly or wholly transparent.
QImage Picture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A pixel depends only on its position, so two pictures of different sizes agree wherever they
    // overlap. Channels stay within 0..255 up to 7 columns and 9 rows; an eighth column would ask
    // for red 280, which wraps to 24.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(40 * x, 30 * y, 200, x == 0 ? 0 : 255 - 20 * y));
    return image;
}

void Save(const QImage &image, const QString &path)
{
    // The suffix of the path chooses the format. PNG keeps the colour of a wholly transparent
    // pixel, which the rows below rely on.
    QVERIFY2(image.save(path), qPrintable(path));
}

void SetPixel(const QString &path, int x, int y, QRgb value)
{
    QImage image(path);
    // In ARGB32 setPixel stores the value as given, whatever format the file was loaded in, so a
    // colour under alpha 0 is kept.
    image = image.convertToFormat(QImage::Format_ARGB32);
    image.setPixel(x, y, value);
    Save(image, path);
}

// A status of -1 stands for a program that did not start or did not end normally; it matches none
// of the statuses the tests expect.
struct Run {
    int status;
    QString output;
};

Run Compare(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(CORTEXIA_COMPARE_IMAGES), arguments);
    // The wait has no time limit of its own. It also returns false when the program could not be
    // started.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QString()};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

class TestCompareImages : public QObject {
    Q_OBJECT

private slots:
    void folders_data();
    void folders();
    void usage();
};

void TestCompareImages::folders_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("status");
    // Each entry is a fragment to be found somewhere in the output, so it may stop short of the
    // end of a printed line.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QPoint>("redPixel"); // the one red pixel of wide.png's difference image, if any

    const QPoint none(-1, -1);
    // The count takes in notes.txt: wide.png, small.png and the text file make three.
    QTest::newRow("identical") << Change([](const QDir &) {}) << 0
                               << QStringList{QStringLiteral("compared: 3 images, 0 differ")} << none;
    // Picture gives this pixel 3 * 40 = 120 red, 30 green, 200 blue and alpha 255 - 20 = 235, so
    // only red changes, by one.
    QTest::newRow("one pixel") << Change([](const QDir &b) { SetPixel(b.filePath("wide.png"), 3, 1, qRgba(121, 30, 200, 235)); })
                               << 1
                               << QStringList{QStringLiteral("wide.png: 1 pixels differ within x 3..3, y 1..1 (1x1); "),
                                      QStringLiteral("compared: 3 images, 1 differ")}
                               << QPoint(3, 1);
    // Invisible, yet a different ARGB value: premultiplying would hide it.
    QTest::newRow("colour under full transparency")
        << Change([](const QDir &b) { SetPixel(b.filePath("wide.png"), 0, 2, qRgba(0, 60, 201, 0)); }) << 1
        << QStringList{QStringLiteral("wide.png: 1 pixels differ within x 0..0, y 2..2 (1x1); ")} << QPoint(0, 2);
    // The first five columns equal the old small.png, which leaves column 5 in rows 0 and 1: two
    // pixels, in a box of 1x2.
    QTest::newRow("one pixel more") << Change([](const QDir &b) { Save(Picture(6, 2), b.filePath("small.png")); }) << 1
                                    << QStringList{QStringLiteral(
                                           "small.png: size 5x2 against 6x2, 2 pixels differ within x 5..5, y 0..1 (1x2); ")}
                                    << none;
    // A file found in one folder only still counts as compared and as differing, so the total
    // stays at three here and rises to four in the next row.
    QTest::newRow("missing") << Change([](const QDir &b) { QVERIFY(QFile::remove(b.filePath("small.png"))); }) << 1
                             << QStringList{QStringLiteral("small.png: only in "), QStringLiteral("compared: 3 images, 1 differ")}
                             << none;
    QTest::newRow("added") << Change([](const QDir &b) { Save(Picture(2, 2), b.filePath("more.png")); }) << 1
                           << QStringList{QStringLiteral("more.png: only in "), QStringLiteral("compared: 4 images, 1 differ")}
                           << none;
    QTest::newRow("unreadable") << Change([](const QDir &b) {
        QFile file(b.filePath("small.png"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("not a picture");
    }) << 1 << QStringList{QStringLiteral("small.png: cannot be read in ")} << none;
    QTest::newRow("other file changed") << Change([](const QDir &b) {
        QFile file(b.filePath("notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("second");
    }) << 1 << QStringList{QStringLiteral("notes.txt: the files differ")} << none;
}

void TestCompareImages::folders()
{
    QFETCH(Change, change);
    QFETCH(int, status);
    QFETCH(QStringList, lines);
    QFETCH(QPoint, redPixel);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QDir top(temporary.path());
    for (const char *name : {"a", "b"}) {
        QVERIFY(top.mkpath(name));
        const QDir dir(top.filePath(name));
        Save(Picture(7, 4), dir.filePath("wide.png"));
        Save(Picture(5, 2), dir.filePath("small.png"));
        // The file object ends with each turn of the loop, which closes the file and writes out
        // its text before the program reads it.
        QFile notes(dir.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write("first");
    }
    change(QDir(top.filePath("b")));
    // Stops here if the change could not be made; otherwise the program would be judged on folders
    // that are not as the row describes.
    if (QTest::currentTestFailed())
        return;

    const Run run = Compare({top.filePath("a"), top.filePath("b"), top.filePath("diff")});
    QCOMPARE(run.status, status);
    for (const QString &line : lines)
        QVERIFY2(run.output.contains(line), qPrintable(run.output));
    // The summary must come last in every row, also in those that do not list it among their
    // lines.
    QVERIFY2(run.output.endsWith(QStringLiteral(" differ\n")), qPrintable(run.output));

    // The difference image: the first picture faded, with red exactly where the pixels differ.
    const QString diffPath = top.filePath("diff/wide.png");
    // Only wide.png is looked up, so the rows that change another file expect no difference image
    // here.
    QCOMPARE(QFile::exists(diffPath), redPixel != QPoint(-1, -1));
    if (redPixel == QPoint(-1, -1))
        return;
    const QImage diff = QImage(diffPath).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(diff.size(), QSize(7, 4));
    // Compares two truth values at each pixel: the expected one must be red, and a second red
    // pixel anywhere fails as well.
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x)
            QCOMPARE(diff.pixel(x, y) == qRgb(255, 0, 0), QPoint(x, y) == redPixel);
}

void TestCompareImages::usage()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    // Too few arguments and a folder that does not exist both give status 2, apart from the 1 that
    // reports differences.
    QCOMPARE(Compare({temporary.path(), temporary.path()}).status, 2);
    QCOMPARE(Compare({temporary.path(), temporary.filePath("none"), temporary.filePath("diff")}).status, 2);
    // An empty folder against itself is a valid run: nothing to compare is no error, and the
    // summary is the whole output.
    const Run same = Compare({temporary.path(), temporary.path(), temporary.filePath("diff")});
    QCOMPARE(same.status, 0);
    QCOMPARE(same.output, QStringLiteral("compared: 0 images, 0 differ\n"));
}

QTEST_GUILESS_MAIN(TestCompareImages)
#include "test_compare_images.moc"
