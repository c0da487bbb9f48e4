// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationFile.h"

#include "app/State.h"
#include "content/TextTables.h"
#include "results/DesktopSave.h"
#include "results/EvaluationText.h"

#include <langinfo.h>

QString SaveEvaluation(QWidget *screen, const QString &evaluation)
{
    const QString path = EvaluationText::FileName(
        DesktopPath, LabelTexts[LabelProgramName], LabelTexts[LabelFileNameFor], YourName, ProgramMode, EvalNumber);
    const QByteArray bytes = EvaluationText::Encode(
        EvaluationText::Join(EvaluationText::Wrap(evaluation)), ::nl_langinfo(CODESET));
    return SaveOnDesktop(screen, path, bytes,
        {FormCaptions[CaptionEvaluation], ProgramTexts[ProgramEvaluationNotSaved], ProgramTexts[ProgramTextFiles]});
}
