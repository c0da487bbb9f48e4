#include "authoring/PositionModule.h"

#include <QList>
#include <cstring>
#include <functional>

namespace PositionModule {

namespace {

// A number with the sign position: a blank when it is not negative.
QByteArray Signed(int value)
{
    return (value < 0 ? QByteArray() : QByteArrayLiteral(" ")) + QByteArray::number(value);
}

QByteArray Header(const char *module)
{
    return QByteArrayLiteral("Attribute VB_Name = \"") + module + "\"\r\nPublic Sub Set" + module + "()\r\n\r\n";
}

QByteArray ImageLine(int q, int p, int c, int value)
{
    return "  ImagePositions(" + QByteArray::number(q) + ", " + Signed(p) + ", " + Signed(c) + ") =" + Signed(value);
}

QByteArray AnswerLine(int q, int r, int c, int value)
{
    return "  AnswerPositions(" + QByteArray::number(q) + ", " + Signed(r) + "," + Signed(c) + ") =" + Signed(value);
}

QByteArray ExplainLine(int q, int c, int value)
{
    return "  ExplainPositions(" + QByteArray::number(q) + "," + Signed(c) + ") =" + Signed(value);
}

// Reads a module line by line; every line must be exactly what the writer makes of the value found
// in it.
struct Reader {
    QList<QByteArray> lines;
    int next = 0;
    QString error;

    explicit Reader(const QByteArray &text)
    {
        lines = text.split('\n');
        for (QByteArray &line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        if (!lines.isEmpty() && lines.last().isEmpty() && text.endsWith('\n'))
            lines.removeLast();
    }

    bool Fail(const QString &what)
    {
        if (error.isEmpty())
            error = QStringLiteral("line %1: %2").arg(next + 1).arg(what);
        return false;
    }

    bool Expect(const QByteArray &wanted)
    {
        if (next >= lines.size())
            return Fail(QStringLiteral("the text ends early, \"%1\" expected").arg(QString::fromLatin1(wanted)));
        if (lines[next] != wanted)
            return Fail(QStringLiteral("\"%1\" expected, found \"%2\"")
                            .arg(QString::fromLatin1(wanted), QString::fromLatin1(lines[next].left(80))));
        ++next;
        return true;
    }

    // An assignment line: its text before " =" must be prefix, the value a whole number in the
    // 16-bit range written in the signed form.
    bool Assignment(const std::function<QByteArray(int)> &lineFor, Integer &out)
    {
        if (next >= lines.size())
            return Fail(QStringLiteral("the text ends early, \"%1\" expected").arg(QString::fromLatin1(lineFor(0))));
        const QByteArray &line = lines[next];
        const QByteArray prefix = lineFor(0);
        const qsizetype cut = prefix.indexOf(") =") + 3;
        bool ok = line.size() > cut && line.left(cut) == prefix.left(cut);
        int value = 0;
        if (ok) {
            const long long parsed = line.mid(cut).trimmed().toLongLong(&ok);
            ok = ok && parsed >= -32768 && parsed <= 32767;
            value = static_cast<int>(parsed);
        }
        if (!ok || lineFor(value) != line)
            return Fail(QStringLiteral("\"%1<number>\" expected, found \"%2\"")
                            .arg(QString::fromLatin1(prefix.left(cut)), QString::fromLatin1(line.left(80))));
        out = static_cast<Integer>(value);
        ++next;
        return true;
    }

    bool HeaderLines(const char *module)
    {
        const QList<QByteArray> header = Header(module).split('\n');
        for (int i = 0; i < 3; ++i)
            if (!Expect(QByteArray(header[i]).replace("\r", "")))
                return false;
        return true;
    }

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

QByteArray WritePositions1(const ImageTable &images)
{
    QByteArray out = Header("Positions1");
    for (int q = 1; q <= 60; ++q) {
        for (int p = 1; p <= 8; ++p)
            for (int c = 1; c <= 4; ++c)
                out += ImageLine(q, p, c, images[q][p][c]) + "\r\n";
        out += "\r\n";
    }
    out += "End Sub\r\n";
    return out;
}

QByteArray WritePositions2(const AnswerTable &answers, const ExplainTable &explains)
{
    QByteArray out = Header("Positions2");
    for (int q = 1; q <= 60; ++q) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                out += AnswerLine(q, r, c, answers[q][r][c]) + "\r\n";
        out += "\r\n";
        for (int c = 1; c <= 4; ++c)
            out += ExplainLine(q, c, explains[q][c]) + "\r\n";
        out += "\r\n";
    }
    out += "End Sub\r\n";
    return out;
}

QString ReadPositions1(const QByteArray &text, ImageTable &images)
{
    Reader reader(text);
    ImageTable read {};
    if (!reader.HeaderLines("Positions1"))
        return reader.error;
    for (int q = 1; q <= 60; ++q) {
        for (int p = 1; p <= 8; ++p)
            for (int c = 1; c <= 4; ++c)
                if (!reader.Assignment([&](int v) { return ImageLine(q, p, c, v); }, read[q][p][c]))
                    return reader.error;
        if (!reader.Expect(""))
            return reader.error;
    }
    if (!reader.End())
        return reader.error;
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
                if (!reader.Assignment([&](int v) { return AnswerLine(q, r, c, v); }, readAnswers[q][r][c]))
                    return reader.error;
        if (!reader.Expect(""))
            return reader.error;
        for (int c = 1; c <= 4; ++c)
            if (!reader.Assignment([&](int v) { return ExplainLine(q, c, v); }, readExplains[q][c]))
                return reader.error;
        if (!reader.Expect(""))
            return reader.error;
    }
    if (!reader.End())
        return reader.error;
    std::memcpy(answers, readAnswers, sizeof readAnswers);
    std::memcpy(explains, readExplains, sizeof readExplains);
    return {};
}

} // namespace PositionModule
