// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentQuestions.h"
#include "screens/QuestionDraw.h"

#include <QtTest>

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

using Order = Integer[61];

// The largest double below 1: in single precision it becomes 1.0.
const double JustBelowOne = std::nextafter(1.0, 0.0);

// The random real that the draw turns into question number n.
double RealFor(int n)
{
    return (n - 0.5) / 60.0;
}

// A source that replays a script over and over. A draw that cannot finish would otherwise never
// return, so the source gives up after a generous number of calls and the test fails instead.
class ScriptedSource {
public:
    explicit ScriptedSource(QList<double> script) : m_script(std::move(script)) { }

    double operator()()
    {
        if (++m_calls > 100000)
            throw std::runtime_error("the draw does not end");
        return m_script[(m_calls - 1) % m_script.size()];
    }

private:
    QList<double> m_script;
    qsizetype m_calls = 0;
};

// Previous order with count and entries; the rest of the 61 entries is taken from filler.
void SetOrder(Order &order, const QList<int> &entries, const QList<int> &filler = {})
{
    for (int i = 0; i <= 60; ++i)
        order[i] = static_cast<Integer>(i < entries.size() ? entries[i] : (i < filler.size() ? filler[i] : 0));
}

QList<int> Drawn(const Order &order)
{
    QList<int> numbers;
    for (int i = 1; i <= order[0] && i <= 60; ++i)
        numbers.append(order[i]);
    return numbers;
}

QList<int> Range(int from, int to)
{
    QList<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.append(n);
    return numbers;
}

QList<double> RealsFor(const QList<int> &numbers, int repeats = 1)
{
    QList<double> reals;
    for (int n : numbers)
        for (int i = 0; i < repeats; ++i)
            reals.append(RealFor(n));
    return reals;
}

} // namespace

class TestQuestionDraw : public QObject {
    Q_OBJECT

private slots:
    void numberFrom_data();
    void numberFrom();
    void numberFromCoversEveryQuestion();
    void scriptedDraw_data();
    void scriptedDraw();
    void seededAssessments_data();
    void seededAssessments();
    void otherModes_data();
    void otherModes();
    void leastRecentlyAsked_data();
    void leastRecentlyAsked();
    void threeInARowAskAllSixty();
    void twoStartsDrawDifferentQuestions();
    void runsInARowAskFreshQuestions();
};

void TestQuestionDraw::numberFrom_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("expected");

    QTest::newRow("0 gives 1") << 0.0 << 1;
    QTest::newRow("tiny gives 1") << 1e-12 << 1;
    QTest::newRow("just under 1/60 gives 1") << 0.0166 << 1;
    QTest::newRow("quarter") << 0.25 << 16;
    QTest::newRow("half") << 0.5 << 31;
    // In double precision this is 30.99..., but the draw works in single precision.
    QTest::newRow("just under half, single precision") << 0.5 - 1e-10 << 31;
    QTest::newRow("0.975") << 0.975 << 59;
    QTest::newRow("0.99") << 0.99 << 60;
    QTest::newRow("0.999999 gives 60") << 0.999999 << 60;
    QTest::newRow("largest below 1 gives 60, never 61") << JustBelowOne << 60;
}

void TestQuestionDraw::numberFrom()
{
    QFETCH(double, random);
    QFETCH(int, expected);
    QCOMPARE(int(QuestionDraw::NumberFrom(random)), expected);
}

void TestQuestionDraw::numberFromCoversEveryQuestion()
{
    // Sixty equal slices of [0, 1): each slice gives its own number.
    for (int n = 1; n <= 60; ++n)
        QCOMPARE(int(QuestionDraw::NumberFrom(RealFor(n))), n);
}

