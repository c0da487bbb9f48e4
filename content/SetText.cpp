// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SetText.h"

#include "content/TextTables.h"

#include <QApplication>
#include <QMessageBox>
#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <vector>

QString FormCaptions[11];
QString ButtonCaptions[11];
QString LabelTexts[21];
QString QuestionTexts[61][3];
QString AnswerTexts[61][4];
QString ExplanationTexts[61][4];
QString SummaryTexts[61][4];
QString EvaluationTexts[26][8];
QString PictureDescriptions[61][9];
QString SpokenTexts[SpokenTextCount + 1];

namespace {

// The program's text tables, by the names the packed form's reader knows them by.
struct ProgramTexts {
    QString (&formCaptions)[11] = FormCaptions;
    QString (&buttonCaptions)[11] = ButtonCaptions;
    QString (&labelTexts)[21] = LabelTexts;
    QString (&questionTexts)[61][3] = QuestionTexts;
    QString (&answerTexts)[61][4] = AnswerTexts;
    QString (&explanationTexts)[61][4] = ExplanationTexts;
    QString (&summaryTexts)[61][4] = SummaryTexts;
    QString (&pictureDescriptions)[61][9] = PictureDescriptions;
    QString (&evaluationTexts)[26][8] = EvaluationTexts;
    QString (&spokenTexts)[SpokenTextCount + 1] = SpokenTexts;
};

void Assign(const TextTables &tables)
{
    ProgramTexts program;
    std::vector<QString *> targets;
    targets.reserve(sizeof(TextTables) / sizeof(QString));
    TextTablesFile::ForEachText(program, [&targets](QString &text) { targets.push_back(&text); });
    std::size_t next = 0;
    TextTablesFile::ForEachText(tables, [&](const QString &text) { *targets[next++] = text; });
}

} // namespace

QString ReadTexts(const QByteArray &json)
{
    TextTables tables;
    const QString error = TextTablesFile::ReadJson(json, tables);
    if (error.isEmpty())
        Assign(tables);
    return error;
}

void ContentFault(const QString &file, const QString &what)
{
    const QString message = QStringLiteral("Cortexia cannot start: the built-in file %1 is faulty: %2").arg(file, what);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (qobject_cast<QApplication *>(QCoreApplication::instance())
        && QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Cortexia"), message);
    std::exit(1);
}

QByteArray BuiltInFile(const QString &name)
{
    const QResource resource(QStringLiteral(":/content/") + name);
    if (!resource.isValid())
        ContentFault(QStringLiteral("content/") + name, QStringLiteral("it is not in the program"));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

void SetTexts()
{
    // content/texts.json, packed when the program is built: its texts are used where they lie.
    static QByteArray packed = BuiltInFile(QStringLiteral("texts.bin"));
    if (reinterpret_cast<quintptr>(packed.constData()) % alignof(char16_t) != 0)
        packed = QByteArray(packed.constData(), packed.size()); // a copy, on an even address
    ProgramTexts tables;
    const QString error = TextTablesFile::Unpack(packed, tables);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/texts.json"), QStringLiteral("its packed form: ") + error);
}
