// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readable description of every question picture (content/pictures.json): what it shows, in
// words, and how it is drawn. The build reads it with this reader: the words a screen reader
// speaks for each picture are packed with the texts, the bitmaps are drawn from the shapes.
//
// Each picture is described once, here. Its words (the description, the short name, a word or
// text it writes, and where it stands on its label) belong to the language of the texts; its
// shapes do not.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSize>
#include <QString>

struct PictureEntry {
    int slot = 0;
    int question = 0;
    int picture = 0;        // 1..8
    QString description;    // what it shows, in full: what a screen reader speaks for it
    QString name;           // a short name: what the printed report's sentence says where it stood
    bool inSentence = true; // false where the words of its line already name what it shows
    QString label;          // "TheQuestion" or "Answer(0)".."Answer(2)"
    int line = 1;           // stem line 1 or 2
    int at = 0, length = 0; // the characters of that line the picture stands over
    QString word;           // a red word laid over the same word of the stem
    QString text;           // words written in a response's blanks, in the response's own lettering
    QSize size;             // a drawing's size in pixels
    QString background;     // a drawing's background colour, if not the label's
    QJsonArray draw;        // a drawing's shapes
};

namespace PictureEntries {

// Reads a picture book: the question pictures by slot and, when asked for, the screens' own
// pictures by name. Returns "" or what is wrong, naming the entry: a picture without a
// description or a short name, or a picture of words whose description does not name them.
QString Read(const QByteArray &json, QMap<int, PictureEntry> &pictures, QJsonObject *screens = nullptr);

} // namespace PictureEntries
