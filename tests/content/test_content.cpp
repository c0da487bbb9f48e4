// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in content: every table keeps its counts, lengths and patterns, every summary restates
// its response's code, every picture is a well-formed bitmap in its slot, and every question's
// layout shows its texts and pictures without overlaps.

#include "app/State.h"
#include "content/AnswerCodes.h"
#include "content/Images.h"
#include "content/Positions.h"
#include "content/SetText.h"
#include "content/Tally.h"
#include "forms/Fonts.h"
#include "results/AnswerCounts.h"
#include "results/EarlierResults.h"
#include "results/EvaluationFrm.h"
#include "results/KeptResults.h"
#include "results/Profile.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/CodeTable.h"
#include "tools/PictureBook.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>
#include <random>

namespace {

const QSet<int> SideBySide = {6, 11, 18, 27, 32, 40, 47, 51, 54};
const QSet<int> LeftRightOnly = {1, 6, 7, 9, 11, 12, 18, 19, 25, 27, 28, 32, 38, 51, 59, 60};

// Which picture numbers each question has.
QList<int> PicturesOf(int q)
{
    static const QMap<QList<int>, QList<int>> table = {
        {{1, 2},
            {1, 2, 3, 5, 9, 13, 14, 15, 16, 17, 20, 21, 22, 23, 24, 26, 29, 33, 34, 36, 37, 39, 41, 42, 44, 45, 55}},
        {{3, 5, 7}, {6, 11, 18, 27, 32, 59}},
        {{1, 3, 5, 7}, {43, 47, 48, 49, 51, 54}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {8, 56, 57, 58}},
        {{1, 2, 3, 5, 7}, {46, 50}},
        {{7}, {10}},
        {{1, 2, 3, 4, 7, 8}, {30}},
        {{2, 4, 6, 8}, {31}},
        {{1, 2, 7, 8}, {35}},
        {{1}, {38}},
        {{1, 3, 5, 8}, {40}},
        {{1, 2, 5, 6}, {52}},
        {{1, 2, 3, 4, 5, 6}, {53}},
    };
    for (auto it = table.begin(); it != table.end(); ++it)
        if (it.value().contains(q))
            return it.key();
    return {};
}

quint32 Le(const QByteArray &b, int at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

QString Classification(const QString &code)
{
    static const QMap<QString, QString> names
        = {{"1010", "Visual, Left"}, {"1001", "Visual, Right"}, {"0110", "Auditory, Left"}, {"0101", "Auditory, Right"},
            {"0010", "Left"}, {"0001", "Right"}, {"0011", "Left/Right balanced"}};
    return names.value(code);
}

// What many people answering the same way get: each run draws twenty of the sixty questions without
// repeats, as the program does, answers each with choose(question, random) (1 to 3), scores the
// responses' codes with the program's own tally, percentages and bands, and counts the bands.
struct Outcome {
    double meanRight = 0, meanAuditory = 0;
    double rightBand[6] = {}, auditoryBand[6] = {}; // per cent of the runs in each band
};

Outcome Simulate(const std::function<int(int, std::mt19937 &)> &choose, const std::function<QString(int, int)> &code)
{
    const int runs = 100000;
    std::mt19937 random(21);
    QList<int> bank;
    for (int q = 1; q <= 60; ++q)
        bank << q;
    Outcome out;
    for (int run = 0; run < runs; ++run) {
        Integer scores[5] = {};
        for (int i = 0; i < 20; ++i) {
            std::swap(bank[i], bank[std::uniform_int_distribution<int>(i, 59)(random)]);
            Tally::AddCode(scores, code(bank[i], choose(bank[i], random)));
        }
        const int right = 100 - Profile::SharePercent(scores[Tally::Left], scores[Tally::Right]);
        const int auditory = Profile::SharePercent(scores[Tally::Auditory], scores[Tally::Visual]);
        out.rightBand[Profile::Band(Integer(right))] += 100.0 / runs;
        out.auditoryBand[Profile::Band(Integer(auditory))] += 100.0 / runs;
        out.meanRight += right / double(runs);
        out.meanAuditory += auditory / double(runs);
    }
    return out;
}

int AnyResponse(int, std::mt19937 &random)
{
    return std::uniform_int_distribution<int>(1, 3)(random);
}

// Which responses of each question are drawings (not words written into the blanks), from
// content/pictures.json: (question, response 1..3).
QMap<int, QList<int>> DrawnResponses()
{
    QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read pictures.json");
    const QJsonObject pictures = QJsonDocument::fromJson(file.readAll()).object()[QLatin1String("pictures")].toObject();
    QMap<int, QList<int>> drawn;
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        const int slot = it.key().toInt(), q = slot % 60 + 1, p = slot / 60 + 1, r = (p - 1) / 2;
        if (r >= 1 && !o.contains(QLatin1String("word")) && !o.contains(QLatin1String("text")) && !drawn[q].contains(r))
            drawn[q] << r;
    }
    return drawn;
}

// The sentence of an evaluation's paragraph that holds position at: sentences end with a full
// stop, a question mark or an exclamation mark and two blanks.
QString SentenceAt(const QString &paragraph, qsizetype at)
{
    static const QRegularExpression end(QStringLiteral("[.?!]  "));
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = end.globalMatch(paragraph); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() >= at)
            return paragraph.mid(from, m.capturedStart() + 1 - from);
        from = m.capturedEnd();
    }
    return paragraph.mid(from).trimmed();
}

QStringList Sentences(const QString &paragraph)
{
    static const QRegularExpression end(QStringLiteral("(?<=[.?!])  "));
    QStringList sentences = paragraph.trimmed().split(end, Qt::SkipEmptyParts);
    return sentences;
}

} // namespace

class TestContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fonts::Register();
        SetTexts();
        SetPositions1();
        SetPositions2();
        SetAnswerCodes();
    }

    void fixedTexts()
    {
        QCOMPARE(FormCaptions[5], QStringLiteral("Personal Evaluation"));
        QCOMPARE(FormCaptions[6], QString());
        QCOMPARE(ButtonCaptions[10], QString());
        QCOMPARE(LabelTexts[19], QString());
        QCOMPARE(LabelTexts[3], QStringLiteral("Cortexia"));
        QCOMPARE(LabelTexts[4].left(9), QStringLiteral("Question "));
        QCOMPARE(LabelTexts[13], QStringLiteral("        Left [----------|----------|----------|----------] Right"));
        QCOMPARE(LabelTexts[15].size(), 532);
        // The introduction says plainly what kind of exercise this is.
        QVERIFY(LabelTexts[15].contains(QStringLiteral("not a scientific, medical or psychological test")));
        QCOMPARE(LabelLayout::DisplayText(LabelTexts[1]).count(QLatin1Char('&')), 1);
    }

    void questionBankShapes()
    {
        const QSet<int> lineOneOnly = {11, 12, 13, 27, 30, 32, 35, 37, 45, 47, 51, 52, 54};
        const QSet<int> lineTwoOnly = {48, 49};
        const QSet<int> letterOnly = {6, 8, 11, 18, 27, 32, 40, 43, 46, 47, 48, 49, 50, 51, 54, 59};
        for (int q = 1; q <= 60; ++q) {
            const QString at = QStringLiteral("question %1").arg(q);
            QCOMPARE_LE(QuestionTexts[q][1].size(), 79);
            QCOMPARE_LE(QuestionTexts[q][2].size(), 79);
            QCOMPARE(QuestionTexts[q][1].isEmpty(), lineTwoOnly.contains(q));
            QCOMPARE(QuestionTexts[q][2].isEmpty(), lineOneOnly.contains(q));
            for (int r = 1; r <= 3; ++r) {
                const QString letter(QChar('A' + r - 1));
                const QString &caption = AnswerTexts[q][r];
                QVERIFY2(caption.startsWith(letter + QLatin1Char('.')), qPrintable(at));
                QVERIFY2(caption.size() >= 2 && caption.size() <= 38, qPrintable(at));
                const bool lettersOnly = caption.trimmed() == letter + QLatin1Char('.');
                QCOMPARE(lettersOnly, letterOnly.contains(q) || (q == 10 && r == 3));
                QVERIFY2(ExplanationTexts[q][r].size() >= 82 && ExplanationTexts[q][r].size() <= 392, qPrintable(at));
                QCOMPARE(SummaryTexts[q][r], letter + QStringLiteral(":  ") + Classification(AnswerCodes[q][r]));
                for (const QString *text :
                    std::initializer_list<const QString *> {&caption, &ExplanationTexts[q][r], &QuestionTexts[q][1]})
                    QVERIFY2(!text->contains(QLatin1Char('\n')) && !text->contains(QLatin1Char('\r')), qPrintable(at));
            }
        }
    }

    // The program's codes are the ones written out by hand for the tests that work out tallies.
    void codesAsWritten()
    {
        for (int q = 1; q <= 60; ++q)
            for (int r = 1; r <= 3; ++r)
                QVERIFY2(AnswerCodes[q][r] == QLatin1String(CodeTable::Codes[q][r - 1]),
                    qPrintable(QStringLiteral("question %1, response %2: %3").arg(q).arg(r).arg(AnswerCodes[q][r])));
    }

    void codesByKind()
    {
        QMap<QString, int> counts;
        for (int q = 1; q <= 60; ++q) {
            QSet<QString> codes;
            for (int r = 1; r <= 3; ++r) {
                codes.insert(AnswerCodes[q][r]);
                ++counts[AnswerCodes[q][r]];
            }
            if (LeftRightOnly.contains(q))
                QCOMPARE(codes, (QSet<QString> {"0011", "0010", "0001"}));
            else
                QVERIFY2(
                    codes.size() == 3 && !codes.contains("0011") && !codes.contains("0010") && !codes.contains("0001"),
                    qPrintable(QStringLiteral("question %1").arg(q)));
        }
        // Each of the 44 questions of both kinds leaves out one sense-and-side code, and each code is
        // left out by eleven of them: 44 - 11 = 33 of each.
        QCOMPARE(counts,
            (QMap<QString, int> {
                {"1010", 33}, {"1001", 33}, {"0110", 33}, {"0101", 33}, {"0010", 16}, {"0001", 16}, {"0011", 16}}));
    }

    // Answering at random favours no side: twenty of the sixty questions drawn without repeats, each
    // answered A, B or C with equal chance, scored with the program's own percentages and bands.
    // "Strongly left" (Right band 1) is as likely as "strongly right" (band 5), "strongly visual" as
    // "strongly auditory", and the mean percentages lie in the middle. A bank whose Auditory, Right
    // responses all became Visual, Left shows that the check sees a lean.
    void randomAnsweringFavoursNoSide_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("even");
        QTest::newRow("the bank") << QString() << QString() << true;
        QTest::newRow("a bank leaning visual and left") << "0101"
                                                        << "1010" << false;
    }

    void randomAnsweringFavoursNoSide()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, even);
        const Outcome random = Simulate(AnyResponse,
            [&](int q, int r) { return AnswerCodes[q][r] == from ? to : AnswerCodes[q][r]; });
        const double strongLeft = random.rightBand[1], strongRight = random.rightBand[5];
        const double strongVisual = random.auditoryBand[1], strongAuditory = random.auditoryBand[5];
        const QString figures = QStringLiteral("strongly left %1 %, right %2 %; visual %3 %, auditory %4 %; "
                                               "mean Right %5 %, Auditory %6 %")
                                    .arg(strongLeft, 0, 'f', 1)
                                    .arg(strongRight, 0, 'f', 1)
                                    .arg(strongVisual, 0, 'f', 1)
                                    .arg(strongAuditory, 0, 'f', 1)
                                    .arg(random.meanRight, 0, 'f', 1)
                                    .arg(random.meanAuditory, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        const bool balanced = std::abs(strongLeft - strongRight) <= 2 && std::abs(strongVisual - strongAuditory) <= 2
            && random.meanRight >= 49 && random.meanRight <= 51 && random.meanAuditory >= 49
            && random.meanAuditory <= 51;
        QVERIFY2(balanced == even, qPrintable(figures));
    }

    // A response drawn as a picture is not Visual by being drawn, nor one in words Auditory by
    // being words: someone who, wherever a question's responses mix drawings and words, always
    // picks a drawing (either drawing at random where two responses have one) and answers at
    // random elsewhere, leans towards seeing or hearing by no more than five points of the mean
    // Auditory percentage against answering at random throughout. A bank where, among those
    // questions, every drawing is Visual and every response in words Auditory shows that the check
    // sees the lean.
    void choosingDrawingsFavoursNoSense_data()
    {
        QTest::addColumn<bool>("drawingsSeen");
        QTest::addColumn<bool>("even");
        QTest::newRow("the bank") << false << true;
        QTest::newRow("a bank whose drawings are all seen and words all heard") << true << false;
    }

    void choosingDrawingsFavoursNoSense()
    {
        QFETCH(bool, drawingsSeen);
        QFETCH(bool, even);
        QMap<int, QList<int>> mixed = DrawnResponses();
        mixed.removeIf([](const auto &each) { return each.value().size() == 3; });
        QVERIFY(!mixed.isEmpty());
        const auto code = [&](int q, int r) {
            const QString c = AnswerCodes[q][r];
            if (!drawingsSeen || !mixed.contains(q))
                return c;
            // Each drawing seen and each response in words heard, on the same side as before.
            return (mixed.value(q).contains(r) ? QStringLiteral("10") : QStringLiteral("01")) + c.mid(2);
        };
        const Outcome random = Simulate(AnyResponse, code);
        const Outcome drawings = Simulate(
            [&](int q, std::mt19937 &random) {
                const QList<int> drawn = mixed.value(q);
                return drawn.isEmpty() ? AnyResponse(q, random)
                                       : drawn[std::uniform_int_distribution<int>(0, int(drawn.size()) - 1)(random)];
            },
            code);
        const QString figures = QStringLiteral("mean Auditory %1 % choosing drawings, %2 % at random")
                                    .arg(drawings.meanAuditory, 0, 'f', 1)
                                    .arg(random.meanAuditory, 0, 'f', 1);
        qInfo("%s", qPrintable(figures));
        QVERIFY2((std::abs(drawings.meanAuditory - random.meanAuditory) <= 5) == even, qPrintable(figures));
    }

    void evaluationShapes()
    {
        const QSet<int> noSixth = {1, 4, 8, 11, 16, 18};
        const QSet<int> noSeventh = noSixth + QSet<int> {3, 7, 12, 14, 17, 20, 21, 22, 24};
        int present = 0;
        for (int e = 1; e <= 25; ++e) {
            QVERIFY(EvaluationTexts[e][1].startsWith(QLatin1Char(',')));
            QVERIFY(EvaluationTexts[e][1].size() >= 109 && EvaluationTexts[e][1].size() <= 329);
            for (int p = 2; p <= 7; ++p) {
                const bool missing = (p == 6 && noSixth.contains(e)) || (p == 7 && noSeventh.contains(e));
                QCOMPARE(EvaluationTexts[e][p].isEmpty(), missing);
                if (!missing) {
                    QVERIFY(EvaluationTexts[e][p].size() >= 78 && EvaluationTexts[e][p].size() <= 651);
                    ++present;
                }
                const bool endsWithBlank = EvaluationTexts[e][p].endsWith(QLatin1Char(' '));
                QCOMPARE(endsWithBlank, (e == 11 && p == 2) || (e == 15 && p == 3) || (e == 20 && p == 3));
            }
        }
        QCOMPARE(present + 25, 154);
        QVERIFY(EvaluationTexts[20][3].endsWith(QLatin1String("  ")));
    }

    // Each band has one wording, the same in every evaluation, true of the weakest result the band
    // holds. The evaluations are laid out by hand as the grid they fill: rows from mostly visual to
    // mostly auditory, five to a row from mostly left to mostly right.
    void titleCarriesItsBandsWords_data()
    {
        QTest::addColumn<int>("evaluation");
        QTest::addColumn<QString>("leftRight");
        QTest::addColumn<QString>("visualAuditory");
        const QString mostlyLeft = QStringLiteral("mostly towards the left side");
        const QString slightlyLeft = QStringLiteral("slightly towards the left side");
        const QString neitherSide = QStringLiteral("no clear lean towards either side");
        const QString slightlyRight = QStringLiteral("slightly towards the right side");
        const QString mostlyRight = QStringLiteral("mostly towards the right side");
        const QString mostlyLook = QStringLiteral("mostly towards how things look");
        const QString slightlyLook = QStringLiteral("slightly towards how things look");
        const QString neitherSense = QStringLiteral("no clear lean towards how things look or how they sound");
        const QString slightlySound = QStringLiteral("slightly towards how things sound");
        const QString mostlySound = QStringLiteral("mostly towards how things sound");
        QTest::newRow("1") << 1 << mostlyLeft << mostlyLook;
        QTest::newRow("2") << 2 << slightlyLeft << mostlyLook;
        QTest::newRow("3") << 3 << neitherSide << mostlyLook;
        QTest::newRow("4") << 4 << slightlyRight << mostlyLook;
        QTest::newRow("5") << 5 << mostlyRight << mostlyLook;
        QTest::newRow("6") << 6 << mostlyLeft << slightlyLook;
        QTest::newRow("7") << 7 << slightlyLeft << slightlyLook;
        QTest::newRow("8") << 8 << neitherSide << slightlyLook;
        QTest::newRow("9") << 9 << slightlyRight << slightlyLook;
        QTest::newRow("10") << 10 << mostlyRight << slightlyLook;
        QTest::newRow("11") << 11 << mostlyLeft << neitherSense;
        QTest::newRow("12") << 12 << slightlyLeft << neitherSense;
        QTest::newRow("13") << 13 << neitherSide << neitherSense;
        QTest::newRow("14") << 14 << slightlyRight << neitherSense;
        QTest::newRow("15") << 15 << mostlyRight << neitherSense;
        QTest::newRow("16") << 16 << mostlyLeft << slightlySound;
        QTest::newRow("17") << 17 << slightlyLeft << slightlySound;
        QTest::newRow("18") << 18 << neitherSide << slightlySound;
        QTest::newRow("19") << 19 << slightlyRight << slightlySound;
        QTest::newRow("20") << 20 << mostlyRight << slightlySound;
        QTest::newRow("21") << 21 << mostlyLeft << mostlySound;
        QTest::newRow("22") << 22 << slightlyLeft << mostlySound;
        QTest::newRow("23") << 23 << neitherSide << mostlySound;
        QTest::newRow("24") << 24 << slightlyRight << mostlySound;
        QTest::newRow("25") << 25 << mostlyRight << mostlySound;
    }

    void titleCarriesItsBandsWords()
    {
        QFETCH(int, evaluation);
        QFETCH(QString, leftRight);
        QFETCH(QString, visualAuditory);
        const QString title = EvaluationTexts[evaluation][1];
        QVERIFY2(title.contains(leftRight), qPrintable(title));
        QVERIFY2(title.contains(visualAuditory), qPrintable(title));
        // The report's table of earlier results names the evaluation by the same words.
        QCOMPARE(ProgramTexts[ProgramLeanSide1 + (evaluation - 1) % 5], leftRight);
        QCOMPARE(ProgramTexts[ProgramLeanSense1 + (evaluation - 1) / 5], visualAuditory);
        // No other band's words: a title carries exactly two degree words, one for each scale...
        static const QRegularExpression degree(QStringLiteral("\\b(mostly|slightly|no clear lean)\\b"));
        int degrees = 0;
        for (QRegularExpressionMatchIterator it = degree.globalMatch(title); it.hasNext(); it.next())
            ++degrees;
        QCOMPARE(degrees, 2);
        // ... and none of the words that once said more than the answers can carry.
        static const QRegularExpression stronger(
            QStringLiteral(
                "\\b(strong|strongly|predominant|predominantly|moderate|moderately|somewhat|mild|mildly|"
                "slight|perfect|perfectly|equal|equally|even|evenly|balance|balanced|dominant|dominance)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!stronger.match(title).hasMatch(), qPrintable(stronger.match(title).captured()));
        // What follows the sense's words, after a colon or a comma, describes the look or the sound;
        // the whole picture, order and feeling belong to the side.
        static const QRegularExpression senseGloss(
            QStringLiteral("how things (look|sound)[:,]([^.]*)"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression sideWords(
            QStringLiteral("\\b(whole|glance|pattern|likeness|feeling|mood|order|steps?|sequence|detail|rules?|"
                           "after another)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        const QString gloss = senseGloss.match(title).captured(2);
        QVERIFY2(!sideWords.match(gloss).hasMatch(), qPrintable(gloss));
        // Each gloss names only what its scale's responses are about, in the words the evaluations'
        // own paragraphs use for them: a word outside these ("planning", "light", "a picture", "ring")
        // claims something no response is about, or says it in an idiom; "syllables", "the rise and
        // fall of a spoken sentence" or "the way things are arranged" name what no paragraph names,
        // and "how things sound: the sound of words" goes round in a circle.
        static const QRegularExpression sideGloss(QStringLiteral("right-brain idea, ([^,]*(, [^,]*)*?), and "));
        static const QRegularExpression word(QStringLiteral("[a-z]+"));
        const QSet<QString> common = {"the", "a", "of", "and", "on", "its", "their", "it", "is", "are", "where"};
        const QSet<QString> sideVocabulary = {"side", "belong", "order", "steps", "detail", "whole", "picture",
            "pattern", "likeness", "feeling", "with", "chosen", "about", "as", "often"};
        const QSet<QString> senseVocabulary = {"shape", "shapes", "letter", "letters", "word", "words", "colour",
            "colours", "outline", "layout", "page", "things", "sit", "sits", "way", "said", "rhythm", "tone", "beat",
            "beats", "stress", "stresses"};
        const auto outside = [&](const QString &text, const QSet<QString> &vocabulary) {
            QStringList words;
            for (QRegularExpressionMatchIterator it = word.globalMatch(text.toLower()); it.hasNext();) {
                const QString w = it.next().captured();
                if (!common.contains(w) && !vocabulary.contains(w))
                    words << w;
            }
            return words.join(QLatin1Char(' '));
        };
        QCOMPARE(outside(gloss, senseVocabulary), QString());
        const QString side = sideGloss.match(title).captured(1);
        QCOMPARE(outside(side, sideVocabulary), QString());
        // The middle band's gloss says what was chosen, one wording everywhere, not what the person
        // drew on, took in or moved between; an outer or slight band's gloss names what paragraph 2
        // says was mostly chosen: the steps in their order, or the whole.
        if (leftRight == QLatin1String("no clear lean towards either side"))
            QCOMPARE(side, QStringLiteral("with the steps chosen about as often as the whole"));
        else if (leftRight.contains(QLatin1String("left side")))
            QVERIFY2(side.contains(QRegularExpression(QStringLiteral("\\b(steps|order)\\b"))), qPrintable(side));
        else
            QVERIFY2(side.contains(QRegularExpression(QStringLiteral("\\bwhole\\b"))), qPrintable(side));
    }

    // What a handful of answers cannot tell: no evaluation says it anywhere.
    void evaluationsClaimOnlyWhatAnswersShow_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("a verdict of strength") << "\\b(strong|strongly|predominant|predominantly|perfect|perfectly)\\b";
        QTest::newRow("the brain's halves as actors")
            << "\\b(your (left|right) side|hemispheres?|your brain|dominant|dominance)\\b";
        QTest::newRow("a comparison with other people") << "\\b(others|anyone else)\\b";
        QTest::newRow("norms nobody has measured") << "people who answer|come with this pattern";
        QTest::newRow("a count of questions the person may not have answered") << "\\b(twenty|20)\\b";
        QTest::newRow("a claim of precision") << "\\b(exactly|precisely)\\b|\\d";
        // The questions ask what a person notices or prefers, never how noise, company or a setting
        // affects them.
        QTest::newRow("noise and distraction")
            << "\\b(noise|noisy|chatter|background sound|busy setting|distract\\w*|concentration|"
               "scatters? your attention|quiet (corner|place)|somewhere quiet)\\b";
        QTest::newRow("a gift for dealing with people")
            << "go-between|get along|kinds of people|people disagree|adapt to people|point of view|"
               "planners? and (the )?dreamers?|people around you are feeling|feelings behind what people say";
        QTest::newRow("a weakness framed as a defect") << "beyond you|\\babilit(y|ies)\\b|\\bweakness(es)?\\b";
        // Advice follows the material, not the leaning: no study trick chosen for the sense the
        // answers leaned to.
        QTest::newRow("advice keyed to the leaning")
            << "part of your routine|play it back|record (a|yourself)|\\brhymes?\\b|"
               "into a (story or a )?(song|rhythm|picture)|to a rhythm|colour-coded|mind map|wall planner|"
               "pleasure of seeing|bring sound";
        QTest::newRow("a routine chosen for a side") << "short, lively sessions|reward yourself|lessons built on";
        QTest::newRow("a page or a diagram as a hurdle for the other sense")
            << "comes (mainly|mostly) (as diagrams|on the page)";
        // A side's words are order, steps and detail or the whole, pattern and feeling; logic and
        // imagination are its stereotype, as if the other side had none.
        QTest::newRow("the left side as logic") << "\\blogic(al|ally)?\\b";
        QTest::newRow("the right side as imagination") << "\\bimaginati(on|ve)\\b";
        QTest::newRow("a temperament nobody asked about")
            << "variety (to|over) routine|variety may suit|freedom to a rigid|rigid schedule|nothing to analyse|"
               "surprise yourself|best work when something moves";
        QTest::newRow("company and other people's feelings")
            << "the people around you|other people's|\\bin a group\\b|listening with care|feeling in the voice|"
               "hear feeling in|feel of a (place|conversation)|tone and feeling behind";
        QTest::newRow("a talent the choices cannot show")
            << "eye for structure|seem(ed)? unrelated|did not seem to belong|sense of proportion|"
               "flash of insight|cause and effect|seldom throw you|as the occasion asks|move easily between|"
               "possibilities that do not yet exist|practical turn of mind";
        QTest::newRow("a diagnosis from a result")
            << "can take a while|the bolder one|change your mood|picking the familiar";
        QTest::newRow("a middle result as not knowing where to start") << "leaves you unsure|unsure (which|whether)";
        // The material chooses the method: a chart, a drawing or reading aloud offered because of
        // the sense the answers leaned to is a study trick keyed to the leaning.
        QTest::newRow("a method keyed to the sense")
            << "simple chart|laying out a page|drawing it first|putting the drawing into words|"
               "read aloud or talked over|complicated tables|talking them through with someone or";
        QTest::newRow("conversation and music nobody asked about")
            << "enjoy (good )?conversation|names, conversations|group discussion|music may matter|"
               "stories and conversation";
        QTest::newRow("detail work belittled") << "\\bdull\\b";
        QTest::newRow("a routine of short sessions") << "short sessions";
        QTest::newRow("the right side as a free spirit") << "spirit of (a|the) rule";
        QTest::newRow("how the mind works")
            << "think in (words|pictures|sounds)|know an answer before";
        // Evaluation 13 is also read when no answer touched seeing or hearing: nothing was weighed.
        QTest::newRow("a sense scale weighed when nothing may have been") << "neither scale tipped";
    }

    void evaluationsClaimOnlyWhatAnswersShow()
    {
        QFETCH(QString, pattern);
        const QRegularExpression claim(pattern, QRegularExpression::CaseInsensitiveOption);
        for (int e = 1; e <= 25; ++e)
            for (int p = 1; p <= 7; ++p) {
                const QRegularExpressionMatch found = claim.match(EvaluationTexts[e][p]);
                QVERIFY2(!found.hasMatch(),
                    qPrintable(
                        QStringLiteral("evaluation %1, paragraph %2: \"%3\"").arg(e).arg(p).arg(found.captured())));
            }
    }

    // Every sentence of an evaluation is one of four kinds: what the answers chose, on which kind of
    // question; what the popular idea says about such choices, as the idea's; something to try that
    // suits anyone, whatever the result; or the framing of the exercise. Each row is a class of
    // sentence that is none of these, in general words so that it catches the class in new
    // sentences too. Rows apply to the evaluations first to last.
    void evaluationSentencesKeepToTheFourKinds_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        const auto row = [](const char *name, const char *pattern, int first = 1, int last = 25) {
            QTest::newRow(name) << QString::fromUtf8(pattern) << first << last;
        };
        // Twenty clicks show which response was chosen, not what the person is like.
        row("a guess at what the person is like or does",
            "\\byou (may|might|probably|likely|tend to|often|would|will)\\b|\\b(perhaps|maybe) you\\b");
        row("what the person enjoys or likes",
            "\\b(enjoy\\w*|liking|pleasure|glad|fun|at ease|comfortabl\\w*|you like|matters? to you|"
            "please[sd]? you|appeal\\w*)\\b");
        row("what caught the person's eye or attention",
            "\\b(caught|catch(es)?|holds?|lose) your (eye|ear|attention)|\\bstrikes? you\\b|\\bnotic(e|es|ed|ing)\\b");
        row("what the person finds hard or easy",
            "\\b(hard|harder|easier|easiest|easy|difficult\\w*|struggle|tiresome|burden\\w*|confining|"
            "lighter|hard going)\\b");
        // How the mind works: ideas that arrive, knowing before saying, thinking in a medium.
        row("an idea that arrives or comes to the person",
            "\\b(arrives?|arriving|reach(es)? you|comes? to you|came to you|occurs? to you)\\b");
        row("thought before its words or reasons",
            "before you can\\b|found (its|their) words|harder to trust|feel real|\\bthink in\\b|"
            "\\bknow (what|an answer|the answer)\\b|\\bgrasp\\w*");
        row("the person's mind, thoughts or memory as the subject",
            "\\byour (own )?(mind|thoughts?|thinking|head|memory|imagination|instinct)\\b|\\bimagined\\b");
        // Sound questions ask about the sound of words, rhythm and tone, never voices, music or talk.
        row("voices, music and conversation",
            "\\b(voices?|music\\w*|songs?|tunes?|conversations?|accents?|quotations?|stor(y|ies)|warmth|"
            "turn of phrase)\\b");
        row("talk and discussion", "\\b(talk(s|ed|ing)?|discuss\\w*|spoken words)\\b");
        row("what the person remembers",
            "\\b(remember\\w*|memor(y|ies|ise)|stays? (longer )?with you|stay (longer )?with you|sticks?|"
            "keep (it )?in mind)\\b");
        // The left side dressed as reasoning in words.
        row("the left side as reasoning in words",
            "\\b(reason(s|ing|ed)?|arguments?|definitions?|precise (language|names)|facts?)\\b|"
            "\\b(in|into) words\\b");
        // A chore given to one side, or a gift, with help for its pitfall.
        row("paperwork and routine as one side's chore",
            "\\b(paperwork|fine print|forms|records|schedules?|dense tables|long lists|instructions|"
            "milestones|reminders?)\\b");
        row("help offered for a leaning's pitfall",
            "\\b(may|can|might) help\\b|\\bsupport\\b|\\bsomeone who enjoys\\b|\\bgo a long way\\b");
        // The introduction says where the answers lean is not advice on how to learn.
        row("a way of learning to find for oneself",
            "which (one )?(sticks|you enjoy|suits)|\\bway in\\b|made it stay|preferences that|"
            "your (own )?(learning|style)|what works for you|leave you energised");
        row("advice on how to learn",
            "\\b(method|study|studying|what may help|when you (learn|study))\\b|in more than one way");
        row("a drawing or a chart offered as a way in", "\\b(diagram|chart|sketch\\w*|redraw\\w*)\\b");
        // The middle band of seeing and hearing holds when the senses came out even on many answers,
        // and when no answer touched them: it never says the scale rests on a few.
        row("a middle sense scale said to rest on few answers",
            "\\bfew\\b|\\bon none\\b|whichever it was|less to go on|\\bwon out\\b", 11, 15);
        row("a scale said to rest on few answers", "\\ba few of your answers\\b|\\bfew or none\\b");
        // Only the answers that leaned towards seeing or hearing count on the senses; the rest were
        // about left and right alone. So a share of the senses is a share of those answers, not of
        // "these answers" or "your answers": one seeing answer among nineteen about left and right
        // alone is not "most of these answers".
        row("a share of the sense answers put as a share of all answers",
            "(?=[^.]*\\b(visual|auditory|looks?|sounds?)\\b)[^.]*?\\b(most|more|a good part|many|half) of "
            "(these|your|the) answers\\b(?! that leaned towards seeing or hearing)");
        // Nor a share of the questions that offered a look and a sound: an answer to such a question
        // may have chosen neither (a response about left and right alone), and the counts on the
        // screen are of answers ("none leaned towards seeing or hearing"), not of questions.
        row("a share of the senses counted over questions, not answers",
            "\\bset (the look|the sound|how something looks|how something sounds) against\\b|"
            "\\bon those questions\\b|\\bnone of the questions\\b");
        // The questions are drawn afresh each time: nobody can answer the same ones again.
        row("answering the same questions again",
            "\\bthe same (ones|questions)\\b|\\b(answer|answering|take|do) the questions again\\b");
        // "18 leaned left and 4 right" turned round by two answers is still "mostly": no number of
        // answers that would change the result holds for every result.
        row("a number of answers said to change the result",
            "\\b(one|two|a few|a single|one or two) answers? (either way )?(could|would|might|can|may) "
            "(change|move|tip|turn)\\b");
        // The answers show choices, not a settled way of doing things; whether the choices hold
        // elsewhere is the person's to judge, without a hedge that only they can say.
        row("a settled way the person has",
            "\\bthe way you (go about|do|approach|work|tackle)\\b|\\bhow you (go about|approach|usually)\\b|"
            "\\bonly you can (say|tell|judge)\\b");
        // "About as often" compares two things; after "each" there is nothing to compare against.
        row("a comparison with nothing to compare against", "\\babout as often\\b(?! as)");
        // Each evaluation is translated from the English: no idiom or literary turn that hangs on it.
        row("an idiom or a literary turn that hangs on English",
            "\\b(borne out|rings? true|at a glance|tips?|tipped|brings? out|with the lean slight|"
            "with both leanings slight)\\b");
        // No reassurance that a choice was a good one: it is praise, and none of the four kinds.
        row("reassurance or praise for the person's choices",
            "\\bthoughtful\\b|\\bworth (thinking|considering|a thought)\\b|\\bno wrong (answers?|choices?)\\b|"
            "\\b(good|right) (choice|answer)s?\\b");
        // A middle result is no less about the person than any other: none is a finding about them.
        row("a result as a finding about the person", "\\babout you\\b|\\bfinding\\b");
        // Comparing which telling someone followed better is a way of learning at one remove, and
        // the second telling always has the first behind it.
        row("which way of telling is followed or learned better",
            "more readily|\\bfollowed (it |them )?(more|better)|which (one )?(works|worked) better");
        // "Careful" steps against a plain "whole picture" praise one side's choice.
        row("a word of praise for one side's choice",
            "\\b(careful\\w*|thorough\\w*|sensible|wise\\w*|clever\\w*|thoughtful (steps|order|detail))\\b");
        // The saved file holds the evaluation and nothing else, and is read later, by the person or
        // someone they pass it to: a suggestion works from memory, not from the questions on screen.
        row("a suggestion that needs the questions in front of the person",
            "\\blook back over\\b|\\bread (its|the|your) (three )?(responses|questions|answers)\\b");
    }

    void evaluationSentencesKeepToTheFourKinds()
    {
        QFETCH(QString, pattern);
        QFETCH(int, first);
        QFETCH(int, last);
        const QRegularExpression claim(pattern, QRegularExpression::CaseInsensitiveOption);
        QStringList found;
        for (int e = first; e <= last; ++e)
            for (int p = 1; p <= 7; ++p) {
                const QString &text = EvaluationTexts[e][p];
                for (QRegularExpressionMatchIterator it = claim.globalMatch(text); it.hasNext();) {
                    const QRegularExpressionMatch m = it.next();
                    found << QStringLiteral("E%1 P%2 \"%3\": %4")
                                 .arg(e)
                                 .arg(p)
                                 .arg(m.captured(), SentenceAt(text, m.capturedStart()));
                }
            }
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 found\n").arg(found.size()) + found.join(QLatin1Char('\n'))));
    }

    // The suggestions are the same kind for every result and say so: each evaluation has one
    // paragraph of them, opening with the words that say they suit any result, and no other
    // paragraph suggests anything. A suggestion names a side only with the other side, and a
    // sense only with the other sense, so that neither is given a chore or a gift.
    void triesSuitAnyResult()
    {
        const QString opening = QStringLiteral("Something to try, whatever your result: ");
        static const QRegularExpression suggestion(
            QStringLiteral("\\btry\\b|\\btrying\\b|\\bnow and then\\b|\\banswer(ing)? again\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression left(QStringLiteral("\\b(steps?|order|rules?|detail|lists?|counting)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression right(QStringLiteral("\\b(whole|pattern|likeness|mood|feeling)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression seeing(
            QStringLiteral("\\b(look(s|ed|ing)?(?! back)|see|seen|seeing|shapes?|colou?rs?|pictur\\w*|sketch\\w*|"
                           "draw(s|ing|ings)?|diagrams?|maps?|eye)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression hearing(
            QStringLiteral("\\b(sounds?|sounded|hear\\w*|heard|said|say|saying|aloud|rhythm|tone|listen\\w*|talk\\w*|ear)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        for (int e = 1; e <= 25; ++e) {
            int tries = 0;
            for (int p = 2; p <= 7; ++p) {
                const QString &text = EvaluationTexts[e][p];
                const QString at = QStringLiteral("evaluation %1, paragraph %2").arg(e).arg(p);
                if (!text.startsWith(opening)) {
                    const QRegularExpressionMatch m = suggestion.match(text);
                    QVERIFY2(!m.hasMatch(), qPrintable(at + QStringLiteral(": ") + SentenceAt(text, m.capturedStart())));
                    continue;
                }
                ++tries;
                for (const QString &sentence : Sentences(text)) {
                    if (sentence.contains(QLatin1String("Cortexia is a reflection exercise")))
                        continue;
                    QVERIFY2(left.match(sentence).hasMatch() == right.match(sentence).hasMatch(),
                        qPrintable(at + QStringLiteral(", one side alone: ") + sentence));
                    QVERIFY2(seeing.match(sentence).hasMatch() == hearing.match(sentence).hasMatch(),
                        qPrintable(at + QStringLiteral(", one sense alone: ") + sentence));
                }
            }
            QVERIFY2(tries == 1, qPrintable(QStringLiteral("evaluation %1 has %2 paragraphs of suggestions").arg(e).arg(tries)));
        }
    }

    // Every evaluation keeps one plan, so each thing is where a reader of any of them expects it: the
    // sides, then the senses, then the two popular ideas (in one paragraph when there are five, each
    // in its own when there are six or seven), then the suggestions; a seventh paragraph is framing
    // before the closing sentence. Paragraph 2 speaks of the sides in every sentence and paragraph 3
    // of the senses; the word on whether the choices hold outside these questions stands just before
    // the closing sentence, where "the same" can only mean the result, not the last thing counted.
    void evaluationsFollowTheParagraphPlan()
    {
        const QString sideIdea = QStringLiteral("The popular left-brain, right-brain idea ");
        const QString senseIdea = QStringLiteral("the popular idea of learning by seeing or by hearing");
        const QString tries = QStringLiteral("Something to try, whatever your result: ");
        const QString learnBest = QStringLiteral("It also says that people learn best when taught through the sense "
                                                 "they prefer; studies that have tested this have not found it so.");
        const QString holds = QStringLiteral("Whether the same holds outside these questions is for you to judge: a "
                                             "choice made on a screen and a habit of years are different things.");
        static const QRegularExpression sides(QStringLiteral("\\b(steps|whole|sides?|both ways)\\b"));
        static const QRegularExpression senses(
            QStringLiteral("\\b(looks?|sounds?|see|hear|seeing|hearing|Visual and Auditory)\\b"));
        for (int e = 1; e <= 25; ++e) {
            int paragraphs = 7;
            while (EvaluationTexts[e][paragraphs].isEmpty())
                --paragraphs;
            const auto at = [e](int p) { return qPrintable(QStringLiteral("evaluation %1, paragraph %2").arg(e).arg(p)); };
            QVERIFY2(EvaluationTexts[e][2].startsWith(QLatin1String("Where a question set"))
                    && EvaluationTexts[e][2].contains(QLatin1String("the whole picture")),
                at(2));
            QVERIFY2(
                EvaluationTexts[e][3].startsWith(QLatin1String("Where your answers leaned towards seeing or hearing"))
                    || EvaluationTexts[e][3].startsWith(QLatin1String("On the Visual and Auditory scale")),
                at(3));
            QVERIFY2(EvaluationTexts[e][4].startsWith(sideIdea), at(4));
            const int senseAt = paragraphs == 5 ? 4 : 5;
            const int triesAt = paragraphs == 5 ? 5 : 6;
            for (int p = 2; p <= paragraphs; ++p) {
                QVERIFY2(EvaluationTexts[e][p].contains(senseIdea, Qt::CaseInsensitive) == (p == senseAt), at(p));
                QVERIFY2(EvaluationTexts[e][p].startsWith(tries) == (p == triesAt), at(p));
                // The idea's claim about learning, in one wording everywhere, with the idea it belongs to.
                QVERIFY2(EvaluationTexts[e][p].contains(learnBest) == (p == senseAt), at(p));
                const QStringList sentences = Sentences(EvaluationTexts[e][p]);
                for (qsizetype s = 0; s < sentences.size(); ++s) {
                    const QString where
                        = QStringLiteral("evaluation %1, paragraph %2: %3").arg(e).arg(p).arg(sentences[s]);
                    if (p == 2)
                        QVERIFY2(sides.match(sentences[s]).hasMatch(), qPrintable(where));
                    if (p == 3)
                        QVERIFY2(senses.match(sentences[s]).hasMatch(), qPrintable(where));
                    if (sentences[s] == holds)
                        QVERIFY2(p == paragraphs && s == sentences.size() - 2, qPrintable(where));
                }
            }
        }
    }

    // An evaluation is what a person keeps and passes on, as a text file that holds nothing else: each
    // one says itself, at its end, that the ideas are popular ones, not science, and that this is no
    // test, in words true of every result: a strong one too would stand after two answers turned round.
    void evaluationsCarryTheirFraming()
    {
        const QString closing = QStringLiteral(
            "Cortexia is a reflection exercise on two popular ideas, neither of them established science, and not a "
            "test: it rests on one short set of answers, and a different draw of questions could give a different "
            "result.");
        for (int e = 1; e <= 25; ++e) {
            int last = 7;
            while (last > 1 && EvaluationTexts[e][last].isEmpty())
                --last;
            const QString end = EvaluationTexts[e][last].trimmed();
            QVERIFY2(end.endsWith(closing),
                qPrintable(QStringLiteral("evaluation %1, paragraph %2: %3").arg(e).arg(last).arg(end)));
            QVERIFY2(end.count(QLatin1String("Cortexia is")) == 1, qPrintable(end));
        }
    }

    // An explanation says where the popular idea puts a response, never that the person's own
    // brain or one of its halves did the choosing.
    void explanationsPutTheSideInThePopularIdea()
    {
        const QRegularExpression brainAsActor(
            QStringLiteral("\\b(side of (the|your) brain|sides of (the|your) brain|your brain|hemispheres?|dominant)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        const QString idea = QStringLiteral(" in the popular idea");
        for (int q = 1; q <= 60; ++q)
            for (int r = 1; r <= 3; ++r) {
                const QString &text = ExplanationTexts[q][r];
                const QString at = QStringLiteral("question %1, explanation %2: %3").arg(q).arg(r).arg(text);
                QVERIFY2(!brainAsActor.match(text).hasMatch(), qPrintable(at));
                const bool left = AnswerCodes[q][r][2] == QLatin1Char('1');
                const bool right = AnswerCodes[q][r][3] == QLatin1Char('1');
                const QString side = left && right ? QStringLiteral("both sides at once")
                    : left                         ? QStringLiteral("left-brain")
                                                   : QStringLiteral("right-brain");
                QVERIFY2(text.contains(side + idea), qPrintable(at));
            }
    }

    // Evaluations 11 to 15 are what a person reads when the looks and the sounds chosen came out
    // about even, on many answers or on few, and also when no answer was about seeing or hearing
    // (only questions about left and right were answered, say). So each names both cases, and
    // none describes a mix of looks and sounds that nothing may have measured.
    void middleSenseBandHoldsWithoutSenseAnswers()
    {
        static const QRegularExpression even(QStringLiteral("\\babout even\\b"));
        static const QRegularExpression none(QStringLiteral("\\b(none|no question)\\b"));
        static const QRegularExpression mixOfSenses(
            QStringLiteral(
                "sights and (its )?sounds|as readily as|what you see and what you hear|both looks and sounds|"
                "across looks and sounds|pictures, words and sound"),
            QRegularExpression::CaseInsensitiveOption);
        for (int e = 11; e <= 15; ++e) {
            bool saysEven = false, saysNone = false;
            for (int p = 1; p <= 7; ++p) {
                saysEven = saysEven || even.match(EvaluationTexts[e][p]).hasMatch();
                saysNone = saysNone || none.match(EvaluationTexts[e][p]).hasMatch();
                const QRegularExpressionMatch mix = mixOfSenses.match(EvaluationTexts[e][p]);
                QVERIFY2(!mix.hasMatch(),
                    qPrintable(
                        QStringLiteral("evaluation %1, paragraph %2: \"%3\"").arg(e).arg(p).arg(mix.captured())));
            }
            QVERIFY2(saysEven, qPrintable(QStringLiteral("evaluation %1 never says the senses may have come out about even").arg(e)));
            QVERIFY2(saysNone, qPrintable(QStringLiteral("evaluation %1 never says no answer may have been about them").arg(e)));
        }
    }

    // Every slot holds a picture exactly when its question has that picture number.
    void pictureSlots()
    {
        int total = 0;
        for (int q = 1; q <= 60; ++q)
            for (int p = 1; p <= 8; ++p) {
                const bool has = PicturesOf(q).contains(p);
                QCOMPARE(Images::Holds(Images::SlotOf(q, p)), has);
                QCOMPARE(PictureDescriptions[q][p].isEmpty(), !has);
                total += has;
            }
        QCOMPARE(total, 168);
        QCOMPARE(Images::SlotOf(1, 1), 0);
        QCOMPARE(Images::SlotOf(60, 8), 479);
        QVERIFY(!Images::Holds(-1) && !Images::Holds(480));
    }

    // Each picture is described once, where it is drawn from, with a short name beside it for the
    // printed report; a picture of words is described by the very words it draws; and what screen
    // readers are given for it (the screens' table) is that description. The file is read here on
    // its own, not through the program's reader.
    void everyPictureDescribedOnce_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject pictures
            = QJsonDocument::fromJson(file.readAll()).object()[QLatin1String("pictures")].toObject();
        QCOMPARE(pictures.size(), 168);
        for (auto it = pictures.begin(); it != pictures.end(); ++it) {
            const QJsonObject o = it.value().toObject();
            const int slot = it.key().toInt();
            const QString words = o[QLatin1String("word")].toString() + o[QLatin1String("text")].toString();
            QTest::addRow("picture %s (question %d, picture %d)", qPrintable(it.key()), slot % 60 + 1, slot / 60 + 1)
                << slot % 60 + 1 << slot / 60 + 1 << o[QLatin1String("description")].toString()
                << o[QLatin1String("name")].toString() << words;
        }
    }

    void everyPictureDescribedOnce()
    {
        QFETCH(int, question);
        QFETCH(int, picture);
        QFETCH(QString, description);
        QFETCH(QString, name);
        QFETCH(QString, words);
        QVERIFY(!description.trimmed().isEmpty());
        QVERIFY2(!name.trimmed().isEmpty(), "no short name");
        QVERIFY2(name.size() <= 32 && name.size() <= description.size(), qPrintable(name));
        const QString &spoken = PictureDescriptions[question][picture];
        if (!words.isEmpty()) {
            const QRegularExpression named(
                QStringLiteral("(?<![\\w])") + QRegularExpression::escape(words) + QStringLiteral("(?![\\w])"));
            QVERIFY2(spoken.contains(named), qPrintable(QStringLiteral("\"%1\" for the words %2").arg(spoken, words)));
        }
        QCOMPARE(spoken, description);
    }

    // Each picture is a 24-bit uncompressed bitmap with the 40-byte header, its box close to its size.
    void bitmapFormat()
    {
        for (int slot = 0; slot < Images::Slots; ++slot) {
            QFile file(QStringLiteral(":/content/pictures/%1.bmp").arg(slot, 3, 10, QLatin1Char('0')));
            if (!file.exists())
                continue;
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray b = file.readAll();
            const QString at = file.fileName();
            QVERIFY2(b.startsWith("BM") && Le(b, 10, 4) == 54 && Le(b, 14, 4) == 40, qPrintable(at));
            QVERIFY2(Le(b, 28, 2) == 24 && Le(b, 30, 4) == 0, qPrintable(at));
            const int w = int(Le(b, 18, 4)), h = int(Le(b, 22, 4));
            QVERIFY2(h > 0, qPrintable(at)); // rows stored bottom-up
            QVERIFY2(w >= 14 && w <= 328 && h >= 17 && h <= 182, qPrintable(at));
            QCOMPARE(b.size(), 54 + ((w * 3 + 3) & ~3) * h);
            const int q = slot % 60 + 1, p = slot / 60 + 1;
            QVERIFY2(
                std::abs(ImagePositions[q][p][3] / 15.0 - w) <= 5 && std::abs(ImagePositions[q][p][4] / 15.0 - h) <= 5,
                qPrintable(at));
        }
        for (const auto &[name, w, h, size] :
            {std::tuple {"brain", 204, 219, 134082}, std::tuple {"reddot", 12, 11, 450}}) {
            QFile file(QStringLiteral(":/content/%1.bmp").arg(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray b = file.readAll();
            QCOMPARE(b.size(), size);
            QCOMPARE(int(Le(b, 18, 4)), w);
            QCOMPARE(int(Le(b, 22, 4)), h);
            QCOMPARE(int(Le(b, 28, 2)), 24);
        }
        QFile icon(QStringLiteral(":/content/cortexia.ico"));
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(icon.size(), 1078);
    }

    void positionRanges()
    {
        for (int q = 1; q <= 60; ++q) {
            QList<Integer> all;
            for (int c = 1; c <= 4; ++c) {
                for (int p = 1; p <= 8; ++p)
                    all << ImagePositions[q][p][c];
                for (int r = 1; r <= 3; ++r)
                    all << AnswerPositions[q][r][c];
                all << ExplainPositions[q][c];
            }
            for (Integer v : all)
                QVERIFY2(
                    v % 5 == 0 && v >= 120 && v <= 8850, qPrintable(QStringLiteral("question %1: %2").arg(q).arg(v)));
            for (int p = 1; p <= 8; ++p)
                if (!PicturesOf(q).contains(p)) {
                    const int left[8] = {120, 1200, 2280, 3480, 4680, 5880, 7080, 8280};
                    QCOMPARE(QList<Integer>({ImagePositions[q][p][1], ImagePositions[q][p][2], ImagePositions[q][p][3],
                                 ImagePositions[q][p][4]}),
                        QList<Integer>({Integer(left[p - 1]), 5160, 975, 1095}));
                } else if (p <= 2) {
                    QVERIFY(ImagePositions[q][p][2] >= 660 && ImagePositions[q][p][2] <= 1485);
                } else {
                    QVERIFY(ImagePositions[q][p][2] >= 2210 && ImagePositions[q][p][2] <= 5360);
                }
            for (int r = 1; r <= 3; ++r)
                QCOMPARE(AnswerPositions[q][r][4], Integer(q == 51 && r == 3 ? 465 : 455));
            if (SideBySide.contains(q))
                continue;
            QCOMPARE(ExplainPositions[q][1] + ExplainPositions[q][3], 9300);
            QCOMPARE(ExplainPositions[q][2], Integer(2650));
            QVERIFY(ExplainPositions[q][1] >= 3450 && ExplainPositions[q][1] <= 5850);
            QVERIFY(ExplainPositions[q][4] >= 2350 && ExplainPositions[q][4] <= 3425);
        }
    }

    void tellingRows_data()
    {
        QTest::addColumn<QList<Integer>>("actual");
        QTest::addColumn<QList<Integer>>("expected");
        const auto row = [](const Integer *r) { return QList<Integer> {r[1], r[2], r[3], r[4]}; };
        QTest::newRow("1 A") << row(AnswerPositions[1][1]) << QList<Integer> {880, 2640, 4945, 455};
        QTest::newRow("1 C") << row(AnswerPositions[1][3]) << QList<Integer> {880, 4560, 6095, 455};
        QTest::newRow("1 explanation") << row(ExplainPositions[1]) << QList<Integer> {5850, 2650, 3450, 2450};
        QTest::newRow("1 picture 1") << row(ImagePositions[1][1]) << QList<Integer> {5770, 1060, 1275, 345};
        QTest::newRow("1 picture 2") << row(ImagePositions[1][2]) << QList<Integer> {7750, 1060, 1025, 345};
        QTest::newRow("4 B") << row(AnswerPositions[4][2]) << QList<Integer> {880, 3600, 3695, 455};
        QTest::newRow("4 explanation") << row(ExplainPositions[4]) << QList<Integer> {5450, 2650, 3850, 2750};
        QTest::newRow("6 C") << row(AnswerPositions[6][3]) << QList<Integer> {7080, 2860, 1695, 455};
        QTest::newRow("6 explanation") << row(ExplainPositions[6]) << QList<Integer> {1100, 4150, 7700, 1450};
        QTest::newRow("6 picture 5") << row(ImagePositions[6][5]) << QList<Integer> {4730, 2660, 975, 895};
        QTest::newRow("8 B") << row(AnswerPositions[8][2]) << QList<Integer> {880, 4100, 3795, 455};
        QTest::newRow("8 explanation") << row(ExplainPositions[8]) << QList<Integer> {5350, 2650, 3950, 2450};
        QTest::newRow("8 picture 2") << row(ImagePositions[8][2]) << QList<Integer> {3950, 810, 1075, 1045};
        QTest::newRow("8 picture 6") << row(ImagePositions[8][6]) << QList<Integer> {3880, 3660, 1075, 1595};
        QTest::newRow("8 picture 8") << row(ImagePositions[8][8]) << QList<Integer> {3880, 5360, 1075, 745};
    }

    void tellingRows()
    {
        QFETCH(QList<Integer>, actual);
        QFETCH(QList<Integer>, expected);
        QCOMPARE(actual, expected);
    }

    // What a person sees: no picture over letters, word pictures over their words, explanations
    // that fit and cover no response.
    void layoutShowsEverything()
    {
        const QMap<int, PictureEntry> book = ReadPictureBook(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QuestionFrm screen;
        QStringList faults;
        for (int q = 1; q <= 60; ++q)
            faults += LayoutFaults(screen, book, q);
        QCOMPARE(faults, QStringList());
    }

    // Each spoken text and each program text the screens fill in holds the places they fill, and no
    // other: a place missing loses a number, one too many shows as "%3".
    void textsHoldTheirPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        for (int i = 1; i <= SpokenTextCount; ++i) {
            const int places = i == SpokenPlacement || i == SpokenEarlierDot ? 2
                : i == SpokenNoAnswer || i == SpokenBrainPictureNoAnswers || i == SpokenVisualNone
                    || i == SpokenAuditoryNone || i == SpokenVisualAuditoryScaleNone
                ? 0
                : 1;
            QTest::addRow("spoken %s", SpokenTextNames[i]) << SpokenTexts[i] << places;
        }
        const QList<std::pair<int, int>> program = {{ProgramPictureDescription, 1}, {ProgramCountsAnswers, 3},
            {ProgramCountsOneAnswer, 2}, {ProgramCountsLeftRight, 2}, {ProgramCountsLeftRightBoth, 3},
            {ProgramCountsSenses, 2}, {ProgramCountsSensesAndRest, 3}, {ProgramCountsSensesAndOneRest, 2},
            {ProgramCountsNoSenses, 0}, {ProgramNoAnswers, 0}, {ProgramMapNote, 0}, {ProgramMapNoteNoSenses, 0},
            {ProgramMapNoteNoAnswers, 0}, {ProgramNoneOnThisScale, 0}, {ProgramEvaluationGoesOn, 0},
            {ProgramEvaluationEnds, 0}, {ProgramFewAnswers, 1}, {ProgramFiguresMove, 0}, {ProgramKeepResults, 0},
            {ProgramForgetEarlier, 0}, {ProgramLastTime, 3}, {ProgramDateFormat, 0}, {ProgramNotKept, 0},
            {ProgramNotRemoved, 0}, {ProgramSetAsideOne, 0}, {ProgramSetAsideMany, 1}, {ProgramForgetAskOne, 0},
            {ProgramForgetAskMany, 1}, {ProgramForget, 0}, {ProgramForgottenOne, 0}, {ProgramForgottenMany, 1},
            {ProgramForgetFailed, 0}, {ProgramReportEarlier, 0}, {ProgramReportEarlierIntro, 1},
            {ProgramReportEarlierNote, 0}, {ProgramReportColumnDate, 0}, {ProgramReportColumnAnswers, 0},
            {ProgramReportColumnEvaluation, 0}, {ProgramReportPair, 2}, {ProgramReportThisResult, 1},
            {ProgramEvaluationTitle, 2}, {ProgramNoEvaluation, 1}, {ProgramNotRead, 0}, {ProgramFolderIsLink, 0}};
        for (int i = ProgramLeanSide1; i <= ProgramLeanSense5; ++i)
            QTest::addRow("program %s", ProgramTextNames[i]) << ProgramTexts[i] << 0;
        for (const auto &[i, places] : program)
            QTest::addRow("program %s", ProgramTextNames[i]) << ProgramTexts[i] << places;
    }

    void textsHoldTheirPlaces()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QVERIFY(!text.trimmed().isEmpty());
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(text.contains(QStringLiteral("%%1").arg(n)), n <= places);
    }

    // Every fixed text and the longest of the texts the results screens fill in fit their labels:
    // no line cut off at the bottom, no single-line label wider than its box.
    void labelTextsFitTheirLabels()
    {
        WelcomeFrm welcome;
        IntroductionFrm introduction;
        QuestionFrm question;
        YourBrainFrm results;
        EvaluationFrm evaluation;
        for (Forms::Screen *screen :
            std::initializer_list<Forms::Screen *> {&welcome, &introduction, &question, &results, &evaluation})
            screen->Load();
        // Made the first time the results are shown.
        EarlierResults::Build(results.Earlier, &results, results.RedDot);
        // The most figures a sentence of counts can hold: sixty answers of the authoring pass.
        AnswerCounts::Counts many;
        many.answers = 60;
        many.left = 40;
        many.right = 30;
        many.bothWays = 10;
        many.visual = 20;
        many.auditory = 20;
        AnswerCounts::Counts leftRightAlone = many;
        leftRightAlone.visual = leftRightAlone.auditory = 0;
        AnswerCounts::Counts none;
        const QStringList counts
            = {AnswerCounts::Sentence(many), AnswerCounts::Sentence(leftRightAlone), AnswerCounts::Sentence(none)};
        // The longest line of the last time: the longest date, and a percentage of three figures.
        ResultRecord::Result last;
        last.written = QDateTime(QDate(2026, 9, 30), QTime(12, 0));
        last.answers = {{1, 1}};
        last.left = last.auditory = 1;
        last.leftPercent = last.auditoryPercent = 100;
        last.rightPercent = last.visualPercent = 0;
        const QString lastTime = KeptResults::LastTime(last);
        const QList<std::pair<Forms::Label *, QStringList>> labels = {
            {welcome.Label1, {LabelTexts[LabelTitleLine]}},
            {introduction.IntroText[0], {LabelTexts[LabelIntroduction1]}},
            {introduction.IntroText[1], {LabelTexts[LabelIntroduction2]}},
            {introduction.IntroText[2], {LabelTexts[LabelIntroduction3]}},
            {question.ChooseResp, {LabelTexts[LabelChooseResponse]}},
            {results.Label5, {LabelTexts[LabelProfile]}},
            {results.CountsLine, counts},
            {results.FiguresMove, {ProgramTexts[ProgramFiguresMove]}},
            {results.FewAnswers, {results.FewAnswers->Caption()}},
            {results.MapNote,
                {ProgramTexts[ProgramMapNote], ProgramTexts[ProgramMapNoteNoSenses],
                    ProgramTexts[ProgramMapNoteNoAnswers]}},
            {results.APercent, {ProgramTexts[ProgramNoneOnThisScale], QStringLiteral(" 100 %")}},
            {evaluation.CountsLine, counts},
            {results.Earlier.LastTime, {lastTime}},
            // Under Forget My Earlier Results: the files set aside, or what Forget did while some are
            // still kept (the results screens' test holds what it says once Forget is gone).
            {results.Earlier.KeptNote,
                {ProgramTexts[ProgramSetAsideMany].arg(60), ProgramTexts[ProgramForgottenMany].arg(60)}},
        };
        for (const auto &[label, texts] : labels)
            for (const QString &text : texts) {
                label->SetCaption(text);
                const QString shown = LabelLayout::DisplayText(text);
                const QRectF room = label->TextRect();
                const QString at = label->parentWidget()->objectName() + QLatin1Char('.') + label->objectName()
                    + QStringLiteral(": ") + text;
                QVERIFY2(LabelLayout::TextHeight(room, shown, label->Style()) <= room.height(), qPrintable(at));
                if (!label->Style().wordWrap)
                    QVERIFY2(
                        QFontMetricsF(label->Style().font).horizontalAdvance(shown) <= room.width(), qPrintable(at));
            }
    }

    // Inside a program text a sentence ends with a full stop and two blanks, as everywhere else:
    // "a link.  The link", never "a link. The link".
    void programTextsEndSentencesWithTwoBlanks()
    {
        const QRegularExpression oneBlank(QStringLiteral("[.?!] [^ ]"));
        QStringList faults;
        for (int i = 1; i <= ProgramTextCount; ++i)
            if (ProgramTexts[i].contains(oneBlank))
                faults << QString::fromLatin1(ProgramTextNames[i]);
        QCOMPARE(faults, QStringList());
    }

    // A damaged text table stops start-up with a message that says where, never an empty table.
    void damagedTextsAreNamed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("{") << "offset";
        QTest::newRow("short captions") << QByteArray(R"({"formCaptions": ["a"]})") << "formCaptions";
        QTest::newRow("no questions") << QByteArray(
            R"({"formCaptions": ["x","x","x","x","x","","","","",""], "buttonCaptions": ["x","x","x","x","x","x","x","x","x",""], "labelTexts": ["x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","x","","x"]})")
                                      << "questions";

        // The spoken texts: each by its name, and no name the program does not know.
        QFile file(QStringLiteral(CORTEXIA_CONTENT_DIR "/texts.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object();
        const auto withSpoken = [&](const std::function<void(QJsonObject &)> &change) {
            QJsonObject root = texts;
            QJsonObject spoken = root[QLatin1String("spokenTexts")].toObject();
            change(spoken);
            root[QLatin1String("spokenTexts")] = spoken;
            return QJsonDocument(root).toJson();
        };
        QJsonObject withoutSpoken = texts;
        withoutSpoken.remove(QLatin1String("spokenTexts"));
        QTest::newRow("no spoken texts") << QJsonDocument(withoutSpoken).toJson() << "spokenTexts: an object";
        QTest::newRow("a spoken text missing")
            << withSpoken([](QJsonObject &spoken) { spoken.remove(QLatin1String("redDot")); })
            << "spokenTexts.redDot: a string expected";
        QTest::newRow("a spoken text not a string")
            << withSpoken([](QJsonObject &spoken) { spoken[QLatin1String("noAnswer")] = 0; })
            << "spokenTexts.noAnswer: a string expected";
        QTest::newRow("an unknown spoken text")
            << withSpoken([](QJsonObject &spoken) { spoken[QLatin1String("greeting")] = QStringLiteral("Hello"); })
            << "spokenTexts.greeting: not a known spoken text";
    }

    void damagedTextsAreNamed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        const QString before = FormCaptions[1];
        const QString error = ReadTexts(json);
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(FormCaptions[1], before);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestContent test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_content.moc"
