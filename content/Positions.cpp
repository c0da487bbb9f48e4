#include "content/Positions.h"

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/SetText.h"

void SetPositions1()
{
    const QString error = PositionModule::ReadPositions1(BuiltInFile(QStringLiteral("Positions1.bas")), ImagePositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions1.bas"), error);
}

void SetPositions2()
{
    const QString error = PositionModule::ReadPositions2(
        BuiltInFile(QStringLiteral("Positions2.bas")), AnswerPositions, ExplainPositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions2.bas"), error);
}
