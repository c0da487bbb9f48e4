// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/PositionFiles.h"

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/Positions.h"
#include "content/SaveReasons.h"
#include "content/TextTables.h"
#include "forms/MessageBox.h"
#include "forms/SaveFile.h"

#include <QDir>

namespace PositionFiles {

namespace {

void Report(QWidget *screen, const QString &name, const SaveFile::Outcome &outcome, const QString &state)
{
    MessageBox::Warning(screen, ProgramTexts[ProgramSavePositions],
        ProgramTexts[ProgramLayoutNotSaved]
            + QStringLiteral("\n%1\n\n%2\n\n%3")
                  .arg(MessageBox::Shortened(QDir::toNativeSeparators(QDir(StartDir).filePath(name))),
                      SaveFailureText(outcome), state));
}

} // namespace

void SavePositions(QWidget *screen)
{
    const QString names[2] = {QStringLiteral("Positions1.bas"), QStringLiteral("Positions2.bas")};
    const QByteArray texts[2] = {PositionModule::WritePositions1(ImagePositions),
        PositionModule::WritePositions2(AnswerPositions, ExplainPositions)};
    const QString &kept = ProgramTexts[ProgramPositionsKept];

    // Both files are written and flushed in full before either takes its name, so a full disk or a
    // refused name leaves the earlier pair as it was. They go to the current folder, which is the
    // start folder: nothing changes it while the program runs.
    SaveFile::Prepared prepared[2];
    for (int i = 0; i < 2; ++i) {
        prepared[i] = SaveFile::Prepare(QStringLiteral("./") + names[i], texts[i]);
        if (prepared[i].outcome.Failed()) {
            if (i == 1)
                SaveFile::Discard(prepared[0]);
            Report(screen, names[i], prepared[i].outcome, kept);
            return;
        }
    }
    // Two renames are not one: should the second fail after the first has been made (the folder made
    // read-only, or a link put at the name, in between), Positions1.bas is new and Positions2.bas old,
    // and the message says so. Should the program be ended by force between the two, the pair is
    // split in the same way with no message; the next save clears the temporary file left behind.
    for (int i = 0; i < 2; ++i) {
        const SaveFile::Outcome outcome = SaveFile::Replace(prepared[i]);
        if (outcome.Failed()) {
            if (i == 0)
                SaveFile::Discard(prepared[1]);
            Report(screen, names[i], outcome, i == 0 ? kept : ProgramTexts[ProgramPositionsSplit]);
            return;
        }
    }
}

} // namespace PositionFiles
