// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/PackedPositions.h"

#include <cstring>

namespace PackedPositions {

namespace {

using namespace PositionTables;

// Turns the layout tables into bytes and back by copying their memory whole behind a six-byte
// header. Packing and unpacking use the same tags, marker and order of tables. Unpacking checks
// the header and the exact size first, so a refused form never touches a table.
constexpr qsizetype TagSize = 4;
constexpr quint16 ByteOrderMarker = 0x1234;
constexpr qsizetype HeaderSize = TagSize + sizeof ByteOrderMarker;

QByteArray Header(const char (&tag)[TagSize + 1])
{
    // TagSize leaves out the literal's closing zero, so the marker follows the fourth letter
    // directly.
    QByteArray out(tag, TagSize);
    out.append(reinterpret_cast<const char *>(&ByteOrderMarker), sizeof ByteOrderMarker);
    return out;
}

// Checks the tag, the byte order and the size; "" when they are right.
QString Check(const QByteArray &packed, const char (&tag)[TagSize + 1], qsizetype tablesSize)
{
    if (packed.size() < HeaderSize || std::memcmp(packed.constData(), tag, TagSize) != 0)
        return QStringLiteral("not the packed tables of %1").arg(QLatin1String(tag, TagSize));
    quint16 marker = 0;
    std::memcpy(&marker, packed.constData() + TagSize, sizeof marker);
    // Bytes written in the other order read back as 0x3412.
    if (marker != ByteOrderMarker)
        return QStringLiteral("packed on a machine of the other byte order");
    // The size must match exactly, which keeps the copies that follow inside the packed bytes.
    if (packed.size() != HeaderSize + tablesSize)
        return QStringLiteral("%1 bytes where %2 are expected").arg(packed.size()).arg(HeaderSize + tablesSize);
    return {};
}

} // namespace

QByteArray Pack1(const ImageTable &images)
{
    return Header("POS1") + QByteArray(reinterpret_cast<const char *>(&images), sizeof images);
}

QByteArray Pack2(const AnswerTable &answers, const ExplainTable &explains)
{
    return Header("POS2") + QByteArray(reinterpret_cast<const char *>(&answers), sizeof answers)
        + QByteArray(reinterpret_cast<const char *>(&explains), sizeof explains);
}

QString Unpack1(const QByteArray &packed, ImageTable &images)
{
    const QString error = Check(packed, "POS1", sizeof images);
    if (error.isEmpty())
        std::memcpy(&images, packed.constData() + HeaderSize, sizeof images);
    return error;
}

QString Unpack2(const QByteArray &packed, AnswerTable &answers, ExplainTable &explains)
{
    const QString error = Check(packed, "POS2", sizeof answers + sizeof explains);
    if (error.isEmpty()) {
        // The order is that of Pack2. Check compares only the sum of both sizes, so it would not
        // notice the tables being exchanged on one side.
        std::memcpy(&answers, packed.constData() + HeaderSize, sizeof answers);
        std::memcpy(&explains, packed.constData() + HeaderSize + sizeof answers, sizeof explains);
    }
    return error;
}

} // namespace PackedPositions
