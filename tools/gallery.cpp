// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-gallery: renders, without a display, every screen of the program, every question in the
// reviewing state with each of its three responses recorded, every evaluation, and the printed report,
// for authors to look at.
//   welcome.png, introduction.png, asking.png,
//   question-NN-a.png, -b.png, -c.png (NN = 01..60: the response recorded, its explanation shown),
//   results.png (twenty answers), results-no-answers.png (Go To Results on the first question),
//   results-few-answers.png (three answers: no evaluation yet, and why),
//   results-left-right-only.png and evaluation-left-right-only.png (ten answers that lean only left
//   or right), evaluation-NN.png (NN = 01..25, for the name "Ann", each from twenty answers that fall
//   in its bands), evaluation-page-2.png and evaluation-end.png (evaluation 13 a page down and read
//   to its end), evaluation-saved.png (the last
//   one saved, as "Cortexia for  Ann.TXT" in the output folder), and the printed report of one run
//   of twenty questions: report.pdf, written by the program's own code, and its pages as
//   report-N.png. Last, with results kept on this computer: results-earlier.png and
//   evaluation-earlier.png (Ann's twenty answers beside two earlier results of hers, their grey dots
//   joined to today's red dot), and the report with its page of them, report-earlier.pdf and
//   report-earlier-N.png. What the program keeps between runs goes to a temporary folder.
// The report's pages are rendered from the PDF with pdftoppm (Debian package poppler-utils), at 96
// dots an inch times the screen's pixel ratio; without pdftoppm only report.pdf is written.
//
// Usage: cortexia-gallery <output folder> [authoring]

#include "app/HandOff.h"
#include "app/RecentQuestions.h"
#include "app/State.h"
#include "content/SetText.h"
#include "content/Tally.h"
#include "content/TextTables.h"
#include "forms/SaveFile.h"
#include "forms/Screen.h"
#include "results/AnswerCounts.h"
#include "results/EarlierKept.h"
#include "results/EvaluationFrm.h"
#include "results/Profile.h"
#include "results/Report.h"
#include "results/ReportFile.h"
#include "results/ResultsFolder.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionDraw.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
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

// Clears the answers and the tallies, as the Welcome screen does for a new assessment.
void ClearAnswers()
{
    std::fill(std::begin(YourAnswers), std::end(YourAnswers), Integer(0));
    std::fill(std::begin(YourScores), std::end(YourScores), Integer(0));
}

// Records response r (1..3) of question q and adds its code into the tallies, as answering does.
void Record(int q, int r)
{
    YourAnswers[q] = static_cast<Integer>(r);
    Tally::AddCode(YourScores, AnswerCodes[q][r]);
}

// Whether no response of question q leans towards seeing or hearing.
bool LeftRightOnly(int q)
{
    for (int r = 1; r <= 3; ++r)
        if (!AnswerCodes[q][r].startsWith(QLatin1String("00")))
            return false;
    return true;
}

// How far the percentages of a set of answers (response 1..3 of each question, 0 none) lie from
// right and auditory.
int Distance(const Integer (&answers)[61], int right, int auditory)
{
    Integer scores[5] = {};
    for (int q = 1; q <= 60; ++q)
        if (answers[q] != 0)
            Tally::AddCode(scores, AnswerCodes[q][answers[q]]);
    return std::abs(Profile::SharePercent(scores[Tally::Right], scores[Tally::Left]) - right)
        + std::abs(Profile::SharePercent(scores[Tally::Auditory], scores[Tally::Visual]) - auditory);
}

// Twenty answers whose percentages come close to right and auditory: questions 1 to 20 answered A,
// then any one answer changed for another response or another question while that brings them
// nearer.
void AnswerTowards(int right, int auditory)
{
    Integer answers[61] = {};
    for (int q = 1; q <= 20; ++q)
        answers[q] = 1;
    for (bool better = true; better;) {
        better = false;
        for (int from = 1; from <= 60; ++from) {
            if (answers[from] == 0)
                continue;
            for (int to = 1; to <= 60 && !better; ++to)
                for (int r = 1; r <= 3 && !better; ++r) {
                    if (to != from && answers[to] != 0)
                        continue;
                    Integer changed[61];
                    std::copy(std::begin(answers), std::end(answers), changed);
                    changed[from] = 0;
                    changed[to] = static_cast<Integer>(r);
                    if (Distance(changed, right, auditory) < Distance(answers, right, auditory)) {
                        std::copy(std::begin(changed), std::end(changed), answers);
                        better = true;
                    }
                }
            if (better)
                break;
        }
    }
    ClearAnswers();
    for (int q = 1; q <= 60; ++q)
        if (answers[q] != 0)
            Record(q, answers[q]);
}

