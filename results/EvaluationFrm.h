// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Forms.h"
#include "app/Integer.h"

// The personal evaluation: markers on the two scales, and the evaluation chosen by the bands of the
// Right and Auditory percentages, addressed to the user by name.
class EvaluationFrm : public Forms::Screen {
    Q_OBJECT
public:
    EvaluationFrm();
    void Load() override;
    void Activate() override;
    void Resize() override;
    void KeyDown(int &keyCode, int shift, bool repeat) override;

    // Rebuilds the text of evaluation evl (1..25).
    void FillInEval(Integer evl);
    // The bottom controls follow the outer size of the screens.
    void LayOutBottom(Twips height, Twips width);

    Forms::Label *Label1, *Label2, *Label3, *LeftRight, *VisualAuditory;
    Forms::TextArea *EvalText;
    Forms::Button *Save, *ReturnBut, *NextEval;

private:
    static void AlignScale(Forms::Label *scale, Forms::Label *marker);
    bool scalesAligned_ = false;
};
