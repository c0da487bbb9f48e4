// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-pictures: draws every picture of the program from its description in
// content/pictures.json and writes them where the program takes them from:
//   content/pictures/NNN.bmp  the question pictures, NNN the slot (picture - 1) * 60 + question - 1;
//   content/brain.bmp, content/reddot.bmp, content/cortexia.ico and content/cortexia.png.
// A question picture is as large as its box in content/Positions1.bas, with the drawing centred in
// it. A "word" picture is the word in red, drawn exactly where the stem label draws that word, so it
// covers it; a "text" picture is written in a response's blanks in the response's own lettering.
// The program draws the same pictures again, with the same code, on screens of denser pixels.
//
// Usage: cortexia-pictures [content folder]

#include "app/State.h"
#include "authoring/PositionModule.h"
#include "content/Drawing.h"
#include "content/Positions.h"
#include "forms/SaveFile.h"
#include "forms/Fonts.h"
#include "screens/QuestionFrm.h"
#include "tools/PictureBook.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

QString folder;

void Write(const QString &name, const QByteArray &bytes)
{
    const QString error = SaveFile::WriteWholeFile(folder + QLatin1Char('/') + name, bytes);
    if (!error.isEmpty())
        ToolFail(folder + QLatin1Char('/') + name + QStringLiteral(": ") + error);
}

QByteArray ReadFile(const QString &name)
{
    QFile file(folder + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        ToolFail(file.fileName() + QStringLiteral(": ") + file.errorString());
    return file.readAll();
}

QImage QuestionPicture(QuestionFrm &screen, const PictureEntry &e)
{
    ShowQuestionLabels(screen, e.question);
    QString error;
    QImage image = DrawQuestionPicture(LabelOf(screen, e), e, 1, error);
    if (!error.isEmpty())
        ToolFail(QStringLiteral("pictures.json: picture \"%1\": %2").arg(e.slot, 3, 10, QLatin1Char('0')).arg(error));
    return image;
}

// A picture of the screens; the icon's images are drawn smaller and larger than described.
QImage ScreenPicture(const QJsonObject &description, const QString &name, double scale = 1)
{
    QString error;
    QImage image = PictureSource::DrawScreenPicture(description, scale, error);
    if (!error.isEmpty())
        ToolFail(QStringLiteral("pictures.json: \"%1\": %2").arg(name, error));
    image.setDevicePixelRatio(1);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("content");
    Fonts::Register();
    ReadTextTables(folder + QStringLiteral("/texts.json"));
    QString error = PositionModule::ReadPositions1(ReadFile(QStringLiteral("Positions1.bas")), ImagePositions);
    if (error.isEmpty())
        error = PositionModule::ReadPositions2(
            ReadFile(QStringLiteral("Positions2.bas")), AnswerPositions, ExplainPositions);
    if (!error.isEmpty())
        ToolFail(QStringLiteral("position modules: ") + error);
    const QMap<int, PictureEntry> book = ReadPictureBook(folder + QStringLiteral("/pictures.json"));

    QuestionFrm screen;
    QDir pictures(folder + QStringLiteral("/pictures"));
    pictures.mkpath(QStringLiteral("."));
    for (const QString &old : pictures.entryList({QStringLiteral("*.bmp")}, QDir::Files))
        if (!book.contains(old.left(3).toInt()))
            pictures.remove(old);
    for (const PictureEntry &e : book)
        Write(QStringLiteral("pictures/%1.bmp").arg(e.slot, 3, 10, QLatin1Char('0')),
            Bitmap24(QuestionPicture(screen, e)));

    const QJsonObject screens = QJsonDocument::fromJson(ReadFile(QStringLiteral("pictures.json")))
                                    .object()
                                    .value(QLatin1String("screens"))
                                    .toObject();
    Write(QStringLiteral("brain.bmp"),
        Bitmap24(ScreenPicture(screens.value(QLatin1String("brain")).toObject(), QStringLiteral("brain"))));
    Write(QStringLiteral("reddot.bmp"),
        Bitmap24(ScreenPicture(screens.value(QLatin1String("reddot")).toObject(), QStringLiteral("reddot"))));
    const QJsonObject icon = screens.value(QLatin1String("icon")).toObject();
    const QImage large = ScreenPicture(icon, QStringLiteral("icon")),
                 small = ScreenPicture(icon, QStringLiteral("icon"), 0.5);
    Write(QStringLiteral("cortexia.ico"), Icon16Colours({large, small}));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ScreenPicture(icon, QStringLiteral("icon"), 2).save(&buffer, "PNG");
    Write(QStringLiteral("cortexia.png"), png);
    return 0;
}
