// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The picture store: 480 slots, one per (picture number p, question q) at slot
// (p - 1) * 60 + (q - 1); 168 of them hold a picture. Each picture is read the first time its slot
// is asked for, then kept, unchanged, until the program ends.
namespace Images {

constexpr int Slots = 480;

inline int SlotOf(int question, int picture)
{
    return (picture - 1) * 60 + (question - 1);
}

// The picture of a slot; a null pixmap when the slot holds none or the slot is out of range.
const QPixmap &Picture(int slot);
bool Holds(int slot);

} // namespace Images