// The answers recorded now as a result written at the given time, as the results screen keeps it.
ResultRecord::Result RecordedResult(const QDateTime &written)
{
    ResultRecord::Result result;
    result.name = QStringLiteral("Ann");
    result.written = written;
    for (int q = 1; q <= 60; ++q)
        if (YourAnswers[q] != 0)
            result.answers.append({q, YourAnswers[q]});
    result.visual = YourScores[Tally::Visual];
    result.auditory = YourScores[Tally::Auditory];
    result.left = YourScores[Tally::Left];
    result.right = YourScores[Tally::Right];
    result.auditoryPercent = Profile::SharePercent(YourScores[Tally::Auditory], YourScores[Tally::Visual]);
    result.visualPercent = 100 - result.auditoryPercent;
    result.leftPercent = Profile::SharePercent(YourScores[Tally::Left], YourScores[Tally::Right]);
    result.rightPercent = 100 - result.leftPercent;
    result.evaluation = Profile::EvaluationNumber(
        static_cast<Integer>(result.rightPercent), static_cast<Integer>(result.auditoryPercent));
    return result;
}

// Renders a PDF's pages as name-N.png beside it.
bool RenderPages(const QString &pdf, const QString &name)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty()) {
        std::fprintf(
            stderr, "pdftoppm (poppler-utils) is missing: %s written, its pages not rendered\n", qPrintable(pdf));
        return true;
    }
    const int dpi = qRound(96 * Host()->devicePixelRatioF());
    const int status = QProcess::execute(
        pdftoppm, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, out.filePath(name)});
    if (status != 0)
        std::fprintf(stderr, "pdftoppm could not render %s\n", qPrintable(pdf));
    return status == 0;
}

// Two earlier results of Ann's kept on this computer, then twenty answers of hers on the results
// screen beside them, on the evaluation screen, and in the report with its page of them.
bool RenderEarlier()
{
    const QDateTime earlier[2]
        = {QDateTime(QDate(2026, 9, 14), QTime(18, 20)), QDateTime(QDate(2026, 12, 3), QTime(9, 40))};
    const int towards[2][2] = {{30, 70}, {43, 58}}; // right, auditory
    for (int i = 0; i < 2; ++i) {
        AnswerTowards(towards[i][0], towards[i][1]);
        QString path;
        if (ResultsFolder::Keep(RecordedResult(earlier[i]), QStringLiteral("1.0.0"), path).Failed()) {
            std::fprintf(stderr, "cannot keep an earlier result\n");
            return false;
        }
    }
    AnswerTowards(59, 41);
    QuestionOrder[0] = 20;
    for (int q = 1, position = 1; q <= 60 && position <= 20; ++q)
        if (YourAnswers[q] != 0)
            QuestionOrder[position++] = static_cast<Integer>(q);
    CurrentQuestion = 21;
    ShownQuestionsRemembered = false; // a new assessment's first visit reads what is kept
    evaluationFrm->ReturnBut->click();
    Snap(QStringLiteral("results-earlier"));
    yourBrainFrm->Evaluation->click();
    Snap(QStringLiteral("evaluation-earlier"));
    ResultRecord::Result result = CurrentResult();
    result.written = QDateTime(QDate(2026, 12, 15), QTime(10, 0));
    const QString pdf = out.filePath(QStringLiteral("report-earlier.pdf"));
    const QString error = SaveFile::WriteWholeFile(pdf, Report::Pdf(result, EarlierKeptResults::Earlier()));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(pdf), qPrintable(error));
        return false;
    }
    return RenderPages(pdf, QStringLiteral("report-earlier"));
}

