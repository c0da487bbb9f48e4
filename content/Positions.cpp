#include "content/Positions.h"

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/SetText.h"

#include <QFile>

namespace {

QByteArray ReadModule(const QString &name)
{
    QFile file(QStringLiteral(":/content/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ContentFault(QStringLiteral("content/") + name, file.errorString());
    return file.readAll();
}

} // namespace

void SetPositions1()
{
    const QString error = PositionModule::ReadPositions1(ReadModule(QStringLiteral("Positions1.bas")), ImagePositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions1.bas"), error);
}

void SetPositions2()
{
    const QString error = PositionModule::ReadPositions2(
        ReadModule(QStringLiteral("Positions2.bas")), AnswerPositions, ExplainPositions);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/Positions2.bas"), error);
}
