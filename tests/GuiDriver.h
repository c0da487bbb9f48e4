// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the program as a person does, with keys and clicks on the real widgets, for the GUI tests.
// Every step checks that it reached what it should; a step that did not fails the test with a
// message naming the step, at the test's own line, and within a bounded time.

#include "forms/MessageBox.h"
#include "forms/PrintPreview.h"
#include "forms/SaveDialog.h"
#include "forms/SaveFile.h"
#include "app/HandOff.h"
#include "forms/Screen.h"
#include "content/Positions.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "startup/MainProgram.h"
#include "tests/CodeTable.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <source_location>

// Runs one step of the driver, or a test's own helper made of steps, and ends the calling test
// function when it failed: nothing after it acts on a screen that never came.
#define STEP(...)                                                                                                      \
    do {                                                                                                               \
        __VA_ARGS__;                                                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

namespace GuiDriver {

using Where = std::source_location;

inline int endCalls = 0;
inline QStringList messages;

inline QString DesktopFolder(QTemporaryDir &top)
{
    return top.filePath(QStringLiteral("Desktop"));
}

// Under Wayland a program can neither place nor activate its own window: the compositor does both.
inline bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Fails the test at the line of the test that took the step.
inline void Fail(const QString &message, const Where &where)
{
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
}

// Waits until the window has the keyboard focus, as after a message box closed. Under Wayland only
// the compositor gives it (to a newly shown window, and back once a box on top of it has gone), and
// the widgets learn of it a moment after the window does; elsewhere the test asks for it.
inline void WaitForKeyboardFocus()
{
    if (OnWayland()) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Host(), 10000);
    } else {
        Host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Host()));
    }
}

// Where every test function starts, as Start leaves it: the window's size and place, and the files
// the program writes into.
struct Origin {
    QSize size;
    QPoint position;
    QString desktop;  // the desktop folder, ending in a separator
    QString printed;  // where Print... draws its pages
    QString workFolder; // the start folder, where Save Positions writes
};
inline Origin origin;

// The hooks a test function may change, as every function finds them.
inline void TakeMessages()
{
    MessageBox::Intercept = [](const QString &, const QString &text) { messages << text; };
}

inline void TakePrints()
{
    // Print... draws its pages as it would for a printer, into a file of the test's own, instead
    // of waiting in the modal preview.
    PrintPreview::Intercept = [](QPrinter &printer, const PrintPreview::Paint &paint) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(origin.printed);
        paint(&printer);
    };
}

// Starts the program in a working folder two levels below a temporary folder, which is also the
// home folder: in test mode the desktop folder is then <temporary folder>/Desktop/, so no test ever
// writes outside its temporary folder.
inline void Start(Integer programMode, QTemporaryDir &top)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(top.path()));
    QDir(top.path()).mkpath(QStringLiteral("work/here"));
    QDir::setCurrent(top.filePath(QStringLiteral("work/here")));
    Forms::EndProgram = [] { ++endCalls; };
    origin.printed = top.filePath(QStringLiteral("printed.pdf"));
    TakeMessages();
    TakePrints();
    Main(ProgramModeOf(programMode));
    QVERIFY(QTest::qWaitForWindowExposed(Host()));
    origin.size = Host()->size();
    origin.position = Host()->pos();
    origin.desktop = DesktopPath;
    origin.workFolder = QDir::currentPath();
    WaitForKeyboardFocus();
}

// Every modal window closed: a message box or dialog an earlier function left open.
inline void CloseModals()
{
    for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
}

// Empties a folder the program saves into, whatever an earlier function did to it, and makes it
// where it is missing. The folder itself stays: it may be the current folder, or a mount point.
inline bool EmptyFolder(const QString &path)
{
    QDir folder(path);
    if (!folder.exists())
        return QDir().mkpath(path);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(path, all);
    bool emptied = true;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            QFile::setPermissions(entry.filePath(), all);
            emptied = QDir(entry.filePath()).removeRecursively() && emptied;
        } else {
            emptied = QFile::remove(entry.filePath()) && emptied;
        }
    }
    return emptied;
}

// What a failure says when a file is not where it should be: the file, and what its folder holds.
inline QString NotFound(const QString &path)
{
    const QFileInfo file(path);
    return QStringLiteral("%1 is not there; %2 holds: %3")
        .arg(file.fileName(), file.absolutePath(),
            QDir(file.absolutePath())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .join(QStringLiteral(", ")));
}

