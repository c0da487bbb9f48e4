// SPDX-License-Identifier: GPL-3.0-or-later
// Coming back to the program, driven through its screens with the home folder and the XDG folders
// in a temporary folder: fresh questions from one run to the next, results kept on this computer
// only when the box is ticked and shown beside the new ones, forgotten on request, and every fault
// of the folder said plainly without losing what was kept. A really full disk is a tmpfs in a mount
// namespace of the suite's own, made when the suite runs as root and skipped with a word elsewhere.

#include "app/RecentQuestions.h"
#include "app/State.h"
#include "content/SetText.h"
#include "results/EvaluationFrm.h"
#include "results/KeptResults.h"
#include "results/Profile.h"
#include "results/ResultsFolder.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QAccessible>
#include <QDirIterator>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTimeZone>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace GuiDriver;

namespace {

// Why a full disk cannot be made here; empty where it can.
QString noFullDisk;

int ModeOf(const QString &path)
{
    struct stat found { };
    return ::lstat(QFile::encodeName(path).constData(), &found) == 0 ? int(found.st_mode & 07777) : -1;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Every file below a folder with its bytes, hidden ones included: what a fault must leave as it was.
QMap<QString, QByteArray> Everything(const QString &folder)
{
    QMap<QString, QByteArray> found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.insert(path.mid(folder.size()), Bytes(path));
    }
    return found;
}

// The kept files in a folder of results.
QStringList KeptFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Writes until the file system refuses: the disk is then full to the last block.
bool Fill(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, '#');
    for (qsizetype chunk = block.size(); chunk > 0;)
        if (::write(fd, block.constData(), chunk) < 0) {
            if (errno != ENOSPC)
                break;
            chunk /= 2;
        }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

QString NameOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The percentages of the answers given, worked out from the hand-written code table: Left, Auditory,
// as the screens show them ("none" for a scale no answer leaned on).
struct Figures {
    int left = 50, auditory = 50, right = 50, visual = 50;
    bool senses = false;
};

Figures FiguresOf(const QList<int> &questions, const QList<int> &responses)
{
    int v = 0, a = 0, l = 0, r = 0;
    for (qsizetype i = 0; i < responses.size(); ++i) {
        const QByteArray code(CodeTable::Codes[questions[i]][responses[i] - 1]);
        v += code[0] == '1';
        a += code[1] == '1';
        l += code[2] == '1';
        r += code[3] == '1';
    }
    Figures figures;
    // Ties to even, as the screens round: 12.5 is 12.
    const auto share = [](int part, int sum) { return sum == 0 ? 50 : int(std::nearbyint(100.0 * part / sum)); };
    figures.left = share(l, l + r);
    figures.right = 100 - figures.left;
    figures.auditory = share(a, v + a);
    figures.visual = 100 - figures.auditory;
    figures.senses = v + a > 0;
    return figures;
}

QString Today()
{
    const QDate today = QDate::currentDate();
    return QStringLiteral("%1 %2 %3")
        .arg(today.day())
        .arg(QLocale::c().standaloneMonthName(today.month()))
        .arg(today.year());
}

} // namespace

