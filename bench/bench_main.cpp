// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-bench: measures the program and prints one table. A measurement, not a test: it always
// ends with status 0. The platform is offscreen unless QT_QPA_PLATFORM says otherwise.
//
//   cortexia-bench [--runs N] [--rounds N] [--assessments N] [--reports N]
//
// --runs: start-up runs of each child (20); --rounds: passes over the sixty questions (40);
// --assessments: scripted assessments in each of three processes (5); --reports: printed reports
// of twenty answers written in one process (30).
//
// The driver spawns the start-up children (cortexia-bench-app, cortexia-bench-bare) and itself,
// with --questions, --assessment or --report, for the in-process measurements; every child prints
// "key value" lines.

#include "app/HandOff.h"
#include "app/State.h"
#include "bench/StartupProbe.h"
#include "forms/MessageBox.h"
#include "forms/Screen.h"
#include "results/EvaluationFrm.h"
#include "results/Report.h"
#include "results/ReportFile.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#ifndef CORTEXIA_BENCH_BUILD_TYPE
// Stands in when the build does not define the macro. It is printed in the heading of the table
// and affects no measurement.
#define CORTEXIA_BENCH_BUILD_TYPE "unknown"
#endif

namespace {

using StartupProbe::NowNs;

// Goals.
constexpr double StartupRatioGoal = 1.1;
constexpr double ScaleTwoRepaintGoalMs = 3.0; // the first question's repaint at scale 2
// Applied to the medians of both asking and reviewing, at the platform's own scale.
constexpr double DisplayMedianGoalMs = 0.2;
constexpr double MemoryGoalMiB = 8.0;
// PrintGoals writes the limits out again as text in its goal column, so a changed limit has to be
// changed there too.
constexpr double ReportGoalMs = 150.0;

// ---------------------------------------------------------------------------------------------
// Figures

struct Summary {
    int n = 0;
    // NAN marks a figure that could not be measured. Comparisons with it are false, so a goal
    // without a figure shows as FAIL and not as met.
    double median = NAN, min = NAN, max = NAN, q1 = NAN, q3 = NAN, p95 = NAN;
};

// Linear interpolation between the closest ranks.
double Quantile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return NAN;
    // With four values and p = 0.95 the rank is 2.85, so the result lies 85 % of the way from the
    // third value to the fourth.
    const double rank = p * double(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // Held at the last index, for p = 1 or a single value, where below is already the last.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - double(below));
}

// Takes a copy, because it filters and sorts. NANs go first: they have no place in the order that
// sorting needs. n counts what is left, so it can be smaller than the number of runs.
Summary Summarise(std::vector<double> values)
{
    Summary s;
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return std::isnan(v); }), values.end());
    std::sort(values.begin(), values.end());
    s.n = static_cast<int>(values.size());
    if (values.empty())
        return s;
    s.median = Quantile(values, 0.5);
    s.min = values.front();
    s.max = values.back();
    s.q1 = Quantile(values, 0.25);
    s.q3 = Quantile(values, 0.75);
    s.p95 = Quantile(values, 0.95);
    return s;
}

// Both times are nanoseconds from the same clock.
double Ms(qint64 fromNs, qint64 toNs)
{
    return double(toNs - fromNs) / 1e6;
}

// ---------------------------------------------------------------------------------------------
// In-process children: the program in this process, driven through its widgets.

// Counts the paint events of the program's widgets, to show that repaints happen between calls.
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};
// Set by RunQuestions before it calls MeasureQuestions, which reads the count without a null test.
PaintCounter *paintCounter = nullptr;

// Delivers what the last step has queued, repaints among it, so that the next step finds the
// screen up to date and a timing around this call takes in the repaint.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Falls back on the main window when no widget has the focus, as may happen when the window never
// becomes active.
QWidget *Focus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : Host();
}

// The focus widget is looked up at the moment of the key, since the key before may have changed
// the screen.
void Key(Qt::Key key)
{
    QTest::keyClick(Focus(), key);
}

// Looks the focus up again for each character, so text follows the focus should it move while
// typing.
void Type(const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(Focus(), *c);
}

void Click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Ends a child that has left its script. The "error" line reaches the driver through Run, which
// puts it in its message, and status 2 marks the run as failed. _Exit does not flush the output,
// so that is done first.
[[noreturn]] void Fail(const char *what)
{
    std::printf("error %s\n", what);
    std::fflush(nullptr);
    std::_Exit(2);
}

