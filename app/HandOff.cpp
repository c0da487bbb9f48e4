// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HandOff.h"

#include "forms/Screen.h"

#include <QTimer>

Forms::Screen *Screens[ScreenCount];

namespace {

Forms::Screen *ScreenOf(ScreenId id)
{
    return Screens[static_cast<int>(id)];
}

// The order the screens take a new size and a new position in. A new size raises each screen's
// Resize, which spreads that screen's size again before the outer call goes on.
constexpr ScreenId SizingOrder[]
    = {ScreenId::Evaluation, ScreenId::Introduction, ScreenId::Question, ScreenId::Welcome, ScreenId::YourBrain};
constexpr ScreenId PlacingOrder[]
    = {ScreenId::Introduction, ScreenId::Evaluation, ScreenId::Question, ScreenId::Welcome, ScreenId::YourBrain};

// How deep a new size may spread through the Resize handlers it raises: far deeper than a size ever
// goes (six levels at most: the first and one for each screen it reaches). Deeper, the sizes would
// never settle, and the cascade would end only in a stack overflow: the rest of it is given up.
constexpr int MostNestedSpreads = 32;
int spreads = 0;
bool givenUp = false;

// A screen's size, changed by the user or by the program, goes to every screen.
void SpreadSize(const Forms::Screen &screen)
{
    if (givenUp)
        return;
    if (spreads == MostNestedSpreads) {
        givenUp = true;
        qWarning("The screens' sizes do not settle: %g x %g was not spread", screen.Width(), screen.Height());
        return;
    }
    ++spreads;
    SyncFormSizes(Geometry::ToTwips(screen.Height()), Geometry::ToTwips(screen.Width()),
        static_cast<Integer>(screen.WindowState()));
    if (--spreads == 0)
        givenUp = false;
}

} // namespace

void PrepareNext(ScreenId next)
{
    QTimer::singleShot(0, ScreenOf(next), [next] { ScreenOf(next)->Prepare(); });
}

void RegisterScreen(ScreenId id, Forms::Screen *screen)
{
    Screens[static_cast<int>(id)] = screen;
    QObject::connect(screen, &Forms::Screen::Resized, screen, [screen] { SpreadSize(*screen); });
}

void SyncFormSizes(Twips height, Twips width, Integer windowState)
{
    if (windowState != 0)
        return;
    for (ScreenId id : SizingOrder) {
        ScreenOf(id)->SetHeight(height);
        ScreenOf(id)->SetWidth(width);
    }
    for (ScreenId id : SizingOrder)
        ScreenOf(id)->FollowSize(height, width);
}

void SyncFormPositions(Twips left, Twips top, Integer windowState)
{
    if (windowState != 0)
        return;
    for (ScreenId id : PlacingOrder) {
        ScreenOf(id)->SetLeft(left);
        ScreenOf(id)->SetTop(top);
    }
}

void HandOffFrom(const Forms::Screen &screen)
{
    SyncFormPositions(
        Geometry::ToTwips(screen.Left()), Geometry::ToTwips(screen.Top()), static_cast<Integer>(screen.WindowState()));
}

void HandOffTo(ScreenId next)
{
    if (const Forms::Screen *from = Host()->Active())
        HandOffFrom(*from);
    ScreenOf(next)->TakeOver();
}

void HideScreens(std::initializer_list<ScreenId> screens)
{
    for (ScreenId id : screens)
        ScreenOf(id)->Hide();
}
