// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationFrm.h"

#include "app/HandOff.h"
#include "app/State.h"
#include "content/SetText.h"
#include "forms/FolderName.h"
#include "forms/Fonts.h"
#include "forms/KeyCodes.h"
#include "results/AnswerCounts.h"
#include "results/EarlierKept.h"
#include "results/EvaluationFile.h"
#include "results/EvaluationText.h"
#include "results/Profile.h"
#include "results/ReportFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextLayout>

using namespace Forms;
using Fonts::Face;

namespace {

// The evaluation's text starts under the line of counts and stops TextBelow above the screen's
// outer bottom edge; the buttons stand just below it, and the line saying where a file went below
// them.
constexpr double TextTop = 1860;
constexpr double TextBelow = 3690;
constexpr double ButtonsBelowText = 180;
constexpr double ButtonsTop = TextTop + (DesignHeight - TextBelow) + ButtonsBelowText; // 6525 at the design size
constexpr double SavedBelowButtons = 675;
constexpr double LastTimeHeight = 315; // a line, which takes that much from the text's top

} // namespace

EvaluationFrm::EvaluationFrm() : Screen(QStringLiteral("EvaluationFrm"))
{
    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->Place(480, 240, 3495, 975);
    Label1->SetStyle(Fonts::Design(Face::Serif, 15.75, true), Qt::AlignLeft, true);
    Label1->SetForeColor(Navy);

    Label2 = new Label(this, QStringLiteral("Label2"));
    Label2->Place(4180, 240, 5535, 375);
    Label2->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, false);
    Label2->SetForeColor(Navy);

    Label3 = new Label(this, QStringLiteral("Label3"));
    Label3->Place(4440, 720, 5415, 495);
    Label3->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, false);
    Label3->SetForeColor(Navy);

    LeftRight = new Label(this, QStringLiteral("LeftRight"));
    LeftRight->Place(6720, 240, 255, 375);
    VisualAuditory = new Label(this, QStringLiteral("VisualAuditory"));
    VisualAuditory->Place(6720, 720, 255, 375);
    for (Label *marker : {LeftRight, VisualAuditory}) {
        marker->SetCaption(QStringLiteral("t"));
        marker->SetLozenge(true);
        marker->SetForeColor(Red);
        marker->raise();
    }

    // Under the scales, how many answers they rest on; the evaluation's text below it.
    CountsLine = new Label(this, QStringLiteral("CountsLine"));
    CountsLine->Place(360, 1260, 9135, 555);
    CountsLine->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, true);
    CountsLine->SetForeColor(Navy);

    EvalText = new TextArea(this, QStringLiteral("EvalText"));
    EvalText->Place(360, TextTop, 9135, DesignHeight - TextBelow);
    EvalText->setFont(Fonts::Design(Face::Sans, 13.5, false));
    EvalText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Navy text; the frame and scroll bar keep the system's colours rather than the screen's.
    QPalette navyText = EvalText->palette();
    navyText.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    navyText.setColor(QPalette::Text, Navy);
    EvalText->setPalette(navyText);
    QFont footer = Fonts::Design(Face::Sans, 10.5, false);
    footer.setItalic(true);
    EvalText->SetFooter(ProgramTexts[ProgramEvaluationGoesOn], ProgramTexts[ProgramEvaluationEnds], footer);

    // One row of buttons, the line saying where a saved file went under it.
    const QFont buttonFont = Fonts::Design(Face::Sans, 12, false);
    const auto button = [&](const QString &name, double left, double width) {
        auto *b = new Button(this, name);
        b->Place(left, ButtonsTop, width, 615);
        b->setFont(buttonFont);
        return b;
    };
    Save = button(QStringLiteral("Save"), 360, 2700);
    SavePdf = button(QStringLiteral("SavePdf"), 3180, 2100);
    PrintBut = button(QStringLiteral("PrintBut"), 5400, 1500);
    ReturnBut = button(QStringLiteral("ReturnBut"), 7020, 1500);
    NextEval = button(QStringLiteral("NextEval"), 8640, 855);
    NextEval->setFont(Fonts::Design(Face::Sans, 8.25, false));
    NextEval->setText(ButtonCaptions[ButtonNext]);

    SavedTo = new Label(this, QStringLiteral("SavedTo"));
    SavedTo->Place(360, ButtonsTop + SavedBelowButtons, 9135, 375);
    SavedTo->SetStyle(Fonts::Design(Face::Sans, 9.75, false), Qt::AlignLeft, false);
    SavedTo->SetForeColor(Navy);
    SavedTo->setVisible(false);

    // The text never keeps the focus, so nothing can be typed into it; Page Up and Page Down
    // scroll it from anywhere on the screen.
    EvalText->setFocusPolicy(Qt::ClickFocus);
    EvalText->GotFocus = [this] { Save->setFocus(Qt::OtherFocusReason); };
    KeyPreview = true;

    connect(Save, &Button::Click, this, [this] { ShowSaved(SaveEvaluation(this, EvalText->Text())); });
    connect(SavePdf, &Button::Click, this, [this] { ShowSaved(SaveReport(this)); });
    connect(PrintBut, &Button::Click, this, [this] { PrintReport(this); });
    connect(ReturnBut, &Button::Click, this, [] { HandOffTo(ScreenId::YourBrain); });
    connect(NextEval, &Button::Click, this, [this] {
        EvalNumber = static_cast<Integer>(EvalNumber + 1);
        if (EvalNumber >= 26 || EvalNumber < 1)
            EvalNumber = 1;
        FillInEval(EvalNumber);
    });

    SetTabOrder({Save, SavePdf, PrintBut, ReturnBut, NextEval});
}