// A temporary working folder two levels down, so the desktop folder lies inside it too; Exit and
// message boxes do not end or stop the run.
struct Sandbox {
    QTemporaryDir top;
    // The texts of message boxes that would have opened. The runs that save files take a non-empty
    // list as a failure.
    QStringList messages;
    Sandbox()
    {
        if (!top.isValid())
            Fail("no temporary folder");
        // Set, like the folders below, before Start calls Main, so that the program finds the
        // temporary places from its first step.
        QStandardPaths::setTestModeEnabled(true);
        // What the program remembers between runs goes below the temporary folder too.
        qputenv("HOME", QFile::encodeName(top.path()));
        QDir(top.path()).mkpath(QStringLiteral("work/here"));
        QDir(top.path()).mkpath(QStringLiteral("Desktop"));
        QDir::setCurrent(top.filePath(QStringLiteral("work/here")));
        Forms::EndProgram = [] {};
        // The box is replaced by a function that holds this object's address, so the Sandbox has
        // to live as long as the program can show a message. In the runs below it lives until the
        // process ends.
        MessageBox::Intercept = [this](const QString &, const QString &text) { messages << text; };
    }
    QString Desktop() const { return top.filePath(QStringLiteral("Desktop")); }
    void Start(Integer programMode)
    {
        Main(ProgramModeOf(programMode));
        // Set once Main has returned, so that files saved to the desktop land in the folder the
        // runs look in. The path ends with a separator.
        DesktopPath = QDir::toNativeSeparators(Desktop()) + QDir::separator();
        // Without an exposed window there would be no repaints to time, so the run stops here. A
        // window that is exposed but not active is accepted below.
        if (!QTest::qWaitForWindowExposed(Host()))
            Fail("the window was never shown");
        Host()->activateWindow();
        // Without a window manager the window may never become active; keys go to the focus widget
        // all the same.
        if (!QTest::qWaitForWindowActive(Host()))
            std::fprintf(stderr, "the window did not become active\n");
        Settle();
    }
};

// Builds its keys from the prefix: "report" gives report_median_ms, report_p95_ms and so on. The
// driver looks the values up by these names, so both sides must change together.
void PrintSummary(const char *prefix, const std::vector<double> &values)
{
    const Summary s = Summarise(values);
    std::printf("%s_n %d\n%s_median_ms %.6f\n%s_p95_ms %.6f\n%s_min_ms %.6f\n%s_max_ms %.6f\n", prefix, s.n, prefix,
        s.median, prefix, s.p95, prefix, s.min, prefix, s.max);
}

// Every question shown in turn, rounds times over; each call timed on its own, the repaint that
// follows it timed apart.
void MeasureQuestions(const char *prefix, int rounds)
{
    std::vector<double> calls, repaints;
    std::map<int, std::vector<double>> perQuestion;
    calls.reserve(std::size_t(rounds) * 60);
    const long paintsBefore = paintCounter->paints;
    for (int round = 0; round < rounds; ++round)
        for (Integer q = 1; q <= 60; ++q) {
            // Three times split a step in two: t0 to t1 is the call alone, t1 to t2 the events and
            // painting it caused.
            const qint64 t0 = NowNs();
            questionFrm->DisplayQuestion(q);
            const qint64 t1 = NowNs();
            Settle();
            const qint64 t2 = NowNs();
            calls.push_back(Ms(t0, t1));
            repaints.push_back(Ms(t1, t2));
            perQuestion[q].push_back(Ms(t0, t1));
        }
    // Each round ends with question 60, so any other state here means that the calls timed were
    // not those of a visible question screen.
    if (CurrentQuestion != 60 || Host()->Active() != questionFrm)
        Fail("the question screen did not follow the calls");
    PrintSummary(prefix, calls);
    // Near zero would mean that the repaint figures timed no painting.
    std::printf(
        "%s_paints_per_call %.2f\n", prefix, double(paintCounter->paints - paintsBefore) / double(calls.size()));
    std::printf("%s_repaint_median_ms %.6f\n", prefix, Summarise(repaints).median);
    // The median stands first in the pair, so sorting orders the questions by time.
    std::vector<std::pair<double, int>> slowest;
    for (const auto &[q, values] : perQuestion)
        slowest.emplace_back(Summarise(values).median, q);
    // Sorting through reverse iterators puts the largest median at the front.
    std::sort(slowest.rbegin(), slowest.rend());
    // All three go on one line, such as "asking_slowest Q7=0.150 Q3=0.140 Q9=0.130". Run splits a
    // line at its first blank, so the rest stays together as one value.
    std::printf("%s_slowest", prefix);
    for (std::size_t i = 0; i < 3 && i < slowest.size(); ++i)
        std::printf(" Q%d=%.3f", slowest[i].second, slowest[i].first);
    std::printf("\n");
}

