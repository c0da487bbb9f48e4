// SPDX-License-Identifier: GPL-3.0-or-later
#include "authoring/PositionModule.h"

#include "authoring/NudgeKeys.h"

#include <QList>
#include <cstdio>
#include <cstring>

namespace PositionModule {

using namespace PositionTables;

namespace {

// A number with the sign position: a blank when it is not negative.
QByteArray Signed(int value)
{
    return (value < 0 ? QByteArray() : QByteArrayLiteral(" ")) + QByteArray::number(value);
}

// The module name fills both the attribute and the procedure's name, so "Positions1" gives "Public
// Sub SetPositions1()". The doubled line end at the close makes the empty third line, which
// Reader::HeaderLines checks and the line numbers of the on-screen checks count.
QByteArray Header(const char *module)
{
    return QByteArrayLiteral("Attribute VB_Name = \"") + module + "\"\r\nPublic Sub Set" + module + "()\r\n\r\n";
}

// The text of an assignment line before its value: "  ImagePositions(1,  1,  1) =".
struct Prefix {
    char text[64];
    int size;
};

// One blank follows each comma and a second stands in the sign position of p and c. The longest
// text the loops ask for, with 60, 8 and 4, has 30 characters, so it fits the 64 bytes and size is
// its true length.
Prefix ImagePrefix(int q, int p, int c)
{
    Prefix prefix;
    prefix.size = std::snprintf(prefix.text, sizeof prefix.text, "  ImagePositions(%d, %s%d, %s%d) =", q,
        p < 0 ? "" : " ", p, c < 0 ? "" : " ", c);
    return prefix;
}

// Here c has its sign blank but none after the comma, as in "  AnswerPositions(1,  1, 1) =". The
// writer and the reader both call this, so a change of spacing changes which saved modules can be
// read.
Prefix AnswerPrefix(int q, int r, int c)
{
    Prefix prefix;
    prefix.size = std::snprintf(prefix.text, sizeof prefix.text, "  AnswerPositions(%d, %s%d,%s%d) =", q,
        r < 0 ? "" : " ", r, c < 0 ? "" : " ", c);
    return prefix;
}

// The same spacing as the last index of an answer line: "  ExplainPositions(1, 1) =".
Prefix ExplainPrefix(int q, int c)
{
    Prefix prefix;
    prefix.size
        = std::snprintf(prefix.text, sizeof prefix.text, "  ExplainPositions(%d,%s%d) =", q, c < 0 ? "" : " ", c);
    return prefix;
}

// The prefix ends at the equals sign and Signed supplies what follows: 300 gives "= 300" and -25
// gives "=-25".
QByteArray Line(const Prefix &prefix, int value)
{
    return QByteArray(prefix.text, prefix.size) + Signed(value) + "\r\n";
}

// A value in the signed form: a blank and the digits, or a minus sign and the digits; no other
// blanks, no leading zeros. Whether it is within the 16-bit range is the caller's to check.
bool SignedValue(QByteArrayView text, int &value)
{
    // One sign character and one to six digits. The length is tested first, so text[0] exists, and
    // six digits at most keep the sum below from overflowing an int.
    if (text.size() < 2 || text.size() > 7 || (text[0] != ' ' && text[0] != '-'))
        return false;
    const QByteArrayView digits = text.sliced(1);
    // The writer makes neither "-0" nor a leading zero, so " 0" passes while "-0" and " 07" do
    // not.
    if (digits[0] == '0' && (digits.size() > 1 || text[0] == '-'))
        return false;
    int magnitude = 0;
    for (char d : digits) {
        if (d < '0' || d > '9')
            return false;
        magnitude = magnitude * 10 + (d - '0');
    }
    value = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

// Reads a module line by line; every line must be exactly what the writer makes of the value found
// in it.
struct Reader {
    // Views into the text given to the constructor, not copies: that text must outlive the reader.
    QList<QByteArrayView> lines;
    // Index of the line to be read next. It moves on after a line has been accepted, so on a
    // failure it still points at the line at fault.
    int next = 0;
    QString error;

    explicit Reader(const QByteArray &text)
    {
        QByteArrayView rest(text);
        while (!rest.isEmpty()) {
            // A line end closing the text leaves rest empty and adds no further line, so "End Sub"
            // with its CR LF is the last entry.
            const qsizetype end = rest.indexOf('\n');
            QByteArrayView line = end < 0 ? rest : rest.first(end);
            if (end >= 0 && line.endsWith('\r')) // a CR is a line end only with its LF
                line.chop(1);
            lines.append(line);
            if (end < 0)
                break;
            rest = rest.sliced(end + 1);
        }
    }

    // Keeps the first message and returns false, so a check can end with "return Fail(...)". Lines
    // are counted from 1 in messages and from 0 in next.
    bool Fail(const QString &what)
    {
        if (error.isEmpty())
            error = QStringLiteral("line %1: %2").arg(next + 1).arg(what);
        return false;
    }

    // Cuts the line to 80 bytes to keep the message short. The caller must have checked that next
    // is within lines.
    QString Found() const
    {
        return QString::fromLatin1(lines[next].first(std::min<qsizetype>(80, lines[next].size())));
    }

    bool Expect(QByteArrayView wanted)
    {
        if (next >= lines.size())
            return Fail(QStringLiteral("the text ends early, \"%1\" expected").arg(QString::fromLatin1(wanted)));
        if (lines[next] != wanted)
            return Fail(QStringLiteral("\"%1\" expected, found \"%2\"").arg(QString::fromLatin1(wanted), Found()));
        ++next;
        return true;
    }

    // Rebuilds the text the writer would put before the value and takes the rest of the line as
    // the number. The coordinate is the table's last index, 1 to 4; out is set once every check
    // has passed.
    bool Assignment(const Prefix &prefix, int coordinate, Integer &out)
    {
        const QByteArrayView wanted(prefix.text, prefix.size);
        if (next >= lines.size())
            return Fail(
                QStringLiteral("the text ends early, \"%1<number>\" expected").arg(QString::fromLatin1(wanted)));
        const QByteArrayView line = lines[next];
        int value = 0;
        if (!line.startsWith(wanted) || !SignedValue(line.sliced(wanted.size()), value))
            return Fail(
                QStringLiteral("\"%1<number>\" expected, found \"%2\"").arg(QString::fromLatin1(wanted), Found()));
        // Tested before the conversion to Integer below. It also means that ValueAllowed can then
        // refuse nothing but a width or height under 1, which is what the next message says.
        if (value < -32768 || value > 32767)
            return Fail(QStringLiteral("%1 is outside -32768..32767").arg(value));
        if (!NudgeKeys::ValueAllowed(static_cast<NudgeKeys::Coordinate>(coordinate), value))
            return Fail(
                QStringLiteral("a %1 of %2 twips; a width or height must be at least 1")
                    .arg(coordinate == PositionTables::PosWidth ? QStringLiteral("width") : QStringLiteral("height"))
                    .arg(value));
        out = static_cast<Integer>(value);
        ++next;
        return true;
    }

    bool HeaderLines(const char *module)
    {
        return Expect(QByteArray(QByteArrayLiteral("Attribute VB_Name = \"") + module + "\""))
            && Expect(QByteArray(QByteArrayLiteral("Public Sub Set") + module + "()")) && Expect("");
    }

    // Called last: it makes sure that no line follows "End Sub".
    bool End()
    {
        if (!Expect("End Sub"))
            return false;
        if (next != lines.size())
            return Fail(QStringLiteral("text after \"End Sub\""));
        return true;
    }
};

} // namespace

// Each question gives 8 x 4 value lines and an empty one, 33 in all, so the module has 3 + 60 x 33
// + 1 = 1,984 lines. CheckOnScreen1 relies on the same count.
QByteArray WritePositions1(const ImageTable &images)
{
    QByteArray out = Header("Positions1");
    for (int q = 1; q <= 60; ++q) {
        for (int p = 1; p <= 8; ++p)
            for (int c = 1; c <= 4; ++c)
                out += Line(ImagePrefix(q, p, c), images[q][p][c]);
        out += "\r\n";
    }
    out += "End Sub\r\n";
    return out;
}

// Each question gives 12 answer lines, an empty one, 4 explanation lines and another empty one, 18
// in all: 3 + 60 x 18 + 1 = 1,084 lines.
QByteArray WritePositions2(const AnswerTable &answers, const ExplainTable &explains)
{
    QByteArray out = Header("Positions2");
    for (int q = 1; q <= 60; ++q) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                out += Line(AnswerPrefix(q, r, c), answers[q][r][c]);
        out += "\r\n";
        for (int c = 1; c <= 4; ++c)
            out += Line(ExplainPrefix(q, c), explains[q][c]);
        out += "\r\n";
    }
    out += "End Sub\r\n";
    return out;
}

// Walks the same loops as WritePositions1 and fills a local table, so a fault on the last line
// still leaves images untouched.
QString ReadPositions1(const QByteArray &text, ImageTable &images)
{
    Reader reader(text);
    ImageTable read {};
    if (!reader.HeaderLines("Positions1"))
        return reader.error;
    for (int q = 1; q <= 60; ++q) {
        for (int p = 1; p <= 8; ++p)
            for (int c = 1; c <= 4; ++c)
                if (!reader.Assignment(ImagePrefix(q, p, c), c, read[q][p][c]))
                    return reader.error;
        if (!reader.Expect(""))
            return reader.error;
    }
    if (!reader.End())
        return reader.error;
    // The copy takes in the entries at index 0 as well, which no line of the module sets; they
    // come out as zero.
    std::memcpy(images, read, sizeof read);
    return {};
}

QString ReadPositions2(const QByteArray &text, AnswerTable &answers, ExplainTable &explains)
{
    Reader reader(text);
    AnswerTable readAnswers {};
    ExplainTable readExplains {};
    if (!reader.HeaderLines("Positions2"))
        return reader.error;
    for (int q = 1; q <= 60; ++q) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                if (!reader.Assignment(AnswerPrefix(q, r, c), c, readAnswers[q][r][c]))
                    return reader.error;
        if (!reader.Expect(""))
            return reader.error;
        for (int c = 1; c <= 4; ++c)
            if (!reader.Assignment(ExplainPrefix(q, c), c, readExplains[q][c]))
                return reader.error;
        if (!reader.Expect(""))
            return reader.error;
    }
    if (!reader.End())
        return reader.error;
    // Both tables are copied after the whole text has passed, so answers and explanations change
    // together or not at all.
    std::memcpy(answers, readAnswers, sizeof readAnswers);
    std::memcpy(explains, readExplains, sizeof readExplains);
    return {};
}

