// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the name box's filter, for typed keys and for pasted or dropped text.
//
// The input is read twice as text, once byte by byte (every code up to 255, the boundaries of the
// refused ranges among them) and once as UTF-16 code units (lone surrogates and characters beyond
// the 16-bit plane included), and once as key codes, four bytes each. The properties checked,
// against the rule written out independently here (a first name holds letters, the blank and
// everything from 160 up but line and paragraph separators, format characters and lone surrogates):
//  - FilterKey hands a code on unchanged or swallows it (0); it passes control codes, letters, the
//    blank and everything above 127 but separators, format characters and lone surrogates, and
//    refuses the rest;
//  - FilterText keeps exactly the allowed characters, in order, and nothing else; a character
//    beyond the 16-bit plane is kept or dropped whole;
//  - FilterText is idempotent, and filtering two pieces one after the other (cut between two
//    characters) is filtering the whole;
//  - typing the text one character at a time through FilterKey keeps the same printable characters
//    that FilterText keeps.

#include "screens/NameFilter.h"

#include <QList>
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

// Line and paragraph separators and format characters (bidirectional controls, zero-width
// characters, tags), by the Unicode categories Zl, Zp and Cf, but the two joiners; lone
// surrogates; and the letters drawn as nothing.
bool Unseen(int code)
{
    if (code >= 0xD800 && code <= 0xDFFF)
        return true;
    if (code == 0x200C || code == 0x200D) // the joiners names need
        return false;
    if (code == 0x115F || code == 0x1160 || code == 0x3164 || code == 0xFFA0) // the Hangul fillers
        return true;
    const QChar::Category category = QChar::category(char32_t(code));
    return category == QChar::Separator_Line || category == QChar::Separator_Paragraph
        || category == QChar::Other_Format;
}

// A first name's characters.
bool Allowed(int code)
{
    return code == ' ' || Letter(code) || (code >= 160 && !Unseen(code));
}

// The characters of text, a pair of surrogates as one.
QList<int> Characters(const QString &text)
{
    QList<int> codes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codes << int(QChar::surrogateToUcs4(text[i], text[i + 1]));
            ++i;
        } else {
            codes << text[i].unicode();
        }
    }
    return codes;
}

// A character as text; a lone surrogate stays the code unit it was.
QString FromCharacter(int code)
{
    if (code <= 0xFFFF)
        return QString(QChar(char16_t(code)));
    const char32_t character = char32_t(code);
    return QString::fromUcs4(&character, 1);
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
    const bool passes = code < ' ' || (code > 127 && !Unseen(code)) || code == ' ' || Letter(code);
    Check((handed != 0) == (passes && code != 0),
        "FilterKey: control codes, letters, blank and above 127 pass, but separators and format characters");
}

void CheckText(const QString &text)
{
    const QString kept = NameFilter::FilterText(text);

    const QList<int> characters = Characters(text);
    QString expected;
    for (const int code : characters)
        if (Allowed(code))
            expected += FromCharacter(code);
    Check(kept == expected, "FilterText: exactly the allowed characters are kept, in order");
    for (const int code : Characters(kept))
        Check(Allowed(code), "FilterText: only allowed characters come out");

    Check(NameFilter::FilterText(kept) == kept, "FilterText is idempotent");

    qsizetype cut = text.isEmpty() ? 0 : text.at(0).unicode() % (text.size() + 1);
    if (cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate() && text[cut].isLowSurrogate())
        --cut; // between two characters, not inside one
    Check(NameFilter::FilterText(text.left(cut)) + NameFilter::FilterText(text.mid(cut)) == kept,
        "FilterText of two pieces is FilterText of the whole");

    // Typing the text: printable characters go through the key rule one by one.
    QString typed;
    for (const int code : characters) {
        CheckKey(code);
        if (!Printable(code))
            continue;
        const bool keyPasses = NameFilter::FilterKey(code) != 0;
        Check(keyPasses == (NameFilter::FilterText(FromCharacter(code)) == FromCharacter(code)),
            "FilterKey and FilterText agree on a printable character");
        if (keyPasses)
            typed += FromCharacter(code);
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