// Goes from the Welcome screen to the introduction, times the first question on its own, then all
// sixty while asking and again while reviewing. The order matters: the first call's loading must
// be over before the medians are taken.
int RunQuestions(int argc, char *argv[], int rounds)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    Sandbox sandbox;
    paintCounter = new PaintCounter;
    // Installed on the application, so it sees the events of every widget and not those of one
    // screen alone.
    app.installEventFilter(paintCounter);
    sandbox.Start(0);

    // Authoring mode takes any name, and the introduction draws all sixty questions in order. While
    // it is read, the question screen prepares question 1: that is timed with it.
    welcomeFrm->UserName->setFocus();
    // The span covers the key press, the change of screen and the events that follow it.
    const qint64 e0 = NowNs();
    Key(Qt::Key_Return);
    Settle();
    std::printf("introduction_ms %.6f\n", Ms(e0, NowNs()));
    // A person reads the introduction for seconds; half a second of it, events handled as they come.
    QElapsedTimer reading;
    // Events are handled in slices of up to 10 ms, so work the program leaves for idle moments can
    // finish here and does not fall into the first call's time.
    reading.start();
    while (reading.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Entry 0 of QuestionOrder holds the number of questions drawn; the questions themselves are
    // not looked at.
    if (Host()->Active() != introductionFrm || QuestionOrder[0] != 60)
        Fail("the introduction did not draw sixty questions");

    // What Begin Questions does; the first call also loads the picture store.
    QuestionMode = QuestionModes::Asking;
    HandOffFrom(*introductionFrm);
    // Timed apart from MeasureQuestions, whose medians would otherwise include a call that also
    // loads pictures.
    const qint64 t0 = NowNs();
    questionFrm->DisplayQuestion(1);
    const qint64 t1 = NowNs();
    Settle();
    const qint64 t2 = NowNs();
    std::printf("first_call_ms %.6f\nfirst_repaint_ms %.6f\n", Ms(t0, t1), Ms(t1, t2));
    MeasureQuestions("asking", rounds);

    // Reviewing, with a response recorded on every question: the explanation and summary filled.
    for (int q = 1; q <= 60; ++q)
        YourAnswers[q] = static_cast<Integer>(1 + q % 3);
    // The responses just set run 2, 3, 1 and repeat, so each of the three choices occurs on twenty
    // questions. The review is opened through the results screen, by the same buttons a person
    // would use.
    Click(questionFrm->GoToResults);
    Settle();
    Click(yourBrainFrm->Review);
    Settle();
    if (Host()->Active() != questionFrm || QuestionMode != QuestionModes::Reviewing)
        Fail("Review Answers did not open the question screen");
    // The same passes under another prefix, so that the driver can tell the two sets of figures
    // apart.
    MeasureQuestions("review", rounds);
    std::fflush(nullptr);
    // Ends the process at once, with no tear-down of windows, so the buffered output is flushed
    // before it.
    std::_Exit(0);
}