void EvaluationFrm::Load()
{
    SetCaption(FormCaptions[CaptionEvaluation]);
    Label1->SetCaption(LabelTexts[LabelEvaluation]);
    Label2->SetCaption(LabelTexts[LabelLeftRightScale]);
    Label3->SetCaption(LabelTexts[LabelVisualAuditoryScale]);
    Save->setText(ButtonCaptions[ButtonSaveToDesktop]);
    SavePdf->setText(ProgramTexts[ProgramSaveAsPdf]);
    PrintBut->setText(ProgramTexts[ProgramPrint]);
    ReturnBut->setText(ButtonCaptions[ButtonReturn]);
}

// Fits a bracket scale to its marker: the marker's centre stands on the "[" at 0 % and on the "]"
// at 100 %, so the bars between mark the quarters. The scale's letters are spaced to that width.
void EvaluationFrm::AlignScale(Forms::Label *scale, Forms::Label *marker)
{
    const QString text = LabelLayout::DisplayText(scale->Caption());
    const int open = static_cast<int>(text.indexOf(QLatin1Char('['))),
              close = static_cast<int>(text.indexOf(QLatin1Char(']')));
    if (open < 0 || close <= open)
        return;
    const qreal half = marker->geometry().width() / 2.0;
    const qreal zero = Geometry::TwipsToPixels(Profile::MarkerLeft(0)) + half;
    const qreal hundred = Geometry::TwipsToPixels(Profile::MarkerLeft(100)) + half;
    const auto centres = [&](const QFont &font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        return std::pair {(line.cursorToX(open) + line.cursorToX(open + 1)) / 2,
            (line.cursorToX(close) + line.cursorToX(close + 1)) / 2};
    };
    QFont font = scale->Style().font;
    const auto [first, last] = centres(font);
    font.setLetterSpacing(QFont::AbsoluteSpacing, ((hundred - zero) - (last - first)) / (close - open));
    scale->SetStyle(font, scale->Style().alignment, false);
    scale->SetTextOffset(zero - scale->geometry().left() - centres(font).first);
}

