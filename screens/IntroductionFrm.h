// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Screen.h"

// Three paragraphs about the test; its activation draws the questions of the assessment.
class IntroductionFrm : public Forms::Screen {
    Q_OBJECT
public:
    IntroductionFrm();
    void Load() override;
    void Activate() override;

    Forms::Button *ExitBut, *AskQuestions;
    Forms::Label *IntroText[3];

private:
    void BeginQuestions();
};
