// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/WelcomeFrm.h"

#include "app/HandOff.h"
#include "app/State.h"
#include "content/SetText.h"
#include "forms/Fonts.h"
#include "forms/KeyCodes.h"
#include "screens/NameFilter.h"

using namespace Forms;
using Fonts::Face;

WelcomeFrm::WelcomeFrm() : Screen(QStringLiteral("WelcomeFrm"))
{
    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->Place(0, 1200, 9855, 855);
    Label1->SetStyle(Fonts::Design(Face::Serif, 14.25, true), Qt::AlignHCenter, true);
    Label1->SetForeColor(Navy);

    Label2 = new Label(this, QStringLiteral("Label2"));
    Label2->Place(1200, 2640, 7575, 615);
    Label2->SetStyle(Fonts::Design(Face::Serif, 14.25, true), Qt::AlignHCenter, true);

    UserName = new TextBox(this, QStringLiteral("UserName"));
    UserName->Place(2880, 3480, 4215, 495);
    UserName->setFont(Fonts::Design(Face::Serif, 15.75, true));
    UserName->KeyPress = [this](int &code) { UserNameKeyPress(code); };
    // The state holds the name as the box shows it, the blank Enter leaves in front included.
    connect(UserName, &QLineEdit::textChanged, this, [](const QString &text) { YourName = text; });
    // Pasted or dropped text passes the same filter as typed keys.
    connect(UserName, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString kept = NameFilter::FilterText(text);
        if (kept == text)
            return;
        // The caret stays after the same kept character it followed.
        const auto caret = NameFilter::FilterText(text.left(UserName->cursorPosition())).size();
        UserName->setText(kept);
        UserName->setCursorPosition(static_cast<int>(caret));
    });

    ExitBut = new Button(this, QStringLiteral("ExitBut"));
    ExitBut->Place(7920, 6720, 1850, 735);
    ExitBut->setFont(Fonts::Design(Face::Sans, 12, false));
    connect(ExitBut, &Button::Click, this, [] { End(); });

    Label3 = new Label(this, QStringLiteral("Label3"));
    Label3->Place(360, 240, 9375, 735);
    Label3->SetStyle(Fonts::Design(Face::Serif, 24, true), Qt::AlignLeft, true);
    Label3->SetForeColor(QColor(192, 0, 192));

    SetTabOrder({Label1, Label2, UserName, ExitBut, Label3});
}

void WelcomeFrm::Load()
{
    SetCaption(FormCaptions[CaptionWelcome]);
    Label1->SetCaption(LabelTexts[LabelTitleLine]);
    Label2->SetCaption(LabelTexts[LabelTypeName]);
    Label3->SetCaption(LabelTexts[LabelProgramName]);
    ExitBut->setText(ButtonCaptions[ButtonExit]);
    UserName->setAccessibleName(LabelTexts[LabelTypeName]);
}

void WelcomeFrm::Activate()
{
    HideScreens({ScreenId::YourBrain});
    ResetName();
    for (int i = 1; i <= 60; ++i)
        YourAnswers[i] = 0;
    for (int i = 1; i <= 4; ++i)
        YourScores[i] = 0;
}

void WelcomeFrm::ResetName()
{
    // A single blank with the caret after it: typing goes after the blank.
    UserName->SetTextCaretAtStart(QStringLiteral(" "));
    UserName->SetSelStart(2);
}

void WelcomeFrm::UserNameKeyPress(int &code)
{
    if (code == KeyCodes::CharReturn) {
        code = KeyCodes::CharBlank; // the box receives a blank at the caret, in front of the trimmed name
        UserName->SetTextCaretAtStart(NameFilter::TrimName(UserName->text()));
        if (UserName->text().isEmpty() && ProgramMode != ProgramModes::LayoutAuthoring)
            return;
        HandOffTo(ScreenId::Introduction);
        return;
    }
    if (code == KeyCodes::CharEscape) {
        ResetName();
        return;
    }
    code = NameFilter::FilterKey(code);
}
