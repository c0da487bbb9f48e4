// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Forms.h"

// The first screen of every assessment: the title, and the user's first name under a key filter.
// The name box's text is the user's name for the whole assessment.
class WelcomeFrm : public Forms::Screen {
    Q_OBJECT
public:
    WelcomeFrm();
    void Load() override;
    void Activate() override;
    void Resize() override;

    Forms::Label *Label1, *Label2, *Label3;
    Forms::TextBox *UserName;
    Forms::Button *ExitBut;

private:
    void UserNameKeyPress(int &code);
    void ResetName();
};
