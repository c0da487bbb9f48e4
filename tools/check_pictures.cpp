// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-check-pictures: checks the pictures of a content folder as the program reads them, and
// stops the build on the first fault, naming the file, the picture and what is wrong:
//   pictures.json must read with the program's own reader;
//   every question picture it describes has its bitmap, pictures/NNN.bmp, and every bitmap there a
//   description; each decodes with the program's own decoder, has 24 bits a pixel, and is exactly as
//   large as its box in Positions1.bas;
//   brain.bmp and reddot.bmp decode, have 24 bits a pixel and the size pictures.json describes.
//
// Usage: cortexia-check-pictures <content folder>

#include "authoring/PositionModule.h"
#include "content/Images.h"
#include "content/PictureEntries.h"
#include "forms/Controls.h"
#include "forms/Integer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <cstdio>

namespace {

QString folder;

[[noreturn]] void Refuse(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
    std::exit(1);
}

QByteArray Read(const QString &name)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        Refuse(file.fileName() + QStringLiteral(": ") + file.errorString());
    return file.readAll();
}

// Decodes a bitmap as the program does and checks its depth and size.
void CheckBitmap(const QString &name, const QString &which, QSize expected, const QString &sizeOf)
{
    const QString path = folder + QLatin1Char('/') + name;
    const QString where = path + (which.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(which));
    if (!QFileInfo::exists(path))
        Refuse(where + QStringLiteral(": missing"));
    // The depth as the file gives it: the decoder turns every depth into the same image.
    const QByteArray header = Read(name).left(30);
    const int bits = header.size() >= 30 ? quint8(header[28]) | quint8(header[29]) << 8 : 0;
    const QPixmap picture = Forms::LoadPicture(path, "BMP");
    if (picture.isNull())
        Refuse(where + QStringLiteral(": not a bitmap the program can read"));
    if (bits != 24)
        Refuse(where + QStringLiteral(": %1 bits a pixel; the pictures are 24-bit bitmaps").arg(bits));
    if (picture.size() != expected)
        Refuse(where
            + QStringLiteral(": %1 x %2 pixels, but %3 is %4 x %5")
                  .arg(picture.width())
                  .arg(picture.height())
                  .arg(sizeOf)
                  .arg(expected.width())
                  .arg(expected.height()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cortexia-check-pictures <content folder>\n");
        return 2;
    }
    folder = QFile::decodeName(argv[1]);

    PositionTables::ImageTable boxes {};
    const QString positions = PositionModule::ReadPositions1(Read(QStringLiteral("Positions1.bas")), boxes);
    if (!positions.isEmpty())
        Refuse(folder + QStringLiteral("/Positions1.bas: ") + positions);
    QMap<int, PictureEntry> book;
    QJsonObject screens;
    const QString error = PictureEntries::Read(Read(QStringLiteral("pictures.json")), book, &screens);
    if (!error.isEmpty())
        Refuse(folder + QStringLiteral("/pictures.json: ") + error);

    for (int slot = 0; slot < Images::Slots; ++slot) {
        const int question = slot % 60 + 1, picture = slot / 60 + 1;
        const QString name = QStringLiteral("pictures/%1.bmp").arg(slot, 3, 10, QLatin1Char('0'));
        const QString which = QStringLiteral("question %1, picture %2").arg(question).arg(picture);
        if (!book.contains(slot)) {
            if (QFileInfo::exists(folder + QLatin1Char('/') + name))
                Refuse(folder + QLatin1Char('/') + name + QStringLiteral(" (%1): pictures.json describes no such picture").arg(which));
            continue;
        }
        // The box's pixels exactly as the picture box takes them.
        const Integer *box = boxes[question][picture];
        const int x = Geometry::TwipsToPixels(box[1]), y = Geometry::TwipsToPixels(box[2]);
        const QSize size(Geometry::TwipsToPixels(box[1] + box[3]) - x, Geometry::TwipsToPixels(box[2] + box[4]) - y);
        CheckBitmap(name, which, size, QStringLiteral("its box in Positions1.bas"));
    }
    for (const char *screen : {"brain", "reddot"}) {
        const QJsonArray size = screens.value(QLatin1String(screen)).toObject().value(QLatin1String("size")).toArray();
        if (size.size() != 2)
            Refuse(folder + QStringLiteral("/pictures.json: screens.%1: a size of two numbers expected").arg(QLatin1String(screen)));
        CheckBitmap(QLatin1String(screen) + QStringLiteral(".bmp"), {}, QSize(size[0].toInt(), size[1].toInt()),
            QStringLiteral("the size pictures.json gives it"));
    }
    return 0;
}
