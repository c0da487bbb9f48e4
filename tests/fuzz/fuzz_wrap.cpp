// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the evaluation text as it is laid out in the saved file.
//
// The input is a name and up to seven paragraphs, separated by NUL bytes and read as UTF-8.
// Paragraph 1 is given a leading comma, as every evaluation's first paragraph has one, and no
// paragraph holds a CR LF (the box's paragraph separator), so the box text is of the shape Build
// makes. The properties checked:
//  - Build puts an empty line, the trimmed name and paragraph 1, then every present paragraph, each
//    followed by an empty line;
//  - Wrap ends, and gives back every paragraph as its lines then one empty line, nothing more;
//  - a paragraph's lines, joined by the single blanks the cuts dropped, are the paragraph again, so
//    no character but one blank per cut is lost;
//  - a line that was cut is at least 78 characters long, and no line holds a blank at position 79
//    or later (a word longer than 78 runs to its end, it is never broken);
//  - Join ends every line with CR LF.
// The whole input is also handed to Wrap as it is, a box text of any shape: it must end, and its
// lines hold no CR LF and no more characters than the text.

#include "results/EvaluationText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzCheck.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A piece of the input as text in which no CR LF is left (removing the LF of a pair can join a new
// pair, hence the loop).
QString Piece(const char *bytes, qsizetype size)
{
    QString text = QString::fromUtf8(bytes, size);
    while (text.contains(CrLf))
        text.replace(CrLf, QStringLiteral("\r"));
    return text;
}

void CheckWellFormed(const std::uint8_t *data, std::size_t size)
{
    // Name, then paragraphs 1..7.
    QString pieces[8];
    int count = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= size && count < 8; ++i)
        if (i == size || data[i] == 0) {
            pieces[count++] = Piece(reinterpret_cast<const char *>(data) + from, static_cast<qsizetype>(i - from));
            from = i + 1;
        }

    const QString name = pieces[0];
    QString table[8];
    table[0] = QStringLiteral("entry 0 is never shown");
    table[1] = QLatin1Char(',') + pieces[1];
    for (int p = 2; p <= 7; ++p)
        table[p] = pieces[p];

    QStringList paragraphs {name.trimmed() + table[1]};
    for (int p = 2; p <= 7; ++p)
        if (!table[p].isEmpty())
            paragraphs << table[p];

    const QString box = EvaluationText::Build(name, table);
    QString expectedBox = CrLf;
    for (const QString &paragraph : paragraphs)
        expectedBox += paragraph + CrLf + CrLf;
    Check(box == expectedBox, "Build: empty line, then every present paragraph and an empty line");

    const QStringList lines = EvaluationText::Wrap(box);
    qsizetype at = 0;
    for (const QString &paragraph : paragraphs) {
        // The lines must spell the paragraph, one dropped blank between two lines.
        qsizetype offset = 0;
        for (;;) {
            Check(at < lines.size(), "Wrap: every paragraph comes back");
            const QString &line = lines[at++];
            Check(paragraph.mid(offset, line.size()) == line && offset + line.size() <= paragraph.size(),
                "Wrap: a line is the next stretch of its paragraph (no character lost, changed or added)");
            Check(line.indexOf(QLatin1Char(' '), 78) < 0, "Wrap: no blank at position 79 or later in a line");
            offset += line.size();
            if (offset == paragraph.size())
                break;
            Check(paragraph.at(offset) == QLatin1Char(' '), "Wrap: a line is cut at a blank");
            Check(line.size() >= 78, "Wrap: a cut line is at least 78 characters");
            ++offset; // the blank the cut dropped
        }
        Check(at < lines.size() && lines[at].isEmpty(), "Wrap: an empty line follows every paragraph");
        ++at;
    }
    Check(at == lines.size(), "Wrap: nothing after the last paragraph's empty line");

    QString joined;
    for (const QString &line : lines)
        joined += line + CrLf;
    Check(EvaluationText::Join(lines) == joined, "Join: every line ends with CR LF");
}

void CheckAnyShape(const std::uint8_t *data, std::size_t size)
{
    const QString box = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList lines = EvaluationText::Wrap(box);
    qsizetype characters = 0;
    for (const QString &line : lines) {
        Check(!line.contains(CrLf), "Wrap of any text: no line holds a line end");
        characters += line.size();
    }
    Check(characters <= box.size(), "Wrap of any text: no more characters out than in");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckWellFormed(data, size);
    CheckAnyShape(data, size);
    return 0;
}
