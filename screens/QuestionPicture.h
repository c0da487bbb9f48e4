// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A question's picture drawn from its description: the bitmaps of the picture store are these at
// pixel ratio 1, and the question screen draws them again at its screen's own ratio.

#include "content/PictureSource.h"

#include <QImage>

namespace Forms {
class Label;
}

// The label a picture stands on: 0 the stem, 1 to 3 responses A to C.
int LabelNumber(const PictureEntry &entry);

// The display-text offset of the entry's characters in its label's caption.
int DisplayOffset(const PictureEntry &entry);

// Where a picture's text stands when written in a response's blanks, in the screen's pixels: from
// the left of its first letter to the right of its last, from the top of its capitals to the
// bottom of its lowest letter. It stands on the response's own baseline, centred on the blanks
// but never starting before them, so it reads on as the response's own text.
QRectF WrittenTextRect(Forms::Label *label, const PictureEntry &entry);

// The picture as large as its box in ImagePositions, for a screen of the given pixel ratio. The
// label it stands on must stand, with its caption, as it does for the entry's question: a word
// picture is the word in red, drawn exactly where the stem label draws that word, so it covers it;
// a text picture is written in its response's own face, size and colour (WrittenTextRect).
// Returns "" or what is wrong in error.
QImage DrawQuestionPicture(Forms::Label *label, const PictureEntry &entry, qreal ratio, QString &error);
