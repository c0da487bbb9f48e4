// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ReportFile.h"

#include "app/State.h"
#include "content/Tally.h"
#include "content/TextTables.h"
#include "forms/PrintPreview.h"
#include "results/DesktopSave.h"
#include "results/EarlierKept.h"
#include "results/EvaluationText.h"
#include "results/Report.h"

#include <QPrinter>

// Copies the result on screen out of the program's shared state and hands the report made from it
// to a PDF file or to the print preview. Saving and printing both start from CurrentResult and the
// earlier kept results. The percentages are copied as they stand, not worked out from the tallies
// here, so the results screen must have set them first.
ResultRecord::Result CurrentResult()
{
    ResultRecord::Result result;
    result.name = YourName.trimmed();
    result.written = QDateTime::currentDateTime();
    // Entry 0 holds the number of questions and the order starts at entry 1. The clamp keeps
    // position within the table: a count of 75 reads 60 entries, a negative one none.
    const int count = std::clamp<int>(QuestionOrder[0], 0, 60);
    for (int position = 1; position <= count; ++position) {
        const int q = QuestionOrder[position];
        // A number outside 1..60 is still listed, with response 0, so later answers keep their
        // positions and YourAnswers is not read outside its questions.
        result.answers.append({q, q >= 1 && q <= 60 ? YourAnswers[q] : 0});
    }
    result.visual = YourScores[Tally::Visual];
    result.auditory = YourScores[Tally::Auditory];
    result.left = YourScores[Tally::Left];
    result.right = YourScores[Tally::Right];
    result.visualPercent = VisualPercent;
    result.auditoryPercent = AuditoryPercent;
    result.leftPercent = LeftPercent;
    result.rightPercent = RightPercent;
    result.evaluation = EvalNumber;
    return result;
}

namespace {

SaveTexts ReportSaveTexts()
{
    return {FormCaptions[CaptionEvaluation], ProgramTexts[ProgramReportNotSaved], ProgramTexts[ProgramPdfFiles]};
}

} // namespace

QString SaveReport(QWidget *screen)
{
    const QString path = EvaluationText::FileName(DesktopPath, LabelTexts[LabelProgramName],
        LabelTexts[LabelFileNameFor], YourName, ProgramMode, EvalNumber, QStringLiteral(".pdf"));
    return SaveOnDesktop(screen, path, Report::Pdf(CurrentResult(), EarlierKeptResults::Earlier()), ReportSaveTexts());
}

void PrintReport(QWidget *screen)
{
    // Both callbacks hold copies of these two values, so printed pages and saved file show the
    // same result and time, even if the shared state changes meanwhile.
    const ResultRecord::Result result = CurrentResult();
    const QList<ResultRecord::Result> earlier = EarlierKeptResults::Earlier();
    // Printed to a file, the report is the very file Save as PDF writes: private from its first
    // byte, titled, and with the result attached.
    PrintPreview::Show(
        screen, Report::PaperFor(QLocale()), Report::Title(result.name),
        [result, earlier](QPrinter *printer) { Report::Paint(*printer, result, earlier); },
        [screen, result, earlier](const QString &path, const QPageLayout &layout) {
            SaveChosen(screen, path, Report::Pdf(result, earlier, layout.pageSize()), ReportSaveTexts());
        });
}
