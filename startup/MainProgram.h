// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/State.h"

class WelcomeFrm;
class IntroductionFrm;
class QuestionFrm;
class YourBrainFrm;
class EvaluationFrm;

// The five screens, created once by Main and alive until the program ends.
extern WelcomeFrm *welcomeFrm;
extern IntroductionFrm *introductionFrm;
extern QuestionFrm *questionFrm;
extern YourBrainFrm *yourBrainFrm;
extern EvaluationFrm *evaluationFrm;

// Start-up: sets the program mode, finds the desktop folder, fills every table, creates the five
// screens, seeds the random source, places the screens at the top left corner and shows Welcome.
void Main(ProgramModes programMode);

// What the first screen does without, done once it is on view: the system's fonts and the window
// icon.
void CompleteStartUp();