void EvaluationFrm::Activate()
{
    HideScreens({ScreenId::YourBrain});
    if (!scalesAligned_) { // once, when the screen is first used rather than at start-up
        AlignScale(Label2, LeftRight);
        AlignScale(Label3, VisualAuditory);
        scalesAligned_ = true;
    }
    LeftRight->SetLeft(Profile::MarkerLeft(RightPercent));
    VisualAuditory->SetLeft(Profile::MarkerLeft(AuditoryPercent));
    const AnswerCounts::Counts counts = AnswerCounts::Count(AnswerCounts::RecordedCodes(YourAnswers, AnswerCodes));
    CountsLine->SetCaption(AnswerCounts::Sentence(counts));
    // With no answer towards seeing or hearing, a marker halfway along would say what no answer said.
    const bool senses = counts.visual + counts.auditory > 0;
    VisualAuditory->setVisible(senses);
    // The scales are drawn with brackets and dashes; spoken, they say where the profile stands.
    Label2->setAccessibleName(SpokenTexts[SpokenLeftRightScale].arg(RightPercent));
    Label3->setAccessibleName(senses ? SpokenTexts[SpokenVisualAuditoryScale].arg(AuditoryPercent)
                                     : SpokenTexts[SpokenVisualAuditoryScaleNone]);
    LeftRight->setAccessibleName(SpokenTexts[SpokenLeftRightMarker].arg(RightPercent));
    VisualAuditory->setAccessibleName(SpokenTexts[SpokenVisualAuditoryMarker].arg(AuditoryPercent));
    if (ProgramMode == ProgramModes::Assessment)
        NextEval->setVisible(false);
    ShowSaved(QString()); // a new visit: nothing saved yet
    if (!LastTime) {
        LastTime = new Label(this, QStringLiteral("LastTime"));
        LastTime->Place(360, TextTop, 9135, LastTimeHeight);
        LastTime->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, false);
        LastTime->SetForeColor(Navy);
    }
    const QString lastTime = EarlierKeptResults::LastTimeLine();
    LastTime->SetCaption(lastTime);
    LastTime->setVisible(!lastTime.isEmpty());
    lastTimeRoom_ = lastTime.isEmpty() ? 0 : LastTimeHeight;
    FollowSize(Height(), Width());
    EvalNumber = Profile::EvaluationNumber(RightPercent, AuditoryPercent);
    FillInEval(EvalNumber);
}

void EvaluationFrm::KeyDown(int &keyCode, int shift, bool repeat)
{
    Q_UNUSED(shift)
    Q_UNUSED(repeat) // a held Page key goes on scrolling
    QScrollBar *bar = EvalText->verticalScrollBar();
    if (keyCode == KeyCodes::KeyPageUp)
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (keyCode == KeyCodes::KeyPageDown)
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void EvaluationFrm::FillInEval(Integer evl)
{
    if (evl < 1 || evl > 25)
        return;
    EvalText->SetText(EvaluationText::Build(YourName, EvaluationTexts[evl]));
    EvalText->setAccessibleName(FormCaptions[CaptionEvaluation]);
}

// The text takes the height the screen gives it; the buttons and the line under them keep their
// distance from the screen's bottom edge, but never rise over the text's top, so nothing overlaps
// at any size.
void EvaluationFrm::FollowSize(double height, double width)
{
    const double text = std::max(0.0, height - TextBelow - lastTimeRoom_);
    EvalText->SetTop(TextTop + lastTimeRoom_);
    EvalText->SetHeight(text);
    EvalText->SetWidth(std::max(0.0, width - 990));
    if (LastTime)
        LastTime->SetWidth(std::max(0.0, width - 990));
    const double top = TextTop + lastTimeRoom_ + text + ButtonsBelowText;
    for (Button *button : {NextEval, ReturnBut, PrintBut, SavePdf, Save})
        button->SetTop(top);
    SavedTo->SetTop(top + SavedBelowButtons);
    SavedTo->SetWidth(std::max(0.0, width - 990));
    FitSavedLine();
}

void EvaluationFrm::ShowSaved(const QString &path)
{
    if (path.isEmpty()) {
        saved_.clear();
        SavedTo->setVisible(false);
        return;
    }
    const QFileInfo file(path);
    saved_ = ProgramTexts[ProgramSavedAs].arg(
        file.fileName(), FolderAsKnown(file.absolutePath(), QDir::homePath(), ProgramTexts[ProgramHomeFolder]));
    FitSavedLine();
    SavedTo->setVisible(true);
}

// One line, shortened in the middle where the width does not hold it all; read out in full.
void EvaluationFrm::FitSavedLine()
{
    const QString shown
        = QFontMetricsF(SavedTo->Style().font).elidedText(saved_, Qt::ElideMiddle, std::max(0, SavedTo->width() - 2));
    SavedTo->SetCaption(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
    SavedTo->setAccessibleName(saved_);
    SavedTo->setToolTip(shown == saved_ ? QString() : saved_);
}