// Each test function's start, called from init(): the window in the normal state at its first size
// and place, the Welcome screen alone shown with an empty name box and the focus in it, the shared
// state as start-up leaves it, an empty desktop folder, nothing printed, no message box open, no
// message kept and every hook back as Start set it. Nothing here goes through the buttons a test
// checks, so a fault in one of them fails only the functions that use it.
inline void FreshStart(const Where &where = Where::current())
{
    CloseModals();
    TakeMessages();
    TakePrints();
    SaveDialog::Intercept = nullptr;
    SaveFile::InjectFailure = nullptr;
    messages.clear();
    QFile::remove(origin.printed);

    if (Host()->windowState() != Qt::WindowNoState) {
        Host()->setWindowState(Qt::WindowNoState);
        if (!QTest::qWaitFor([] { return Host()->windowHandle()->windowState() == Qt::WindowNoState; }, 5000))
            return Fail(QStringLiteral("the window stayed in state %1 instead of the normal one")
                            .arg(int(Host()->windowHandle()->windowState())),
                where);
    }
    if (!OnWayland())
        Host()->move(origin.position);
    Host()->resize(origin.size);
    if (!QTest::qWaitFor([] { return Host()->size() == origin.size; }, 5000))
        return Fail(QStringLiteral("the window stayed %1 x %2 instead of its first size, %3 x %4")
                        .arg(Host()->width())
                        .arg(Host()->height())
                        .arg(origin.size.width())
                        .arg(origin.size.height()),
            where);

    CurrentQuestion = 0;
    std::fill(std::begin(QuestionOrder), std::end(QuestionOrder), Integer(0));
    std::fill(std::begin(PreviousOrder), std::end(PreviousOrder), Integer(0));
    std::fill(std::begin(YourAnswers), std::end(YourAnswers), Integer(0));
    std::fill(std::begin(YourScores), std::end(YourScores), Integer(0));
    AuditoryPercent = VisualPercent = LeftPercent = RightPercent = 0;
    EvalNumber = 0;
    QuestionMode = QuestionModes::NotBegun;
    DesktopPath = origin.desktop;
    SetPositions1();
    SetPositions2();
    QDir::setCurrent(origin.workFolder);
    if (!EmptyFolder(origin.workFolder))
        return Fail(QStringLiteral("the start folder %1 could not be emptied").arg(origin.workFolder), where);
    if (!origin.desktop.isEmpty() && !EmptyFolder(origin.desktop))
        return Fail(QStringLiteral("the desktop folder %1 could not be emptied; it holds %2")
                        .arg(origin.desktop,
                            QDir(origin.desktop)
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                .join(QStringLiteral(", "))),
            where);

    for (Forms::Screen *screen : Screens)
        if (screen != welcomeFrm)
            screen->Hide();
    welcomeFrm->Show();
    welcomeFrm->UserName->setFocus();
    welcomeFrm->UserName->SetTextCaretAtStart(QStringLiteral(" "));
    welcomeFrm->UserName->SetSelStart(2);
    WaitForKeyboardFocus();
}

// Before each case of a suite that saves: no message left from the case before, and the window
// active again (a message box shown before took the activation with it).
inline void FreshCase()
{
    messages.clear();
    WaitForKeyboardFocus();
}

// The control that has the keyboard focus, or the window.
inline QWidget *Focus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : Host();
}

// The screen a control stands on; none for a control outside the screens.
inline Forms::Screen *ScreenOf(QWidget *control)
{
    for (QWidget *w = control; w; w = w->parentWidget())
        if (auto *screen = qobject_cast<Forms::Screen *>(w))
            return screen;
    return nullptr;
}

// A screen or a control as a failure message names it: a button with its caption.
inline QString Named(QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (widget == Host())
        return QStringLiteral("the window");
    const auto *button = qobject_cast<QAbstractButton *>(widget);
    return button && !button->text().isEmpty() ? QStringLiteral("%1 (\"%2\")").arg(widget->objectName(), button->text())
                                               : widget->objectName();
}

// What the window shows, as a failure message names it; on the question screen, which question.
inline QString Shown()
{
    Forms::Screen *active = Host()->Active();
    if (active == questionFrm && questionFrm)
        return QStringLiteral("%1 at \"%2\"").arg(Named(active), questionFrm->QuestionNumber->Caption());
    return Named(active);
}

inline void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focus(), key, modifiers);
}

