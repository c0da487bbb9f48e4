// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The two faces the screens are designed in, drawn with the metric-compatible Liberation fonts
// compiled into the program.
namespace Fonts {

enum class Face { Serif, Sans }; // "Times New Roman", "MS Sans Serif"

// Registers the bundled fonts; call once before any screen is created. Until AddSystemFonts runs,
// they are the only fonts the program knows.
void Register();

// Reads the system's font configuration and fonts, so text the bundled faces cannot show (a name in
// another script) is drawn from the system's fonts, as in any other program. Reading it takes
// longer than everything else the first screen needs, so the program does it once the first screen
// is on view. Safe to call more than once.
void AddSystemFonts();

// Registers the faces only pictures draw with (bold sans), the first time a picture is drawn.
void AddDrawingFaces();

// A design font: sizes are points at 96 dpi, set as pixel sizes so the layout does not follow the
// screen's dpi.
QFont Design(Face face, double points, bool bold);

} // namespace Fonts
