// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/TextTables.h"

#include <QByteArray>
#include <QString>

// The text tables and their named entries are declared in content/TextTables.h.

// Fills the text tables (all but AnswerCodes) from the built-in content/texts.json, compiled into
// the program in its packed form (content/TextTables.h); a fault there stops start-up with a
// message saying what is wrong. The file's own faults stop the build.
void SetTexts();

// Fills the text tables from JSON text; returns "" on success, or what is wrong and where, leaving
// the tables as they were.
QString ReadTexts(const QByteArray &json);

// Points the program's tables at the built-in texts' packed form: AnswerCodes alone, or every other
// table. The packed form is checked once, the first time.
void UnpackBuiltInTexts(TextTablesFile::Part part);

// A file compiled into the program, read in place when it is stored uncompressed; stops start-up
// when it is missing.
QByteArray BuiltInFile(const QString &name);

// Stops start-up over a fault in built-in content: says which file and what is wrong.
[[noreturn]] void ContentFault(const QString &file, const QString &what);
