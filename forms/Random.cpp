// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Random.h"

#include <chrono>
#include <random>

namespace Random {

namespace {
std::mt19937_64 generator;
std::uniform_real_distribution<double> unit(0.0, 1.0);
} // namespace

void Seed()
{
    generator.seed(static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Next()
{
    return unit(generator);
}

} // namespace Random
