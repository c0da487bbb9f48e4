// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tells assistive technology what the forms layer's own controls are: a label is static text and a
// picture box a graphic, each named by its caption or its picture's description.
namespace Accessibility {

void Install();

} // namespace Accessibility
