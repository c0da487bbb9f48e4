// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/PositionTables.h"

#include <QByteArray>
#include <QString>

// The layout tables in the packed form compiled into the program: the build reads the position
// modules with their strict reader and stores the tables' numbers as they lie in memory, so start-up
// copies them instead of reading 3,000 lines of text. Each packed form starts with a tag naming its
// module and a marker that tells this machine's byte order.
namespace PackedPositions {

QByteArray Pack1(const PositionTables::ImageTable &images);
QByteArray Pack2(const PositionTables::AnswerTable &answers, const PositionTables::ExplainTable &explains);

// Fill the tables from a packed form; "" on success, or what is wrong, leaving the tables as they
// were.
QString Unpack1(const QByteArray &packed, PositionTables::ImageTable &images);
QString Unpack2(const QByteArray &packed, PositionTables::AnswerTable &answers, PositionTables::ExplainTable &explains);

} // namespace PackedPositions
