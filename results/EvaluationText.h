// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramModes.h"
#include "forms/Integer.h"

#include <QString>
#include <QStringList>

// The personal evaluation as text: what the evaluation screen shows, and how it is laid out in
// the file saved to the desktop.
namespace EvaluationText {

// The text of the evaluation box: an empty line, the trimmed name directly before paragraph 1
// (which begins with a comma), then every present paragraph followed by an empty line.
// Empty paragraphs leave no trace.
QString Build(const QString &userName, const QString (&paragraphs)[8]);

// The lines of the saved file, without their line ends, from the text Build produces. Each
// paragraph is cut at the first blank standing at position 79 or later of what remains (the blank
// is dropped), so a cut line is at least 78 characters and runs to the end of the word that reaches
// position 78; a word is never broken. Each paragraph is followed by an empty line.
QStringList Wrap(const QString &boxText);

// The file's whole content: every line ends with CR LF.
QString Join(const QStringList &lines);

// The file's bytes: in the character set the locale names (as nl_langinfo(CODESET) gives it) where
// that set holds every character of the text, otherwise in UTF-8, which holds them all.
QByteArray Encode(const QString &content, const char *codeset);

// The file's path. Assessment mode: the desktop folder, the title, " for " and the name box's text
// as it stands (a blank and the trimmed name), ".TXT". Other modes: the desktop folder, the name
// box's text and the evaluation number, ".TXT", so each evaluation can be saved on its own. The
// printed report's file has the same name with its own extension (".pdf").
QString FileName(const QString &desktopPath, const QString &title, const QString &forWord, const QString &nameBoxText,
    ProgramModes programMode, Integer evalNumber, const QString &extension = QStringLiteral(".TXT"));

} // namespace EvaluationText
