// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three layout tables together, for tests and fuzz targets of the position modules.

#include "authoring/PositionModule.h"

struct LayoutTables {
    PositionTables::ImageTable images {};
    PositionTables::AnswerTable answers {};
    PositionTables::ExplainTable explains {};
};

// Whether two sets of tables agree in every entry a module assigns (index 0 is never assigned).
inline bool SameImages(const LayoutTables &a, const LayoutTables &b)
{
    for (int q = 1; q <= 60; ++q)
        for (int p = 1; p <= 8; ++p)
            for (int c = 1; c <= 4; ++c)
                if (a.images[q][p][c] != b.images[q][p][c])
                    return false;
    return true;
}

inline bool SameAnswersAndExplains(const LayoutTables &a, const LayoutTables &b)
{
    for (int q = 1; q <= 60; ++q)
        for (int c = 1; c <= 4; ++c) {
            for (int r = 1; r <= 3; ++r)
                if (a.answers[q][r][c] != b.answers[q][r][c])
                    return false;
            if (a.explains[q][c] != b.explains[q][c])
                return false;
        }
    return true;
}