// Types text key by key; characters beyond ASCII arrive as a keyboard layout would send them.
inline void Type(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(Focus(), c.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, Focus(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// A key pressed and let go as the platform reports it: to the window, which hands it to its control
// with the focus. text is what the key types, as the platform gives it ("\r" for either Enter).
inline void KeyAtWindow(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QWindow *handle = window->windowHandle();
    qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text, false);
    qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text, false);
}

// Clicks a control of the screen the window shows; a control of another screen, or one out of
// view, fails the test: a person cannot click it.
inline void Click(QWidget *widget, const Where &where = Where::current())
{
    Forms::Screen *screen = ScreenOf(widget);
    if (screen && screen != Host()->Active())
        return Fail(
            QStringLiteral("cannot click %1 of %2: the window shows %3").arg(Named(widget), Named(screen), Shown()),
            where);
    if (!widget->isVisible())
        return Fail(QStringLiteral("cannot click %1: it is not visible").arg(Named(widget)), where);
    // A text area takes its clicks in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Fails the test, naming the step, unless the window shows the screen the step should have reached.
inline void Expect(Forms::Screen *expected, const QString &step, const Where &where)
{
    if (Host()->Active() != expected)
        Fail(QStringLiteral("%1 should have shown %2, but the window shows %3").arg(step, Named(expected), Shown()),
            where);
}

// A click that should take the window to another screen (or keep it on this one).
inline void ClickTo(QWidget *control, Forms::Screen *expected, const Where &where = Where::current())
{
    STEP(Click(control, where));
    Expect(expected, QStringLiteral("a click on %1").arg(Named(control)), where);
}

// A key on the control with the focus that should take the window to the screen given.
inline void KeyTo(Qt::Key key, Forms::Screen *expected, const Where &where = Where::current())
{
    const QString step = QStringLiteral("%1 on %2").arg(QKeySequence(key).toString(), Named(Focus()));
    Key(key);
    Expect(expected, step, where);
}

// A letter key that answers the question on screen: the next question follows, or the results
// after the last.
inline void AnswerByKey(Qt::Key key, const Where &where = Where::current())
{
    const QString step
        = QStringLiteral("%1 on \"%2\"")
              .arg(QKeySequence(key).toString(),
                  Host()->Active() == questionFrm ? questionFrm->QuestionNumber->Caption() : Named(Host()->Active()));
    const Integer before = CurrentQuestion;
    STEP(Expect(questionFrm, step + QStringLiteral(" (to answer)"), where));
    Key(key);
    if (before >= QuestionOrder[0])
        return Expect(yourBrainFrm, step, where);
    STEP(Expect(questionFrm, step, where));
    if (CurrentQuestion != before + 1)
        Fail(QStringLiteral("%1 should have shown question %2, but the window shows %3")
                 .arg(step)
                 .arg(before + 1)
                 .arg(Shown()),
            where);
}

// Tab until the control has the focus: thirty presses at most, more than any screen has controls.
inline void TabTo(QWidget *control, const Where &where = Where::current())
{
    QStringList passed;
    for (int presses = 0; presses < 30; ++presses) {
        if (Focus() == control)
            return;
        passed << Named(Focus());
        Key(Qt::Key_Tab);
    }
    Fail(QStringLiteral("Tab never reached %1 on %2; the focus went %3")
             .arg(Named(control), Shown(), passed.join(QStringLiteral(", "))),
        where);
}

// The places of an assessment a person reaches, each by the way a person takes from the Welcome
// screen as Ann.
// FewAnswers is the results from a single answer, too few for a personal evaluation.
enum class Place { Welcome, Introduction, Asking, Reviewing, Results, FewAnswers, Evaluation };

// The fewest answers that open a personal evaluation.
constexpr int EnoughAnswers = 10;

// Back to an empty name box on the Welcome screen, by the buttons a person uses, from wherever the
// window is; then on to the place.
inline void Reach(Place place, const Where &where = Where::current())
{
    if (Host()->Active() == introductionFrm)
        STEP(ClickTo(introductionFrm->AskQuestions, questionFrm, where));
    if (Host()->Active() == questionFrm)
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm, where));
    if (Host()->Active() == evaluationFrm)
        STEP(ClickTo(evaluationFrm->ReturnBut, yourBrainFrm, where));
    if (Host()->Active() == yourBrainFrm)
        STEP(ClickTo(yourBrainFrm->StartAgain, welcomeFrm, where));
    STEP(Expect(welcomeFrm, QStringLiteral("the way back to the Welcome screen"), where));
    welcomeFrm->UserName->setFocus();
    Key(Qt::Key_Escape);
    if (place == Place::Welcome)
        return;
    Type(QStringLiteral("Ann"));
    STEP(KeyTo(Qt::Key_Return, introductionFrm, where));
    if (place == Place::Introduction)
        return;
    STEP(ClickTo(introductionFrm->AskQuestions, questionFrm, where));
    if (place == Place::Asking)
        return;
    // The results and the evaluation rest on answers: ten, as few as a personal evaluation takes,
    // are given on the way there.
    if (place == Place::Results || place == Place::Evaluation)
        for (int i = 0; i < EnoughAnswers; ++i)
            STEP(AnswerByKey(Qt::Key_A, where));
    if (place == Place::FewAnswers)
        STEP(AnswerByKey(Qt::Key_A, where));
    STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm, where));
    if (place == Place::Results || place == Place::FewAnswers)
        return;
    if (place == Place::Reviewing)
        return ClickTo(yourBrainFrm->Review, questionFrm, where);
    ClickTo(yourBrainFrm->Evaluation, evaluationFrm, where);
}

