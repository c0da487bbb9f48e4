#include "authoring/PositionFiles.h"

#include "app/MainProgram.h"
#include "app/MessageBox.h"
#include "app/SaveFile.h"
#include "app/State.h"
#include "authoring/PositionModule.h"
#include "screens/QuestionFrm.h"

#include <QDir>

namespace PositionFiles {

void SavePositions()
{
    const struct {
        QString name;
        QByteArray text;
    } files[] = {
        {QStringLiteral("Positions1.bas"), PositionModule::WritePositions1(ImagePositions)},
        {QStringLiteral("Positions2.bas"), PositionModule::WritePositions2(AnswerPositions, ExplainPositions)},
    };
    for (const auto &file : files) {
        const QString error = WriteWholeFile(file.name, file.text);
        if (!error.isEmpty())
            MessageBox::Warning(questionFrm, QStringLiteral("Save positions"),
                QStringLiteral("The layout could not be saved as\n%1\n\n%2")
                    .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(file.name)), error));
    }
}

} // namespace PositionFiles
