// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Integer.h"
#include "forms/Screen.h"

// The personal evaluation: markers on the two scales, how many answers they rest on, and the
// evaluation chosen by the bands of the Right and Auditory percentages, addressed to the user by
// name.
class EvaluationFrm : public Forms::Screen {
    Q_OBJECT
public:
    EvaluationFrm();
    void Load() override;
    void Activate() override;
    void KeyDown(int &keyCode, int shift, bool repeat) override;
    void FollowSize(double height, double width) override;

    // Rebuilds the text of evaluation evl (1..25).
    void FillInEval(Integer evl);

    Forms::Label *Label1, *Label2, *Label3, *LeftRight, *VisualAuditory, *CountsLine;
    Forms::TextArea *EvalText;
    Forms::Button *Save, *SavePdf, *PrintBut, *ReturnBut, *NextEval;
    // Under the buttons, after a save: where the file went.
    Forms::Label *SavedTo;
    // Under the counts, where earlier results are kept: how the last one leaned. Made the first time
    // the screen is shown.
    Forms::Label *LastTime = nullptr;

private:
    static void AlignScale(Forms::Label *scale, Forms::Label *marker);
    // Says where a saved file went; nothing when it was not saved.
    void ShowSaved(const QString &path);
    void FitSavedLine();
    bool scalesAligned_ = false;
    double lastTimeRoom_ = 0; // the room the line of the last time takes above the text
    QString saved_; // the line under the buttons in full
};