// From the Welcome screen, with a name typed: on through the introduction, ten questions answered,
// to the evaluation.
inline void OnToEvaluation(const Where &where = Where::current())
{
    STEP(KeyTo(Qt::Key_Return, introductionFrm, where));
    STEP(KeyTo(Qt::Key_Return, questionFrm, where));
    for (int i = 0; i < EnoughAnswers; ++i)
        STEP(AnswerByKey(Qt::Key_A, where));
    STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm, where));
    STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm, where));
}

// Answers the next message box the program shows, while the step that shows it waits on it. The
// wait is bounded: a box still open a while after its answer fails the test and is closed, so no
// step waits for ever, and nothing is left behind to answer a later box.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QMessageBox *)> answer, const Where &where = Where::current())
        : answer_(std::move(answer)), where_(where)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
        since_.start();
    }

    // Whether a box came and was answered.
    bool Answered() const { return answered_; }

private:
    void Poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (!answered_ && since_.elapsed() > 20000)
                timer_.stop(); // the test's own check reports the box that never came
            return;
        }
        if (!answered_) {
            answered_ = true;
            since_.restart();
            answer_(box);
            return;
        }
        if (since_.elapsed() > 5000) {
            Fail(QStringLiteral("the message box \"%1\" stayed open after its answer").arg(box->text()), where_);
            box->done(QMessageBox::Cancel);
        }
    }

    std::function<void(QMessageBox *)> answer_;
    Where where_;
    QTimer timer_;
    QElapsedTimer since_;
    bool answered_ = false;
};

// Back to the Welcome screen from wherever the road stands, by the screens' own buttons.
inline void ToWelcome(const Where &where = Where::current())
{
    Reach(Place::Welcome, where);
}

// From the Welcome screen: an assessment as Ann whose first answers are one response of each code
// given, in that order, each from a question of its own found in the hand-written code table; then
// the results, reached by the twentieth answer or, before it, by Go to Results.
inline void AnswerWithCodes(const QStringList &codes)
{
    QCOMPARE(Host()->Active(), welcomeFrm);
    Type(QStringLiteral("Ann"));
    Key(Qt::Key_Return);
    QCOMPARE(Host()->Active(), introductionFrm);
    // The draw is random: the questions it drew give way to the chosen ones before the first is
    // shown.
    QList<int> questions, letters;
    for (const QString &code : codes) {
        const qsizetype before = questions.size();
        for (int q = 1; q <= 60 && questions.size() == before; ++q)
            for (int r = 0; r < 3; ++r)
                if (!questions.contains(q) && code == QLatin1String(CodeTable::Codes[q][r])) {
                    questions << q;
                    letters << r;
                    break;
                }
        QVERIFY2(
            questions.size() > before, qPrintable(QStringLiteral("no question left with a response %1").arg(code)));
    }
    QCOMPARE(questions.size(), codes.size());
    for (int q = 1; q <= 60 && questions.size() < 20; ++q)
        if (!questions.contains(q))
            questions << q;
    QCOMPARE(QuestionOrder[0], Integer(20));
    for (int i = 0; i < 20; ++i)
        QuestionOrder[i + 1] = static_cast<Integer>(questions[i]);
    Key(Qt::Key_Return);
    QCOMPARE(Host()->Active(), questionFrm);
    for (int letter : letters)
        Key(Qt::Key(Qt::Key_A + letter));
    if (letters.size() < 20)
        Click(questionFrm->GoToResults);
    QCOMPARE(Host()->Active(), yourBrainFrm);
}

// The evaluation screen's button that saves the file of this extension: ".TXT" the evaluation's
// text file, ".pdf" its printed report.
inline Forms::Button *SaveButton(const QString &extension)
{
    return extension == QLatin1String(".pdf") ? evaluationFrm->SavePdf : evaluationFrm->Save;
}

// The screens that are shown, by name.
inline QStringList ShownScreens(std::initializer_list<Forms::Screen *> screens)
{
    QStringList shown;
    for (Forms::Screen *screen : screens)
        if (screen->Shown())
            shown << screen->objectName();
    return shown;
}

} // namespace GuiDriver

Q_DECLARE_METATYPE(GuiDriver::Place)
