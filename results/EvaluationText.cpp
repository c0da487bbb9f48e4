// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/EvaluationText.h"

#include "forms/LineBreak.h"

#include <QStringEncoder>

namespace EvaluationText {

namespace {

// 1-based position of the first CR LF, 0 when there is none.
qsizetype FindLineEnd(const QString &text)
{
    return text.indexOf(CrLf) + 1;
}

void WrapParagraph(QString line, QStringList &out)
{
    // line is the paragraph with its CR LF. Positions below are 1-based.
    while (!line.isEmpty()) {
        // a is the 1-based position just after the last blank found. The search goes on until a
        // reaches 80, so the blank to cut at stands at 79 or later; 0 marks that no blank is left.
        qsizetype a = 1;
        while (a < 80) {
            const qsizetype blank = line.indexOf(QLatin1Char(' '), a - 1) + 1;
            if (blank == 0) {
                a = 0;
                break;
            }
            a = blank + 1;
        }
        // With no blank left, a becomes the position of the closing LF, so the cut below drops the
        // CR LF and leaves just that LF.
        if (a == 0)
            a = line.size();
        out.append(line.left(a - 2 > 0 ? a - 2 : 0));
        line = line.mid(a - 1);
        if (line.size() <= 1) { // only the LF that ended the paragraph is left
            out.append(QString());
            return;
        }
    }
}

} // namespace

QString Build(const QString &userName, const QString (&paragraphs)[8])
{
    QString text = CrLf + userName.trimmed() + paragraphs[1] + CrLf + CrLf;
    for (int p = 2; p <= 7; ++p)
        if (!paragraphs[p].isEmpty())
            text += paragraphs[p] + CrLf + CrLf;
    return text;
}

QStringList Wrap(const QString &boxText)
{
    QStringList lines;
    // Drops the CR LF that Build puts first; left in place it would make p 1 and end the loop at
    // once.
    QString rest = boxText.mid(2);
    qsizetype p = FindLineEnd(rest);
    while (p > 1) {
        // p is the position of the CR, so p + 1 takes the line end along and p + 3 also passes the
        // empty line's CR LF. For "Hi", p is 3: the paragraph is 4 characters and the rest starts
        // at the 7th.
        const QString paragraph = rest.left(p + 1);
        rest = rest.mid(p + 3);
        const qsizetype next = FindLineEnd(rest);
        WrapParagraph(paragraph, lines);
        p = next;
    }
    return lines;
}

QString Join(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + CrLf;
    return text;
}

QString FileName(const QString &desktopPath, const QString &title, const QString &forWord, const QString &nameBoxText,
    ProgramModes programMode, Integer evalNumber, const QString &extension)
{
    if (programMode == ProgramModes::Assessment)
        return desktopPath + title + forWord + nameBoxText + extension;
    return desktopPath + nameBoxText + QString::number(evalNumber) + extension;
}

QByteArray Encode(const QString &content, const char *codeset)
{
    QStringEncoder encoder(codeset);
    if (encoder.isValid()) {
        const QByteArray bytes = encoder.encode(content);
        // Known only after encoding: a single character the set lacks turns the whole text to
        // UTF-8.
        if (!encoder.hasError())
            return bytes;
    }
    return content.toUtf8();
}

} // namespace EvaluationText
