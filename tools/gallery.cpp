// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-gallery: renders, without a display, every screen of the program and every question in
// the reviewing state (response A recorded) to PNG files, for authors to look at.
//   welcome.png, introduction.png, asking.png, question-NN.png (NN = 01..60), results.png,
//   evaluation-NN.png (NN = 01..25, for the name "Ann"), evaluation-saved.png (the last one saved,
//   as "Cortexia for  Ann.TXT" in the output folder), and the printed report of one run of twenty
//   questions: report.pdf, written by the program's own code, and its pages as report-N.png.
// The report's pages are rendered from the PDF with pdftoppm (Debian package poppler-utils), at 96
// dots an inch times the screen's pixel ratio; without pdftoppm only report.pdf is written.
//
// Usage: cortexia-gallery <output folder> [authoring]

#include "app/HandOff.h"
#include "app/State.h"
#include "content/SetText.h"
#include "content/Tally.h"
#include "forms/SaveFile.h"
#include "forms/Screen.h"
#include "results/EvaluationFrm.h"
#include "results/Report.h"
#include "results/ReportFile.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionDraw.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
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

// The printed report of twenty questions with pictures of every kind, the responses taken in turn,
// as the evaluation screen on show would print it; its pages rendered from the PDF.
bool RenderReport()
{
    const Integer questions[20] = {8, 1, 31, 43, 52, 38, 10, 30, 35, 47, 51, 54, 48, 6, 12, 20, 25, 40, 56, 60};
    std::fill(std::begin(YourAnswers), std::end(YourAnswers), Integer(0));
    std::fill(std::begin(YourScores), std::end(YourScores), Integer(0));
    QuestionOrder[0] = 20;
    for (int i = 0; i < 20; ++i) {
        QuestionOrder[i + 1] = questions[i];
        YourAnswers[questions[i]] = static_cast<Integer>(1 + i % 3);
        Tally::AddCode(YourScores, AnswerCodes[questions[i]][1 + i % 3]);
    }
    evaluationFrm->ReturnBut->click();
    yourBrainFrm->Evaluation->click();
    ResultRecord::Result result = CurrentResult();
    result.written = QDateTime(QDate(2026, 12, 15), QTime(10, 0)); // the same pages on every render
    const QString pdf = out.filePath(QStringLiteral("report.pdf"));
    const QString error = SaveFile::WriteWholeFile(pdf, Report::Pdf(result));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(pdf), qPrintable(error));
        return false;
    }
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(stderr, "pdftoppm (poppler-utils) is missing: report.pdf written, its pages not rendered\n");
        return true;
    }
    const int dpi = qRound(96 * Host()->devicePixelRatioF());
    const int status = QProcess::execute(pdftoppm,
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf,
            out.filePath(QStringLiteral("report"))});
    if (status != 0)
        std::fprintf(stderr, "pdftoppm could not render %s\n", qPrintable(pdf));
    return status == 0;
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
    // The last evaluation saved, into the gallery's own folder: the line under the buttons.
    DesktopPath = QDir::toNativeSeparators(out.absolutePath()) + QDir::separator();
    evaluationFrm->Save->click();
    Snap(QStringLiteral("evaluation-saved"));
    if (!RenderReport())
        ++wrong;
    return wrong == 0 ? 0 : 1;
}
