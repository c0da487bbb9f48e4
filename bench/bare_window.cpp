// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for the start-up figures: a plain Qt window with the program's client size
// (659 x 506 pixels), nothing in it, shown the same way and watched by the same probe.

#include "bench/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    const StartupProbe::Start start = StartupProbe::ProcessStart();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(659, 506);
    StartupProbe::FirstPaint probe(start, &window);
    window.show();
    return QApplication::exec();
}