// A whole assessment as a person goes through it, rounds times in one process.
int RunAssessment(int argc, char *argv[], int rounds)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    Sandbox sandbox;
    sandbox.Start(2);
    const Qt::Key letters[3] = {Qt::Key_A, Qt::Key_B, Qt::Key_C};
    QDir desktop(sandbox.Desktop());

    for (int round = 0; round < rounds; ++round) {
        // Each round has to begin where the last one ended; the first finds the Welcome screen
        // because Start has opened it.
        if (Host()->Active() != welcomeFrm)
            Fail("not back on the Welcome screen");
        welcomeFrm->UserName->setFocus();
        // Sent before the clock starts, so its handling is not part of the round's time.
        Key(Qt::Key_Escape);
        Settle();

        // The timed span runs from the first letter of the name to the end of the save. The checks
        // on the saved file and the way back to the Welcome screen lie outside it.
        const qint64 t0 = NowNs();
        Type("Ann");
        Key(Qt::Key_Return);
        Settle();
        if (Host()->Active() != introductionFrm)
            Fail("Enter did not open the introduction");
        Click(introductionFrm->AskQuestions);
        Settle();
        for (int i = 0; i < 20; ++i) {
            // Tested before every key, so that a screen left too soon is reported at once and no
            // letter goes to the wrong screen.
            if (Host()->Active() != questionFrm)
                Fail("a letter key left the questions early");
            // The round shifts the pattern: the first round answers A, B, C and so on, the second
            // starts with B.
            Key(letters[(i + round) % 3]);
            Settle();
        }
        if (Host()->Active() != yourBrainFrm)
            Fail("twenty answers did not lead to the results");
        Click(yourBrainFrm->Evaluation);
        Settle();
        Click(evaluationFrm->Save);
        Settle();
        const qint64 t1 = NowNs();

        // Exactly one file is expected, which holds because each round removes its own below.
        const QStringList saved = desktop.entryList(QDir::Files);
        if (saved.size() != 1 || !sandbox.messages.isEmpty())
            Fail("the evaluation was not saved");
        desktop.remove(saved.first());
        std::printf("round_ms %.6f\n", Ms(t0, t1));

        // Goes back through the results to the Welcome screen, where the next round starts.
        Click(evaluationFrm->ReturnBut);
        Settle();
        Click(yourBrainFrm->StartAgain);
        Settle();
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

// The printed report of twenty answers: the PDF made in memory (laid out, drawn, fonts embedded,
// the result attached), rounds times; then Save as PDF clicked as a person clicks it, which also
// writes the file to the desktop and flushes it to the disk. The first of each is reported apart:
// it reads the picture descriptions and the faces' outlines.
int RunReport(int argc, char *argv[], int rounds)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    QApplication::setQuitOnLastWindowClosed(false);
    Sandbox sandbox;
    sandbox.Start(2);
    // The same way to the evaluation as in RunAssessment, but not timed: it is there to give the
    // report twenty answers.
    welcomeFrm->UserName->setFocus();
    Type("Ann");
    Key(Qt::Key_Return);
    Settle();
    Click(introductionFrm->AskQuestions);
    Settle();
    const Qt::Key letters[3] = {Qt::Key_A, Qt::Key_B, Qt::Key_C};
    for (int i = 0; i < 20; ++i) {
        Key(letters[i % 3]);
        Settle();
    }
    if (Host()->Active() != yourBrainFrm)
        Fail("twenty answers did not lead to the results");
    Click(yourBrainFrm->Evaluation);
    Settle();

    // Taken once, so every PDF timed is made from the same result.
    const ResultRecord::Result result = CurrentResult();
    std::vector<double> made;
    qsizetype bytes = 0;
    // One more than asked for: the first is reported and erased below, which leaves the number of
    // rounds for the summary.
    for (int round = 0; round <= rounds; ++round) {
        const qint64 t0 = NowNs();
        // Taking the size uses the result and gives the figure for the table; the last report's
        // size is the one printed.
        bytes = Report::Pdf(result).size();
        made.push_back(Ms(t0, NowNs()));
    }
    std::printf("report_first_ms %.6f\n", made.front());
    made.erase(made.begin());
    PrintSummary("report", made);
    std::printf("report_bytes %lld\n", static_cast<long long>(bytes));

    std::vector<double> saved;
    // A third as many as the reports in memory, but at least three: 30 rounds give 10 saves, 6
    // give 3.
    for (int round = 0; round < std::max(3, rounds / 3); ++round) {
        const qint64 t0 = NowNs();
        // No Settle follows before the clock stops, so the time is that of the click's own
        // handling. The file must exist by then, as the next test shows.
        Click(evaluationFrm->SavePdf);
        saved.push_back(Ms(t0, NowNs()));
        if (!sandbox.messages.isEmpty()
            || !QFileInfo::exists(sandbox.Desktop() + QStringLiteral("/Cortexia for  Ann.pdf")))
            Fail("the report was not saved");
    }
    PrintSummary("save", saved);
    std::fflush(nullptr);
    std::_Exit(0);
}

// ---------------------------------------------------------------------------------------------
// The driver

struct ChildRun {
    // Set when the child has started, finished in time and ended with status 0. A failed run may
    // still hold the values it printed before its end.
    bool ok = false;
    QString error;
    // A key may come more than once, as round_ms does, so a plain map would lose values.
    std::multimap<QString, QString> values;
    // For keys printed once. A missing key or a value that is not a number gives NAN, so the table
    // shows that the figure is absent and not a false zero.
    double Number(const QString &key) const
    {
        const auto it = values.find(key);
        bool ok = false;
        const double v = it == values.end() ? NAN : it->second.toDouble(&ok);
        return ok ? v : NAN;
    }
    QString Text(const QString &key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? QString() : it->second;
    }
    // Values with equal keys keep the order in which they were added, so the result follows the
    // child's output. MeasureAssessments depends on this to tell the first round from the rest.
    std::vector<double> Numbers(const QString &key) const
    {
        std::vector<double> all;
        const auto [from, to] = values.equal_range(key);
        for (auto it = from; it != to; ++it)
            all.push_back(it->second.toDouble());
        return all;
    }
};

// An empty variable counts as unset here. Drive also uses this to name the platform in its
// heading, so the heading agrees with what the children are given.
QProcessEnvironment ChildEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Starts a child, waits for its end and gathers its "key value" lines. Failures come back in error
// and do not stop the driver. The timeout applies to the start and to the run separately.
ChildRun Run(const QString &program, const QStringList &arguments, int timeoutMs, const QString &scaleFactor = {})
{
    ChildRun run;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment env = ChildEnvironment();
    if (!scaleFactor.isEmpty())
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), scaleFactor);
    // Taken just before the start, so the child's start-up time includes the making of the
    // process. ProcessStart reads it on the same monotonic clock; children that do not use the
    // probe's start time ignore it.
    env.insert(QStringLiteral("CORTEXIA_BENCH_SPAWN_NS"), QString::number(NowNs()));
    process.setProcessEnvironment(env);
    process.start();
    if (!process.waitForStarted(timeoutMs)) {
        run.error = QStringLiteral("could not start %1").arg(program);
        return run;
    }
    // A child that hangs is killed and then waited for, so that the process object is not
    // destroyed while the child still runs.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        run.error = QStringLiteral("%1 did not finish in time").arg(program);
        return run;
    }
    // The key ends at the first blank and the value is all that follows. Lines without a blank, or
    // starting with one, are passed over.
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        if (blank > 0)
            run.values.emplace(QString::fromUtf8(line.left(blank)), QString::fromUtf8(line.mid(blank + 1)).trimmed());
    }
    // Tested after the output has been read, so the child's own "error" line can go into the
    // message, with at most the last 400 characters of its error stream.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        run.error = QStringLiteral("%1 %2 ended with status %3: %4 %5")
                        .arg(program, arguments.join(QLatin1Char(' ')))
                        .arg(process.exitCode())
                        .arg(run.Text(QStringLiteral("error")),
                            QString::fromLocal8Bit(process.readAllStandardError()).trimmed().right(400));
        return run;
    }
    run.ok = true;
    return run;
}

