// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's random source: seeded once from the clock at start-up, giving reals in [0, 1).
namespace Random {

void Seed();
double Next();

} // namespace Random
