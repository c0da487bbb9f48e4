// SPDX-License-Identifier: GPL-3.0-or-later
// The question pictures, the brain and the red dot as shown on a screen of one pixel ratio (the
// test is built once for each ratio it runs at). At ratio 1 the screens show exactly the bitmaps of
// the picture store; at any other ratio they show each picture drawn afresh from its description,
// at the screen's own density, never the bitmap scaled.

#include "app/State.h"
#include "content/Images.h"
#include "content/PictureSource.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "tests/GuiDriver.h"

#include <QImage>
#include <QPainter>
#include <QSet>

using namespace GuiDriver;

namespace {

QImage Grab(QWidget *box)
{
    return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bitmap as a box of the given size at ratio 1 shows it: from its top left corner, cropped or
// padded with the box's colour.
QImage InBox(const QPixmap &bitmap, QSize box, const QColor &back)
{
    QImage image(box, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, bitmap);
    return image;
}

// The mean difference per colour channel, 0..255, of two images of the same size.
double MeanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

int Colours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

struct ShownPicture {
    QString what;
    QImage shown, bitmap; // the bitmap as its box shows it at ratio 1
};

// Every picture of the question screen and the results screen, as shown.
QList<ShownPicture> EveryPicture()
{
    QList<ShownPicture> all;
    QuestionOrder[0] = 60;
    for (int q = 1; q <= 60; ++q)
        QuestionOrder[q] = static_cast<Integer>(q);
    for (int q = 1; q <= 60; ++q) {
        questionFrm->DisplayQuestion(static_cast<Integer>(q));
        for (int i = 0; i < 8; ++i) {
            Forms::PictureBox *box = questionFrm->Img[i];
            if (!box->isVisibleTo(questionFrm))
                continue;
            all.append({QStringLiteral("question %1 picture %2").arg(q).arg(i + 1), Grab(box),
                InBox(Images::Picture(Images::SlotOf(q, i + 1)), box->size(), i < 2 ? Qt::white : Forms::ScreenColor)});
        }
    }
    Key(Qt::Key_A); // the last question answered: the results, with the dot, follow
    all.append({QStringLiteral("brain"), Grab(yourBrainFrm->Picture1),
        InBox(yourBrainFrm->Picture1->Picture(), yourBrainFrm->Picture1->size(), Forms::ScreenColor)});
    all.append({QStringLiteral("red dot"), Grab(yourBrainFrm->RedDot),
        InBox(yourBrainFrm->RedDot->Picture(), yourBrainFrm->RedDot->size(), Qt::white)});
    return all;
}

} // namespace

class TestPictureDensity : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QList<ShownPicture> pictures;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        QCOMPARE(Host()->devicePixelRatioF(), qreal(PICTURE_RATIO));
        Type(QStringLiteral("Ann"));
        Key(Qt::Key_Return);
        Click(introductionFrm->AskQuestions);
        QCOMPARE(Host()->Active(), questionFrm);
        pictures = EveryPicture();
        QCOMPARE(pictures.size(), 168 + 2);
    }

    void init() { FreshStart(); }

    void atRatioOneTheBitmapsThemselves()
    {
        if (PICTURE_RATIO != 1)
            QSKIP("the screen's pixel ratio is not 1");
        for (const ShownPicture &p : pictures)
            QVERIFY2(p.shown == p.bitmap, qPrintable(p.what));
    }

    // Drawn at the screen's density: not the bitmap scaled, but the same picture.
    void atOtherRatiosDrawnAfresh()
    {
        if (PICTURE_RATIO == 1)
            QSKIP("the screen's pixel ratio is 1");
        for (const ShownPicture &p : pictures) {
            QCOMPARE(p.shown.size(), (QSizeF(p.bitmap.size()) * PICTURE_RATIO).toSize());
            // Only flat shapes on whole pixels (a square, stripes) in a few colours look the same
            // either way.
            const QImage scaledUp = p.bitmap.scaled(p.shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            QVERIFY2(p.shown != scaledUp || Colours(p.bitmap) <= 4,
                qPrintable(p.what + QStringLiteral(": the bitmap scaled")));
            // Brought back to the bitmap's size, it is the bitmap's picture: far nearer to it than
            // an empty box is.
            const QImage scaledDown = p.shown.scaled(p.bitmap.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QImage empty(p.bitmap.size(), QImage::Format_RGB32);
            empty.fill(p.bitmap.pixel(0, 0));
            const double difference = MeanDifference(scaledDown, p.bitmap);
            const double fromEmpty = MeanDifference(empty, p.bitmap);
            QVERIFY2(difference < fromEmpty / 2,
                qPrintable(
                    p.what + QStringLiteral(": differs by %1, an empty box by %2").arg(difference).arg(fromEmpty)));
        }
    }

    // A stem's red word lies over the same word of the stem at every ratio: wherever the stem
    // draws a letter of it, the picture shows ink too.
    void stemWordsCoverTheirLetters()
    {
        STEP(Reach(Place::Asking));
        // All sixty in order, so that position q is question q.
        QuestionOrder[0] = 60;
        for (int q = 1; q <= 60; ++q)
            QuestionOrder[q] = static_cast<Integer>(q);
        for (const int q : {1, 2, 15, 21}) {
            questionFrm->DisplayQuestion(static_cast<Integer>(q));
            for (int i = 0; i < 2; ++i) {
                Forms::PictureBox *box = questionFrm->Img[i];
                const PictureEntry *entry = PictureSource::Of(Images::SlotOf(q, i + 1));
                if (!box->isVisibleTo(questionFrm) || !entry || entry->word.isEmpty())
                    continue;
                const QImage word = Grab(box);
                box->hide();
                const QImage stem
                    = questionFrm->TheQuestion->grab(box->geometry().translated(-questionFrm->TheQuestion->pos()))
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32);
                box->show();
                QCOMPARE(stem.size(), word.size());
                int letters = 0, uncovered = 0;
                for (int y = 0; y < stem.height(); ++y)
                    for (int x = 0; x < stem.width(); ++x)
                        if (qGray(stem.pixel(x, y)) < 128) {
                            ++letters;
                            if (qGreen(word.pixel(x, y)) > 192)
                                ++uncovered;
                        }
                QVERIFY2(letters > 0, qPrintable(entry->word));
                QVERIFY2(uncovered == 0,
                    qPrintable(QStringLiteral("%1: %2 of %3 pixels of its letters show")
                                   .arg(entry->word)
                                   .arg(uncovered)
                                   .arg(letters)));
            }
        }
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(PICTURE_RATIO));
    QApplication app(argc, argv);
    TestPictureDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_picture_density.moc"
