// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EarlierResults.h"

#include "app/State.h"
#include "content/PictureSource.h"
#include "content/SaveReasons.h"
#include "content/TextTables.h"
#include "forms/Fonts.h"
#include "forms/MessageBox.h"
#include "results/KeptResults.h"
#include "results/Profile.h"
#include "results/ReportFile.h"

#include <QDir>
#include <QTimer>

#ifndef CORTEXIA_VERSION
// A build that does not define the version still compiles; KeepThis then passes this word along
// with the result.
#define CORTEXIA_VERSION "unknown"
#endif

namespace EarlierResults {

namespace {

using Fonts::Face;
using Forms::Navy;

// The right-hand column above "Right": the box, the button under it, the note under both. The note
// moves up where the button is not shown.
constexpr double ColumnLeft = 7440, ColumnWidth = 2325, ColumnBottom = 2370;
constexpr double KeepTop = 360, KeepHeight = 600;
constexpr double ForgetTop = 1020, ForgetHeight = 480;
// With the button hidden the note starts at 360 + 600 + 60 = 1020, the very top the button has;
// with it shown, at 1020 + 480 + 60 = 1560.
constexpr double NoteGap = 60;
constexpr double DotSize = 172;
const QColor TrailColor(128, 128, 128);

// What the note says besides the files set aside: that the folder could not be read, or that the
// kept results were forgotten.
QString lastNews;

// A folder reached through a link has a sentence of its own. Other reasons are copied into a
// SaveFile::Outcome, so that they are worded by the same function as a failed save.
QString Reason(const PrivateFolder::Outcome &outcome)
{
    if (outcome.reason == SaveFile::Reason::TakenByLink)
        return ProgramTexts[ProgramFolderIsLink];
    SaveFile::Outcome said;
    said.reason = outcome.reason;
    said.error = outcome.error;
    return SaveFailureText(said);
}

// The two spaces go in only between two texts that both say something. Two empty texts give an
// empty one, which ShowNote relies on to hide the note.
QString Sentences(const QString &first, const QString &second)
{
    return first.isEmpty() || second.isEmpty() ? first + second : first + QStringLiteral("  ") + second;
}

// The red dot's picture in grey: white stays white, the red turns mid grey, and the edges between
// them the greys between.
QImage Greyed(QImage image)
{
    // The loop below reads each line as QRgb values, which needs this 32-bit layout whatever
    // format the picture came in.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Red is left out because it is high in the dot and in the white alike; green and blue
            // tell them apart. Pure red gives 0 and so grey 128, white gives 255 and so 128 + 127
            // = 255, and an edge of 255, 128, 128 gives 192.
            const int white = (qGreen(line[x]) + qBlue(line[x])) / 2;
            const int grey = 128 + white / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    return image;
}

QPixmap GreyDot()
{
    return QPixmap::fromImage(Greyed(Forms::LoadPicture(QStringLiteral(":/content/reddot.bmp"), "BMP").toImage()));
}

// Profile places a dot by its left and top edges, while the trail runs through centres, so half a
// dot is added each way. ShowTrail takes the half off again to place the dot.
QPointF Centre(const ResultRecord::Result &result)
{
    return QPointF(Profile::DotLeft(static_cast<Integer>(result.rightPercent)) + DotSize / 2,
        Profile::DotTop(static_cast<Integer>(result.visualPercent)) + DotSize / 2);
}

// Takes its place from whether the forget button is shown, so Update sets that button's visibility
// before calling this.
void ShowNote(Controls &controls)
{
    QString setAside;
    if (EarlierSetAside == 1)
        setAside = ProgramTexts[ProgramSetAsideOne];
    else if (EarlierSetAside > 1)
        setAside = ProgramTexts[ProgramSetAsideMany].arg(EarlierSetAside);
    const QString note = Sentences(lastNews, setAside);
    controls.KeptNote->SetCaption(note);
    // Asked relative to the parent, because isVisible would be false for as long as the screen
    // itself is not on view, and the note would then be placed as if there were no button.
    const bool forget = controls.ForgetEarlier->isVisibleTo(controls.KeptNote->parentWidget());
    const double top = (forget ? ForgetTop + ForgetHeight : KeepTop + KeepHeight) + NoteGap;
    // The bottom edge stays at 2370, so the note is 810 high under the button and 1350 high
    // without it.
    controls.KeptNote->Place(ColumnLeft, top, ColumnWidth, ColumnBottom - top);
    controls.KeptNote->setVisible(!note.isEmpty());
    // A screen reader hears it with the box it speaks of.
    controls.KeepResults->setAccessibleDescription(note);
}

// The grey dots of the earlier results and the trail through them to today's red dot.
void ShowTrail(Controls &controls)
{
    QWidget *screen = controls.KeptNote->parentWidget();
    // Dots are made as needed and kept for reuse. The list may therefore be longer than
    // EarlierKept after results are forgotten or another name is read, and the loop below hides
    // the surplus.
    while (controls.EarlierDots.size() < EarlierKept.size()) {
        auto *dot = new Forms::PictureBox(screen, QStringLiteral("EarlierDot_%1").arg(controls.EarlierDots.size() + 1));
        dot->SetPicture(GreyDot(),
            [](qreal ratio) { return Greyed(PictureSource::DrawScreenPicture(QStringLiteral("reddot"), ratio)); });
        controls.EarlierDots << dot;
    }
    QList<QPointF> points;
    // Stacking follows the order of the raise calls: the line first, each grey dot over it, and
    // the red dot last, so that today's result is never covered by an earlier one.
    controls.TrailLine->raise();
    for (qsizetype i = 0; i < controls.EarlierDots.size(); ++i) {
        Forms::PictureBox *dot = controls.EarlierDots[i];
        dot->setVisible(i < EarlierKept.size());
        // Goes on rather than stopping, since every later surplus dot has to be hidden too.
        if (i >= EarlierKept.size())
            continue;
        const ResultRecord::Result &result = EarlierKept[i].result;
        const QPointF centre = Centre(result);
        points << centre;
        dot->Place(centre.x() - DotSize / 2, centre.y() - DotSize / 2, DotSize, DotSize);
        dot->setToolTip(KeptResults::DateShown(result));
        dot->setAccessibleName(KeptResults::SpokenDot(result));
        dot->raise();
    }
    // Today's end of the trail is read from the red dot itself, so that dot must already stand in
    // its place. Where it is hidden, the trail ends at the last earlier result.
    if (!points.isEmpty() && controls.RedDot->isVisibleTo(screen))
        points << QPointF(controls.RedDot->Left() + DotSize / 2, controls.RedDot->Top() + DotSize / 2);
    controls.TrailLine->SetPoints(points);
    // A single point makes no line: one earlier result with the red dot hidden shows its grey dot
    // alone.
    controls.TrailLine->setVisible(points.size() > 1);
    controls.RedDot->raise();
}

// Redraws everything here from the shared state, so callers change EarlierKept, KeptResultPath,
// EarlierSetAside and lastNews first and call this afterwards.
void Update(Controls &controls, bool answered)
{
    const bool assessing = ProgramMode == ProgramModes::Assessment;
    controls.KeepResults->setVisible(assessing && answered);
    // The tick follows the path of the kept file, not the click.
    controls.KeepResults->setChecked(!KeptResultPath.isEmpty());
    controls.ForgetEarlier->setVisible(assessing && !EarlierKept.isEmpty());
    const QString lastTime = EarlierKeptResults::LastTimeLine();
    controls.LastTime->SetCaption(lastTime);
    controls.LastTime->setVisible(!lastTime.isEmpty());
    ShowNote(controls);
    ShowTrail(controls);
}

// A failure to keep or to remove this result, in a message naming the folder or the file and the
// reason, as a failed save is told.
void Tell(QWidget *screen, ProgramText what, const QString &where, const PrivateFolder::Outcome &why)
{
    QString text = ProgramTexts[what];
    if (!where.isEmpty())
        text += QLatin1Char('\n') + MessageBox::Shortened(QDir::toNativeSeparators(where));
    MessageBox::Warning(screen, FormCaptions[CaptionResults], text + QStringLiteral("\n\n") + Reason(why));
}

// Keeps this result in a file of its own; what went wrong, if anything.
PrivateFolder::Outcome KeepThis()
{
    // The evaluation number is worked out afresh from the two percentages, not taken from
    // EvalNumber, which the Next button of the evaluation screen can change.
    ResultRecord::Result result = CurrentResult();
    result.evaluation = Profile::EvaluationNumber(RightPercent, AuditoryPercent);
    return ResultsFolder::Keep(result, QStringLiteral(CORTEXIA_VERSION), KeptResultPath);
}

// By now the box already shows the user's wish, so ticked means keep and unticked means remove.
// The controls are updated before any message, so the screen behind it already shows how things
// stand.
void BoxClicked(Controls &controls)
{
    QWidget *screen = controls.KeptNote->parentWidget();
    if (controls.KeepResults->isChecked()) {
        const PrivateFolder::Outcome kept = KeepThis();
        Update(controls, true);
        if (kept.Failed())
            Tell(screen, ProgramNotKept, ResultsFolder::Folder().Path(), kept);
    } else if (!KeptResultPath.isEmpty()) {
        const QString path = KeptResultPath;
        const PrivateFolder::Outcome removed = PrivateFolder::Remove(path);
        // The path is dropped only once the file is gone. After a failed removal it stays, and
        // Update ticks the box again.
        if (!removed.Failed())
            KeptResultPath.clear();
        Update(controls, true);
        if (removed.Failed())
            Tell(screen, ProgramNotRemoved, path, removed);
    }
}

void ForgetClicked(Controls &controls)
{
    QWidget *screen = controls.KeptNote->parentWidget();
    // This result's own file counts as well: three earlier results and a kept one of today ask
    // about 4.
    const int count = static_cast<int>(EarlierKept.size()) + (KeptResultPath.isEmpty() ? 0 : 1);
    const QString ask = count == 1 ? ProgramTexts[ProgramForgetAskOne] : ProgramTexts[ProgramForgetAskMany].arg(count);
    if (!MessageBox::Ask(screen, FormCaptions[CaptionResults], ask, ProgramTexts[ProgramForget]))
        return;
    // Trimmed as in Show, so that forgetting looks for the same name as reading did.
    const QString name = YourName.trimmed();
    const ResultsFolder::Forgotten forgotten = ResultsFolder::Forget(name);
    // What is left, as the folder now holds it: a file that could not be removed is still kept.
    const ResultsFolder::Found found = ResultsFolder::ReadFor(name);
    EarlierKept.clear();
    bool stillKept = false;
    // The folder may still hold today's file, which must not turn into a grey dot as well. It is
    // told apart by its path and the others become the earlier results.
    for (const ResultsFolder::Kept &kept : found.kept) {
        if (kept.path == KeptResultPath)
            stillKept = true;
        else
            EarlierKept << kept;
    }
    // With today's file gone, an empty path unticks the box.
    if (!stillKept)
        KeptResultPath.clear();
    EarlierSetAside = found.setAside;
    // With nothing removed, the empty text also clears whatever news stood there before.
    lastNews = forgotten.removed == 1 ? ProgramTexts[ProgramForgottenOne]
        : forgotten.removed > 1       ? ProgramTexts[ProgramForgottenMany].arg(forgotten.removed)
                                      : QString();
    // Whether the questions were answered is not known here. The box's own visibility stands in
    // for it, since Update shows the box only for an answered assessment.
    Update(controls, controls.KeepResults->isVisible());
    if (!forgotten.failed.isEmpty()) {
        QString text = ProgramTexts[ProgramForgetFailed];
        for (const auto &[path, why] : forgotten.failed)
            text
                += QStringLiteral("\n\n%1\n%2").arg(MessageBox::Shortened(QDir::toNativeSeparators(path)), Reason(why));
        MessageBox::Warning(screen, FormCaptions[CaptionResults], text);
    }
}

} // namespace

// To be called once, before Show. The click handlers hold controls by reference, so it must live
// as long as the screen that owns the widgets.
void Build(Controls &controls, QWidget *screen, Forms::PictureBox *redDot)
{
    controls.RedDot = redDot;
    controls.KeepResults = new Forms::CheckBox(screen, QStringLiteral("KeepResults"));
    controls.KeepResults->Place(ColumnLeft, KeepTop, ColumnWidth, KeepHeight);
    controls.KeepResults->SetStyle(Fonts::Design(Face::Sans, 9.75, false), Navy);
    controls.KeepResults->SetCaption(ProgramTexts[ProgramKeepResults]);

    controls.ForgetEarlier = new Forms::Button(screen, QStringLiteral("ForgetEarlier"));
    controls.ForgetEarlier->Place(ColumnLeft, ForgetTop, ColumnWidth, ForgetHeight);
    controls.ForgetEarlier->setFont(Fonts::Design(Face::Sans, 9, false));
    controls.ForgetEarlier->setText(ProgramTexts[ProgramForgetEarlier]);

    controls.KeptNote = new Forms::Label(screen, QStringLiteral("KeptNote"));
    const double noteTop = ForgetTop + ForgetHeight + NoteGap;
    controls.KeptNote->Place(ColumnLeft, noteTop, ColumnWidth, ColumnBottom - noteTop);
    controls.KeptNote->SetStyle(Fonts::Design(Face::Sans, 9, false), Qt::AlignLeft, true);
    controls.KeptNote->SetForeColor(Navy);

    // Under the heading, above Left: how the last result leaned, beside today's figures.
    controls.LastTime = new Forms::Label(screen, QStringLiteral("LastTime"));
    controls.LastTime->Place(240, 1740, 3960, 600);
    controls.LastTime->SetStyle(Fonts::Design(Face::Sans, 12, false), Qt::AlignLeft, true);
    controls.LastTime->SetForeColor(Navy);

    // Over the brain picture, under the dots.
    controls.TrailLine = new Forms::Trail(screen, QStringLiteral("TrailLine"));
    controls.TrailLine->Place(Profile::BrainLeft, Profile::BrainTop, 3060, 3280);
    controls.TrailLine->SetColor(TrailColor, 1.5);

    for (QWidget *control : std::initializer_list<QWidget *> {
             controls.KeepResults, controls.ForgetEarlier, controls.KeptNote, controls.LastTime, controls.TrailLine})
        control->setVisible(false);
    QObject::connect(controls.KeepResults, &Forms::CheckBox::Click, screen, [&controls] { BoxClicked(controls); });
    QObject::connect(controls.ForgetEarlier, &Forms::Button::Click, screen, [&controls] { ForgetClicked(controls); });
}

void Show(Controls &controls, bool firstVisit, bool answered)
{
    // Later visits skip the reading and keeping, so a result the user has unticked or forgotten is
    // not kept again on returning to the screen.
    if (firstVisit) {
        // Read before this result is kept, or today's file would come back among the earlier ones.
        const ResultsFolder::Found found = ResultsFolder::ReadFor(YourName.trimmed());
        EarlierKept = found.kept;
        EarlierSetAside = found.setAside;
        // A path left from the previous assessment would tick the box for this one, and unticking
        // it would remove that older file.
        KeptResultPath.clear();
        lastNews = found.refused.Failed() ? Sentences(ProgramTexts[ProgramNotRead], Reason(found.refused)) : QString();
        if (answered && !EarlierKept.isEmpty()) {
            const PrivateFolder::Outcome kept = KeepThis();
            // Told once the screen is on view, not while it is being shown.
            if (kept.Failed())
                QTimer::singleShot(
                    0, controls.KeptNote->parentWidget(), [screen = controls.KeptNote->parentWidget(), kept] {
                        // Runs after Show has returned, hence the copied outcome. The screen is
                        // also the timer's context, so the call is dropped if the screen is
                        // destroyed first.
                        Tell(screen, ProgramNotKept, ResultsFolder::Folder().Path(), kept);
                    });
        }
    }
    Update(controls, answered);
}

} // namespace EarlierResults
