// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QJsonArray>

class QPainter;

// Draws a picture's shapes (the "draw" list of content/pictures.json) onto an image:
//   {"shape":"rect"|"ellipse", "x","y","w","h", "fill", "stroke", "width"}
//   {"shape":"line"|"polyline"|"polygon", "points":[[x,y],...], "fill", "stroke", "width"}
//   {"shape":"arc", "x","y","w","h", "start", "span" (degrees, anticlockwise from 3 o'clock), "stroke", "width"}
//   {"shape":"text", "x", "y" (baseline), "text", "size" (pixels), "color", "font":"serif"|"sans", "bold"}
// Colours are "#rrggbb"; a shape without "fill" or "stroke" has none. Returns "" or what is wrong.
QString Draw(QImage &image, const QJsonArray &shapes, QPointF origin = {}, double scale = 1);

// The same shapes onto any painter, in its coordinates (one unit a pixel of the description): on a
// printer or a PDF they stay shapes and text, never a bitmap. The painter's state is kept.
QString Draw(QPainter &painter, const QJsonArray &shapes, QPointF origin = {});

// Writes a 24-bit uncompressed bitmap: 40-byte header, rows bottom-up, pixels at offset 54.
QByteArray Bitmap24(const QImage &image);

// Writes an icon file of 16-colour images (each 32 x 32 or 16 x 16).
QByteArray Icon16Colours(const QList<QImage> &images);
