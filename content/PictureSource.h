// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readable description of every picture (content/pictures.json): the bitmaps are drawn from it
// once, by cortexia-pictures, and the program draws a picture from it again for a screen whose
// pixels are denser than the bitmap's, so the picture stays as sharp as the text around it.

#include "content/PictureEntries.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

namespace PictureSource {

// The program's own copy of the book, read the first time a picture is drawn afresh: the
// description of a slot's picture, or null when the slot holds none.
const PictureEntry *Of(int slot);

// A drawing (not a word) as large as its box, centred in it, for a screen of the given pixel
// ratio; the bitmap is this at ratio 1. Returns "" or what is wrong in error.
QImage DrawDrawing(const PictureEntry &entry, QSize box, const QColor &background, qreal ratio, QString &error);

// A picture of the screens ("brain", "reddot", "icon") at its described size, for the given pixel
// ratio. Returns "" or what is wrong in error.
QImage DrawScreenPicture(const QJsonObject &description, qreal ratio, QString &error);
// The same from the program's own copy of the book; a null image when it cannot be drawn.
QImage DrawScreenPicture(const QString &name, qreal ratio);

// The description of a picture of the screens in the program's own copy of the book ("size",
// "background", "draw"), for drawing it with Draw onto a printer's page; empty when there is none.
QJsonObject ScreenPicture(const QString &name);

} // namespace PictureSource
