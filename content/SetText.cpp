// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/SetText.h"

#include "content/TextTables.h"

#include <QApplication>
#include <QMessageBox>
#include <QResource>
#include <cstdio>
#include <cstdlib>

// Brings built-in content into the program and ends it with a message when that content is faulty.
// JSON text is read into a scratch set and assigned only when it has no error. The packed texts
// are instead checked once and then used in place by the tables.
QString ReadTexts(const QByteArray &json)
{
    TextTablesFile::Texts texts;
    const QString error = TextTablesFile::ReadJson(json, texts);
    if (error.isEmpty())
        TextTablesFile::Assign(texts);
    return error;
}

void ContentFault(const QString &file, const QString &what)
{
    const QString message = QStringLiteral("Cortexia cannot start: the built-in file %1 is faulty: %2").arg(file, what);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // A message box needs a QApplication, and on the offscreen platform nobody could close it. The
    // message has already gone to stderr by then.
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
    // No copy is made: the array points at the resource's own bytes, which outlast the QResource
    // object.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

// content/texts.json, packed when the program is built: its texts are used where they lie.
namespace {

QByteArray CheckedBuiltInTexts()
{
    QByteArray packed = BuiltInFile(QStringLiteral("texts.bin"));
    if (reinterpret_cast<quintptr>(packed.constData()) % alignof(char16_t) != 0)
        packed = QByteArray(packed.constData(), packed.size()); // a copy, on an even address
    const QString error = TextTablesFile::Check(packed);
    if (!error.isEmpty())
        ContentFault(QStringLiteral("content/texts.json"), QStringLiteral("its packed form: ") + error);
    return packed;
}

} // namespace

void UnpackBuiltInTexts(TextTablesFile::Part part)
{
    // Static because the tables' strings point into these bytes without owning them; freeing the
    // array would leave them dangling.
    static const QByteArray packed = CheckedBuiltInTexts();
    TextTablesFile::UnpackProgram(packed, part);
}

void SetTexts()
{
    UnpackBuiltInTexts(TextTablesFile::Part::Texts);
}