void TestQuestionDraw::scriptedDraw_data()
{
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<QList<int>>("previous");       // count, then entries
    QTest::addColumn<QList<int>>("previousFiller"); // entries beyond what previous gives
    QTest::addColumn<QList<int>>("expected");

    const QList<int> none;
    const QList<int> everyEntry = Range(0, 60); // entry i holds i

    QList<int> first20 = Range(1, 20);
    first20.prepend(20);
    QList<int> last20 = Range(41, 60);
    last20.prepend(20);

    QTest::newRow("ascending, nothing before") << RealsFor(Range(1, 60)) << QList<int> {0} << none << Range(1, 20);
    QTest::newRow("ascending, 1..20 before") << RealsFor(Range(1, 60)) << first20 << none << Range(21, 40);
    QTest::newRow("entries beyond the previous count are not excluded")
        << RealsFor(Range(1, 60)) << first20 << everyEntry << Range(21, 40);
    QTest::newRow("previous count 0 excludes nothing")
        << RealsFor(Range(1, 60)) << QList<int> {0} << everyEntry << Range(1, 20);

    QList<int> descending = Range(1, 60);
    std::reverse(descending.begin(), descending.end());
    QList<int> from40Down = Range(21, 40);
    std::reverse(from40Down.begin(), from40Down.end());
    QTest::newRow("every value three times, previous ones first")
        << RealsFor(descending, 3) << last20 << none << from40Down;

    // Keeps returning the same number: only the previous assessment's numbers for a long while.
    QList<double> stubborn = RealsFor(Range(41, 60), 50);
    stubborn += RealsFor(Range(1, 60));
    QTest::newRow("stubborn source") << stubborn << last20 << none << Range(1, 20);

    // The two ends of [0, 1) again and again, then the rest.
    QList<double> ends;
    for (int i = 0; i < 10; ++i)
        ends << 0.0 << JustBelowOne;
    ends += RealsFor(Range(1, 60));
    QList<int> expectedEnds {1, 60};
    expectedEnds += Range(2, 19);
    QTest::newRow("both ends of the range") << ends << QList<int> {0} << none << expectedEnds;

    // An excluded block in the middle: the number before it is taken, the block skipped.
    QList<int> middle20 = Range(2, 21);
    middle20.prepend(20);
    QTest::newRow("previous run 2..21") << RealsFor(Range(1, 60)) << middle20 << none
                                        << (QList<int> {1} + Range(22, 40));
}

void TestQuestionDraw::scriptedDraw()
{
    QFETCH(QList<double>, script);
    QFETCH(QList<int>, previous);
    QFETCH(QList<int>, previousFiller);
    QFETCH(QList<int>, expected);

    Order previousOrder;
    SetOrder(previousOrder, previous, previousFiller);
    Order order {};
    ScriptedSource source(script);
    try {
        QuestionDraw::Draw(order, previousOrder, ProgramModes::Assessment, std::ref(source));
    } catch (const std::runtime_error &error) {
        QFAIL(error.what());
    }

    QCOMPARE(int(order[0]), 20);
    QCOMPARE(Drawn(order), expected);
    for (int i = 21; i <= 60; ++i)
        QCOMPARE(int(order[i]), 0);
}

void TestQuestionDraw::seededAssessments_data()
{
    QTest::addColumn<unsigned>("seed");

    QTest::newRow("seed 1") << 1u;
    QTest::newRow("seed 5489") << 5489u;
    QTest::newRow("seed 20240607") << 20240607u;
}

void TestQuestionDraw::seededAssessments()
{
    // A long series of assessments in one process, as Start New Assessment runs them: the previous
    // order is the whole order before, and the new one starts all zero.
    QFETCH(unsigned, seed);
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const std::function<double()> next = [&] { return uniform(generator); };

    Order previous {};
    Order order {};
    bool seen[61] = {};
    for (int run = 1; run <= 200; ++run) {
        std::fill(std::begin(order) + 21, std::end(order), Integer(-7)); // must stay as they are
        QuestionDraw::Draw(order, previous, ProgramModes::Assessment, next);

        QCOMPARE(int(order[0]), 20);
        const QList<int> drawn = Drawn(order);
        for (int number : drawn) {
            QVERIFY2(number >= 1 && number <= 60, qPrintable(QStringLiteral("run %1 drew %2").arg(run).arg(number)));
            QVERIFY2(drawn.count(number) == 1, qPrintable(QStringLiteral("run %1 drew %2 twice").arg(run).arg(number)));
            for (int i = 1; i <= previous[0]; ++i)
                QVERIFY2(previous[i] != number,
                    qPrintable(QStringLiteral("run %1 repeats %2 of the run before").arg(run).arg(number)));
            seen[number] = true;
        }
        for (int i = 21; i <= 60; ++i)
            QCOMPARE(int(order[i]), -7);

        std::fill(std::begin(order) + 21, std::end(order), Integer(0));
        std::copy(std::begin(order), std::end(order), std::begin(previous));
        std::fill(std::begin(order), std::end(order), Integer(0));
    }
    QVERIFY2(
        std::all_of(std::begin(seen) + 1, std::end(seen), [](bool s) { return s; }), "some question is never drawn");
}

void TestQuestionDraw::otherModes_data()
{
    QTest::addColumn<int>("mode");

    QTest::newRow("layout authoring") << 0;
    QTest::newRow("walk-through") << 1;
}

