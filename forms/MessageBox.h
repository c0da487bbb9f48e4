// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QWidget;

// The one way the program tells the user about a failure. Tests set Intercept to take the message
// instead of a modal box; an intercepted offer is declined.
namespace MessageBox {

inline std::function<void(const QString &title, const QString &text)> Intercept;

void Warning(QWidget *parent, const QString &title, const QString &text);

// A warning with a button of its own besides OK; true when the user chose that button. Enter and
// Escape choose OK.
bool WarningWithOffer(QWidget *parent, const QString &title, const QString &text, const QString &offer);

// A question that asks before something is done that cannot be undone: true when the user chose
// the button yes names, false for Cancel, which Enter and Escape choose. An intercepted question is
// declined.
bool Ask(QWidget *parent, const QString &title, const QString &text, const QString &yes);

// A path or name as a message box shows it: on one line, whatever was typed, pasted or chosen. A
// character that would break the line or turn the text around (line and paragraph separators,
// control and format characters) is shown as a replacement mark, and a long one keeps its
// beginning and its end, with an ellipsis between, so the box fits the screen.
QString Shortened(const QString &text, qsizetype most = 160);

} // namespace MessageBox