const char *Verdict(bool met)
{
    return met ? "PASS" : "FAIL";
}

// Reads the argument after the name. The fallback is used when the name is missing or last, and
// when the value is not a whole number above zero: "--runs 0" measures 20 times.
int Option(const QStringList &args, const QString &name, int fallback)
{
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return fallback;
    bool ok = false;
    const int value = args.at(at + 1).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

void Line()
{
    std::printf("%s\n", QByteArray(100, '-').constData());
}

// What the start-up children report, one entry per run that ended well.
struct StartupFigures {
    // Separate lists for the real program and the bare window. They need not be equally long,
    // since a failed run adds to neither.
    std::vector<double> appPaint, barePaint, appFrame, bareFrame, appSettled, appMem, bareMem;
    QString appSource, appClient, bareClient;

    // The flag real tells whose lists are filled. Only the real program's completion time is kept,
    // as the bare window is given no test for it. Memory arrives in KiB and is kept in MiB, and
    // the texts are those of the latest run.
    void Add(bool real, const ChildRun &run)
    {
        (real ? appPaint : barePaint).push_back(run.Number(QStringLiteral("paint_ms")));
        (real ? appFrame : bareFrame).push_back(run.Number(QStringLiteral("frame_ms")));
        if (real)
            appSettled.push_back(run.Number(QStringLiteral("settled_ms")));
        (real ? appMem : bareMem).push_back(run.Number(QStringLiteral("vmhwm_kib")) / 1024.0);
        (real ? appClient : bareClient) = run.Text(QStringLiteral("client"));
        if (real)
            appSource = run.Text(QStringLiteral("start_source"));
    }
};

// 1 and 4. Start-up and peak memory: one untimed run of each first, then the two children
// alternately, each order half of the time.
StartupFigures MeasureStartup(const QString &appChild, const QString &bareChild, int runs, QStringList &errors)
{
    StartupFigures figures;
    // These first two runs bring the programs and their libraries into the system's file cache;
    // their results are dropped, so a slow first load does not count in the figures.
    Run(appChild, {}, 30000);
    Run(bareChild, {}, 30000);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            // In round 0 the real program goes first and the bare window second, in round 1 the
            // other way round. An influence of the order thus falls on both alike.
            const bool real = (k == 0) == (i % 2 == 0);
            const ChildRun run = Run(real ? appChild : bareChild, {}, 30000);
            // A failed run is noted and left out; it is not repeated, so the summaries may have
            // fewer values than asked for.
            if (!run.ok) {
                errors << run.error;
                continue;
            }
            figures.Add(real, run);
        }
    }
    return figures;
}

// 2. DisplayQuestion, in a child of this program at the scale given (none: the platform's own).
ChildRun RunQuestionsChild(const QString &self, int rounds, const QString &scaleFactor, QStringList &errors)
{
    // The number of rounds goes in the argument after the mode, where main reads it. The limit is
    // ten minutes. A failed run is returned too, and figures it did not print read as NAN.
    const ChildRun run = Run(self, {QStringLiteral("--questions"), QString::number(rounds)}, 600000, scaleFactor);
    if (!run.ok)
        errors << run.error;
    return run;
}

// 3. Whole assessments: the first of each process apart (cold), the rest together (warm).
void MeasureAssessments(
    const QString &self, int assessments, std::vector<double> &cold, std::vector<double> &warm, QStringList &errors)
{
    // Each process can give one cold time, so three are started. By default that makes 3 cold
    // times and 3 x 4 = 12 warm ones.
    for (int p = 0; p < 3; ++p) {
        const ChildRun run = Run(self, {QStringLiteral("--assessment"), QString::number(assessments)}, 600000);
        // Times from a process that failed part of the way are left out altogether.
        if (!run.ok) {
            errors << run.error;
            continue;
        }
        const std::vector<double> times = run.Numbers(QStringLiteral("round_ms"));
        for (std::size_t i = 0; i < times.size(); ++i)
            (i == 0 ? cold : warm).push_back(times[i]);
    }
}

