// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/MainProgram.h"

#include <QApplication>

#ifndef CORTEXIA_PROGRAM_MODE
#define CORTEXIA_PROGRAM_MODE 2
#endif

// 2: the assessment; 0: layout authoring; any other value: the walk-through. Fixed when the program
// is built.
constexpr ProgramModes StartProgramMode = ProgramModeOf(CORTEXIA_PROGRAM_MODE);

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    Main(StartProgramMode);
    return QApplication::exec();
}
