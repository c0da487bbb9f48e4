// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Screen.h"

// The brain usage profile: the tallies as Left/Right and Visual/Auditory percentages around a
// brain picture, with a red dot placed by them.
class YourBrainFrm : public Forms::Screen {
    Q_OBJECT
public:
    YourBrainFrm();
    void Load() override;
    void Activate() override;

    Forms::Label *Label1, *Label2, *Label3, *Label4, *Label5;
    Forms::Label *APercent, *LBPercent, *RBPercent, *VPercent;
    Forms::PictureBox *Picture1, *RedDot;
    Forms::Button *Review, *StartAgain, *Evaluation, *ExitBut;

private:
    void StartNewAssessment();
};