// The figures the table and its goals are made of.
struct Figures {
    StartupFigures startup;
    ChildRun questions, questions2, report;
    std::vector<double> cold, warm;
    // Summaries of the lists in startup, empty until ComputeSummaries has run. PrintStartup and
    // PrintMemory read them.
    Summary ap, bp, af, bf, as, am, bm;
    double ratio = NAN, memoryGap = NAN, askingMedian = NAN, reviewMedian = NAN, reportMedian = NAN;

    // To be called once all children have run and before anything is printed. A figure with no
    // data stays NAN through the division and the subtraction, so its goal fails.
    void ComputeSummaries()
    {
        ap = Summarise(startup.appPaint);
        bp = Summarise(startup.barePaint);
        af = Summarise(startup.appFrame);
        bf = Summarise(startup.bareFrame);
        as = Summarise(startup.appSettled);
        am = Summarise(startup.appMem);
        bm = Summarise(startup.bareMem);
        // The ratio is taken between the two medians, not run by run, so a single slow run on
        // either side moves it little.
        ratio = ap.median / bp.median;
        memoryGap = am.median - bm.median;
        askingMedian = questions.Number(QStringLiteral("asking_median_ms"));
        reviewMedian = questions.Number(QStringLiteral("review_median_ms"));
        reportMedian = report.Number(QStringLiteral("report_median_ms"));
    }
};

// The number of runs shown is that of the real program's usable paint times, which can be lower
// than the number asked for.
void PrintStartup(const Figures &f)
{
    std::printf("\n1. Start-up: process spawn to the window's first paint, ms (%d runs each; start from %s)\n", f.ap.n,
        qPrintable(f.startup.appSource));
    Line();
    std::printf("%-34s %9s %9s %9s %9s %9s   %s\n", "", "median", "min", "q1", "q3", "max", "frame painted (median)");
    std::printf("%-34s %9.2f %9.2f %9.2f %9.2f %9.2f   %.2f\n",
        qPrintable(QStringLiteral("real program, Welcome (%1)").arg(f.startup.appClient)), f.ap.median, f.ap.min,
        f.ap.q1, f.ap.q3, f.ap.max, f.af.median);
    std::printf("%-34s %9.2f %9.2f %9.2f %9.2f %9.2f   %.2f\n",
        qPrintable(QStringLiteral("bare window (%1)").arg(f.startup.bareClient)), f.bp.median, f.bp.min, f.bp.q1,
        f.bp.q3, f.bp.max, f.bf.median);
    // A ratio equal to the goal passes.
    std::printf("%-34s %9.2f x   goal <= %.2f x   %s\n", "real / bare (medians)", f.ratio, StartupRatioGoal,
        Verdict(f.ratio <= StartupRatioGoal));
    std::printf("%-34s %9.2f %9.2f %9.2f %9.2f %9.2f\n", "real, start-up complete", f.as.median, f.as.min, f.as.q1,
        f.as.q3, f.as.max);
    std::printf("  (after the first frame the program reads the system's fonts and sets the window icon)\n");
}

void PrintQuestions(const Figures &f, int rounds)
{
    const ChildRun &questions = f.questions, &questions2 = f.questions2;
    std::printf("\n2. QuestionFrm::DisplayQuestion over questions 1..60, %d rounds, ms per call\n", rounds);
    Line();
    std::printf("%-34s %9s %9s %9s %9s   %s\n", "", "median", "p95", "min", "max", "repaint after (median)");
    // The loop's word is also the prefix the child printed its keys with, so "review" leads to
    // review_p95_ms and its fellows.
    for (const char *state : {"asking", "review"}) {
        const QString p = QLatin1String(state);
        std::printf("%-34s %9.4f %9.4f %9.4f %9.4f   %.4f\n",
            p == QLatin1String("asking") ? "asking, nothing recorded" : "reviewing, a response recorded",
            questions.Number(p + QStringLiteral("_median_ms")), questions.Number(p + QStringLiteral("_p95_ms")),
            questions.Number(p + QStringLiteral("_min_ms")), questions.Number(p + QStringLiteral("_max_ms")),
            questions.Number(p + QStringLiteral("_repaint_median_ms")));
    }
    std::printf("%-34s %9.3f ms (repaint after it %.3f ms)\n", "first call (loads picture store)",
        questions.Number(QStringLiteral("first_call_ms")), questions.Number(QStringLiteral("first_repaint_ms")));
    // The scale 2 rows come from the second child, which ran the same script with another scale
    // factor.
    std::printf("%-34s %9.3f ms (then question 1 prepared as it is read)\n", "at scale 2: the introduction shown",
        questions2.Number(QStringLiteral("introduction_ms")));
    std::printf("%-34s %9.3f ms (repaint after it %.3f ms)\n", "at scale 2: first call",
        questions2.Number(QStringLiteral("first_call_ms")), questions2.Number(QStringLiteral("first_repaint_ms")));
    std::printf("%-34s %9.4f ms (repaint after it %.4f ms)\n", "at scale 2: median per call, asking",
        questions2.Number(QStringLiteral("asking_median_ms")),
        questions2.Number(QStringLiteral("asking_repaint_median_ms")));
    std::printf("%-34s asking %s; reviewing %s\n", "slowest questions (median ms)",
        qPrintable(questions.Text(QStringLiteral("asking_slowest"))),
        qPrintable(questions.Text(QStringLiteral("review_slowest"))));
    // Judged on the child at the platform's own scale; the scale 2 median above is shown for
    // information and has no goal.
    std::printf("%-34s %9.4f ms  goal < %.2f ms   %s\n", "median per call, asking", f.askingMedian, DisplayMedianGoalMs,
        Verdict(f.askingMedian < DisplayMedianGoalMs));
    std::printf("%-34s %9.4f ms  goal < %.2f ms   %s\n", "median per call, reviewing", f.reviewMedian,
        DisplayMedianGoalMs, Verdict(f.reviewMedian < DisplayMedianGoalMs));
}

