#pragma once

#include <QFont>

// The two faces the screens are designed in, drawn with the metric-compatible Liberation fonts
// compiled into the program.
namespace Fonts {

enum class Face { Serif, Sans }; // "Times New Roman", "MS Sans Serif"

// Registers the bundled fonts; call once before any screen is created.
void Register();

// A design font: sizes are points at 96 dpi, set as pixel sizes so the layout does not follow the
// screen's dpi.
QFont Design(Face face, double points, bool bold);

} // namespace Fonts
