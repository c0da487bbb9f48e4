// SPDX-License-Identifier: GPL-3.0-or-later
// The real program's start-up, exactly as startup/main.cpp does it in assessment mode, with a probe on
// its window: prints the time from the process start to the Welcome screen's first paint, and to
// the end of the work start-up leaves until then (the system's fonts, the window icon; the icon is
// its last step), and the peak resident memory once all is done; then ends. Run by cortexia-bench.

#include "bench/StartupProbe.h"
#include "forms/Screen.h"
#include "startup/MainProgram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const StartupProbe::Start start = StartupProbe::ProcessStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Main would create the window with its first screen; creating it first changes nothing but
    // lets the probe know which window to watch before anything can paint.
    StartupProbe::FirstPaint probe(start, Host(), [] { return !Host()->windowIcon().isNull(); });
    Main(ProgramModes::Assessment);
    return QApplication::exec();
}
