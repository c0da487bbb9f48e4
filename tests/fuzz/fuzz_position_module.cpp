// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the strict readers of the two position modules.
//
// The input is given to both readers as a module's text (the run script adds the built-in modules
// to the corpus, so most inputs are near-valid modules). The properties checked:
//  - a reader that fails returns a message naming a line and leaves its tables exactly as they
//    were;
//  - a reader that succeeds was given exactly what the writer makes of the tables it read, up to
//    the line-end forms the reader takes: CR LF or a bare LF after each line, and after End Sub also
//    no line end at all;
//  - what succeeded once reads again from the writer's text to the same tables.
// A short input that begins with '#' also gives, after that mark, the values of tables to write:
// the writer's text, with CR LF, with bare LF or without the last line end (one module and one form
// per input), must read back to the same values.

#include "authoring/PositionModule.h"
#include "tests/LayoutTables.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace PositionModule;

#include "tests/fuzz/FuzzCheck.h"

namespace {

using Tables = LayoutTables;

// Every entry, index 0 too, holds a value no module would make of its place.
void Fill(Tables &t)
{
    Integer *entries[] = {&t.images[0][0][0], &t.answers[0][0][0], &t.explains[0][0]};
    const std::size_t counts[]
        = {sizeof t.images / sizeof(Integer), sizeof t.answers / sizeof(Integer), sizeof t.explains / sizeof(Integer)};
    for (int k = 0; k < 3; ++k)
        for (std::size_t i = 0; i < counts[k]; ++i)
            entries[k][i] = static_cast<Integer>(-20000 + 7 * static_cast<int>(i) + 3 * k);
}

// Whether given is written, the line ends aside: each of written's CR LF lines stands in given,
// ended by CR LF or LF; the last may also have no end.
bool SameUpToLineEnds(const QByteArray &given, const QByteArray &written)
{
    if (!written.endsWith("\r\n"))
        return false;
    qsizetype at = 0;
    qsizetype from = 0;
    for (qsizetype end; (end = written.indexOf("\r\n", from)) >= 0; from = end + 2) {
        const qsizetype length = end - from;
        if (given.size() - at < length || std::memcmp(given.constData() + at, written.constData() + from, length) != 0)
            return false;
        at += length;
        const bool last = end + 2 == written.size();
        if (given.mid(at, 2) == "\r\n")
            at += 2;
        else if (given.mid(at, 1) == "\n")
            at += 1;
        else if (!(last && at == given.size()))
            return false;
    }
    return at == given.size();
}

QString Read(int module, const QByteArray &text, Tables &t)
{
    return module == 1 ? ReadPositions1(text, t.images) : ReadPositions2(text, t.answers, t.explains);
}

QByteArray Write(int module, const Tables &t)
{
    return module == 1 ? WritePositions1(t.images) : WritePositions2(t.answers, t.explains);
}

bool Same(int module, const Tables &a, const Tables &b)
{
    return module == 1 ? SameImages(a, b) : SameAnswersAndExplains(a, b);
}

void CheckReader(int module, const QByteArray &text)
{
    auto before = std::make_unique<Tables>();
    Fill(*before);
    auto t = std::make_unique<Tables>(*before);

    const QString message = Read(module, text, *t);
    if (!message.isEmpty()) {
        Check(message.startsWith(QStringLiteral("line ")), "a failed read's message names the line");
        Check(std::memcmp(t.get(), before.get(), sizeof(Tables)) == 0, "a failed read leaves the tables untouched");
        return;
    }

    const QByteArray written = Write(module, *t);
    Check(SameUpToLineEnds(text, written), "a successful read was given the writer's text of what it read");

    auto again = std::make_unique<Tables>();
    Fill(*again);
    Check(Read(module, written, *again).isEmpty() && Same(module, *again, *t),
        "the writer's text reads back to the same tables");
}

void CheckRoundTrip(const std::uint8_t *data, std::size_t size)
{
    // Every entry from two bytes of the input, round and round.
    auto t = std::make_unique<Tables>();
    Fill(*t);
    std::size_t i = 0;
    const auto next = [&]() -> Integer {
        if (size < 2)
            return static_cast<Integer>(size ? data[0] : 0);
        const std::size_t k = (2 * i++) % (size - 1);
        return static_cast<Integer>(static_cast<std::uint16_t>(data[k] | (data[k + 1] << 8)));
    };
    // Widths and heights as the nudge keys can make them: at least 1 twip.
    const auto nextFor = [&](int c) -> Integer {
        const int value = next();
        return static_cast<Integer>(c <= 2 ? value : std::clamp(value < 1 ? -value : value, 1, 32767));
    };
    for (int q = 1; q <= 60; ++q)
        for (int c = 1; c <= 4; ++c) {
            for (int p = 1; p <= 8; ++p)
                t->images[q][p][c] = nextFor(c);
            for (int r = 1; r <= 3; ++r)
                t->answers[q][r][c] = nextFor(c);
            t->explains[q][c] = nextFor(c);
        }

    // One module and one form of line ends per input: each read of a whole module is costly.
    const int module = 1 + static_cast<int>(size % 2);
    const QByteArray written = Write(module, *t);
    Check(written.count("\r\n") == (module == 1 ? 1984 : 1084), "the writer's line count");
    QByteArray text = written;
    if (size / 2 % 3 == 1)
        text.replace("\r\n", "\n");
    else if (size / 2 % 3 == 2)
        text.chop(2);
    auto read = std::make_unique<Tables>();
    Fill(*read);
    Check(Read(module, text, *read).isEmpty(), "the writer's text is read");
    Check(Same(module, *read, *t), "the writer's text reads back to the written values");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    CheckReader(1, text);
    CheckReader(2, text);
    if (size > 0 && size <= 64 && data[0] == '#')
        CheckRoundTrip(data + 1, size - 1);
    return 0;
}
