// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/PictureSource.h"

#include "content/Drawing.h"

#include <QFile>
#include <QJsonDocument>
#include <cmath>

namespace PictureSource {

QString Read(const QByteArray &json, QMap<int, PictureEntry> &book, QJsonObject *screens)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return QStringLiteral("at offset %1: %2").arg(error.offset).arg(error.errorString());
    const QJsonObject pictures = document.object().value(QLatin1String("pictures")).toObject();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        PictureEntry e;
        bool ok = false;
        e.slot = it.key().toInt(&ok);
        e.question = o.value(QLatin1String("question")).toInt();
        e.picture = o.value(QLatin1String("picture")).toInt();
        const QString where = QStringLiteral("picture \"%1\"").arg(it.key());
        if (!ok || e.question < 1 || e.question > 60 || e.picture < 1 || e.picture > 8
            || e.slot != (e.picture - 1) * 60 + e.question - 1)
            return where + QStringLiteral(": the slot must be (picture - 1) * 60 + question - 1");
        e.description = o.value(QLatin1String("description")).toString();
        const QJsonObject over = o.value(QLatin1String("over")).toObject();
        e.label = over.value(QLatin1String("label")).toString();
        e.line = over.value(QLatin1String("line")).toInt(1);
        e.at = over.value(QLatin1String("at")).toInt();
        e.length = over.value(QLatin1String("length")).toInt();
        e.word = o.value(QLatin1String("word")).toString();
        e.text = o.value(QLatin1String("text")).toString();
        const QJsonArray size = o.value(QLatin1String("size")).toArray();
        e.size = QSize(size.at(0).toInt(), size.at(1).toInt());
        e.background = o.value(QLatin1String("background")).toString();
        e.draw = o.value(QLatin1String("draw")).toArray();
        if (e.label != QLatin1String("TheQuestion") && !e.label.startsWith(QLatin1String("Answer(")))
            return where + QStringLiteral(": \"over\" must name TheQuestion or Answer(0..2)");
        if (!e.text.isEmpty() && !e.label.startsWith(QLatin1String("Answer(")))
            return where + QStringLiteral(": a \"text\" is written in a response's blanks");
        if (e.word.isEmpty() && e.text.isEmpty() && (e.size.width() < 14 || e.size.height() < 17 || e.draw.isEmpty()))
            return where + QStringLiteral(": a drawing needs a size of at least 14 x 17 and shapes");
        book.insert(e.slot, e);
    }
    if (screens)
        *screens = document.object().value(QLatin1String("screens")).toObject();
    return {};
}

namespace {

// The program's copy, read when a picture is first drawn afresh.
struct Book {
    QMap<int, PictureEntry> pictures;
    QJsonObject screens;
};

const Book &Program()
{
    static const Book book = [] {
        Book b;
        QFile file(QStringLiteral(":/content/pictures.json"));
        if (file.open(QIODevice::ReadOnly) && !Read(file.readAll(), b.pictures, &b.screens).isEmpty())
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
    QImage image(std::ceil(size.width() * ratio), std::ceil(size.height() * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    // A drawing larger than its box is drawn smaller, keeping its proportions; it is centred in the box.
    const double scale
        = std::min({1.0, double(size.width()) / e.size.width(), double(size.height()) / e.size.height()});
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
    return error.isEmpty() ? image : QImage();
}

} // namespace PictureSource
