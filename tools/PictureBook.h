#pragma once

// The readable description of every question picture (content/pictures.json) and where each one
// stands on its label, shared by the layout and picture tools and the content tests.

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QRectF>
#include <QSize>
#include <QString>

class QuestionFrm;
namespace Forms {
class Label;
}

struct PictureEntry {
    int slot = 0;
    int question = 0;
    int picture = 0; // 1..8
    QString description;
    QString label;          // "TheQuestion" or "Answer(0)".."Answer(2)"
    int line = 1;           // stem line 1 or 2
    int at = 0, length = 0; // the characters of that line the picture stands over
    QString word;           // a red word laid over the same word, or empty for a drawing
    QSize size;             // a drawing's size in pixels
    QString background;     // a drawing's background colour, if not the label's
    QJsonArray draw;        // a drawing's shapes
};

// Reads content/pictures.json; stops with a message naming the entry on any fault.
QMap<int, PictureEntry> ReadPictureBook(const QString &path);

// Loads content/texts.json into the text tables; stops with a message on a fault.
void ReadTextTables(const QString &path);

// The label a picture stands on, with question q's caption, at its place for question q.
Forms::Label *LabelOf(QuestionFrm &screen, const PictureEntry &entry);

// The display-text offset of the entry's characters in its label's caption.
int DisplayOffset(const PictureEntry &entry);

// The rectangle, in the question screen's pixels, of the characters a picture stands over.
QRectF CoveredRect(QuestionFrm &screen, const PictureEntry &entry);

// Places the question screen's labels as the tables say for question q and gives them its captions.
void ShowQuestionLabels(QuestionFrm &screen, int q);

[[noreturn]] void ToolFail(const QString &message);

// Everything wrong with question q's built-in layout as a person would see it: a picture over
// letters of a label, a word picture that does not cover its word, an explanation box over
// responses or pictures or too small for its text, an item off the screen or over the buttons, a
// response or a drawn picture under the Save positions and Back buttons of layout authoring.
QStringList LayoutFaults(QuestionFrm &screen, const QMap<int, PictureEntry> &book, int q);
