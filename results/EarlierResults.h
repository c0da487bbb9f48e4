// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/CheckBox.h"
#include "forms/Controls.h"
#include "forms/Trail.h"
#include "results/EarlierKept.h"

#include <QList>
#include <QString>

// Results kept on this computer, on the results screen: the box that keeps this result (the file
// follows the box at once), the button that forgets every kept result of the name, the earlier
// results as grey dots on the brain joined in turn to today's red dot, the line that says how the
// last one leaned, and a note for whatever went wrong. The folder is read when the results screen
// first needs it for an assessment, never at start-up; where the name already has kept results,
// this one is kept too, at once. Only assessments keep results: the authoring modes show none of
// this.
namespace EarlierResults {

struct Controls {
    Forms::CheckBox *KeepResults = nullptr;
    Forms::Button *ForgetEarlier = nullptr;
    Forms::Label *LastTime = nullptr; // beside the figures: how the last earlier result leaned
    Forms::Label *KeptNote = nullptr; // under the box and the button: what went wrong, or was done
    Forms::Trail *TrailLine = nullptr;
    QList<Forms::PictureBox *> EarlierDots; // one for each earlier result, the earliest first
    Forms::PictureBox *RedDot = nullptr;    // today's, which the trail ends at
};

// Makes the results screen's controls with their captions, hidden until they have something to
// show.
void Build(Controls &controls, QWidget *screen, Forms::PictureBox *redDot);

// At every activation of the results screen. The first of an assessment (firstVisit) reads the
// folder for the name and keeps this result where the name has kept results already.
void Show(Controls &controls, bool firstVisit, bool answered);

} // namespace EarlierResults
