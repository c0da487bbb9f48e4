#include "content/SetText.h"

#include "app/State.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QResource>
#include <cstdio>
#include <cstdlib>

QString PictureDescriptions[61][9];

namespace {

// Reads one array of strings of a fixed length into out[first..first+count-1].
bool Strings(const QJsonValue &value, int count, const QString &where, QString *out, QString &error)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != count) {
        error = QStringLiteral("%1: an array of %2 strings expected").arg(where).arg(count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!array[i].isString()) {
            error = QStringLiteral("%1[%2]: a string expected").arg(where).arg(i);
            return false;
        }
        out[i] = array[i].toString();
    }
    return true;
}

} // namespace

QString ReadTexts(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QStringLiteral("at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
    if (!document.isObject())
        return QStringLiteral("the top level must be an object");
    const QJsonObject root = document.object();

    QString error;
    QString forms[10], buttons[10], labels[20];
    if (!Strings(root[QLatin1String("formCaptions")], 10, QStringLiteral("formCaptions"), forms, error)
        || !Strings(root[QLatin1String("buttonCaptions")], 10, QStringLiteral("buttonCaptions"), buttons, error)
        || !Strings(root[QLatin1String("labelTexts")], 20, QStringLiteral("labelTexts"), labels, error))
        return error;

    const QJsonArray questions = root[QLatin1String("questions")].toArray();
    if (questions.size() != 60)
        return QStringLiteral("questions: an array of 60 questions expected");
    QString stems[61][2], responses[61][3], explanations[61][3], summaries[61][3], pictures[61][9];
    for (int q = 1; q <= 60; ++q) {
        const QJsonObject question = questions[q - 1].toObject();
        const QString where = QStringLiteral("questions[%1] (question %2)").arg(q - 1).arg(q);
        if (!questions[q - 1].isObject())
            return where + QStringLiteral(": an object expected");
        if (!Strings(question[QLatin1String("stem")], 2, where + QStringLiteral(".stem"), stems[q], error)
            || !Strings(
                question[QLatin1String("responses")], 3, where + QStringLiteral(".responses"), responses[q], error)
            || !Strings(question[QLatin1String("explanations")], 3, where + QStringLiteral(".explanations"),
                explanations[q], error)
            || !Strings(
                question[QLatin1String("summaries")], 3, where + QStringLiteral(".summaries"), summaries[q], error))
            return error;
        const QJsonObject described = question[QLatin1String("pictures")].toObject();
        for (auto it = described.begin(); it != described.end(); ++it) {
            bool ok = false;
            const int p = it.key().toInt(&ok);
            if (!ok || p < 1 || p > 8 || !it.value().isString())
                return where
                    + QStringLiteral(".pictures: \"%1\" must be a picture number 1..8 with a description")
                          .arg(it.key());
            pictures[q][p] = it.value().toString();
        }
    }

    const QJsonArray evaluations = root[QLatin1String("evaluations")].toArray();
    if (evaluations.size() != 25)
        return QStringLiteral("evaluations: an array of 25 evaluations expected");
    QString paragraphs[26][7];
    for (int e = 1; e <= 25; ++e)
        if (!Strings(evaluations[e - 1], 7, QStringLiteral("evaluations[%1] (evaluation %2)").arg(e - 1).arg(e),
                paragraphs[e], error))
            return error;

    for (int i = 1; i <= 10; ++i) {
        FormCaptions[i] = forms[i - 1];
        ButtonCaptions[i] = buttons[i - 1];
    }
    for (int i = 1; i <= 20; ++i)
        LabelTexts[i] = labels[i - 1];
    for (int q = 1; q <= 60; ++q) {
        for (int l = 1; l <= 2; ++l)
            QuestionTexts[q][l] = stems[q][l - 1];
        for (int r = 1; r <= 3; ++r) {
            AnswerTexts[q][r] = responses[q][r - 1];
            ExplanationTexts[q][r] = explanations[q][r - 1];
            SummaryTexts[q][r] = summaries[q][r - 1];
        }
        for (int p = 1; p <= 8; ++p)
            PictureDescriptions[q][p] = pictures[q][p];
    }
    for (int e = 1; e <= 25; ++e)
        for (int p = 1; p <= 7; ++p)
            EvaluationTexts[e][p] = paragraphs[e][p - 1];
    return {};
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
    const QString error = ReadTexts(BuiltInFile(QStringLiteral("texts.json")));
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/texts.json"), error);
}