void TestQuestionDraw::otherModes()
{
    QFETCH(int, mode);
    Order previous;
    SetOrder(previous, Range(0, 60)); // a previous run of the same mode
    previous[0] = 20;
    Order order;
    SetOrder(order, {}, QList<int>(61, 9)); // whatever was there
    const std::function<double()> noRandom = []() -> double { throw std::runtime_error("no draw expected"); };

    QuestionDraw::Draw(order, previous, ProgramModeOf(mode), noRandom);

    QCOMPARE(int(order[0]), 60);
    QCOMPARE(Drawn(order), Range(1, 60));
}

// The draw after earlier assessments, newest first: it asks every question asked less recently
// than the rest before any of the rest, and never one the last assessment showed. Worked out by hand
// from the sets, for three seeds each.
void TestQuestionDraw::leastRecentlyAsked_data()
{
    QTest::addColumn<QList<QList<int>>>("recent");
    QTest::addColumn<QList<int>>("previous"); // count, then entries: the previous order of this run
    QTest::addColumn<QList<int>>("mustAsk");  // every one of these is asked
    QTest::addColumn<QList<int>>("mayAsk");   // and the rest only from these

    const QList<int> none {0};
    QList<int> first20 = Range(1, 20);
    first20.prepend(20);
    QTest::newRow("first run") << QList<QList<int>> {} << none << QList<int> {} << Range(1, 60);
    QTest::newRow("after one") << QList<QList<int>> {Range(1, 20)} << none << QList<int> {} << Range(21, 60);
    QTest::newRow("after one, in the same run")
        << QList<QList<int>> {Range(1, 20)} << first20 << QList<int> {} << Range(21, 60);
    QTest::newRow("after two") << QList<QList<int>> {Range(21, 40), Range(1, 20)} << none << Range(41, 60)
                               << Range(41, 60);
    QTest::newRow("after three: the first one's again")
        << QList<QList<int>> {Range(41, 60), Range(21, 40), Range(1, 20)} << none << Range(1, 20) << Range(1, 20);
    // The last one ended at its fifth question: the fifteen of its draw it never showed count as
    // never asked, and five of the oldest make up the twenty.
    QTest::newRow("after three, the last ended early") << QList<QList<int>> {Range(41, 45), Range(21, 40), Range(1, 20)}
                                                       << none << Range(46, 60) << Range(1, 20) + Range(46, 60);
    // Earlier assessments that share questions: a question counts as asked when it was asked last.
    QTest::newRow("overlapping assessments")
        << QList<QList<int>> {Range(1, 20), Range(10, 29), Range(20, 39)} << none << QList<int> {} << Range(40, 60);
    // Only 21..60 were never asked, so the previous order's own questions are kept out too.
    QTest::newRow("previous order and remembered ones")
        << QList<QList<int>> {Range(30, 40)} << first20 << QList<int> {} << Range(21, 29) + Range(41, 60);
    // A damaged state file gives no remembered assessments: the draw is the first run's.
    QList<RecentQuestions::Assessment> damaged;
    RecentQuestions::Parse("{\"format\": \"cortexia-recent-questions\", \"version\": 1, \"assessments\": 5}", damaged);
    QList<QList<int>> fromDamaged;
    for (const RecentQuestions::Assessment &assessment : damaged)
        fromDamaged << assessment.questions;
    QTest::newRow("after a damaged state file") << fromDamaged << none << QList<int> {} << Range(1, 60);
}

void TestQuestionDraw::leastRecentlyAsked()
{
    QFETCH(QList<QList<int>>, recent);
    QFETCH(QList<int>, previous);
    QFETCH(QList<int>, mustAsk);
    QFETCH(QList<int>, mayAsk);
    for (const unsigned seed : {1u, 77u, 20261203u}) {
        std::mt19937 generator(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        Order previousOrder;
        SetOrder(previousOrder, previous);
        Order order {};
        QuestionDraw::Draw(
            order, previousOrder, ProgramModes::Assessment, [&] { return uniform(generator); }, recent);
        const QList<int> drawn = Drawn(order);
        QCOMPARE(drawn.size(), 20);
        QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 20);
        for (int q : mustAsk)
            QVERIFY2(drawn.contains(q), qPrintable(QStringLiteral("seed %1: %2 not asked").arg(seed).arg(q)));
        for (int q : drawn)
            QVERIFY2(mayAsk.contains(q), qPrintable(QStringLiteral("seed %1: %2 asked").arg(seed).arg(q)));
        // Where questions of two kinds are asked, they come in no fixed order: the ones asked long
        // ago are not all left to the end.
        if (!mustAsk.isEmpty() && mustAsk.size() < 20) {
            bool olderOnlyAtTheEnd = true;
            for (qsizetype i = 0; i < mustAsk.size(); ++i)
                olderOnlyAtTheEnd = olderOnlyAtTheEnd && mustAsk.contains(drawn[i]);
            QVERIFY2(!olderOnlyAtTheEnd, qPrintable(QStringLiteral("seed %1: the older ones come last").arg(seed)));
        }
    }
}

