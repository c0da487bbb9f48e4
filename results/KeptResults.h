// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results/AnswerCounts.h"
#include "results/ResultRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Results kept on this computer, one file each, in the layout of the file the printed report
// carries (docs/result-format.md): the rules that read them, tell whose they are and put them in
// words. Only codes and numbers are kept, so a kept result reads the same in every language.
namespace KeptResults {

enum class Reading { Good, Damaged, Newer };

// A kept file's result. Damaged: not the layout, or numbers that cannot belong together; Newer: a
// version this program does not know, whose fields it does not trust. Keys it does not know are
// passed over.
Reading Parse(const QByteArray &json, ResultRecord::Result &result);

// Whether two names are one person's: the same once blanks around them are trimmed, both are in
// Unicode's composed form (NFC) and case is set aside; otherwise exactly, so "Ann Marie" and
// "AnnMarie" are two people.
bool SameName(const QString &one, const QString &other);

// A kept file's name: when the result was kept and a random number, so two programs keeping a
// result at the same moment keep both. It holds nothing of the person.
QString FileName(const QDateTime &kept, quint32 random);

// What a result rests on, from its tallies: every answer leans left or right, and a balanced one
// both ways.
AnswerCounts::Counts CountsOf(const ResultRecord::Result &result);

// Whether any of a result's answers leaned towards seeing or hearing; and left or right.
bool HasSenses(const ResultRecord::Result &result);
bool HasSides(const ResultRecord::Result &result);

// A result's date as the screens write it ("3 December 2026"), in its own time zone.
QString DateShown(const ResultRecord::Result &result);

// "Last time (3 December 2026): 57 % left, 58 % auditory.", with "none" for a scale the result had
// no answers on.
QString LastTime(const ResultRecord::Result &result);

// What a screen reader says of a result's grey dot: its date and where it fell.
QString SpokenDot(const ResultRecord::Result &result);

// The evaluation a result was given, named by the words of its bands as its title sentence names
// them; "none" where there were too few answers for one.
QString EvaluationTitle(const ResultRecord::Result &result);

} // namespace KeptResults
