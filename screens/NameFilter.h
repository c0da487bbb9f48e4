// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The characters a first name may hold: letters, the blank, and everything above the 7-bit range
// (accented letters among them) but the characters nothing of which can be seen that break a line
// or change how the text around them is shown: line and paragraph separators, bidirectional
// controls, zero-width characters and every other format character (Unicode's Zl, Zp and Cf), a
// surrogate code unit standing alone, which is no character at all, and the Hangul fillers, letters
// that show as nothing. The two joiners, U+200C and U+200D, are kept: Persian writes the first
// inside names, and emoji sequences need the second.
// Digits, punctuation and symbols are refused, so nothing a user types can put a separator, dot or
// other file-name character into the evaluation file's name, and nothing in a name can mirror the
// program's own text or stretch it over more lines than the screen holds.
namespace NameFilter {

// The key-press rule for every key but Enter and Escape: the character (a code point) to hand on to
// the name box, 0 to swallow the key. Control characters pass, so Backspace and the clipboard keys
// work.
int FilterKey(int code);

// Text pasted or dropped into the name box: the characters the key rule refuses are dropped, and
// so are control characters, which a typed key passes only as an editing command. A character
// beyond the 16-bit plane is kept or dropped whole.
QString FilterText(const QString &text);

// The name as Enter takes it: white space of every kind (the blank, the no-break space, the
// ideographic space ...) and joiners removed from both ends, and a joiner doubled kept once, so
// that the name the box accepts is the name every file and page carries.
QString TrimName(const QString &text);

} // namespace NameFilter
