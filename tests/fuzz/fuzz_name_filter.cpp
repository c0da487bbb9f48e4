// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the name box's filter, for typed keys and for pasted or dropped text.
//
// The input is read twice as text, once byte by byte (every code up to 255, the boundaries of the
// refused ranges among them) and once as UTF-16 code units (lone surrogates included), and once as
// key codes, four bytes each. The properties checked, against the rule written out independently
// here (a first name holds letters, the blank and everything from 160 up):
//  - FilterKey hands a code on unchanged or swallows it (0); it passes control codes, letters, the
//    blank and everything above 127, and refuses the rest;
//  - FilterText keeps exactly the allowed characters, in order, and nothing else;
//  - FilterText is idempotent, and filtering two pieces one after the other is filtering the whole;
//  - typing the text one character at a time through FilterKey keeps the same printable characters
//    that FilterText keeps.

#include "screens/NameFilter.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tests/fuzz/FuzzCheck.h"

namespace {

bool Letter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

// A first name's characters.
bool Allowed(int code)
{
    return code == ' ' || Letter(code) || code >= 160;
}

// What a key may produce as a character: neither a control code (C0, DEL, C1) nor nothing.
bool Printable(int code)
{
    return code >= ' ' && code != 127 && !(code >= 128 && code < 160);
}

void CheckKey(int code)
{
    const int handed = NameFilter::FilterKey(code);
    Check(handed == code || handed == 0, "FilterKey: a code is handed on unchanged or swallowed");
    const bool passes = code < ' ' || code > 127 || code == ' ' || Letter(code);
    Check((handed != 0) == (passes && code != 0), "FilterKey: control codes, letters, blank and above 127 pass");
}

void CheckText(const QString &text)
{
    const QString kept = NameFilter::FilterText(text);

    QString expected;
    for (const QChar c : text)
        if (Allowed(c.unicode()))
            expected += c;
    Check(kept == expected, "FilterText: exactly the allowed characters are kept, in order");
    for (const QChar c : kept)
        Check(Allowed(c.unicode()), "FilterText: only allowed characters come out");

    Check(NameFilter::FilterText(kept) == kept, "FilterText is idempotent");

    const qsizetype cut = text.isEmpty() ? 0 : text.at(0).unicode() % (text.size() + 1);
    Check(NameFilter::FilterText(text.left(cut)) + NameFilter::FilterText(text.mid(cut)) == kept,
        "FilterText of two pieces is FilterText of the whole");

    // Typing the text: printable characters go through the key rule one by one.
    QString typed;
    for (const QChar c : text) {
        const int code = c.unicode();
        CheckKey(code);
        if (!Printable(code))
            continue;
        const bool keyPasses = NameFilter::FilterKey(code) != 0;
        Check(keyPasses == (NameFilter::FilterText(QString(c)) == QString(c)),
            "FilterKey and FilterText agree on a printable character");
        if (keyPasses)
            typed += c;
    }
    Check(typed == kept, "typing the text keeps what pasting it keeps");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    CheckText(QString::fromLatin1(bytes, static_cast<qsizetype>(size)));

    QString units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units += QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    CheckText(units);

    for (std::size_t i = 0; i + 3 < size; i += 4) {
        std::int32_t code;
        std::memcpy(&code, data + i, sizeof code);
        CheckKey(code);
    }
    return 0;
}
