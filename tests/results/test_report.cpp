// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report as a person gets it: Save as PDF on the evaluation screen after answering,
// the file read back with the Poppler tools (poppler-utils) as any PDF reader would read it, and
// Print..., which shows the same pages. Every value is worked out here from the answers given.

#include "app/State.h"
#include "content/SetText.h"
#include "forms/PrintPreview.h"
#include "results/EvaluationFrm.h"
#include "results/Report.h"
#include "results/YourBrainFrm.h"
#include "screens/IntroductionFrm.h"
#include "screens/QuestionFrm.h"
#include "screens/WelcomeFrm.h"
#include "tests/CodeTable.h"
#include "tests/GuiDriver.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#ifndef CORTEXIA_VERSION
#define CORTEXIA_VERSION "unknown"
#endif

using namespace GuiDriver;

namespace {

const QStringList Tools = {"pdftotext", "pdffonts", "pdfimages", "pdfdetach", "pdftoppm", "pdfinfo"};

// A Poppler tool's output; empty, with a warning, when it failed.
QByteArray Poppler(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
            process.readAllStandardError().constData());
        return {};
    }
    return process.readAllStandardOutput();
}

// The text a reader finds, every run of white space made one blank.
QString Words(const QString &text)
{
    return text.simplified();
}

// A paragraph as it can be found in the text whatever its lines: without white space and hyphens,
// since a reader may join a word broken after its hyphen.
QString Squeezed(const QString &text)
{
    QString squeezed;
    for (const QChar c : text)
        if (!c.isSpace() && c != u'-')
            squeezed += c;
    return squeezed;
}

// The text of the document, or of its first page only.
QString TextOf(const QString &pdf, bool firstPageOnly = false)
{
    QStringList arguments {pdf, QStringLiteral("-")};
    if (firstPageOnly)
        arguments = QStringList {QStringLiteral("-l"), QStringLiteral("1")} + arguments;
    return Words(QString::fromUtf8(Poppler(QStringLiteral("pdftotext"), arguments)));
}

// The text without the page numbers, which stand between the two parts of a paragraph broken
// across pages.
QString WithoutPageNumbers(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("Page \\d+ of \\d+")));
}

// A percentage rounded to the nearest whole number, a half to the even one; 50 of nothing.
int Percent(int part, int whole)
{
    if (whole == 0)
        return 50;
    const int quotient = part * 100 / whole, rest = part * 100 % whole;
    return 2 * rest > whole || (2 * rest == whole && quotient % 2 == 1) ? quotient + 1 : quotient;
}

// The evaluation's band: 0-36, 37-45, 46-54, 55-63, 64-100.
int Band(int percent)
{
    const int upper[] = {36, 45, 54, 63};
    int band = 1;
    for (int limit : upper)
        band += percent > limit;
    return band;
}

// The locale's long date, written out: "Tuesday, 15 December 2026", in the US "Tuesday, December 15, 2026".
QString LongDate(QDate day, bool us)
{
    static const char *days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    static const char *months[] = {"January", "February", "March", "April", "May", "June", "July", "August",
        "September", "October", "November", "December"};
    const QString weekday = QLatin1String(days[day.dayOfWeek() - 1]), month = QLatin1String(months[day.month() - 1]);
    return us ? QStringLiteral("%1, %2 %3, %4").arg(weekday, month).arg(day.day()).arg(day.year())
              : QStringLiteral("%1, %2 %3 %4").arg(weekday).arg(day.day()).arg(month).arg(day.year());
}

// The response a plan letter chooses for question q: A, B or C as they stand; L the first
// response that leans left and not right; U the first that is heard and not seen (or at least not
// seen, on a question that asks about the sides only).
int Choose(QChar plan, int q)
{
    if (plan == u'A' || plan == u'B' || plan == u'C')
        return plan.unicode() - u'A' + 1;
    const auto code = [q](int r) { return CodeTable::Codes[q][r - 1]; };
    for (int r = 1; r <= 3; ++r)
        if (plan == u'L' ? code(r)[2] == '1' && code(r)[3] == '0' : code(r)[0] == '0' && code(r)[1] == '1')
            return r;
    for (int r = 1; r <= 3; ++r)
        if (plan == u'U' && code(r)[0] == '0')
            return r;
    return 0;
}