namespace {

// "" when an item stands within the screen's client area, otherwise where it stands, named by the
// line of its first value in the module the writer makes.
QString OffScreen(const Integer (&item)[5], int line, const QString &what)
{
    // An item whose right or bottom edge falls exactly on the screen's edge still counts as within
    // it.
    const int right = item[PosLeft] + item[PosWidth], bottom = item[PosTop] + item[PosHeight];
    if (item[PosLeft] >= 0 && item[PosTop] >= 0 && right <= ScreenWidth && bottom <= ScreenHeight)
        return {};
    return QStringLiteral("line %1: %2 at left %3, top %4, %5 x %6 twips goes beyond the screen's %7 x %8 twips")
        .arg(line)
        .arg(what)
        .arg(item[PosLeft])
        .arg(item[PosTop])
        .arg(item[PosWidth])
        .arg(item[PosHeight])
        .arg(ScreenWidth)
        .arg(ScreenHeight);
}

// The lines before question 1's first value: the module's name, the procedure's line, an empty one.
constexpr int HeaderLines = 3;

} // namespace

QString CheckOnScreen1(const ImageTable &images)
{
    for (int q = 1; q <= 60; ++q)
        for (int p = 1; p <= 8; ++p)
            if (QString fault = OffScreen(images[q][p], HeaderLines + (q - 1) * 33 + (p - 1) * 4 + 1,
                    QStringLiteral("question %1, picture %2").arg(q).arg(p));
                !fault.isEmpty())
                return fault;
    return {};
}

QString CheckOnScreen2(const AnswerTable &answers, const ExplainTable &explains)
{
    for (int q = 1; q <= 60; ++q) {
        const int first = HeaderLines + (q - 1) * 18 + 1;
        for (int r = 1; r <= 3; ++r)
            if (QString fault = OffScreen(answers[q][r], first + (r - 1) * 4,
                    QStringLiteral("question %1, response %2").arg(q).arg(QChar(u'A' + r - 1)));
                !fault.isEmpty())
                return fault;
        if (QString fault = OffScreen(explains[q], first + 13, QStringLiteral("question %1, explanation box").arg(q));
            !fault.isEmpty())
            return fault;
    }
    return {};
}

} // namespace PositionModule