// Assessment after assessment, each remembering the three before it as the program does: every
// three in a row ask all sixty questions once, and each repeats the questions of the one three
// before it.
void TestQuestionDraw::threeInARowAskAllSixty()
{
    std::mt19937 generator(5489u);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    QList<QList<int>> recent, sets;
    Order previous {};
    for (int run = 0; run < 12; ++run) {
        Order order {};
        QuestionDraw::Draw(
            order, previous, ProgramModes::Assessment, [&] { return uniform(generator); }, recent);
        QList<int> drawn = Drawn(order);
        std::sort(drawn.begin(), drawn.end());
        sets << drawn;
        recent.prepend(drawn);
        if (recent.size() > 3)
            recent.removeLast();
        std::copy(std::begin(order), std::end(order), std::begin(previous));
        if (run >= 2) {
            QSet<int> three;
            for (int k = run - 2; k <= run; ++k)
                for (int q : sets[k])
                    three.insert(q);
            QVERIFY2(three.size() == 60, qPrintable(QStringLiteral("assessments %1 to %2").arg(run - 1).arg(run + 1)));
        }
        if (run >= 3)
            QCOMPARE(sets[run], sets[run - 3]);
    }
}

// Two starts of the program, both at once, ask two different sets of twenty questions. Both draws
// are uniform over the 60!/40! (about 1.02e34) orders of twenty different questions out of sixty,
// and each start takes 256 bits of the system's entropy for its seed, so the two are the same by
// chance once in about 1e34 runs of this test: a failure means the source is not seeded afresh at
// each start.
void TestQuestionDraw::twoStartsDrawDifferentQuestions()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // What the program remembers between runs stays in a folder of the test's own.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    QProcess starts[2];
    for (QProcess &start : starts) {
        start.setProcessEnvironment(environment);
        start.start(QStringLiteral(CORTEXIA_DRAW_AT_START), QStringList());
    }
    QList<int> drawn[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(starts[i].waitForFinished(30000), qPrintable(starts[i].errorString()));
        QVERIFY2(starts[i].exitStatus() == QProcess::NormalExit && starts[i].exitCode() == 0,
            starts[i].readAllStandardError().constData());
        for (const QByteArray &line : starts[i].readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                drawn[i] << line.toInt();
        QCOMPARE(drawn[i].size(), 20);
        for (int number : drawn[i])
            QVERIFY2(number >= 1 && number <= 60 && drawn[i].count(number) == 1,
                qPrintable(QStringLiteral("start %1 drew %2").arg(i + 1).arg(number)));
    }
    QStringList first;
    for (int number : drawn[0])
        first << QString::number(number);
    QVERIFY2(drawn[0] != drawn[1],
        qPrintable(QStringLiteral("two starts of the program asked the same twenty questions in the same order: %1")
                       .arg(first.join(QStringLiteral(", ")))));
}

// Runs of the program one after another, each finishing its assessment: the second asks none of
// the first one's questions, the third the twenty left, and the fourth the first one's again.
void TestQuestionDraw::runsInARowAskFreshQuestions()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    QList<QSet<int>> runs;
    for (int run = 1; run <= 4; ++run) {
        QProcess start;
        start.setProcessEnvironment(environment);
        start.start(QStringLiteral(CORTEXIA_DRAW_AT_START), {QStringLiteral("results")});
        QVERIFY2(start.waitForFinished(30000), qPrintable(start.errorString()));
        QVERIFY2(start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0,
            start.readAllStandardError().constData());
        QSet<int> asked;
        for (const QByteArray &line : start.readAllStandardOutput().split('\n'))
            if (!line.isEmpty())
                asked.insert(line.toInt());
        QCOMPARE(asked.size(), 20);
        runs << asked;
    }
    QVERIFY(!runs[1].intersects(runs[0]));
    QCOMPARE((runs[0] + runs[1] + runs[2]).size(), 60);
    QCOMPARE(runs[3], runs[0]);
}

QTEST_GUILESS_MAIN(TestQuestionDraw)
#include "test_question_draw.moc"