// The printed report of twenty questions with pictures of every kind, the responses taken in turn,
// as the evaluation screen on show would print it; its pages rendered from the PDF.
bool RenderReport()
{
    const Integer questions[20] = {8, 1, 31, 43, 52, 38, 10, 30, 35, 47, 51, 54, 48, 6, 12, 20, 25, 40, 56, 60};
    ClearAnswers();
    QuestionOrder[0] = 20;
    for (int i = 0; i < 20; ++i) {
        QuestionOrder[i + 1] = questions[i];
        Record(questions[i], 1 + i % 3);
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
    return RenderPages(pdf, QStringLiteral("report"));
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
    // What the program keeps between runs (the questions asked lately, kept results) stays out of
    // the person's own folders.
    QTemporaryDir kept;
    qputenv("XDG_STATE_HOME", QFile::encodeName(kept.filePath(QStringLiteral("state"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(kept.filePath(QStringLiteral("data"))));
    QDir(kept.path()).mkpath(QStringLiteral("state"));
    QDir(kept.path()).mkpath(QStringLiteral("data"));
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
    Snap(QStringLiteral("results-no-answers"));

    // Every question in order with each response recorded in turn, as the review shows it.
    QuestionOrder[0] = 60;
    for (int q = 1; q <= 60; ++q)
        QuestionOrder[q] = static_cast<Integer>(q);
    yourBrainFrm->Review->click();
    for (int q = 1; q <= 60; ++q)
        for (int r = 1; r <= 3; ++r) {
            YourAnswers[q] = static_cast<Integer>(r);
            questionFrm->DisplayQuestion(static_cast<Integer>(q));
            Snap(QStringLiteral("question-%1-%2").arg(q, 2, 10, QLatin1Char('0')).arg(QChar('a' + r - 1)));
        }

    // Twenty answers of every kind: each question's responses in turn.
    ClearAnswers();
    for (int q = 1; q <= 20; ++q)
        Record(q, (q - 1) % 3 + 1);
    questionFrm->GoToResults->click();
    Snap(QStringLiteral("results"));

    // Too few answers for a personal evaluation: three of them.
    ClearAnswers();
    for (int q = 1; q <= 3; ++q)
        Record(q, q);
    yourBrainFrm->Review->click();
    questionFrm->GoToResults->click();
    Snap(QStringLiteral("results-few-answers"));

    // Answers to questions about left and right alone, as few as an evaluation takes: each
    // response in turn.
    ClearAnswers();
    for (int q = 1, n = 0; q <= 60 && n < AnswerCounts::EvaluationMinimum; ++q)
        if (LeftRightOnly(q))
            Record(q, n++ % 3 + 1);
    yourBrainFrm->Review->click();
    questionFrm->GoToResults->click();
    Snap(QStringLiteral("results-left-right-only"));
    yourBrainFrm->Evaluation->click();
    Snap(QStringLiteral("evaluation-left-right-only"));

    // Each evaluation from twenty answers that fall in its bands, so its markers stand where they
    // belong and its counts are those of real answers. Every one is reached through Return and the
    // results screen, whose activation turns the new tallies into percentages; the evaluation
    // screen then bands those.
    const int bandMiddle[5] = {18, 41, 50, 59, 82};
    int wrong = 0;
    for (int e = 1; e <= 25; ++e) {
        AnswerTowards(bandMiddle[(e - 1) % 5], bandMiddle[(e - 1) / 5]);
        evaluationFrm->ReturnBut->click();
        yourBrainFrm->Evaluation->click();
        if (EvalNumber != e) {
            std::fprintf(stderr, "evaluation-%02d shows evaluation %d\n", e, int(EvalNumber));
            ++wrong;
        }
        Snap(QStringLiteral("evaluation-%1").arg(e, 2, 10, QLatin1Char('0')));
        if (e == 13) {
            QScrollBar *bar = evaluationFrm->EvalText->verticalScrollBar();
            bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            Snap(QStringLiteral("evaluation-page-2"));
            bar->setValue(bar->maximum());
            Snap(QStringLiteral("evaluation-end"));
            bar->setValue(0);
        }
    }
    // The last evaluation saved, into the gallery's own folder: the line under the buttons.
    DesktopPath = QDir::toNativeSeparators(out.absolutePath()) + QDir::separator();
    evaluationFrm->Save->click();
    Snap(QStringLiteral("evaluation-saved"));
    if (!RenderReport())
        ++wrong;
    if (!authoring && !RenderEarlier())
        ++wrong;
    return wrong == 0 ? 0 : 1;
}
