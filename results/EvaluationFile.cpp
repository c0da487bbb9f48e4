// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationFile.h"

#include "app/State.h"
#include "content/TextTables.h"
#include "results/DesktopSave.h"
#include "results/EvaluationText.h"

#include <QStringEncoder>

QString SaveEvaluation(QWidget *screen, const QString &evaluation)
{
    const QString path = EvaluationText::FileName(
        DesktopPath, LabelTexts[LabelProgramName], LabelTexts[LabelFileNameFor], YourName, ProgramMode, EvalNumber);
    // The system's 8-bit code page where it has one; UTF-8 where the system itself works in UTF-8.
    QStringEncoder encoder(QStringEncoder::System);
    const QByteArray bytes = encoder.encode(EvaluationText::Join(EvaluationText::Wrap(evaluation)));
    return SaveOnDesktop(screen, path, bytes,
        {FormCaptions[CaptionEvaluation], ProgramTexts[ProgramEvaluationNotSaved], ProgramTexts[ProgramTextFiles]});
}
