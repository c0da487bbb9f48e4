// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationFile.h"

#include "app/MainProgram.h"
#include "app/MessageBox.h"
#include "app/SaveDialog.h"
#include "app/SaveFile.h"
#include "app/State.h"
#include "results/EvaluationFrm.h"
#include "results/EvaluationText.h"
#include "screens/WelcomeFrm.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

namespace {

void ReportFailure(const QString &path, const SaveFile::Outcome &outcome)
{
    MessageBox::Warning(evaluationFrm, FormCaptions[5],
        QStringLiteral("The evaluation could not be saved as\n%1\n\n%2")
            .arg(MessageBox::Shortened(QDir::toNativeSeparators(path)), outcome.reason));
}

} // namespace

void SaveEvaluation()
{
    const QString path = EvaluationText::FileName(
        DesktopPath, LabelTexts[3], LabelTexts[20], welcomeFrm->UserName->Text(), ProgramMode, EvalNumber);
    // The system's 8-bit code page where it has one; UTF-8 where the system itself works in UTF-8.
    QStringEncoder encoder(QStringEncoder::System);
    const QByteArray bytes
        = encoder.encode(EvaluationText::Join(EvaluationText::Wrap(evaluationFrm->EvalText->Text())));
    const SaveFile::Outcome outcome = SaveFile::Write(path, bytes);
    if (!outcome.Failed())
        return;
    if (outcome.failure != SaveFile::Failure::FolderMissing) {
        ReportFailure(path, outcome);
        return;
    }
    // Without a desktop folder the same file can still be kept, wherever the user chooses.
    const QString fileName = QFileInfo(path).fileName();
    const bool elsewhere = MessageBox::WarningWithOffer(evaluationFrm, FormCaptions[5],
        QStringLiteral("The evaluation could not be saved as\n%1\n\nThe desktop folder\n%2\ndoes not exist.")
            .arg(MessageBox::Shortened(fileName), MessageBox::Shortened(QDir::toNativeSeparators(DesktopPath))),
        QStringLiteral("Save Elsewhere\u2026"));
    if (!elsewhere)
        return;
    const QString chosen = SaveDialog::AskWhere(evaluationFrm, FormCaptions[5], fileName);
    if (chosen.isEmpty())
        return;
    const SaveFile::Outcome again = SaveFile::Write(chosen, bytes);
    if (again.Failed())
        ReportFailure(chosen, again);
}
