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

// Writes a file and tells the person when that fails. SaveOnDesktop tries the given path first
// and, where the folder is at fault, offers another place; a place chosen then goes through
// SaveChosen, which reports a failure without a new offer. Both return an empty string when
// nothing was saved.
void ReportFailure(QWidget *screen, const QString &path, const SaveFile::Outcome &outcome, const SaveTexts &texts)
{
    // Both values go into one arg call, so a "%2" within the path is not taken for the place of
    // the reason.
    MessageBox::Warning(screen, texts.caption,
        texts.notSaved
            + QStringLiteral("\n%1\n\n%2")
                  .arg(MessageBox::Shortened(QDir::toNativeSeparators(path)), SaveFailureText(outcome)));
}

} // namespace

QString SaveOnDesktop(QWidget *screen, const QString &path, const QByteArray &bytes, const SaveTexts &texts)
{
    const SaveFile::Outcome outcome = SaveFile::Write(path, bytes);
    if (!outcome.Failed())
        return outcome.savedAs;
    if (!SaveFile::FolderAtFault(outcome.reason)) {
        ReportFailure(screen, path, outcome, texts);
        return {};
    }
    // The same file can still be kept in another folder, wherever the user chooses.
    const QString fileName = QFileInfo(path).fileName();
    const bool elsewhere = MessageBox::WarningWithOffer(screen, texts.caption,
        QStringLiteral("%1\n%2\n\n%3")
            .arg(texts.notSaved, MessageBox::Shortened(fileName),
                DesktopFolderText(MessageBox::Shortened(QDir::toNativeSeparators(DesktopPath)), outcome)),
        ProgramTexts[ProgramSaveElsewhere]);
    if (!elsewhere)
        return {};
    const QString chosen = SaveDialog::AskWhere(screen, texts.caption, fileName, texts.filter);
    // An empty choice ends the save without a second message, as the offer has already told of the
    // failure.
    if (chosen.isEmpty())
        return {};
    return SaveChosen(screen, chosen, bytes, texts);
}

QString SaveChosen(QWidget *screen, const QString &path, const QByteArray &bytes, const SaveTexts &texts)
{
    const SaveFile::Outcome outcome = SaveFile::Write(path, bytes);
    if (!outcome.Failed())
        return outcome.savedAs;
    ReportFailure(screen, path, outcome, texts);
    return {};
}