// With one assessment per process there are no warm times, and that row shows n as 0 and its
// figures as nan.
void PrintAssessments(const Figures &f)
{
    const Summary c = Summarise(f.cold), w = Summarise(f.warm);
    std::printf("\n3. Scripted assessment: name, Enter, Begin Questions, 20 letter keys, evaluation, save; ms\n");
    Line();
    std::printf("%-34s %9s %9s %9s %6s\n", "", "median", "min", "max", "n");
    std::printf("%-34s %9.2f %9.2f %9.2f %6d\n", "first in a fresh process (cold)", c.median, c.min, c.max, c.n);
    std::printf("%-34s %9.2f %9.2f %9.2f %6d\n", "later ones (warm)", w.median, w.min, w.max, w.n);
}

void PrintMemory(const Figures &f)
{
    std::printf("\n4. Peak resident memory (VmHWM at exit of the start-up children: the real program once its\n"
                "   start-up is complete, the bare window after its first frame), MiB\n");
    Line();
    std::printf("%-34s %9s %9s %9s\n", "", "median", "min", "max");
    std::printf("%-34s %9.2f %9.2f %9.2f\n", "real program", f.am.median, f.am.min, f.am.max);
    std::printf("%-34s %9.2f %9.2f %9.2f\n", "bare window", f.bm.median, f.bm.min, f.bm.max);
    // The difference of the two medians: what the program needs beyond a plain Qt window.
    std::printf("%-34s %9.2f MiB  goal <= %.1f MiB   %s\n", "real - bare (medians)", f.memoryGap, MemoryGoalMiB,
        Verdict(f.memoryGap <= MemoryGoalMiB));
}

// The count in the heading is the number asked for and leaves out the first report, which has its
// own row.
void PrintReport(const Figures &f, int reports)
{
    const ChildRun &r = f.report;
    std::printf("\n5. The printed report of twenty answers as a PDF (%d made in one process), ms\n", reports);
    Line();
    std::printf("%-34s %9s %9s %9s %9s\n", "", "median", "p95", "min", "max");
    // The words are the two prefixes RunReport passes to PrintSummary, so they select the keys as
    // well as the row's title.
    for (const char *what : {"report", "save"})
        std::printf("%-34s %9.2f %9.2f %9.2f %9.2f\n",
            QLatin1String(what) == QLatin1String("report") ? "made in memory" : "Save as PDF clicked (to disk)",
            r.Number(QLatin1String(what) + QStringLiteral("_median_ms")),
            r.Number(QLatin1String(what) + QStringLiteral("_p95_ms")),
            r.Number(QLatin1String(what) + QStringLiteral("_min_ms")),
            r.Number(QLatin1String(what) + QStringLiteral("_max_ms")));
    std::printf("%-34s %9.2f ms (reads the picture descriptions and the faces)\n", "the first in the process",
        r.Number(QStringLiteral("report_first_ms")));
    // Sent as bytes and turned into KiB here.
    std::printf("%-34s %9.0f KiB\n", "size of the file", r.Number(QStringLiteral("report_bytes")) / 1024.0);
    std::printf("%-34s %9.2f ms  goal < %.0f ms   %s\n", "made in memory (median)", f.reportMedian, ReportGoalMs,
        Verdict(f.reportMedian < ReportGoalMs));
}

// The figure arrives as finished text, because the rows differ in unit and decimals; the verdict
// is worked out by the caller from the unrounded value.
void PrintGoal(const char *what, const QString &figure, const char *goal, bool met)
{
    std::printf("%-46s %-14s %-14s %s\n", what, qPrintable(figure), goal, Verdict(met));
}

