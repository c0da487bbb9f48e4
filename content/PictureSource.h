// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readable description of every picture (content/pictures.json): the bitmaps are drawn from it
// once, by cortexia-pictures, and the program draws a picture from it again for a screen whose
// pixels are denser than the bitmap's, so the picture stays as sharp as the text around it.

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSize>
#include <QString>

struct PictureEntry {
    int slot = 0;
    int question = 0;
    int picture = 0; // 1..8
    QString description;
    QString label;          // "TheQuestion" or "Answer(0)".."Answer(2)"
    int line = 1;           // stem line 1 or 2
    int at = 0, length = 0; // the characters of that line the picture stands over
    QString word;           // a red word laid over the same word of the stem
    QString text;           // words written in a response's blanks, in the response's own lettering
    QSize size;             // a drawing's size in pixels
    QString background;     // a drawing's background colour, if not the label's
    QJsonArray draw;        // a drawing's shapes
};

namespace PictureSource {

// Reads a picture book: the question pictures by slot and, when asked for, the screens' own
// pictures by name. Returns "" or what is wrong, naming the entry.
QString Read(const QByteArray &json, QMap<int, PictureEntry> &pictures, QJsonObject *screens = nullptr);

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
