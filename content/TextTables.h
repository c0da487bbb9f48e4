// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <type_traits>

// What screen readers are told where a screen shows only numbers, single letters or marks, by number
// here and by name in content/texts.json's "spokenTexts"; %1 and %2 stand for the numbers.
enum SpokenText : int {
    SpokenLeftPercent = 1,
    SpokenRightPercent,
    SpokenVisualPercent,
    SpokenAuditoryPercent,
    SpokenBrainPicture,
    SpokenRedDot,
    SpokenLeftRightScale,
    SpokenVisualAuditoryScale,
    SpokenLeftRightMarker,
    SpokenVisualAuditoryMarker,
    SpokenAnswerLetter,
    SpokenNoAnswer,
    SpokenTextCount = SpokenNoAnswer
};

// The names of the spoken texts in content/texts.json, by number.
inline constexpr const char *SpokenTextNames[SpokenTextCount + 1]
    = {"", "leftPercent", "rightPercent", "visualPercent", "auditoryPercent", "brainPicture", "redDot",
        "leftRightScale", "visualAuditoryScale", "leftRightMarker", "visualAuditoryMarker", "answerLetter", "noAnswer"};

// Every text of the program as content/texts.json holds it: the eight text tables, what each
// question's pictures show and the spoken texts. Indexes start at 1, as in the program's tables;
// entry 0 stays empty.
struct TextTables {
    QString formCaptions[11];           // 1..10
    QString buttonCaptions[11];         // 1..10
    QString labelTexts[21];             // 1..20
    QString questionTexts[61][3];       // (question 1..60, line 1..2)
    QString answerTexts[61][4];         // (question, response 1..3)
    QString explanationTexts[61][4];    // (question, response 1..3)
    QString summaryTexts[61][4];        // (question, response 1..3)
    QString pictureDescriptions[61][9]; // (question, picture 1..8); empty where there is none
    QString evaluationTexts[26][8];     // (evaluation 1..25, paragraph 1..7)
    QString spokenTexts[SpokenTextCount + 1];
};

namespace TextTablesFile {

// Every text of tables in one fixed order, entry 0 of each table included: the packed form's order.
// Tables is TextTables or any type with members of the same names and shapes.
template <class Text, class Visit>
requires std::is_same_v<std::remove_const_t<Text>, QString>
void Each(Text &text, Visit &visit)
{
    visit(text);
}

template <class Element, std::size_t N, class Visit> void Each(Element (&array)[N], Visit &visit)
{
    for (Element &element : array)
        Each(element, visit);
}

template <class Tables, class Visit> void ForEachText(Tables &tables, Visit visit)
{
    Each(tables.formCaptions, visit);
    Each(tables.buttonCaptions, visit);
    Each(tables.labelTexts, visit);
    Each(tables.questionTexts, visit);
    Each(tables.answerTexts, visit);
    Each(tables.explanationTexts, visit);
    Each(tables.summaryTexts, visit);
    Each(tables.pictureDescriptions, visit);
    Each(tables.evaluationTexts, visit);
    Each(tables.spokenTexts, visit);
}

// Reads the JSON text of content/texts.json into tables; returns "" on success, or what is wrong
// and where, leaving tables as they were.
QString ReadJson(const QByteArray &json, TextTables &tables);

// The packed form compiled into the program: every text in the program's own string encoding
// (UTF-16, this machine's byte order), so that start-up takes the texts straight from the program
// file instead of parsing and converting 100 KB of JSON each time.
QByteArray Pack(const TextTables &tables);

// Whether packed is a whole packed form: "" when it is, otherwise what is wrong.
QString Check(const QByteArray &packed);

// Text number index of a packed form that passed Check, without a copy: it refers to packed's
// bytes, which must stay unchanged while it is in use.
QString TextAt(const QByteArray &packed, quint32 index);

// Reads the packed form into tables (see ForEachText) without copying a text: the texts refer to
// packed's bytes, which must stay unchanged while they are in use and start on an even address (the
// program's resources do both). Returns "" on success, or what is wrong, leaving tables as they were.
template <class Tables> QString Unpack(const QByteArray &packed, Tables &tables)
{
    const QString error = Check(packed);
    if (!error.isEmpty())
        return error;
    quint32 index = 0;
    ForEachText(tables, [&](QString &text) { text = TextAt(packed, index++); });
    return {};
}

} // namespace TextTablesFile
