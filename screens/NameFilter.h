// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The characters a first name may hold: letters, the blank, and everything above the 7-bit range
// (accented letters among them). Digits, punctuation and symbols are refused, so nothing a user
// types can put a separator, dot or other file-name character into the evaluation file's name.
namespace NameFilter {

// The key-press rule for every key but Enter and Escape: the character code to hand on to the
// name box, 0 to swallow the key. Control characters pass, so Backspace and the clipboard keys work.
int FilterKey(int code);

// Text pasted or dropped into the name box: the characters the key rule refuses are dropped, and
// so are control characters, which a typed key passes only as an editing command.
QString FilterText(const QString &text);

// The name as Enter takes it: leading and trailing blanks (U+0020) removed, nothing else; a
// no-break space or a tab at either end stays.
QString TrimBlanks(const QString &text);

} // namespace NameFilter
