#include "results/EvaluationFile.h"

#include "app/MainProgram.h"
#include "app/MessageBox.h"
#include "app/SaveFile.h"
#include "app/State.h"
#include "results/EvaluationFrm.h"
#include "results/EvaluationText.h"
#include "screens/WelcomeFrm.h"

#include <QDir>
#include <QStringEncoder>

void SaveEvaluation()
{
    const QString path = EvaluationText::FileName(
        DesktopPath, LabelTexts[3], LabelTexts[20], welcomeFrm->UserName->Text(), ProgramMode, EvalNumber);
    // The system's 8-bit code page where it has one; UTF-8 where the system itself works in UTF-8.
    QStringEncoder encoder(QStringEncoder::System);
    const QByteArray bytes
        = encoder.encode(EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
    const QString error = WriteWholeFile(path, bytes);
    if (!error.isEmpty())
        MessageBox::Warning(evaluationFrm, FormCaptions[5],
            QStringLiteral("The evaluation could not be saved as\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(QDir(StartDir).absoluteFilePath(path)), error));
}
