// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/PositionTables.h"

#include <QByteArray>
#include <QString>

// The two position modules: the text that fills the layout tables, written by authoring mode's
// "Save Positions" and read at start-up. The writer's text is the format; the reader accepts
// exactly that text, so a saved pair can replace the built-in one file for file.
namespace PositionModule {

// Module Positions1: 1,984 CR LF lines of ASCII.
QByteArray WritePositions1(const PositionTables::ImageTable &images);
// Module Positions2: 1,084 CR LF lines of ASCII.
QByteArray WritePositions2(const PositionTables::AnswerTable &answers, const PositionTables::ExplainTable &explains);

// Fill the tables from a module's text. On any departure from the written form the tables are left
// as they were and the result is a message naming the line and what is wrong; an empty result
// means success.
QString ReadPositions1(const QByteArray &text, PositionTables::ImageTable &images);
QString ReadPositions2(
    const QByteArray &text, PositionTables::AnswerTable &answers, PositionTables::ExplainTable &explains);

// For the build: "" when every item of the tables stands within the question screen's client area,
// otherwise the first that does not, named by its line in the module the writer makes.
QString CheckOnScreen1(const PositionTables::ImageTable &images);
QString CheckOnScreen2(const PositionTables::AnswerTable &answers, const PositionTables::ExplainTable &explains);

} // namespace PositionModule
