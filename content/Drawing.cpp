// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Drawing.h"

#include "forms/Fonts.h"

#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>

namespace {

// Shifts each [x, y] pair by the origin. A missing or non-numeric coordinate reads as 0, so a
// malformed pair still adds a point instead of failing.
QPolygonF Points(const QJsonArray &points, QPointF origin)
{
    QPolygonF polygon;
    for (const QJsonValue &point : points)
        polygon << QPointF(point.toArray().at(0).toDouble(), point.toArray().at(1).toDouble()) + origin;
    return polygon;
}

// Shifts out the low byte first, so the result doesn't depend on the host's byte order: 54 in 4
// bytes gives 36 00 00 00 in hex. Bits above the requested bytes are dropped.
void AppendLe(QByteArray &out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The 16 colours of the classic icon palette.
const QRgb Palette16[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0, 0x808080,
    0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

// Compares squared RGB distances, ignoring alpha. On a tie the lower index stays: 0x400000 is 4096
// from both black and 0x800000, so it gives 0.
int Nearest(QRgb c)
{
    int best = 0, bestDistance = INT_MAX;
    for (int i = 0; i < 16; ++i) {
        const int dr = qRed(c) - qRed(Palette16[i]), dg = qGreen(c) - qGreen(Palette16[i]),
                  db = qBlue(c) - qBlue(Palette16[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

} // namespace

QString Draw(QImage &image, const QJsonArray &shapes, QPointF origin, double scale)
{
    QPainter painter(&image);
    // The origin is added in the picture's units, so it is scaled too: with scale 2, origin x 10
    // and shape x 5 land on pixel 30.
    painter.scale(scale, scale);
    return Draw(painter, shapes, origin);
}

QString Draw(QPainter &painter, const QJsonArray &shapes, QPointF origin)
{
    Fonts::AddDrawingFaces();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QString error;
    // The first unknown shape ends the loop, but shapes before it stay drawn.
    for (int i = 0; i < shapes.size() && error.isEmpty(); ++i) {
        const QJsonObject s = shapes[i].toObject();
        const QString shape = s.value(QLatin1String("shape")).toString();
        const QString fill = s.value(QLatin1String("fill")).toString();
        const QString stroke = s.value(QLatin1String("stroke")).toString();
        painter.setBrush(fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(fill)));
        // Brush and pen are set afresh for every shape, or one shape's colours would carry over to
        // the next.
        if (stroke.isEmpty())
            painter.setPen(Qt::NoPen);
        else
            painter.setPen(QPen(QColor(stroke), s.value(QLatin1String("width")).toDouble(1), Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin));
        const QRectF box(s.value(QLatin1String("x")).toDouble() + origin.x(),
            s.value(QLatin1String("y")).toDouble() + origin.y(), s.value(QLatin1String("w")).toDouble(),
            s.value(QLatin1String("h")).toDouble());
        const QPolygonF points = Points(s.value(QLatin1String("points")).toArray(), origin);
        if (shape == QLatin1String("rect")) {
            painter.drawRect(box);
        } else if (shape == QLatin1String("ellipse")) {
            painter.drawEllipse(box);
        } else if (shape == QLatin1String("line") || shape == QLatin1String("polyline")) {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(points);
        } else if (shape == QLatin1String("polygon")) {
            painter.drawPolygon(points);
        } else if (shape == QLatin1String("arc")) {
            painter.setBrush(Qt::NoBrush);
            // Qt counts arc angles in sixteenths of a degree, so 90 becomes 1440.
            painter.drawArc(box, qRound(s.value(QLatin1String("start")).toDouble() * 16),
                qRound(s.value(QLatin1String("span")).toDouble() * 16));
        } else if (shape == QLatin1String("text")) {
            const bool serif = s.value(QLatin1String("font")).toString() != QLatin1String("sans");
            QFont font = Fonts::Design(
                serif ? Fonts::Face::Serif : Fonts::Face::Sans, 12, s.value(QLatin1String("bold")).toBool());
            // A pixel size keeps text in proportion to the other shapes whatever the device's
            // resolution. It defaults to 14 and is never below 6.
            font.setPixelSize(std::max(6, s.value(QLatin1String("size")).toInt(14)));
            painter.setFont(font);
            // Text is drawn with the pen, so this replaces the one made from "stroke".
            painter.setPen(QColor(s.value(QLatin1String("color")).toString(QStringLiteral("#000000"))));
            painter.drawText(
                QPointF(s.value(QLatin1String("x")).toDouble(), s.value(QLatin1String("y")).toDouble()) + origin,
                s.value(QLatin1String("text")).toString());
        } else {
            error = QStringLiteral("shape %1: unknown shape \"%2\"").arg(i).arg(shape);
        }
    }
    // Errors leave the loop rather than return, so this always matches the save above.
    painter.restore();
    return error;
}

QByteArray Bitmap24(const QImage &source)
{
    // This format holds one QRgb per pixel, which the cast of the scan lines below relies on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int rowBytes = (image.width() * 3 + 3) & ~3;
    QByteArray out;
    out.append("BM");
    AppendLe(out, 54 + rowBytes * image.height(), 4);
    AppendLe(out, 0, 4);
    AppendLe(out, 54, 4);
    AppendLe(out, 40, 4);
    AppendLe(out, image.width(), 4);
    // A positive height declares the rows bottom-up, so the pixel loop must run from the last row
    // to the first.
    AppendLe(out, image.height(), 4);
    AppendLe(out, 1, 2);
    AppendLe(out, 24, 2);
    AppendLe(out, 0, 4);
    AppendLe(out, rowBytes * image.height(), 4);
    AppendLe(out, 3780, 4); // 96 dpi
    AppendLe(out, 3780, 4);
    AppendLe(out, 0, 4);
    AppendLe(out, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            out.append(static_cast<char>(qBlue(row[x])));
            out.append(static_cast<char>(qGreen(row[x])));
            out.append(static_cast<char>(qRed(row[x])));
        }
        out.append(QByteArray(rowBytes - image.width() * 3, '\0'));
    }
    return out;
}

// Builds the directory in header and the images in data side by side, joining them at the end. An
// empty list gives just the 6-byte header.
QByteArray Icon16Colours(const QList<QImage> &images)
{
    QByteArray header, data;
    AppendLe(header, 0, 2);
    AppendLe(header, 1, 2);
    AppendLe(header, images.size(), 2);
    // Image data starts after the 6-byte header and one 16-byte entry per image, so with two
    // images the first is at 38.
    int offset = 6 + 16 * images.size();
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        // Colour rows take 4 bits a pixel and mask rows 1 bit, both padded to 4 bytes: a width of
        // 16 gives 8 and 4.
        const int xorRow = ((w + 1) / 2 + 3) & ~3, andRow = ((w + 7) / 8 + 3) & ~3;
        QByteArray entry;
        AppendLe(entry, 40, 4);
        AppendLe(entry, w, 4);
        // The height is doubled because an icon's bitmap header counts the colour rows and the
        // mask rows together.
        AppendLe(entry, h * 2, 4);
        AppendLe(entry, 1, 2);
        AppendLe(entry, 4, 2);
        AppendLe(entry, 0, 4);
        AppendLe(entry, (xorRow + andRow) * h, 4);
        AppendLe(entry, 0, 4);
        AppendLe(entry, 0, 4);
        AppendLe(entry, 16, 4);
        AppendLe(entry, 0, 4);
        for (QRgb c : Palette16)
            AppendLe(entry, c & 0xffffff, 4);
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(xorRow, '\0');
            for (int x = 0; x < w; ++x) {
                // Pixels less than half opaque become black, since the colours are XORed onto the
                // background and anything else would tint it.
                const int index = qAlpha(image.pixel(x, y)) < 128 ? 0 : Nearest(image.pixel(x, y));
                // The left pixel of each pair goes in the high four bits: indexes 9 and 12 make
                // 0x9C.
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? index : index << 4));
            }
            entry += row;
        }
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(andRow, '\0');
            for (int x = 0; x < w; ++x)
                if (qAlpha(image.pixel(x, y)) < 128)
                    row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
            entry += row;
        }
        // The directory has one byte for each dimension, and 0 there stands for 256.
        AppendLe(header, w == 256 ? 0 : w, 1);
        AppendLe(header, h == 256 ? 0 : h, 1);
        AppendLe(header, 16, 1);
        AppendLe(header, 0, 1);
        AppendLe(header, 1, 2);
        AppendLe(header, 4, 2);
        AppendLe(header, entry.size(), 4);
        AppendLe(header, offset, 4);
        // Moves past this image for the next entry: a 32 x 32 image takes 40 + 64 + 20 * 32 = 744
        // bytes, so after a start of 38 the next is at 782.
        offset += entry.size();
        data += entry;
    }
    return header + data;
}
