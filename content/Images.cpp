#include "content/Images.h"

#include <QFile>

namespace Images {

namespace {

QPixmap *store = nullptr;

void Load()
{
    store = new QPixmap[Slots];
    for (int slot = 0; slot < Slots; ++slot) {
        const QString path = QStringLiteral(":/content/pictures/%1.bmp").arg(slot, 3, 10, QLatin1Char('0'));
        if (QFile::exists(path))
            store[slot].load(path, "BMP");
    }
}

} // namespace

const QPixmap &Picture(int slot)
{
    static const QPixmap none;
    if (slot < 0 || slot >= Slots)
        return none;
    if (!store)
        Load();
    return store[slot];
}

bool Holds(int slot)
{
    return !Picture(slot).isNull();
}

} // namespace Images
