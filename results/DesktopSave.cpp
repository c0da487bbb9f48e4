// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/DesktopSave.h"

#include "app/State.h"
#include "content/SaveReasons.h"
#include "content/TextTables.h"
#include "forms/MessageBox.h"
#include "forms/SaveDialog.h"
#include "forms/SaveFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

void ReportFailure(QWidget *screen, const QString &path, const SaveFile::Outcome &outcome)
{
    MessageBox::Warning(screen, FormCaptions[CaptionEvaluation],
        ProgramTexts[ProgramEvaluationNotSaved]
            + QStringLiteral("\n%1\n\n%2")
                  .arg(MessageBox::Shortened(QDir::toNativeSeparators(path)), SaveFailureText(outcome)));
}

} // namespace

QString SaveOnDesktop(QWidget *screen, const QString &path, const QByteArray &bytes, const QString &filter)
{
    const SaveFile::Outcome outcome = SaveFile::Write(path, bytes);
    if (!outcome.Failed())
        return path;
    if (outcome.failure != SaveFile::Failure::FolderMissing) {
        ReportFailure(screen, path, outcome);
        return {};
    }
    // Without a desktop folder the same file can still be kept, wherever the user chooses.
    const QString fileName = QFileInfo(path).fileName();
    const bool elsewhere = MessageBox::WarningWithOffer(screen, FormCaptions[CaptionEvaluation],
        QStringLiteral("%1\n%2\n\n%3")
            .arg(ProgramTexts[ProgramEvaluationNotSaved], MessageBox::Shortened(fileName),
                DesktopFolderText(MessageBox::Shortened(QDir::toNativeSeparators(DesktopPath)), outcome)),
        ProgramTexts[ProgramSaveElsewhere]);
    if (!elsewhere)
        return {};
    const QString chosen = SaveDialog::AskWhere(screen, FormCaptions[CaptionEvaluation], fileName, filter);
    if (chosen.isEmpty())
        return {};
    const SaveFile::Outcome again = SaveFile::Write(chosen, bytes);
    if (!again.Failed())
        return chosen;
    ReportFailure(screen, chosen, again);
    return {};
}
