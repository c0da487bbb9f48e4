// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-gallery: renders, without a display, every screen of the program and every question in
// the reviewing state (response A recorded) to PNG files, for authors to look at.
//   welcome.png, introduction.png, asking.png, question-NN.png (NN = 01..60), results.png,
//   evaluation-NN.png (NN = 01..25, for the name "Ann").
//
// Usage: cortexia-gallery <output folder> [authoring]

#include "app/HandOff.h"
#include "app/State.h"
#include "forms/Screen.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionDraw.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <random>

namespace {

QDir out;

void Snap(const QString &name)
{
    QApplication::processEvents();
    if (!Host()->grab().save(out.filePath(name + QStringLiteral(".png"))))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out.filePath(name)));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: cortexia-gallery <output folder> [authoring]\n");
        return 2;
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("."));
    const bool authoring = argc > 2 && QByteArray(argv[2]) == "authoring";
    Forms::EndProgram = [] {};
    Main(authoring ? ProgramModes::LayoutAuthoring : ProgramModes::Assessment);

    welcomeFrm->UserName->SetTextCaretAtStart(QStringLiteral(" Ann"));
    Snap(QStringLiteral("welcome"));
    HandOffFrom(*welcomeFrm);
    introductionFrm->Show();
    Snap(QStringLiteral("introduction"));
    // The program draws the questions from the clock; the gallery draws them again from a fixed
    // seed, so two renders of the same code show the same first question. The draw skips numbers
    // already in the order, so the clock's draw is cleared first.
    std::fill(std::begin(QuestionOrder), std::end(QuestionOrder), Integer(0));
    std::mt19937_64 fixed(1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    QuestionDraw::Draw(QuestionOrder, PreviousOrder, ProgramMode, [&] { return unit(fixed); });

    introductionFrm->AskQuestions->click();
    Snap(QStringLiteral("asking"));
    questionFrm->GoToResults->click();

    // Every question in order, response A recorded, as the review shows it.
    QuestionOrder[0] = 60;
    for (int q = 1; q <= 60; ++q) {
        QuestionOrder[q] = static_cast<Integer>(q);
        YourAnswers[q] = 1;
    }
    yourBrainFrm->Review->click();
    for (int q = 1; q <= 60; ++q) {
        questionFrm->DisplayQuestion(static_cast<Integer>(q));
        Snap(QStringLiteral("question-%1").arg(q, 2, 10, QLatin1Char('0')));
    }

    YourScores[1] = 9;
    YourScores[2] = 6;
    YourScores[3] = 14;
    YourScores[4] = 11;
    questionFrm->GoToResults->click();
    Snap(QStringLiteral("results"));
    // Each evaluation from tallies that fall in its bands, so its markers stand where they belong.
    // Every one is reached through Return and the results screen, whose activation turns the new
    // tallies into percentages; the evaluation screen then bands those.
    yourBrainFrm->Evaluation->click();
    const int bandMiddle[5] = {18, 41, 50, 59, 82};
    int wrong = 0;
    for (int e = 1; e <= 25; ++e) {
        const int right = bandMiddle[(e - 1) % 5], auditory = bandMiddle[(e - 1) / 5];
        YourScores[1] = static_cast<Integer>(100 - auditory);
        YourScores[2] = static_cast<Integer>(auditory);
        YourScores[3] = static_cast<Integer>(100 - right);
        YourScores[4] = static_cast<Integer>(right);
        evaluationFrm->ReturnBut->click();
        yourBrainFrm->Evaluation->click();
        if (EvalNumber != e) {
            std::fprintf(stderr, "evaluation-%02d shows evaluation %d\n", e, int(EvalNumber));
            ++wrong;
        }
        Snap(QStringLiteral("evaluation-%1").arg(e, 2, 10, QLatin1Char('0')));
    }
    return wrong == 0 ? 0 : 1;
}
