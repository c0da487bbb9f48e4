// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/Images.h"

#include "forms/Controls.h"

#include <QFile>

namespace Images {

namespace {

// The store, created when a question first asks for a picture; each picture is read from the
// program's resources the first time its slot is asked for, then kept.
struct Store {
    QPixmap pictures[Slots];
    bool read[Slots] = {};
};

Store *store = nullptr;

} // namespace

const QPixmap &Picture(int slot)
{
    static const QPixmap none;
    if (slot < 0 || slot >= Slots)
        return none;
    if (!store)
        store = new Store;
    if (!store->read[slot]) {
        store->read[slot] = true;
        const QString path = QStringLiteral(":/content/pictures/%1.bmp").arg(slot, 3, 10, QLatin1Char('0'));
        if (QFile::exists(path))
            store->pictures[slot] = Forms::LoadPicture(path, "BMP");
    }
    return store->pictures[slot];
}

bool Holds(int slot)
{
    return !Picture(slot).isNull();
}

} // namespace Images
