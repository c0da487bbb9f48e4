// SPDX-License-Identifier: GPL-3.0-or-later
// Layout authoring mode as an author uses it: all sixty questions in order, the nudge keys on a
// selected item, and "Save Positions" writing the two position modules.

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "forms/SaveFile.h"
#include "results/EvaluationFrm.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QFile>

using namespace GuiDriver;

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Positions count from 1, slot 0 being the length. In authoring mode the order is 1 to 60, so the
// position and the question number are the same.
int Question()
{
    return QuestionOrder[CurrentQuestion];
}

} // namespace

// The tests share the position tables, and two of them compare saved modules byte for byte with
// the built-in ones. Tests that move an item therefore put it back, and a new test has to do the
// same.
class TestAuthoring : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(0, top);
    }

    void init() { FreshStart(); }

    void emptyNameIsAcceptedAndAllSixtyComeInOrder()
    {
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), introductionFrm);
        QCOMPARE(QuestionOrder[0], Integer(60));
        for (int i = 1; i <= 60; ++i)
            QCOMPARE(QuestionOrder[i], Integer(i));
        Key(Qt::Key_Return);
        QCOMPARE(Host()->Active(), questionFrm);
    }

    // After the sixtieth the asking pass starts again at question 1, and a second answer is
    // added to the tallies on top of the first.
    void askingWrapsToTheFirstQuestion()
    {
        STEP(Reach(Place::Asking));
        for (int i = 0; i < 60; ++i)
            Key(Qt::Key_A);
        QCOMPARE(Host()->Active(), questionFrm);
        QCOMPARE(CurrentQuestion, Integer(1));
        // The sixty A's have been tallied by now. Answering question 1 again replaces its recorded
        // response, 1 by 3, but this tally has to stay as it is: C adds nothing to it and nothing
        // is taken back.
        const int left = YourScores[3];
        Key(Qt::Key_C); // question 1, C: "0001"
        QCOMPARE(YourAnswers[1], Integer(3));
        QCOMPARE(YourScores[3], left);
        QCOMPARE(CurrentQuestion, Integer(2));
    }

    // Going to the results without an answer and on to the review lands at question 1, so Back has
    // to wrap to 60 and Next from there to 1.
    void reviewingOffersBackAndSavePositions()
    {
        STEP(Reach(Place::Asking));
        STEP(ClickTo(questionFrm->GoToResults, yourBrainFrm));
        STEP(ClickTo(yourBrainFrm->Review, questionFrm));
        QVERIFY(questionFrm->Back->isVisibleTo(questionFrm));
        QVERIFY(questionFrm->SavePositions->isVisibleTo(questionFrm));
        for (Forms::Label *a : questionFrm->Answer)
            QCOMPARE(a->BorderStyle(), 1);
        Click(questionFrm->Back);
        QCOMPARE(CurrentQuestion, Integer(60));
        Click(questionFrm->NextQuestion);
        QCOMPARE(CurrentQuestion, Integer(1));
    }

    // With the layout unchanged, the written modules are the ones the program was built from, byte
    // for byte.
    void savedUnchangedLayoutEqualsTheBuiltInOne()
    {
        STEP(Reach(Place::Reviewing));
        Click(questionFrm->SavePositions);
        QVERIFY(messages.isEmpty());
        QCOMPARE(Read(QStringLiteral("Positions1.bas")), Read(QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions1.bas")));
        QCOMPARE(Read(QStringLiteral("Positions2.bas")), Read(QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions2.bas")));
    }

    // Each key changes one coordinate of the selected item by 25 twips, on screen and in its table.
    void nudgeKeys_data()
    {
        QTest::addColumn<int>("item"); // 0 response label, 1 explanation box, 2 picture box
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("coordinate");
        QTest::addColumn<int>("delta");
        // Coordinates are numbered as in the tables: 1 left, 2 top, 3 width, 4 height. So U and D
        // change the height, L and R the width, comma and full stop the left edge, Page Up and
        // Page Down the top. Three items by eight keys make 24 rows.
        const struct {
            Qt::Key key;
            int coordinate, delta;
            const char *name;
        } keys[] = {{Qt::Key_U, 4, -25, "U"}, {Qt::Key_D, 4, 25, "D"}, {Qt::Key_L, 3, -25, "L"},
            {Qt::Key_R, 3, 25, "R"}, {Qt::Key_Comma, 1, -25, "comma"}, {Qt::Key_Period, 1, 25, "full stop"},
            {Qt::Key_PageUp, 2, -25, "Page Up"}, {Qt::Key_PageDown, 2, 25, "Page Down"}};
        const char *items[] = {"response", "explanation", "picture"};
        for (int item = 0; item < 3; ++item)
            for (const auto &k : keys)
                QTest::addRow("%s, %s", items[item], k.name) << item << int(k.key) << k.coordinate << k.delta;
    }

    // Selects the item by a click, presses the key and checks all four coordinates, in the table
    // and then on screen, so a key that also shifts a neighbour fails. The opposite key then
    // undoes the step.
    void nudgeKeys()
    {
        QFETCH(int, item);
        QFETCH(int, key);
        QFETCH(int, coordinate);
        QFETCH(int, delta);
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(1); // question 1: stem pictures 1 and 2
        const int q = Question();
        Forms::Placement *placed = nullptr;
        Integer *row = nullptr;
        if (item == 0) {
            Click(questionFrm->Answer[1]);
            placed = questionFrm->Answer[1];
            // The controls count from 0 and the tables from 1, so Answer[1] belongs to row 2, as
            // Img[1] does below. The pointer leads into the live table and shows the new value
            // after the key, which is why the old values are copied first.
            row = AnswerPositions[q][2];
        } else if (item == 1) {
            Click(questionFrm->Explanation);
            placed = questionFrm->Explanation;
            row = ExplainPositions[q];
        } else {
            Click(questionFrm->Img[1]);
            placed = questionFrm->Img[1];
            row = ImagePositions[q][2];
        }
        const Integer before[5] = {0, row[1], row[2], row[3], row[4]};
        Key(Qt::Key(key));
        const double values[5] = {0, placed->Left(), placed->Top(), placed->Width(), placed->Height()};
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(row[c], Integer(before[c] + (c == coordinate ? delta : 0)));
            QCOMPARE(values[c], double(row[c]));
        }
        // Summary is tied to the explanation box, 400 twips above its bottom edge and 100
        // narrower, so moving or sizing the box has to carry it along.
        if (item == 1) {
            QCOMPARE(questionFrm->Summary->Top(),
                questionFrm->Explanation->Top() + questionFrm->Explanation->Height() - 400);
            QCOMPARE(questionFrm->Summary->Width(), questionFrm->Explanation->Width() - 100);
        }
        Key(Qt::Key(key == Qt::Key_U    ? Qt::Key_D
                : key == Qt::Key_D      ? Qt::Key_U
                : key == Qt::Key_L      ? Qt::Key_R
                : key == Qt::Key_R      ? Qt::Key_L
                : key == Qt::Key_Comma  ? Qt::Key_Period
                : key == Qt::Key_Period ? Qt::Key_Comma
                : key == Qt::Key_PageUp ? Qt::Key_PageDown
                                        : Qt::Key_PageUp));
        QCOMPARE(row[coordinate], before[coordinate]);
    }

    void stepsThatWouldMakeASizeNegativeAreRefused()
    {
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(1);
        Click(questionFrm->Answer[0]);
        // Of these thirty presses 18 take effect: 455 - 18 * 25 = 5. The other twelve would give
        // -20 and have to leave the height alone, so 18 steps of D lead back to exactly 455.
        for (int i = 0; i < 30; ++i)
            Key(Qt::Key_U);
        QCOMPARE(AnswerPositions[1][1][4], Integer(5)); // 455 less 18 steps; the 19th would go below 0
        QCOMPARE(questionFrm->Answer[0]->Height(), 5.0);
        for (int i = 0; i < 18; ++i)
            Key(Qt::Key_D);
        QCOMPARE(AnswerPositions[1][1][4], Integer(455));
    }

    // The selection stays when the next question shows; keys then act on that question's item.
    void selectionCarriesToTheNextQuestion()
    {
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(3);
        Click(questionFrm->Answer[2]);
        Click(questionFrm->NextQuestion);
        // Read after the move to question 4, because the key has to change that question's row for
        // the third response, though the click was made on question 3.
        const Integer left = AnswerPositions[4][3][1];
        Key(Qt::Key_Period);
        QCOMPARE(AnswerPositions[4][3][1], Integer(left + 25));
        QCOMPARE(questionFrm->Answer[2]->Left(), left + 25.0);
        Key(Qt::Key_Comma);
    }

    // A picture box that the next question does not show still moves where it stood, and the
    // question on screen takes the position the box reports.
    void hiddenPictureBoxStillMoves()
    {
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(1);
        Click(questionFrm->Img[0]);
        questionFrm->DisplayQuestion(4); // question 4 has no pictures
        QVERIFY(!questionFrm->Img[0]->isVisibleTo(questionFrm));
        const double top = questionFrm->Img[0]->Top();
        // The table's entry for question 4 may differ from where the hidden box stands. The key
        // writes the box's top plus 25, not this value plus 25, so the opposite key cannot bring
        // the entry back and it is kept here.
        const Integer kept = ImagePositions[4][1][2];
        Key(Qt::Key_PageDown);
        QCOMPARE(questionFrm->Img[0]->Top(), top + 25);
        QCOMPARE(ImagePositions[4][1][2], Integer(top + 25));
        ImagePositions[4][1][2] = kept;
        Key(Qt::Key_PageUp);
        // Page Up moved the box back and wrote its position into the table again, so the entry is
        // restored after the key.
        ImagePositions[4][1][2] = kept;
    }

    // A response's picture, clicked, shows that response's explanation, and the keys then move the
    // picture, not the response.
    void responsePictureClickSelectsThePicture_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("box");
        QTest::newRow("question 6, B's picture") << 6 << 4;
        QTest::newRow("question 8, A's second picture") << 8 << 3;
        QTest::newRow("question 8, C's second picture") << 8 << 7;
    }

    void responsePictureClickSelectsThePicture()
    {
        QFETCH(int, question);
        QFETCH(int, box);
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(static_cast<Integer>(question)); // all sixty stand in order
        // Boxes 0 and 1 belong to the stem, and from 2 on there are two to a response.
        // Whole-number division then names the response: box 3 gives 0 for A, box 4 gives 1 for B,
        // box 7 gives 2 for C.
        const int response = (box - 2) / 2;
        Click(questionFrm->Img[box]);
        QCOMPARE(questionFrm->Explanation->Text(), ExplanationTexts[question][response + 1]);
        const QRect picture = questionFrm->Img[box]->geometry();
        const QRect chosen = questionFrm->Answer[response]->geometry();
        const Integer left = ImagePositions[question][box + 1][1];
        Key(Qt::Key_Period);
        QCOMPARE(ImagePositions[question][box + 1][1], Integer(left + 25));
        // At 15 twips to the pixel, 25 twips is less than two pixels, so the test asks only that
        // the picture moved right; the exact step is checked in the table.
        QVERIFY(questionFrm->Img[box]->geometry().x() > picture.x());
        QCOMPARE(questionFrm->Answer[response]->geometry(), chosen);
        Key(Qt::Key_Comma);
        QCOMPARE(ImagePositions[question][box + 1][1], left);
        QCOMPARE(questionFrm->Img[box]->geometry(), picture);
    }

    // The GUI path of a saved layout: select, nudge, save, find the value in the written module.
    void savedLayoutHoldsTheNudge()
    {
        STEP(Reach(Place::Reviewing));
        questionFrm->DisplayQuestion(12);
        Click(questionFrm->Answer[2]);
        Key(Qt::Key_Period);
        const Integer left = AnswerPositions[12][3][1];
        Click(questionFrm->SavePositions);
        QVERIFY(messages.isEmpty());
        const QByteArray written = Read(QStringLiteral("Positions2.bas"));
        QVERIFY(written.contains("  AnswerPositions(12,  3, 1) = " + QByteArray::number(left) + "\r\n"));
        QCOMPARE(written.count("\r\n"), 1084);
        PositionTables::AnswerTable answers;
        PositionTables::ExplainTable explains;
        QCOMPARE(PositionModule::ReadPositions2(written, answers, explains), QString());
        QCOMPARE(answers[12][3][1], left);
        // Undoes the nudge and saves again, which puts the table back for other tests and shows
        // that no trace of the step stays in the file.
        Key(Qt::Key_Comma);
        Click(questionFrm->SavePositions);
        QCOMPARE(Read(QStringLiteral("Positions2.bas")), Read(QStringLiteral(CORTEXIA_CONTENT_DIR "/Positions2.bas")));
    }

    // Each of the two position module files failing in turn, Positions1.bas and then Positions2.bas:
    // the message names the file and the reason, and the earlier pair stays byte for byte, with no
    // temporary file left beside it.
    void eachPositionFileFailingLeavesTheEarlierPair_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        // Two files by four causes make eight rows. "write" and "flush" are injected through
        // SaveFile, while "folder" and "read-only" are set up on the disk itself.
        for (const char *file : {"Positions1.bas", "Positions2.bas"}) {
            QTest::addRow("%s: full disk while writing", file) << file << "write"
                                                               << "There is no space left on the disk.";
            QTest::addRow("%s: device error at the flush", file)
                << file << "flush"
                << "The disk reported an error while the file was written.";
            QTest::addRow("%s: a folder at its name", file) << file << "folder"
                                                            << "The name is taken by a folder.";
            QTest::addRow("%s: made read-only", file) << file << "read-only"
                                                      << "The file is read-only and was left as it is.";
        }
    }

    // The two files count as one pair: when Positions2.bas fails, Positions1.bas must keep its
    // earlier content too. The earlier files hold their own names as text, so a mix-up between
    // them would show.
    void eachPositionFileFailingLeavesTheEarlierPair()
    {
        QFETCH(QString, failing);
        QFETCH(QString, how);
        QFETCH(QString, reason);
        STEP(Reach(Place::Reviewing));
        const QString names[2] = {QStringLiteral("Positions1.bas"), QStringLiteral("Positions2.bas")};
        for (const QString &name : names) {
            QFile::remove(name);
            if (name == failing && how == QLatin1String("folder")) {
                QVERIFY(QDir().mkdir(name));
                continue;
            }
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("the earlier " + name.toLatin1() + "\r\n");
            if (name == failing && how == QLatin1String("read-only"))
                QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // Hidden entries are listed too, so a temporary file with a leading dot would show up when
        // the listing is compared after the save.
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The hook returns an error number, or 0 to let the step go on. It fails only the file
        // named by the row; in the "folder" and "read-only" rows it returns 0 throughout.
        SaveFile::InjectFailure = [&](const QString &path, SaveFile::Step step) {
            if (!path.endsWith(failing))
                return 0;
            if (how == QLatin1String("write") && step == SaveFile::Step::Write)
                return ENOSPC;
            return how == QLatin1String("flush") && step == SaveFile::Step::Flush ? EIO : 0;
        };
        Click(questionFrm->SavePositions);
        // The hook holds references to this function's locals, and a failed check returns at once,
        // so it is cleared before the first check.
        SaveFile::InjectFailure = nullptr;

        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QDir::current().absoluteFilePath(failing)), qPrintable(messages[0]));
        QVERIFY(messages[0].contains(reason));
        QVERIFY(messages[0].contains(QStringLiteral("Positions1.bas and Positions2.bas were left as they were.")));
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        for (const QString &name : names)
            if (!(name == failing && how == QLatin1String("folder")))
                QCOMPARE(Read(name), "the earlier " + name.toLatin1() + "\r\n");
        // QFile::remove at the start of the next row does not remove a folder, so the folder has
        // to go here.
        if (how == QLatin1String("folder"))
            QVERIFY(QDir().rmdir(failing));
        QCOMPARE(Host()->Active(), questionFrm);
    }

    // The start folder removed while the program runs: the message names the folder it was and
    // says it no longer exists.
    void removedStartFolderIsNamed()
    {
        STEP(Reach(Place::Reviewing));
        const QString here = QDir::currentPath();
        QVERIFY(QDir(here).removeRecursively());
        Click(questionFrm->SavePositions);
        // Put back before the checks, since a failed one returns at once and later tests need a
        // working folder. setCurrent is needed although the name is the same: the process does not
        // move into the new folder by itself.
        QVERIFY(QDir().mkpath(here));
        QVERIFY(QDir::setCurrent(here));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QDir::toNativeSeparators(here + QStringLiteral("/Positions1.bas"))),
            qPrintable(messages[0]));
        QVERIFY(messages[0].contains(QStringLiteral("The folder does not exist.")));
        QCOMPARE(QDir(here).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void evaluationsCanBeSteppedAndSavedOneByOne()
    {
        STEP(Reach(Place::Results));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        QVERIFY(evaluationFrm->NextEval->isVisibleTo(evaluationFrm));
        // Set to the last evaluation so that a single click shows the wrap from 25 to 1. The name
        // of the file saved next ends in that number, Ann1.
        EvalNumber = 25;
        Click(evaluationFrm->NextEval);
        QCOMPARE(EvalNumber, Integer(1));
        Click(evaluationFrm->Save);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY2(QFile::exists(DesktopFolder(top) + QStringLiteral("/ Ann1.TXT")),
            qPrintable(NotFound(DesktopFolder(top) + QStringLiteral("/ Ann1.TXT"))));
    }
};

QTEST_MAIN(TestAuthoring)
#include "test_authoring.moc"
