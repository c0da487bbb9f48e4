// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's random source: seeded once at start-up from the system's entropy, giving reals in
// [0, 1).
namespace Random {

void Seed();
double Next();

} // namespace Random
