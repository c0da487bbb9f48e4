// SPDX-License-Identifier: GPL-3.0-or-later
// One start of the program as far as its first draw: the program's own start-up, which seeds the
// random source, then a name and Enter on the Welcome screen, and the twenty questions that the
// introduction draws, printed in the order they would be asked.

#include "app/State.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Main(ProgramModes::Assessment);
    QTest::keyClicks(welcomeFrm->UserName, QStringLiteral("Ann"));
    QTest::keyClick(welcomeFrm->UserName, Qt::Key_Return);
    if (QuestionOrder[0] != 20) {
        std::fprintf(stderr, "Enter on the name box drew no questions\n");
        return 1;
    }
    for (int i = 1; i <= QuestionOrder[0]; ++i)
        std::printf("%d\n", QuestionOrder[i]);
    return 0;
}
