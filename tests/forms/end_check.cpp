// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the real program and ends it as a person would, by the Exit button or by closing the
// window; the process must end at once with status 0. A watchdog ends it with status 3 otherwise.

#include "forms/Screen.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool byCloseBox = argc > 1 && QByteArray(argv[1]) == "close";
    Main(ProgramModes::Assessment);
    QTimer::singleShot(100, [byCloseBox] {
        if (byCloseBox)
            Host()->close();
        else
            QTest::mouseClick(welcomeFrm->ExitBut, Qt::LeftButton);
        std::_Exit(4); // the program went on after it should have ended
    });
    QTimer::singleShot(10000, [] { std::_Exit(3); });
    return QApplication::exec() == 0 ? 5 : 6;
}
