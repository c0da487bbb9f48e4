// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Screen.h"
#include "results/EarlierResults.h"

// Where the answers lean: the tallies as Left/Right and Visual/Auditory percentages around the
// popular picture of the brain's two halves, with a red dot placed by them, and how many answers
// the profile rests on. Without answers there is no profile to show and no evaluation to open; with
// fewer than an evaluation rests on, the figures show but the evaluation stays closed, and a line
// says why.
class YourBrainFrm : public Forms::Screen {
    Q_OBJECT
public:
    YourBrainFrm();
    void Load() override;
    void Activate() override;

    Forms::Label *Label1, *Label2, *Label3, *Label4, *Label5;
    Forms::Label *APercent, *LBPercent, *RBPercent, *VPercent;
    Forms::Label *CountsLine, *FiguresMove, *MapNote;
    Forms::Label *FewAnswers; // above Personal Evaluation, while it is closed
    Forms::PictureBox *Picture1, *RedDot;
    Forms::Button *Review, *StartAgain, *Evaluation, *ExitBut;
    EarlierResults::Controls Earlier; // results kept on this computer

private:
    void StartNewAssessment();
};
