// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SaveReasons.h"

#include "content/TextTables.h"

// Puts the outcome of a failed save into words for the person. One function explains the failure
// of a save in general, the other that of the desktop folder, and both choose from ProgramTexts by
// the outcome's reason. The texts must therefore be filled before either is called. Only the
// general one falls back on the system's error number.
QString SaveFailureText(const SaveFile::Outcome &outcome)
{
    using SaveFile::Reason;
    switch (outcome.reason) {
    case Reason::None:
        return {};
    case Reason::NoSpace:
        return ProgramTexts[ProgramNoSpace];
    case Reason::QuotaUsedUp:
        return ProgramTexts[ProgramQuotaUsedUp];
    case Reason::NotAllowed:
        return ProgramTexts[ProgramNotAllowed];
    case Reason::ReadOnlyDisk:
        return ProgramTexts[ProgramReadOnlyDisk];
    case Reason::NameTooLong:
        return ProgramTexts[ProgramNameTooLong];
    case Reason::DiskError:
        return ProgramTexts[ProgramDiskError];
    case Reason::NameCharacters:
        return ProgramTexts[ProgramNameCharacters];
    case Reason::FolderMissing:
        return ProgramTexts[ProgramFolderMissing];
    case Reason::TakenByLink:
        return ProgramTexts[ProgramTakenByLink];
    case Reason::TakenByFolder:
        return ProgramTexts[ProgramTakenByFolder];
    case Reason::TakenByOther:
        return ProgramTexts[ProgramTakenByOther];
    case Reason::ReadOnlyFile:
        return ProgramTexts[ProgramReadOnlyFile];
    case Reason::NotAFolder:
        return ProgramTexts[ProgramNotAFolder];
    case Reason::FolderUnreadable:
        return ProgramTexts[ProgramFolderUnreadable];
    // Shares its text with FolderMissing here, while DesktopFolderText has a text of its own for
    // it.
    case Reason::NoFolder:
        return ProgramTexts[ProgramFolderMissing];
    case Reason::NotFlushed:
        return ProgramTexts[ProgramNotFlushed];
    case Reason::FileTooLarge:
        return ProgramTexts[ProgramFileTooLarge];
    case Reason::FolderPathTooLong:
        return ProgramTexts[ProgramFolderPathTooLong];
    // Leaves the switch for the system's message below. With no default case, a compiler can warn
    // when a new reason has no text.
    case Reason::System:
        break;
    }
    return qt_error_string(outcome.error) + QLatin1Char('.');
}

QString DesktopFolderText(const QString &shown, const SaveFile::Outcome &outcome)
{
    using SaveFile::Reason;
    // Either sign is enough: without a path to show, the three-line text below would have a blank
    // in its middle.
    if (shown.isEmpty() || outcome.reason == Reason::NoFolder)
        return ProgramTexts[ProgramNoDesktopFolder];
    // Three reasons have their own wording; every other one that gets here is told as a folder
    // that does not exist.
    const ProgramText says = outcome.reason == Reason::NotAFolder ? ProgramIsNotAFolder
        : outcome.reason == Reason::FolderUnreadable              ? ProgramHasUnreadableName
        : outcome.reason == Reason::FolderPathTooLong             ? ProgramHasTooLongPath
                                                                  : ProgramDoesNotExist;
    return ProgramTexts[ProgramDesktopFolder] + QLatin1Char('\n') + shown + QLatin1Char('\n') + ProgramTexts[says];
}
