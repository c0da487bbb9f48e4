// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Positions.h"

#include "content/PackedPositions.h"
#include "content/SetText.h"

// Holds the layout tables and fills them from the packed files built into the program. BuiltInFile
// supplies the bytes and PackedPositions checks and copies them; any error goes to ContentFault,
// which ends the program, so a normal return means filled tables.
PositionTables::ImageTable ImagePositions;
PositionTables::AnswerTable AnswerPositions;
PositionTables::ExplainTable ExplainPositions;

void SetPositions1()
{
    const QString error = PackedPositions::Unpack1(BuiltInFile(QStringLiteral("positions1.bin")), ImagePositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions1.bas"), QStringLiteral("its packed form: ") + error);
}

void SetPositions2()
{
    const QString error
        = PackedPositions::Unpack2(BuiltInFile(QStringLiteral("positions2.bin")), AnswerPositions, ExplainPositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions2.bas"), QStringLiteral("its packed form: ") + error);
}