class TestComingBack : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QString data, state; // the XDG folders of this case
    int cases = 0;

    QString Results() const { return data + QStringLiteral("/Cortexia/results"); }
    EarlierResults::Controls &Earlier() const { return yourBrainFrm->Earlier; }

    // What a new start of the program has: nothing remembered in memory.
    static void NewRun()
    {
        RecentAssessments.clear();
        RecentAssessmentsRead = false;
        std::fill(std::begin(PreviousOrder), std::end(PreviousOrder), Integer(0));
    }

    // From wherever the window stands: an assessment under name, the first answers questions
    // answered with A, B, C in turn, then the results (by the twentieth answer, or Go to Results).
    // The questions asked and the responses given, in order.
    void Assess(const QString &name, int answers, QList<int> &asked, QList<int> &responses)
    {
        asked.clear();
        responses.clear();
        STEP(ToWelcome());
        Type(name);
        STEP(KeyTo(Qt::Key_Return, introductionFrm));
        STEP(KeyTo(Qt::Key_Return, questionFrm));
        for (int i = 0; i < answers; ++i) {
            asked << QuestionOrder[i + 1];
            responses << 1 + i % 3;
            STEP(AnswerByKey(Qt::Key(Qt::Key_A + i % 3)));
        }
        if (answers < 20) {
            asked << QuestionOrder[answers + 1]; // shown, not answered
            STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        }
        QCOMPARE(Host()->Active(), yourBrainFrm);
    }

    void Assess(const QString &name, int answers = 20)
    {
        QList<int> asked, responses;
        Assess(name, answers, asked, responses);
    }

    // A result as the program keeps it, written by hand, on a day of its own.
    static ResultRecord::Result Kept(const QString &name, const QDate &date, int left, int auditory)
    {
        ResultRecord::Result result;
        result.name = name;
        result.written = QDateTime(date, QTime(9, 30), QTimeZone::utc());
        for (int q = 1; q <= 20; ++q)
            result.answers.append({q, 1});
        // Tallies that give the percentages: of 20 each way.
        result.left = left / 5;
        result.right = 20 - result.left;
        result.auditory = auditory / 5;
        result.visual = 20 - result.auditory;
        result.leftPercent = left;
        result.rightPercent = 100 - left;
        result.auditoryPercent = auditory;
        result.visualPercent = 100 - auditory;
        result.evaluation = Profile::EvaluationNumber(Integer(100 - left), Integer(auditory));
        return result;
    }

    QString KeepByHand(const ResultRecord::Result &result) const
    {
        QString path;
        const PrivateFolder::Outcome kept = ResultsFolder::Keep(result, QStringLiteral("1.0.0"), path);
        return kept.Failed() ? QString() : path;
    }

    // The message box the program shows next, answered by clicking the button named.
    QString AnswerNextBox(const char *button, const std::function<void()> &step)
    {
        const auto intercept = MessageBox::Intercept;
        MessageBox::Intercept = nullptr;
        QString shown;
        const ModalAnswer answering([&](QMessageBox *box) {
            shown = box->text();
            auto *chosen = box->findChild<QAbstractButton *>(QLatin1String(button));
            if (!chosen)
                chosen = box->button(QMessageBox::Cancel);
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
        step();
        MessageBox::Intercept = intercept;
        return answering.Answered() ? shown : QStringLiteral("<no message>");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        // The program's own folders, as a person's desktop session names them; not Qt's test mode.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(top.filePath(QStringLiteral("config"))));
    }

    // Each case a fresh data folder and state folder, and a new run of the program.
    void init()
    {
        ++cases;
        data = top.filePath(QStringLiteral("data-%1").arg(cases));
        state = top.filePath(QStringLiteral("state-%1").arg(cases));
        QVERIFY(QDir().mkpath(data) && QDir().mkpath(state));
        qputenv("HOME", QFile::encodeName(top.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("XDG_STATE_HOME", QFile::encodeName(state));
        NewRun();
        FreshCase();
    }

    // Two runs in a row ask forty different questions, and a third the twenty left; what is kept
    // between them is question numbers and dates, nothing of the person.
    void freshQuestionsFromRunToRun()
    {
        QSet<int> asked;
        for (int run = 1; run <= 3; ++run) {
            NewRun();
            QList<int> questions, responses;
            STEP(Assess(QStringLiteral("Ann"), 20, questions, responses));
            for (int q : questions)
                QVERIFY2(!asked.contains(q), qPrintable(QStringLiteral("run %1 asked %2 again").arg(run).arg(q)));
            asked.unite(QSet<int>(questions.begin(), questions.end()));
            QCOMPARE(asked.size(), 20 * run);
        }
        const QString file = state + QStringLiteral("/cortexia/recent-questions.json");
        QCOMPARE(ModeOf(file), 0600);
        QCOMPARE(ModeOf(state + QStringLiteral("/cortexia")), 0700);
        const QByteArray bytes = Bytes(file);
        QVERIFY(!bytes.contains("Ann") && !bytes.contains("\"A\""));
        QList<RecentQuestions::Assessment> remembered;
        QCOMPARE(RecentQuestions::Parse(bytes, remembered), RecentQuestions::Reading::Good);
        QCOMPARE(remembered.size(), 3);
        QCOMPARE(remembered[0].date, QDate::currentDate());
        // Nothing was kept of the results: the box was never ticked.
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Cortexia")));
    }

    // An assessment ended early counts the questions it showed, and only those: the next run may
    // ask the ones its draw never reached.
    void earlyEndCountsWhatItShowed()
    {
        QList<int> first, responses;
        STEP(Assess(QStringLiteral("Ann"), 4, first, responses));
        QList<RecentQuestions::Assessment> remembered;
        RecentQuestions::Parse(Bytes(state + QStringLiteral("/cortexia/recent-questions.json")), remembered);
        QCOMPARE(remembered.value(0).questions, first);
        QCOMPARE(first.size(), 5);
    }

    // The layout authoring mode neither reads nor writes what the assessments remember.
    void authoringLeavesTheStateAlone()
    {
        const QString file = state + QStringLiteral("/cortexia/recent-questions.json");
        const QByteArray remembered = RecentQuestions::Json({{QDate(2026, 12, 1), {1, 2, 3}}});
        Put(file, remembered);
        ProgramMode = ProgramModes::LayoutAuthoring;
        Assess(QStringLiteral("Ann"), 2);
        ProgramMode = ProgramModes::Assessment;
        QCOMPARE(QuestionOrder[1], Integer(1));
        QVERIFY(!RecentAssessmentsRead);
        QCOMPARE(Bytes(file), remembered);
        QVERIFY(!Earlier().KeepResults->isVisible());
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Cortexia")));
    }

    // Not ticked, nothing is written under the data folder; ticked, the result is kept at once in a
    // file of the person's alone, in a folder of theirs alone, and it reads back as the screen
    // showed it; unticked again, the file goes.
    void keptOnlyWhenTicked()
    {
        QList<int> asked, responses;
        STEP(Assess(QStringLiteral("Ann"), 12, asked, responses));
        QVERIFY(Earlier().KeepResults->isVisible());
        QVERIFY(!Earlier().KeepResults->isChecked());
        QVERIFY(!Earlier().ForgetEarlier->isVisible());
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Cortexia")));

        Click(Earlier().KeepResults);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
        QVERIFY(Earlier().KeepResults->isChecked());
        const QStringList files = KeptFiles(Results());
        QCOMPARE(files.size(), 1);
        QCOMPARE(ModeOf(Results() + QLatin1Char('/') + files[0]), 0600);
        QCOMPARE(ModeOf(Results()), 0700);
        QCOMPARE(ModeOf(data + QStringLiteral("/Cortexia")), 0700);
        ResultRecord::Result kept;
        QCOMPARE(KeptResults::Parse(Bytes(Results() + QLatin1Char('/') + files[0]), kept), KeptResults::Reading::Good);
        const Figures figures = FiguresOf(asked, responses);
        QCOMPARE(kept.name, QStringLiteral("Ann"));
        QCOMPARE(ResultRecord::Answered(kept), 12);
        QCOMPARE(kept.answers.size(), 20);
        QCOMPARE(kept.leftPercent, figures.left);
        QCOMPARE(kept.auditoryPercent, figures.auditory);
        QCOMPARE(kept.written.date(), QDate::currentDate());
        QCOMPARE(kept.evaluation, int(Profile::EvaluationNumber(Integer(figures.right), Integer(figures.auditory))));

        // Exit loses nothing: the file is already there. Unticked, it goes, and only it.
        Key(Qt::Key_Space); // the box has the focus after its click
        QVERIFY(!Earlier().KeepResults->isChecked());
        QCOMPARE(KeptFiles(Results()), QStringList());
        QVERIFY(messages.isEmpty());
        // Enter ticks it as it presses a button.
        Key(Qt::Key_Return);
        QCOMPARE(KeptFiles(Results()).size(), 1);
    }

    // With nothing answered there is no result to keep: no box.
    void noBoxWithoutAnswers()
    {
        STEP(Assess(QStringLiteral("Ann"), 0));
        QVERIFY(!Earlier().KeepResults->isVisible());
        QVERIFY(!QFileInfo::exists(data + QStringLiteral("/Cortexia")));
    }

    // A second run under the same name, in other letters' case: the earlier result as a grey dot
    // where it fell, joined to today's red dot, its date on hover and in its spoken name; the line
    // of the last time here and on the evaluation screen; the box ticked and this result kept at
    // once. Another name finds nothing.
    void secondRunShowsTheEarlierResult()
    {
        QList<int> asked, responses;
        STEP(Assess(QStringLiteral("Ann"), 14, asked, responses));
        Click(Earlier().KeepResults);
        const Figures before = FiguresOf(asked, responses);

        NewRun();
        STEP(Assess(QStringLiteral("ann"), 20));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
        QVERIFY(Earlier().KeepResults->isChecked());
        QCOMPARE(KeptFiles(Results()).size(), 2);
        QCOMPARE(Earlier().EarlierDots.size(), 1);
        Forms::PictureBox *dot = Earlier().EarlierDots[0];
        QVERIFY(dot->isVisible());
        // Where the results screen puts a dot for these percentages: Left 4600 + 22 x Right, Top
        // 1500 + 25 x Visual, in twips.
        QCOMPARE(dot->Left(), 4600.0 + 22 * before.right);
        QCOMPARE(dot->Top(), 1500.0 + 25 * (before.senses ? before.visual : 50));
        QCOMPARE(dot->toolTip(), Today());
        QVERIFY2(NameOf(dot).startsWith(QStringLiteral("Grey dot where your answers fell on ") + Today()),
            qPrintable(NameOf(dot)));
        const QString percent = QStringLiteral("\u00A0%");
        const QString lastTime = QStringLiteral("Last time (%1): %2 left, %3 auditory.")
                                     .arg(Today(), QString::number(before.left) + percent,
                                         before.senses ? QString::number(before.auditory) + percent : "none");
        QCOMPARE(Earlier().LastTime->Caption(), lastTime);
        QVERIFY(Earlier().LastTime->isVisible());
        QVERIFY(Earlier().ForgetEarlier->isVisible());
        // The trail runs from the grey dot's centre to the red dot's.
        QVERIFY(Earlier().TrailLine->isVisible());
        const QList<QPointF> trail = Earlier().TrailLine->Points();
        QCOMPARE(trail.size(), 2);
        QCOMPARE(trail[0], QPointF(dot->Left() + 86, dot->Top() + 86));
        QCOMPARE(trail[1], QPointF(yourBrainFrm->RedDot->Left() + 86, yourBrainFrm->RedDot->Top() + 86));

        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QVERIFY(evaluationFrm->LastTime->isVisible());
        QCOMPARE(evaluationFrm->LastTime->Caption(), lastTime);
        // The text moved down to make room, the buttons where they were.
        QVERIFY(evaluationFrm->EvalText->geometry().top() > evaluationFrm->LastTime->geometry().bottom());
        STEP(ClickTo(evaluationFrm->ReturnBut, yourBrainFrm));
        QCOMPARE(Earlier().EarlierDots[0]->isVisible(), true);

        // Unticked, only this result's file goes; the earlier one stays.
        Click(Earlier().KeepResults);
        QCOMPARE(KeptFiles(Results()).size(), 1);
        QVERIFY(Earlier().EarlierDots[0]->isVisible());

        NewRun();
        STEP(Assess(QStringLiteral("AnnMarie"), 20));
        QVERIFY(!Earlier().KeepResults->isChecked());
        QVERIFY(!Earlier().EarlierDots[0]->isVisible());
        QVERIFY(!Earlier().LastTime->isVisible());
        QVERIFY(!Earlier().ForgetEarlier->isVisible());
        QVERIFY(!Earlier().TrailLine->isVisible());
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QVERIFY(!evaluationFrm->LastTime->isVisible());
    }

    // Forget asks once; Cancel keeps everything, Forget removes every kept file of the name (this
    // result's too) and says how many, and nothing of another name.
    void forgetRemovesTheNamesFiles()
    {
        KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 9, 14), 30, 70));
        KeepByHand(Kept(QStringLiteral("ANN "), QDate(2026, 12, 3), 55, 60));
        const QString bea = KeepByHand(Kept(QStringLiteral("Bea"), QDate(2026, 12, 3), 55, 60));
        STEP(Assess(QStringLiteral("Ann"), 20));
        QCOMPARE(KeptFiles(Results()).size(), 4);
        QCOMPARE(Earlier().EarlierDots.size() >= 2, true);
        QVERIFY(Earlier().EarlierDots[1]->isVisible());

        QString asked = AnswerNextBox("Cancel", [&] { Click(Earlier().ForgetEarlier); });
        QCOMPARE(asked, ProgramTexts[ProgramForgetAskMany].arg(3));
        QCOMPARE(KeptFiles(Results()).size(), 4);

        asked = AnswerNextBox("Confirm", [&] { Click(Earlier().ForgetEarlier); });
        QCOMPARE(asked, ProgramTexts[ProgramForgetAskMany].arg(3));
        QCOMPARE(KeptFiles(Results()), QStringList {QFileInfo(bea).fileName()});
        QCOMPARE(Earlier().KeptNote->Caption(), QStringLiteral("Your 3 kept results were removed from this computer."));
        QVERIFY(Earlier().KeptNote->isVisible());
        QVERIFY(!Earlier().KeepResults->isChecked());
        QVERIFY(!Earlier().ForgetEarlier->isVisible());
        QVERIFY(!Earlier().LastTime->isVisible());
        QVERIFY(!Earlier().EarlierDots[0]->isVisible());
        QVERIFY(messages.isEmpty());
    }

    // What the folder holds that cannot be read is left as it is, set aside from the display and
    // mentioned in one line; the rest shows, and the program goes on. The line fits its place with
    // Forget there, and once Forget has gone with it.
    void unreadableFilesSetAside()
    {
        const QString earlier = KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 12, 3), 55, 60));
        Put(Results() + QStringLiteral("/result-damaged.json"), "{\"format\": \"cortexia-result\", \"vers");
        Put(Results() + QStringLiteral("/result-later.json"),
            R"({"format": "cortexia-result", "version": 2, "name": "Ann"})");
        const QMap<QString, QByteArray> before = Everything(Results());
        STEP(Assess(QStringLiteral("Ann"), 20));
        QCOMPARE(Earlier().KeptNote->Caption(),
            QStringLiteral("2 kept results could not be read and were left as they are."));
        QVERIFY(Earlier().KeptNote->isVisible());
        QVERIFY(Earlier().EarlierDots[0]->isVisible());
        QVERIFY(Earlier().KeepResults->isChecked());
        const auto fits = [](Forms::Label *label) {
            return LabelLayout::TextHeight(
                       label->TextRect(), LabelLayout::DisplayText(label->Caption()), label->Style())
                <= label->TextRect().height();
        };
        QVERIFY(fits(Earlier().KeptNote));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(Bytes(Results() + it.key()), it.value());

        AnswerNextBox("Confirm", [&] { Click(Earlier().ForgetEarlier); });
        QVERIFY(!QFileInfo::exists(earlier));
        QCOMPARE(Earlier().KeptNote->Caption(),
            QStringLiteral("Your 2 kept results were removed from this computer.  2 kept results could not be read and "
                           "were left as they are."));
        QVERIFY(fits(Earlier().KeptNote));
        QCOMPARE(
            Bytes(Results() + QStringLiteral("/result-damaged.json")), before[QStringLiteral("/result-damaged.json")]);
        QCOMPARE(Bytes(Results() + QStringLiteral("/result-later.json")), before[QStringLiteral("/result-later.json")]);
    }

    // A folder that cannot take the result: it is not kept, the box says so by its tick and a message
    // says why, naming the folder; whatever stood there, and whatever was kept, is left as it was.
    void faultsLoseNothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("says");
        QTest::newRow("a file in place of the folder") << "file" << ProgramTexts[ProgramNotAFolder];
        QTest::newRow("a link in place of the folder") << "link" << ProgramTexts[ProgramFolderIsLink];
        QTest::newRow("a read-only folder") << "read-only" << ProgramTexts[ProgramNotAllowed];
        QTest::newRow("a data folder that is missing") << "missing" << ProgramTexts[ProgramFolderMissing];
        QTest::newRow("no data folder at all") << "none" << ProgramTexts[ProgramFolderMissing];
    }

    void faultsLoseNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, says);
        const QString elsewhere = top.filePath(QStringLiteral("elsewhere-%1").arg(cases));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/Cortexia")));
        if (fault == QLatin1String("file")) {
            Put(Results(), "a file of the person's");
        } else if (fault == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere, Results()));
        } else if (fault == QLatin1String("read-only")) {
            KeepByHand(Kept(QStringLiteral("Bea"), QDate(2026, 12, 3), 55, 60));
            QVERIFY(::chmod(QFile::encodeName(Results()).constData(), 0500) == 0);
        } else if (fault == QLatin1String("missing")) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(top.filePath(QStringLiteral("gone-%1").arg(cases))));
        } else if (fault == QLatin1String("none")) {
            qunsetenv("XDG_DATA_HOME");
            qunsetenv("HOME");
        }
        const QMap<QString, QByteArray> before = Everything(top.path());
        STEP(Assess(QStringLiteral("Ann"), 20));
        Click(Earlier().KeepResults);
        qputenv("HOME", QFile::encodeName(top.path()));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(ProgramTexts[ProgramNotKept]), qPrintable(messages[0]));
        QVERIFY2(messages[0].endsWith(says), qPrintable(messages[0]));
        if (fault != QLatin1String("none"))
            QVERIFY2(messages[0].contains(QStringLiteral("/Cortexia/results")), qPrintable(messages[0]));
        QVERIFY(!Earlier().KeepResults->isChecked());
        // Nothing new anywhere but the state file of the questions asked, nothing changed.
        QMap<QString, QByteArray> after = Everything(top.path());
        for (auto it = after.begin(); it != after.end();)
            it = it.key().endsWith(QLatin1String("recent-questions.json")) ? after.erase(it) : std::next(it);
        QMap<QString, QByteArray> expected = before;
        for (auto it = expected.begin(); it != expected.end();)
            it = it.key().endsWith(QLatin1String("recent-questions.json")) ? expected.erase(it) : std::next(it);
        QCOMPARE(after.keys(), expected.keys());
        QVERIFY(after == expected);
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        ::chmod(QFile::encodeName(Results()).constData(), 0700);
    }

    // Where the name has kept results, this one is kept as the screen opens; should that fail, the
    // message comes once the screen is on view, and the earlier results still show.
    void keepingAtOnceFailsPlainly()
    {
        KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 12, 3), 55, 60));
        QVERIFY(::chmod(QFile::encodeName(Results()).constData(), 0500) == 0);
        const QMap<QString, QByteArray> before = Everything(Results());
        STEP(Assess(QStringLiteral("Ann"), 20));
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(messages[0].endsWith(ProgramTexts[ProgramNotAllowed]));
        QVERIFY(!Earlier().KeepResults->isChecked());
        QVERIFY(Earlier().EarlierDots[0]->isVisible());
        QVERIFY(Earlier().LastTime->isVisible());
        QVERIFY(Everything(Results()) == before);
        ::chmod(QFile::encodeName(Results()).constData(), 0700);
    }

    // A really full disk: an earlier result is kept, then the disk fills up; the next result is
    // not kept, the message says why, no temporary file is left and the earlier file is whole.
    void fullDiskKeepsWhatWasKept()
    {
        if (!noFullDisk.isEmpty())
            QSKIP(qPrintable(noFullDisk));
        QVERIFY2(::mount("cortexia-full", QFile::encodeName(data).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                     "size=1m,mode=0700")
                == 0,
            std::strerror(errno));
        STEP(Assess(QStringLiteral("Ann"), 20));
        Click(Earlier().KeepResults);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
        const QMap<QString, QByteArray> before = Everything(Results());
        QCOMPARE(before.size(), 1);
        QVERIFY(Fill(data + QStringLiteral("/filler")));

        NewRun();
        STEP(Assess(QStringLiteral("Ann"), 20));
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages[0].endsWith(ProgramTexts[ProgramNoSpace]), qPrintable(messages[0]));
        QVERIFY(!Earlier().KeepResults->isChecked());
        QVERIFY(Earlier().EarlierDots[0]->isVisible());
        QVERIFY(Everything(Results()) == before);
        ::umount2(QFile::encodeName(data).constData(), MNT_DETACH);
    }

    // The report, saved as a PDF and printed, read back with pdftotext (poppler-utils): page 1 says
    // how the last result leaned, page 2 is "Your earlier results" with every kept result's date and
    // percentages, oldest first, and this one's last.
    void reportHasTheEarlierResults()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is missing: the report cannot be read back");
        QVERIFY(QDir().mkpath(DesktopFolder(top)));
        KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 9, 14), 30, 70));
        KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 12, 3), 55, 60));
        STEP(Assess(QStringLiteral("Ann"), 20));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        const QString saved = DesktopFolder(top) + QStringLiteral("/Cortexia for  Ann.pdf");
        QFile::remove(saved);
        Click(evaluationFrm->SavePdf);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));
        Click(evaluationFrm->PrintBut);
        for (const QString &pdf : {saved, top.filePath(QStringLiteral("printed.pdf"))}) {
            const auto page = [&](int n) {
                QProcess process;
                process.start(pdftotext,
                    {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                        QString::number(n), pdf, QStringLiteral("-")});
                process.waitForFinished(60000);
                return QString::fromUtf8(process.readAllStandardOutput()).replace(QChar(0xA0), u' ').simplified();
            };
            const QString first = page(1);
            QVERIFY2(first.contains(QStringLiteral("Last time (3 December 2026): 55 % left, 60 % auditory.")),
                qPrintable(first));
            // After page 1, which a long evaluation carries on to the next page, before the answers.
            int earlier = 2;
            while (earlier < 5 && !page(earlier).startsWith(QStringLiteral("Your earlier results")))
                ++earlier;
            const QString second = page(earlier);
            QVERIFY2(second.startsWith(QStringLiteral("Your earlier results")), qPrintable(second));
            // Left / Right, then Visual / Auditory, with the counts under each pair on the line below.
            const qsizetype september
                = second.indexOf(QStringLiteral("1 14 September 2026 20 30 % / 70 % 30 % / 70 %"));
            const qsizetype december = second.indexOf(QStringLiteral("2 3 December 2026 20 55 % / 45 % 40 % / 60 %"));
            QVERIFY2(september > 0 && december > september, qPrintable(second));
            const qsizetype septemberCounts = second.indexOf(QStringLiteral("6 / 14 6 / 14"), september);
            QVERIFY2(septemberCounts > september && septemberCounts < december, qPrintable(second));
            QVERIFY2(second.indexOf(QStringLiteral("11 / 9 8 / 12"), december) > december, qPrintable(second));
            QVERIFY2(second.indexOf(QStringLiteral("(this report)")) > december, qPrintable(second));
            QVERIFY(second.contains(QStringLiteral("a change of one or two answers is not a change in you")));
            QVERIFY2(page(earlier + 1).startsWith(QStringLiteral("Your answers")), qPrintable(page(earlier + 1)));
        }
    }

    // The box and the button stand clear of every other control, and their words fit them; the
    // lines of the last time and of the note fit theirs.
    void controlsClearAndTheirWordsFit()
    {
        KeepByHand(Kept(QStringLiteral("Ann"), QDate(2026, 9, 30), 100, 100));
        Put(Results() + QStringLiteral("/result-damaged.json"), "{");
        STEP(Assess(QStringLiteral("Ann"), 3));
        QWidget *const mine[]
            = {Earlier().KeepResults, Earlier().ForgetEarlier, Earlier().KeptNote, Earlier().LastTime};
        for (QWidget *control : mine) {
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
            QVERIFY(yourBrainFrm->rect().contains(control->geometry()));
            for (QWidget *other : yourBrainFrm->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != control && other->isVisible())
                    QVERIFY2(!other->geometry().intersects(control->geometry()),
                        qPrintable(control->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
        Forms::CheckBox *box = Earlier().KeepResults;
        QVERIFY(LabelLayout::TextHeight(box->TextRect(), box->Caption(), box->Style()) <= box->TextRect().height());
        Forms::Button *forget = Earlier().ForgetEarlier;
        QVERIFY(forget->fontMetrics().horizontalAdvance(forget->text()) + 8 <= forget->width());
        for (Forms::Label *label : {Earlier().KeptNote, Earlier().LastTime})
            QVERIFY2(LabelLayout::TextHeight(label->TextRect(), label->Caption(), label->Style())
                    <= label->TextRect().height(),
                qPrintable(label->objectName()));
        // Tab goes round as the screen reads: the box and the button at the top right, then the
        // buttons below; the screen opens with Review Answers.
        STEP(TabTo(Earlier().KeepResults));
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            order << Focus()->objectName();
            Key(Qt::Key_Tab);
        }
        QCOMPARE(
            order, (QStringList {"KeepResults", "ForgetEarlier", "Review", "StartAgain", "ExitBut", "KeepResults"}));
        // On the evaluation screen the line stands on one line of its own, above the text.
        STEP(Assess(QStringLiteral("Ann"), 20));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        Forms::Label *line = evaluationFrm->LastTime;
        QCOMPARE(line->Caption(), Earlier().LastTime->Caption());
        QVERIFY(QFontMetricsF(line->Style().font).horizontalAdvance(line->Caption()) <= line->TextRect().width());
        QVERIFY(!line->geometry().intersects(evaluationFrm->CountsLine->geometry()));
        QVERIFY(!line->geometry().intersects(evaluationFrm->EvalText->geometry()));
    }
};

int main(int argc, char *argv[])
{
    // The mount namespace is made before any thread starts, as the system requires.
    if (::geteuid() != 0)
        noFullDisk = QStringLiteral("a full disk is made as a tmpfs in a private mount namespace, which needs root");
    else if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        noFullDisk = QStringLiteral("no private mount namespace here: ") + QString::fromLocal8Bit(std::strerror(errno));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cortexia"));
    TestComingBack test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_coming_back.moc"
