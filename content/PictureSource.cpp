// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/PictureSource.h"

#include "content/Drawing.h"

#include <QFile>
#include <cmath>

namespace PictureSource {

namespace {

// The program's copy, read when a picture is first drawn afresh.
struct Book {
    QMap<int, PictureEntry> pictures;
    QJsonObject screens;
};

// The book is read on the first call and kept in a static, which C++ initialises once even when
// threads call together. It does not change afterwards, so the pointers that Of hands out stay
// valid.
const Book &Program()
{
    static const Book book = [] {
        Book b;
        QFile file(QStringLiteral(":/content/pictures.json"));
        // If the file does not open, Read is not called and the book stays empty, so every lookup
        // finds nothing.
        if (file.open(QIODevice::ReadOnly) && !PictureEntries::Read(file.readAll(), b.pictures, &b.screens).isEmpty())
            b = {}; // the build checks the book, so this is never reached
        return b;
    }();
    return book;
}

} // namespace

const PictureEntry *Of(int slot)
{
    const auto it = Program().pictures.find(slot);
    return it == Program().pictures.end() ? nullptr : &it.value();
}

QImage DrawDrawing(const PictureEntry &e, QSize size, const QColor &background, qreal ratio, QString &error)
{
    // Rounded up so that the pixels cover the whole box: a width of 15 at ratio 1.5 is 22.5 and
    // becomes 23.
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    // A drawing larger than its box is drawn smaller, keeping its proportions; it is centred in the box.
    const double scale
        = std::min({1.0, double(size.width()) / e.size.width(), double(size.height()) / e.size.height()});
    // The origin is in the drawing's own units, before scaling. A 100 x 80 drawing in a 50 x 50
    // box has scale 0.5 and origin (0, 10), which leaves 5 units of the box above it.
    const QPointF origin(
        (size.width() / scale - e.size.width()) / 2.0, (size.height() / scale - e.size.height()) / 2.0);
    error = Draw(image, e.draw, QPointF(std::round(origin.x()), std::round(origin.y())), scale);
    return image;
}

QImage DrawScreenPicture(const QJsonObject &description, qreal ratio, QString &error)
{
    const QJsonArray size = description.value(QLatin1String("size")).toArray();
    QImage image(qRound(size.at(0).toInt() * ratio), qRound(size.at(1).toInt() * ratio), QImage::Format_ARGB32);
    const QString background = description.value(QLatin1String("background")).toString(QStringLiteral("#ffffff"));
    image.fill(background == QLatin1String("transparent") ? QColor(Qt::transparent) : QColor(background));
    error = Draw(image, description.value(QLatin1String("draw")).toArray(), {}, ratio);
    // Here the ratio is handed to Draw as the scale, and the image is told of it only afterwards;
    // set earlier, it would also scale a painter on the image.
    image.setDevicePixelRatio(ratio);
    return image;
}

QJsonObject ScreenPicture(const QString &name)
{
    return Program().screens.value(name).toObject();
}

QImage DrawScreenPicture(const QString &name, qreal ratio)
{
    const QJsonObject description = ScreenPicture(name);
    if (description.isEmpty())
        return {};
    QString error;
    QImage image = DrawScreenPicture(description, ratio, error);
    // An image whose drawing reported an error is dropped, not shown half done.
    return error.isEmpty() ? image : QImage();
}

} // namespace PictureSource