// Gathers the verdicts in one place, using the same figures and limits as the sections above. Each
// comparison here must stay the same as its twin there, or the two could disagree.
void PrintGoals(const Figures &f)
{
    std::printf("\nGoals\n");
    Line();
    std::printf("%-46s %-14s %-14s %s\n", "", "figure", "goal", "result");
    PrintGoal("start-up, real / bare (median first paint)", QString::number(f.ratio, 'f', 2) + QStringLiteral(" x"),
        "<= 1.10 x", f.ratio <= StartupRatioGoal);
    PrintGoal("DisplayQuestion median per call (asking)",
        QString::number(f.askingMedian, 'f', 4) + QStringLiteral(" ms"), "< 0.2 ms",
        f.askingMedian < DisplayMedianGoalMs);
    PrintGoal("DisplayQuestion median per call (reviewing)",
        QString::number(f.reviewMedian, 'f', 4) + QStringLiteral(" ms"), "< 0.2 ms",
        f.reviewMedian < DisplayMedianGoalMs);
    // This goal is judged here alone; PrintQuestions shows the figure without a verdict.
    const double scaleTwo = f.questions2.Number(QStringLiteral("first_repaint_ms"));
    PrintGoal("first question at scale 2, its repaint", QString::number(scaleTwo, 'f', 2) + QStringLiteral(" ms"),
        "<= 3 ms", scaleTwo <= ScaleTwoRepaintGoalMs);
    PrintGoal("printed report of 20 answers, median", QString::number(f.reportMedian, 'f', 1) + QStringLiteral(" ms"),
        "< 150 ms", f.reportMedian < ReportGoalMs);
    PrintGoal("peak memory, real - bare", QString::number(f.memoryGap, 'f', 2) + QStringLiteral(" MiB"), "<= 8 MiB",
        f.memoryGap <= MemoryGoalMiB);
}

// Prints nothing, not even the heading, when every run went well.
void PrintErrors(const QStringList &errors)
{
    if (errors.isEmpty())
        return;
    std::printf("\nRuns that failed (left out of the figures):\n");
    for (const QString &error : errors)
        std::printf("  %s\n", qPrintable(error));
}

// Runs the children one after another, so that they do not compete for the processor, then
// computes and prints. It returns 0 whatever the goals or the runs gave.
int Drive(int argc, char *argv[])
{
    // The driver opens no window itself, so the core application is enough; it supplies the
    // arguments and the folder of the program.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = Option(args, QStringLiteral("--runs"), 20);
    const int rounds = Option(args, QStringLiteral("--rounds"), 40);
    const int assessments = Option(args, QStringLiteral("--assessments"), 5);
    const int reports = Option(args, QStringLiteral("--reports"), 30);
    // The two start-up children are looked for beside this program.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString self = QCoreApplication::applicationFilePath();
    QStringList errors;

    std::printf("Cortexia benchmark: %s build, Qt %s, platform %s, %d CPUs\n", CORTEXIA_BENCH_BUILD_TYPE, qVersion(),
        qPrintable(ChildEnvironment().value(QStringLiteral("QT_QPA_PLATFORM"))), QThread::idealThreadCount());
    // Shows the heading at once, also when the output goes to a pipe, since the measurements can
    // take minutes.
    std::fflush(stdout);

    Figures f;
    f.startup = MeasureStartup(
        dir + QStringLiteral("/cortexia-bench-app"), dir + QStringLiteral("/cortexia-bench-bare"), runs, errors);
    f.questions = RunQuestionsChild(self, rounds, {}, errors);
    // The same at scale 2, where every picture is drawn afresh from its description.
    f.questions2 = RunQuestionsChild(self, rounds, QStringLiteral("2"), errors);
    MeasureAssessments(self, assessments, f.cold, f.warm, errors);
    f.report = Run(self, {QStringLiteral("--report"), QString::number(reports)}, 600000);
    if (!f.report.ok)
        errors << f.report.error;
    // Has to follow the last child, as it reads the results of all of them, and precede the
    // printing.
    f.ComputeSummaries();

    PrintStartup(f);
    PrintQuestions(f, rounds);
    PrintAssessments(f);
    PrintMemory(f);
    PrintReport(f, reports);
    PrintGoals(f);
    PrintErrors(errors);
    std::fflush(nullptr);
    return 0;
}

} // namespace

// One program plays both parts: with a mode as its first argument it is a child, otherwise the
// driver. Options such as --runs match no mode and so reach Drive.
int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // Text that is not a number converts to 0, which is raised to 1, so a child does at least one
    // round.
    const int count = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 1;
    if (mode == "--questions" || mode == "--assessment" || mode == "--report") {
        // Has to be set before the run creates its QApplication, which picks the platform then.
        // Children of the driver already have it; this serves a child started by hand.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (mode == "--report")
            return RunReport(argc, argv, count);
        return mode == "--questions" ? RunQuestions(argc, argv, count) : RunAssessment(argc, argv, count);
    }
    return Drive(argc, argv);
}
