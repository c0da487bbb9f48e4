// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Integer.h"

#include <QByteArray>
#include <QString>

// The two position modules: the text that fills the layout tables, written by authoring mode's
// "Save positions" and read at start-up. The writer's text is the format; the reader accepts
// exactly that text, so a saved pair can replace the built-in one file for file.
namespace PositionModule {

using ImageTable = Integer[61][9][5];  // (question 1..60, picture 1..8, coordinate 1..4)
using AnswerTable = Integer[61][4][5]; // (question 1..60, response 1..3, coordinate 1..4)
using ExplainTable = Integer[61][5];   // (question 1..60, coordinate 1..4)

// Module Positions1: 1,984 CR LF lines of ASCII.
QByteArray WritePositions1(const ImageTable &images);
// Module Positions2: 1,084 CR LF lines of ASCII.
QByteArray WritePositions2(const AnswerTable &answers, const ExplainTable &explains);

// Fill the tables from a module's text. On any departure from the written form the tables are left
// as they were and the result is a message naming the line and what is wrong; an empty result
// means success.
QString ReadPositions1(const QByteArray &text, ImageTable &images);
QString ReadPositions2(const QByteArray &text, AnswerTable &answers, ExplainTable &explains);

} // namespace PositionModule
