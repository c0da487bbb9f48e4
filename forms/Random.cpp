// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Random.h"

#include <random>

namespace Random {

namespace {
std::mt19937_64 generator;
std::uniform_real_distribution<double> unit(0.0, 1.0);
} // namespace

void Seed()
{
    // 256 bits from the system's entropy, not the clock: two starts of the program in the same
    // tick of the clock still draw independently of each other.
    std::random_device entropy;
    std::seed_seq seeds {entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    generator.seed(seeds);
}

double Next()
{
    return unit(generator);
}

} // namespace Random
