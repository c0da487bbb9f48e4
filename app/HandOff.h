// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the five screens hand over to one another: every screen stands at one position and has one
// size, and a screen that leaves first puts every screen where it stands, then hands over to the
// next. Screens know one another only by these names.

#include "forms/Integer.h"
#include "forms/Screen.h"

#include <initializer_list>

enum class ScreenId { Welcome, Introduction, Question, YourBrain, Evaluation };
constexpr int ScreenCount = 5;

// The five screens, registered by start-up once each is loaded.
extern Forms::Screen *Screens[ScreenCount];
void RegisterScreen(ScreenId id, Forms::Screen *screen);

// Every screen to one outer size, and each lays out what follows that size. Nothing changes while
// the window is minimised or maximised.
void SyncFormSizes(Twips height, Twips width, Integer windowState);

// Every screen to one position. Nothing changes while the window is minimised or maximised.
void SyncFormPositions(Twips left, Twips top, Integer windowState);

// Every screen to where this one stands.
void HandOffFrom(const Forms::Screen &screen);

// Every screen to where the active one stands, then the next one takes over.
void HandOffTo(ScreenId next);

// Lets the next screen prepare itself once the active one is on view (Screen::Prepare): after the
// frame that shows it, in the moment before the person's next key or click.
void PrepareNext(ScreenId next);

// Hides the screens a screen can have come from, once it is active.
void HideScreens(std::initializer_list<ScreenId> screens);
