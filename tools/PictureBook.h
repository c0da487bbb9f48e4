// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The readable description of every question picture (content/pictures.json) and where each one
// stands on its label, shared by the layout and picture tools and the content tests.

#include "content/PictureSource.h"
#include "screens/QuestionPicture.h"

#include <QMap>
#include <QRectF>
#include <QString>
#include <utility>

class QuestionFrm;
namespace Forms {
class Label;
}

// The label a picture stands on.
Forms::Label *LabelOf(QuestionFrm &screen, const PictureEntry &entry);

// Reads content/pictures.json; stops with a message naming the entry on any fault.
QMap<int, PictureEntry> ReadPictureBook(const QString &path);

// Loads content/texts.json into the text tables; stops with a message on a fault.
void ReadTextTables(const QString &path);

// The rectangle, in the question screen's pixels, of the characters a picture stands over.
QRectF CoveredRect(QuestionFrm &screen, const PictureEntry &entry);

// How far a word picture may reach either side of its word, in the question screen's pixels: to
// the ink of the letters before and after the word on its line (a comma right after the word
// stays in sight), or without bound where there are none.
std::pair<double, double> RoomAroundWord(QuestionFrm &screen, const PictureEntry &entry);

// Places the question screen's labels as the tables say for question q and gives them its captions.
void ShowQuestionLabels(QuestionFrm &screen, int q);

[[noreturn]] void ToolFail(const QString &message);

// Everything wrong with question q's built-in layout as a person would see it: a picture over
// letters of a label, a word picture that does not cover its word, an explanation box over
// responses or pictures or too small for its text, an item off the screen or over the buttons, a
// response or a drawn picture under the Save Positions and Back buttons of layout authoring.
QStringList LayoutFaults(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q);
