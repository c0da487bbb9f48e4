// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/Screen.h"

// The first screen of every assessment: the title, and the user's first name under a key filter.
// What the name box holds is the user's name (YourName) for the whole assessment.
class WelcomeFrm : public Forms::Screen {
    Q_OBJECT
public:
    WelcomeFrm();
    void Load() override;
    void Activate() override;

    Forms::Label *Label1, *Label2, *Label3;
    Forms::TextBox *UserName;
    Forms::Button *ExitBut;

private:
    void UserNameKeyPress(int &code);
    void ResetName();
};
