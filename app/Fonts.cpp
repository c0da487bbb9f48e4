#include "app/Fonts.h"

#include "app/Integer.h"

#include <QFontDatabase>
#include <QResource>

namespace Fonts {

void Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // The program draws in bold serif and regular sans only.
    for (const char *file : {"LiberationSerif-Bold", "LiberationSans-Regular"}) {
        // The fonts are stored uncompressed in the program, so the font engine reads them in place
        // instead of from a copy.
        const QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file)));
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
        else
            QFontDatabase::addApplicationFont(resource.fileName());
    }
}

QFont Design(Face face, double points, bool bold)
{
    QFont font(face == Face::Serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    font.setPixelSize(Geometry::PointsToPixels(points));
    font.setBold(bold);
    // Unhinted outlines keep glyph advances the same on every platform, so text and the pictures
    // laid over it line up everywhere.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace Fonts