// Where the red dot's red stands in an image of page 1: the centre of its red pixels in the given
// rectangle, and how many there are.
QPointF RedCentre(const QImage &page, const QRect &within, int &count)
{
    double x = 0, y = 0;
    count = 0;
    for (int row = within.top(); row <= within.bottom(); ++row)
        for (int column = within.left(); column <= within.right(); ++column) {
            const QColor c = page.pixelColor(column, row);
            if (c.red() > 200 && c.green() < 100 && c.blue() < 100) {
                x += column + 0.5;
                y += row + 0.5;
                ++count;
            }
        }
    return count ? QPointF(x / count, y / count) : QPointF(-1, -1);
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT

    QTemporaryDir top;
    QJsonObject pictures; // content/pictures.json's question pictures, by slot
    QString desktop;

    // From the Welcome screen, a new assessment under name, answered by the plan (one letter a
    // question; fewer than twenty go to the results early), up to the results. Gives each asked
    // question's number and the response chosen (0 for none), in the order asked.
    QList<std::pair<int, int>> Answer(const QString &name, const QString &plan)
    {
        if (Host()->Active() != welcomeFrm)
            return {};
        Type(name);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        QList<std::pair<int, int>> asked;
        for (const QChar letter : plan) {
            const int q = QuestionOrder[CurrentQuestion];
            const int r = Choose(letter, q);
            if (r == 0)
                return {};
            asked.append({q, r});
            Key(Qt::Key(Qt::Key_A + r - 1));
        }
        if (plan.size() < 20)
            Click(questionFrm->GoToResults);
        for (int position = static_cast<int>(asked.size()) + 1; position <= QuestionOrder[0]; ++position)
            asked.append({QuestionOrder[position], 0});
        return asked;
    }

private slots:
    void initTestCase()
    {
        for (const QString &tool : Tools)
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP(qPrintable(tool
                    + QStringLiteral(" is missing: the report is read with the Poppler tools "
                                     "(Debian package poppler-utils)")));
        QVERIFY(top.isValid());
        QFile book(QStringLiteral(CORTEXIA_CONTENT_DIR "/pictures.json"));
        QVERIFY(book.open(QIODevice::ReadOnly));
        pictures = QJsonDocument::fromJson(book.readAll()).object()[QLatin1String("pictures")].toObject();
        QCOMPARE(pictures.size(), 168);
        Start(2, top);
        desktop = DesktopFolder(top);
        QVERIFY(QDir().mkpath(desktop));
    }

    void init() { FreshStart(); }

    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void savedReportReadsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<bool>("us"); // a US locale: Letter paper and the US long date
        QTest::newRow("a full run") << "Ann"
                                    << "ABCCBAABACBCABBACCAB" << false;
        QTest::newRow("an early Go To Results") << "Bea"
                                                << "CABCABCABCA" << false;
        QTest::newRow("all left") << "Cai" << QString(20, QLatin1Char('L')) << false;
        QTest::newRow("all auditory") << "Dee" << QString(20, QLatin1Char('U')) << false;
        QTest::newRow("a long name") << "Maximiliana Konstantina Evangeline Wilhelmina Featherstonehaugh"
                                     << "BBBBBCCCCCAAAAABBBBB" << false;
        QTest::newRow("Letter paper in a US locale") << "Eve"
                                                     << "AAAAABBBBBCCCCCABCAB" << true;
    }

    void savedReportReadsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, plan);
        QFETCH(bool, us);
        if (us)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QList<std::pair<int, int>> asked = Answer(name, plan);
        QCOMPARE(asked.size(), 20);
        STEP(Expect(yourBrainFrm, QStringLiteral("the last answer"), Where::current()));
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        const QDate before = QDate::currentDate();
        Click(evaluationFrm->SavePdf);
        const QDate after = QDate::currentDate();
        QVERIFY2(messages.isEmpty(), qPrintable(messages.value(0)));

        // The profile, worked out from the answers.
        CodeTable::Tallies tallies {0, 0, 0, 0};
        int answered = 0;
        for (const auto &[q, r] : asked)
            if (r) {
                CodeTable::Add(tallies, q, r);
                ++answered;
            }
        const int visual = tallies[0], auditory = tallies[1], left = tallies[2], right = tallies[3];
        const int auditoryPercent = Percent(auditory, visual + auditory), leftPercent = Percent(left, left + right);
        const int visualPercent = 100 - auditoryPercent, rightPercent = 100 - leftPercent;
        const int evaluation = Band(rightPercent) + 5 * (Band(auditoryPercent) - 1);
        if (plan.startsWith(QLatin1Char('L')))
            QCOMPARE(leftPercent, 100);
        if (plan.startsWith(QLatin1Char('U')))
            QCOMPARE(auditoryPercent, 100);
        // The results screen shows the same; a scale no answer leaned on shows "none".
        const bool senses = visual + auditory > 0;
        QCOMPARE(yourBrainFrm->APercent->Caption(),
            senses ? QStringLiteral(" %1 %").arg(auditoryPercent) : ProgramTexts[ProgramNoneOnThisScale]);
        QCOMPARE(yourBrainFrm->LBPercent->Caption(), QStringLiteral(" %1 %").arg(leftPercent));

        // The file on the desktop, and the line that says where it went.
        const QString fileName = QStringLiteral("Cortexia for  %1.pdf").arg(name);
        const QString pdf = desktop + QLatin1Char('/') + fileName;
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(NotFound(pdf)));
        QVERIFY(evaluationFrm->SavedTo->isVisible());
        QCOMPARE(evaluationFrm->SavedTo->accessibleName(), QStringLiteral("Saved as %1 in Home/Desktop").arg(fileName));

        // The text: name, date, percentages and the counts they rest on on page 1, then every question.
        const QString first = TextOf(pdf, true);
        QVERIFY2(first.contains(QStringLiteral("Cortexia for ") + name), qPrintable(first.left(400)));
        QVERIFY2(
            first.contains(LongDate(before, us)) || first.contains(LongDate(after, us)), qPrintable(first.left(400)));
        const QList<std::tuple<const char *, int, int, int>> shares
            = {{"Visual", visualPercent, visual, visual + auditory},
                {"Auditory", auditoryPercent, auditory, visual + auditory}, {"Left", leftPercent, left, left + right},
                {"Right", rightPercent, right, left + right}};
        for (const auto &[side, percent, count, of] : shares) {
            if (of == 0) {
                const QString none = QLatin1String(side) + QLatin1Char(' ') + ProgramTexts[ProgramNoneOnThisScale];
                QVERIFY2(first.contains(none), qPrintable(none + QStringLiteral(" in ") + first.left(1200)));
                continue;
            }
            const QString shown = QStringLiteral("%1 %2 %").arg(QLatin1String(side)).arg(percent);
            QVERIFY2(first.contains(shown), qPrintable(shown + QStringLiteral(" in ") + first.left(1200)));
            const QString counted = QStringLiteral("%1 of %2").arg(count).arg(of);
            QVERIFY2(first.contains(counted), qPrintable(counted));
        }
        QVERIFY(first.contains(QStringLiteral("You answered %1 of the 20 questions.").arg(answered)));
        // The drawing is named for what it is: the popular idea's map, not a picture of a brain.
        QVERIFY(Squeezed(first).contains(Squeezed(ProgramTexts[senses ? ProgramMapNote : ProgramMapNoteNoSenses])));
        // The results screen's sentence of counts, word for word, and how little moves the figures.
        const QString screenCounts = yourBrainFrm->CountsLine->Caption();
        QVERIFY2(
            screenCounts.startsWith(QStringLiteral("From your %1 answers: ").arg(answered)), qPrintable(screenCounts));
        QVERIFY2(Squeezed(first).contains(Squeezed(screenCounts)),
            qPrintable(screenCounts + QStringLiteral(" in ") + first.left(1600)));
        QVERIFY(first.contains(QStringLiteral("One or two answers either way can move these figures noticeably.")));
        QVERIFY(Squeezed(first).contains(Squeezed(name + EvaluationTexts[evaluation][1])));
        const QString text = TextOf(pdf);
        for (int position = 1; position <= 20; ++position) {
            const QString heading = QStringLiteral("Question %1 of 20").arg(position);
            QVERIFY2(text.count(heading) == 1,
                qPrintable(QStringLiteral("\"%1\" stands %2 times in the report's text, not once: %3")
                               .arg(heading)
                               .arg(text.count(heading))
                               .arg(text.left(2000))));
        }
        const QString body = Squeezed(WithoutPageNumbers(text));
        for (const auto &[q, r] : asked)
            if (r)
                QVERIFY2(body.contains(Squeezed(ExplanationTexts[q][r])),
                    qPrintable(QStringLiteral("the explanation of question %1, response %2, \"%3\", is not in the "
                                              "report's text: %4")
                                   .arg(q)
                                   .arg(QChar(u'A' + r - 1))
                                   .arg(ExplanationTexts[q][r].left(60), body.left(2000))));
        QCOMPARE(text.count(QStringLiteral("Your answer was: Not answered")), 20 - answered);
        // Every drawing is printed beside its line, so the line names it by its short name, or not
        // at all where its own words name it; the full description is for screen readers.
        for (const auto &[q, r] : asked)
            for (int p = 1; p <= 8; ++p) {
                const QJsonObject picture
                    = pictures[QStringLiteral("%1").arg((p - 1) * 60 + q - 1, 3, 10, QLatin1Char('0'))].toObject();
                const int on = (p - 1) / 2; // 0 the stem, 1..3 responses A..C
                if (picture.contains(QLatin1String("word")) || picture.contains(QLatin1String("text"))
                    || (on != 0 && on != r))
                    continue;
                const QString description = picture[QLatin1String("description")].toString();
                const QString name = picture[QLatin1String("name")].toString();
                const QString at = QStringLiteral("question %1, picture %2").arg(q).arg(p);
                const QString ownWords = Squeezed(QuestionTexts[q][1] + QuestionTexts[q][2] + ExplanationTexts[q][r]);
                if (description.size() > name.size() && !ownWords.contains(Squeezed(description)))
                    QVERIFY2(
                        !body.contains(Squeezed(description)), qPrintable(at + QStringLiteral(": ") + description));
                if (picture[QLatin1String("inSentence")].toBool(true))
                    QVERIFY2(body.contains(Squeezed(name)), qPrintable(at + QStringLiteral(": ") + name));
            }

        // A question is never split between two pages: its heading and the end of its explanation
        // stand on the same page.
        const QRegularExpression pageCount(QStringLiteral("Pages: +(\\d+)\n"));
        const int pages = pageCount.match(QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}))).captured(1).toInt();
        QVERIFY(pages >= 2);
        int onPages = 0;
        for (int page = 2; page <= pages; ++page) {
            const QString number = QString::number(page);
            const QString pageText = Words(QString::fromUtf8(Poppler(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf, QStringLiteral("-")})));
            for (int position = 1; position <= 20; ++position) {
                if (!pageText.contains(QStringLiteral("Question %1 of 20").arg(position)))
                    continue;
                ++onPages;
                const auto &[q, r] = asked[position - 1];
                const QString last = r ? Squeezed(ExplanationTexts[q][r]).right(40)
                                       : Squeezed(QStringLiteral("Your answer was: Not answered"));
                QVERIFY2(Squeezed(pageText).contains(last),
                    qPrintable(QStringLiteral("question %1 of 20 (question %2) broken after page %3: \"%4\" is not "
                                              "in that page's text: %5")
                                   .arg(position)
                                   .arg(q)
                                   .arg(page)
                                   .arg(last, pageText)));
            }
        }
        QCOMPARE(onPages, 20);

        // Every font embedded; the bundled faces among them.
        const QStringList fonts
            = QString::fromUtf8(Poppler(QStringLiteral("pdffonts"), {pdf})).split(QLatin1Char('\n'));
        QVERIFY(fonts.size() > 3);
        const qsizetype emb = fonts[0].indexOf(QLatin1String("emb"));
        QVERIFY(emb > 0);
        QString names;
        for (const QString &row : fonts.mid(2, fonts.size() - 2))
            if (!row.trimmed().isEmpty()) {
                QVERIFY2(row.mid(emb, 3) == QLatin1String("yes"), qPrintable(row));
                names += row.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
            }
        QVERIFY2(
            names.contains(QLatin1String("LiberationSerif-Bold")) && names.contains(QLatin1String("LiberationSans")),
            qPrintable(names));

        // Page 1 is drawn, not pasted: no raster image on it.
        const QStringList images
            = QString::fromUtf8(Poppler(QStringLiteral("pdfimages"),
                                    {QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("1"), pdf}))
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(images.size(), 2); // the list's header and its rule, and no image under them

        // The document's description and paper.
        const QString info = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Title: +Cortexia for %1\n").arg(name))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Creator: +Cortexia " CORTEXIA_VERSION "\n"))));
        QVERIFY2(info.contains(us ? QLatin1String("612 x 792 pts (letter)") : QLatin1String("595 x 842 pts (A4)")),
            qPrintable(info));
        const QString meta = QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf}));
        QVERIFY2(
            meta.contains(QRegularExpression(QStringLiteral("<dc:creator>\\s*<rdf:Seq>\\s*<rdf:li>Cortexia</rdf:li>"))),
            qPrintable(meta));
        QVERIFY(meta.contains(ProgramTexts[ProgramReportSubject]));

        // The attached result, as a teacher's script reads it.
        QCOMPARE(Poppler(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), pdf}),
            QByteArray("1 embedded files\n1: cortexia-result.json\n"));
        const QString json = top.filePath(QStringLiteral("result.json"));
        QFile::remove(json);
        Poppler(QStringLiteral("pdfdetach"),
            {QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), json, pdf});
        QFile file(json);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject result = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(result[QLatin1String("version")].toInt(), 1);
        QCOMPARE(result[QLatin1String("name")].toString(), name);
        QCOMPARE(QDateTime::fromString(result[QLatin1String("written")].toString(), Qt::ISODate).date(), after);
        const QJsonArray questions = result[QLatin1String("questions")].toArray();
        QCOMPARE(questions.size(), 20);
        for (int i = 0; i < 20; ++i) {
            const QJsonObject question = questions[i].toObject();
            QCOMPARE(question[QLatin1String("question")].toInt(), asked[i].first);
            const QJsonValue response = question[QLatin1String("response")];
            if (asked[i].second)
                QCOMPARE(response.toString(), QString(QChar(u'A' + asked[i].second - 1)));
            else
                QVERIFY(response.isNull());
        }
        const auto four = [&](const char *key) {
            const QJsonObject o = result[QLatin1String(key)].toObject();
            return QList<int> {o[QLatin1String("visual")].toInt(-1), o[QLatin1String("auditory")].toInt(-1),
                o[QLatin1String("left")].toInt(-1), o[QLatin1String("right")].toInt(-1)};
        };
        QCOMPARE(four("tallies"), (QList<int> {visual, auditory, left, right}));
        QCOMPARE(four("percentages"), (QList<int> {visualPercent, auditoryPercent, leftPercent, rightPercent}));
        QCOMPARE(result[QLatin1String("evaluation")].toInt(), evaluation);

        // The red dot on page 1, rendered at 144 dots an inch (2 pixels a point). The brain picture,
        // 204 x 219 pixels of 3/4 point, stands centred across the paper with its top 177 points
        // down; the dot stands where the results screen puts it on the same picture: 14 + 1.1 x
        // Right points from its left edge and 9 + 1.25 x Visual points from its top, and its disc
        // (11 pixels across) has its centre 4.5 points right and 4.125 points down from there.
        const QString stem = top.filePath(QStringLiteral("page"));
        Poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"), QStringLiteral("1"),
                QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                stem});
        const QImage page(stem + QStringLiteral(".png"));
        QCOMPARE(page.size(), us ? QSize(1224, 1584) : QSize(1190, 1684));
        const double brainLeft = ((us ? 612 : 595) - 153) / 2.0, brainTop = 177;
        const QPointF expected(brainLeft + 14 + 1.1 * rightPercent + 4.5, brainTop + 9 + 1.25 * visualPercent + 4.125);
        int red = 0;
        const QPointF found = RedCentre(page, QRect(qRound(brainLeft * 2), qRound(brainTop * 2), 306, 329), red) / 2.0;
        QVERIFY2(red > 150 && red < 300, qPrintable(QString::number(red)));
        QVERIFY2(std::abs(found.x() - expected.x()) < 0.75 && std::abs(found.y() - expected.y()) < 0.75,
            qPrintable(QStringLiteral("the dot at %1, %2 points; expected %3, %4")
                           .arg(found.x())
                           .arg(found.y())
                           .arg(expected.x())
                           .arg(expected.y())));
    }

    // Ten answers, all to questions about left and right alone: the sense scale has nothing to show,
    // so the page says "none" for it and names the map as the screen does, never "50 %" or "0 of 0".
    void scaleWithoutAnswersSaysNone()
    {
        ResultRecord::Result result;
        result.name = QStringLiteral("Ann");
        result.written = QDateTime::currentDateTime();
        // Questions 1, 6, 7, 9, 11, 12, 18, 19, 25 and 27 ask about the sides only. The responses
        // chosen: left alone three times (1 B, 9 A, 25 B), right alone twice (6 A, 11 A), both ways
        // five times; so 8 left and 7 right, 53 per cent left, 47 right: band 3 of both scales,
        // evaluation 13.
        const QList<std::pair<int, int>> chosen
            = {{1, 2}, {6, 1}, {7, 1}, {9, 1}, {11, 1}, {12, 1}, {18, 1}, {19, 3}, {25, 2}, {27, 2}};
        for (const auto &[q, r] : chosen)
            result.answers.append({q, r});
        CodeTable::Tallies tallies {0, 0, 0, 0};
        for (const auto &[q, r] : chosen)
            CodeTable::Add(tallies, q, r);
        QCOMPARE(tallies, (CodeTable::Tallies {0, 0, 8, 7}));
        result.left = 8;
        result.right = 7;
        result.leftPercent = 53;
        result.rightPercent = 47;
        result.evaluation = 13;
        const QString pdf = top.filePath(QStringLiteral("sides only.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Report::Pdf(result));
        file.close();

        const QString first = TextOf(pdf, true);
        const QString none = ProgramTexts[ProgramNoneOnThisScale];
        for (const QString &sense : {LabelTexts[LabelVisual], LabelTexts[LabelAuditory]})
            QVERIFY2(first.contains(sense + QLatin1Char(' ') + none), qPrintable(sense + QStringLiteral(" in ") + first.left(1200)));
        QVERIFY2(!first.contains(QLatin1String("0 of 0")) && !first.contains(QLatin1String("50 %")), qPrintable(first.left(1200)));
        QVERIFY2(first.contains(QLatin1String("Left 53 %")) && first.contains(QLatin1String("Right 47 %")),
            qPrintable(first.left(1200)));
        QVERIFY(first.contains(QLatin1String("8 of 15")) && first.contains(QLatin1String("7 of 15")));
        QVERIFY(Squeezed(first).contains(Squeezed(ProgramTexts[ProgramMapNoteNoSenses])));
    }

    // Print... shows the preview of the very pages the PDF holds; printed, they read the same.
    void printShowsTheSamePages()
    {
        QCOMPARE(Answer(QStringLiteral("Ann"), QStringLiteral("ABCCBAABACBCABBACCAB")).size(), 20);
        STEP(ClickTo(yourBrainFrm->Evaluation, evaluationFrm));
        Click(evaluationFrm->SavePdf); // on this locale's paper
        const QString lastPdf = desktop + QStringLiteral("/Cortexia for  Ann.pdf");
        QVERIFY2(QFileInfo::exists(lastPdf), qPrintable(NotFound(lastPdf)));
        const QString printed = top.filePath(QStringLiteral("printed.pdf"));
        QPageSize paper;
        int previews = 0;
        const auto intercept = PrintPreview::Intercept;
        PrintPreview::Intercept = [&](QPrinter &printer, const PrintPreview::Paint &paint) {
            ++previews;
            paper = printer.pageLayout().pageSize();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            paint(&printer);
        };
        Click(evaluationFrm->PrintBut);
        PrintPreview::Intercept = nullptr;
        QCOMPARE(previews, 1);
        QCOMPARE(paper.id(), QPageSize::A4);
        QVERIFY2(QFileInfo::exists(printed), qPrintable(NotFound(printed)));
        QCOMPARE(TextOf(printed), TextOf(lastPdf));
        const auto pages = [](const QString &pdf) {
            return QRegularExpression(QStringLiteral("Pages: +(\\d+)"))
                .match(QString::fromUtf8(Poppler(QStringLiteral("pdfinfo"), {pdf})))
                .captured(1)
                .toInt();
        };
        const int count = pages(lastPdf);
        QVERIFY(count >= 3);
        QCOMPARE(pages(printed), count);

        // The real preview: it draws every page, then closes on Escape, changing nothing.
        int shown = -1;
        std::function<void()> look = [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(20, look);
                return;
            }
            if (auto *preview = dialog->findChild<QPrintPreviewWidget *>())
                shown = preview->pageCount();
            dialog->reject();
        };
        QTimer::singleShot(0, look);
        Click(evaluationFrm->PrintBut);
        PrintPreview::Intercept = intercept;
        QCOMPARE(shown, count);
        QCOMPARE(Host()->Active(), evaluationFrm);
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
