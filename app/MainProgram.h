// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Integer.h"

class WelcomeFrm;
class IntroductionFrm;
class QuestionFrm;
class YourBrainFrm;
class EvaluationFrm;
namespace Forms {
class Screen;
}

// The five screens, created once by Main and alive until the program ends.
extern WelcomeFrm *welcomeFrm;
extern IntroductionFrm *introductionFrm;
extern QuestionFrm *questionFrm;
extern YourBrainFrm *yourBrainFrm;
extern EvaluationFrm *evaluationFrm;

// Start-up: sets the program mode, derives the desktop folder, fills every table, creates the five
// screens, seeds the random source, places the screens at the top left corner and shows Welcome.
void Main(Integer programMode);

// What the first screen does without, done once it is on view: the system's fonts and the window
// icon.
void CompleteStartUp();

// Every screen to one outer size; lays out the evaluation screen's bottom controls for it.
// Nothing changes while the window is minimised or maximised.
void SyncFormSizes(Twips height, Twips width, Integer windowState);

// Every screen to one position. Nothing changes while the window is minimised or maximised.
void SyncFormPositions(Twips left, Twips top, Integer windowState);

// The Resize handler every screen shares: its own size to every screen.
void ResizeHandler(Forms::Screen &screen);

// The first half of every hand-off: every screen to where this one stands.
void HandOffFrom(Forms::Screen &screen);
