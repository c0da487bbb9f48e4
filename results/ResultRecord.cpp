// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultRecord.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamWriter>

#include <algorithm>

namespace ResultRecord {

namespace {

// Writes a result as the JSON file attached to the report, and the document's description as an
// XMP packet in XML. Json goes through the answers in the order asked and uses Four for both the
// tallies and the percentages, so the two objects have the same keys. Json and Xmp write their
// times through IsoTime, so both follow one rule for offsets. Nothing is kept between calls: each
// function works from its arguments alone.
QJsonObject Four(int visual, int auditory, int left, int right)
{
    return {{QStringLiteral("visual"), visual}, {QStringLiteral("auditory"), auditory}, {QStringLiteral("left"), left},
        {QStringLiteral("right"), right}};
}

} // namespace

int Answered(const Result &result)
{
    // Counts with the same test Json uses for each response, so "answered" equals the number of
    // responses that are not null.
    return static_cast<int>(std::count_if(result.answers.begin(), result.answers.end(),
        [](const Answer &answer) { return Chosen(answer); }));
}

QString IsoTime(const QDateTime &time)
{
    // ISO 8601 writes an offset in whole minutes: one with seconds would name another instant.
    const int offset = time.offsetFromUtc();
    // Qt writes a local time without its offset, so the time is first given a fixed one. An offset
    // of 5400 seconds is written as +01:30; one of 1172 seconds leaves 32 over a whole minute, so
    // that time is written in UTC.
    return (offset % 60 == 0 ? time.toOffsetFromUtc(offset) : time.toUTC()).toString(Qt::ISODate);
}

QByteArray Json(const Result &result, const QString &programVersion)
{
    QJsonArray questions;
    for (int i = 0; i < result.answers.size(); ++i) {
        const Answer &answer = result.answers[i];
        const bool chosen = Chosen(answer);
        // Positions count from 1 while the list counts from 0. Response 1 becomes "A" and 3
        // becomes "C"; anything outside 1..3 becomes null, so the question stays in the list
        // without a letter.
        questions.append(
            QJsonObject {{QStringLiteral("position"), i + 1}, {QStringLiteral("question"), answer.question},
                {QStringLiteral("response"),
                    chosen ? QJsonValue(QString(QChar(u'A' + answer.response - 1))) : QJsonValue(QJsonValue::Null)}});
    }
    // QJsonObject keeps its keys sorted, so the file starts with "answered", not "format"; the
    // order here has no effect on the output.
    const QJsonObject root {
        {QStringLiteral("format"), QStringLiteral("cortexia-result")},
        {QStringLiteral("version"), FormatVersion},
        {QStringLiteral("program"), QStringLiteral("Cortexia")},
        {QStringLiteral("programVersion"), programVersion},
        {QStringLiteral("written"), IsoTime(result.written)},
        {QStringLiteral("name"), result.name},
        {QStringLiteral("questions"), questions},
        {QStringLiteral("answered"), Answered(result)},
        {QStringLiteral("tallies"), Four(result.visual, result.auditory, result.left, result.right)},
        {QStringLiteral("percentages"),
            Four(result.visualPercent, result.auditoryPercent, result.leftPercent, result.rightPercent)},
        {QStringLiteral("evaluation"), result.evaluation},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The stream writer escapes the texts, so a name with "&" or "<" in it still gives well-formed
// XML.
QByteArray Xmp(const QString &title, const QString &author, const QString &subject, const QString &creatorTool,
    const QDateTime &created)
{
    const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    const QString xmp = QStringLiteral("http://ns.adobe.com/xap/1.0/");
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"), QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    const QString meta = QStringLiteral("adobe:ns:meta/");
    // Declared before the first element is opened, the four namespaces land on xmpmeta and hold
    // for everything inside it. Without them the writer would make up prefixes of its own.
    xml.writeNamespace(meta, QStringLiteral("x"));
    xml.writeNamespace(rdf, QStringLiteral("rdf"));
    xml.writeNamespace(dc, QStringLiteral("dc"));
    xml.writeNamespace(xmp, QStringLiteral("xmp"));
    xml.writeStartElement(meta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(rdf, QStringLiteral("RDF"));
    xml.writeStartElement(rdf, QStringLiteral("Description"));
    xml.writeAttribute(rdf, QStringLiteral("about"), QString());
    // A language alternative: the text in the document's default language.
    const auto alternative = [&](const QString &element, const QString &text) {
        xml.writeStartElement(dc, element);
        xml.writeStartElement(rdf, QStringLiteral("Alt"));
        xml.writeStartElement(rdf, QStringLiteral("li"));
        xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(text);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    alternative(QStringLiteral("title"), title);
    // XMP takes creator as an ordered list, even for a single author, so it is a Seq and does not
    // go through alternative().
    xml.writeStartElement(dc, QStringLiteral("creator"));
    xml.writeStartElement(rdf, QStringLiteral("Seq"));
    xml.writeTextElement(rdf, QStringLiteral("li"), author);
    xml.writeEndElement();
    xml.writeEndElement();
    alternative(QStringLiteral("description"), subject);
    xml.writeTextElement(dc, QStringLiteral("format"), QStringLiteral("application/pdf"));
    xml.writeTextElement(xmp, QStringLiteral("CreatorTool"), creatorTool);
    xml.writeTextElement(xmp, QStringLiteral("CreateDate"), IsoTime(created));
    // These close Description, RDF and xmpmeta, in that order; the closing xpacket instruction has
    // to follow the root element, not stand inside it.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    xml.writeEndDocument();
    return packet.trimmed(); // the writer's formatting starts with a line break; a packet starts at once
}

} // namespace ResultRecord
