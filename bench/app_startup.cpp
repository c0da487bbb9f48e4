// The real program's start-up, exactly as app/main.cpp does it in assessment mode, with a probe on
// its window: prints the time from the process start to the Welcome screen's first paint and the
// peak resident memory, then ends. Run by cortexia-bench.

#include "app/FormsHost.h"
#include "app/MainProgram.h"
#include "bench/StartupProbe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const StartupProbe::Start start = StartupProbe::ProcessStart();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Main would create the window with its first screen; creating it first changes nothing but
    // lets the probe know which window to watch before anything can paint.
    StartupProbe::FirstPaint probe(start, Host());
    Main(2);
    return QApplication::exec();
}
