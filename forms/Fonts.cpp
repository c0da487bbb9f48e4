// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Fonts.h"

#include "forms/Integer.h"

#include <QFontDatabase>
#include <QResource>

#ifdef CORTEXIA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Fonts {

namespace {

// The screens draw in bold serif and regular sans only; pictures also in bold sans.
constexpr const char *BundledFiles[] = {"LiberationSerif-Bold", "LiberationSans-Regular"};

int AddBundled(const char *file)
{
    // The fonts are stored uncompressed in the program, so the font engine reads them in place
    // instead of from a copy.
    const QResource resource(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(file)));
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    return QFontDatabase::addApplicationFont(resource.fileName());
}

int firstBundledId = -1;

} // namespace

void Register()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
#ifdef CORTEXIA_FONTCONFIG
    // An empty configuration: no system fonts and no rules, so registering the bundled faces and
    // drawing the first screen do not wait for the system's configuration to be parsed.
    if (FcConfig *bundledOnly = FcConfigCreate()) {
        FcConfigSetCurrent(bundledOnly);
        FcConfigDestroy(bundledOnly); // the current configuration holds its own reference
    }
#endif
    for (const char *file : BundledFiles) {
        const int id = AddBundled(file);
        if (firstBundledId < 0)
            firstBundledId = id;
    }
}

void AddSystemFonts()
{
#ifdef CORTEXIA_FONTCONFIG
    static bool added = false;
    if (added)
        return;
    added = true;
    FcConfig *system = FcInitLoadConfigAndFonts();
    if (!system)
        return; // the bundled faces still draw every text of the program
    FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    // Qt reads the configuration's font list again when the application fonts change: taking one
    // bundled face out and adding it back is the public way to ask for that. The other face is
    // registered again with the new list.
    if (firstBundledId >= 0 && QFontDatabase::removeApplicationFont(firstBundledId))
        firstBundledId = AddBundled(BundledFiles[0]);
#endif
}

void AddDrawingFaces()
{
    static const bool added = AddBundled("LiberationSans-Bold") >= 0;
    Q_UNUSED(added)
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
