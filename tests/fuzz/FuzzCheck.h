// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A property of a fuzz target that must hold for every input: a violation stops the fuzzer with
// the input that broke it.

#include <cstdio>

[[noreturn]] inline void Violated(const char *property)
{
    std::fprintf(stderr, "property violated: %s\n", property);
    __builtin_trap();
}

inline void Check(bool holds, const char *property)
{
    if (!holds)
        Violated(property);
}
