// SPDX-License-Identifier: GPL-3.0-or-later
// One start of the program as far as its first draw: the program's own start-up, which seeds the
// random source, then a name and Enter on the Welcome screen, and the twenty questions that the
// introduction draws, printed in the order they would be asked. With the argument "results", the
// assessment goes on to the results: every question answered, as a run a person finishes.

#include "app/RecentQuestions.h"
#include "app/State.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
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
    if (argc > 1 && QByteArray(argv[1]) == "results") {
        introductionFrm->AskQuestions->click();
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(questionFrm, Qt::Key_A);
        if (!ShownQuestionsRemembered) {
            std::fprintf(stderr, "twenty answers did not reach the results\n");
            return 1;
        }
    }
    return 0;
}
