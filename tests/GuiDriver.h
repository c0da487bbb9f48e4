// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives the program as a person does, with keys and clicks on the real widgets, for the GUI tests.

#include "forms/MessageBox.h"
#include "forms/PrintPreview.h"
#include "forms/Screen.h"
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
#include <QFile>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace GuiDriver {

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
    MessageBox::Intercept = [](const QString &, const QString &text) { messages << text; };
    // Print... draws its pages as it would for a printer, into a file of the test's own, instead
    // of waiting in the modal preview.
    PrintPreview::Intercept
        = [printed = top.filePath(QStringLiteral("printed.pdf"))](QPrinter &printer, const PrintPreview::Paint &paint) {
              printer.setOutputFormat(QPrinter::PdfFormat);
              printer.setOutputFileName(printed);
              paint(&printer);
          };
    Main(ProgramModeOf(programMode));
    QVERIFY(QTest::qWaitForWindowExposed(Host()));
    if (OnWayland()) {
        // The compositor gives a newly shown window the keyboard focus; the widgets learn of it a
        // moment after the window does.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Host(), 10000);
    } else {
        Host()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Host()));
    }
}

// Before each case of a suite that saves: no message left from the case before, and the window
// active again (a message box shown before took the activation with it).
inline void FreshCase()
{
    messages.clear();
    // A message box shown before took the activation with it. Under Wayland the compositor gives it
    // back, a moment after the box has gone.
    if (OnWayland()) {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Host(), 10000);
        return;
    }
    Host()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Host()));
}

// The control that has the keyboard focus, or the window.
inline QWidget *Focus()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : Host();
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

inline void Click(QWidget *widget)
{
    QVERIFY2(widget->isVisible(), qPrintable(widget->objectName() + QStringLiteral(" is not visible")));
    // A text area takes its clicks in its viewport.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(widget))
        widget = area->viewport();
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// From the Welcome screen, with a name typed: on through the introduction, one question answered,
// to the evaluation.
inline void OnToEvaluation()
{
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    Key(Qt::Key_A);
    Click(questionFrm->GoToResults);
    Click(yourBrainFrm->Evaluation);
    QCOMPARE(Host()->Active(), evaluationFrm);
}

// Back to the Welcome screen from wherever the road stands, by the screens' own buttons.
inline void ToWelcome()
{
    if (Host()->Active() == evaluationFrm)
        Click(evaluationFrm->ReturnBut);
    if (Host()->Active() == questionFrm)
        Click(questionFrm->GoToResults);
    if (Host()->Active() == yourBrainFrm)
        Click(yourBrainFrm->StartAgain);
    QCOMPARE(Host()->Active(), welcomeFrm);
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
