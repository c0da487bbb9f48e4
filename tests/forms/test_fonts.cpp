// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts: the screens draw with the two bundled faces; once the first screen is on view the system's
// fonts are added, so a name in a script the bundled faces lack is still drawn, and the bundled
// faces stay the ones every screen is drawn with.

#include "app/State.h"
#include "forms/Fonts.h"
#include "screens/WelcomeFrm.h"
#include "tests/GuiDriver.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>

using namespace GuiDriver;

namespace {

// The glyphs a text is drawn with in a font, as (family, glyph) pairs; glyph 0 is a missing
// character's box.
QList<QPair<QString, quint32>> GlyphsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<QPair<QString, quint32>> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            glyphs.append({run.rawFont().familyName(), glyph});
    return glyphs;
}

// Whether one of the system's fonts has every character of a text, asked of the system's own font
// configuration.
bool SystemHasFontFor(const QString &text)
{
    FcConfig *system = FcInitLoadConfigAndFonts();
    FcPattern *pattern = FcPatternCreate();
    FcCharSet *characters = FcCharSetCreate();
    for (const char32_t c : text.toUcs4())
        FcCharSetAddChar(characters, c);
    FcPatternAddCharSet(pattern, FC_CHARSET, characters);
    FcObjectSet *family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet *fonts = FcFontList(system, pattern, family);
    const bool has = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(family);
    FcCharSetDestroy(characters);
    FcPatternDestroy(pattern);
    FcConfigDestroy(system);
    return has;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

    QTemporaryDir top;

private slots:
    void initTestCase()
    {
        QVERIFY(top.isValid());
        Start(2, top);
        // The rest of start-up runs just after the first paint; the window icon is its last step.
        QTRY_VERIFY(!Host()->windowIcon().isNull());
    }

    void init() { FreshStart(); }

    void bundledFacesStillDrawTheScreens_data()
    {
        QTest::addColumn<int>("face");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("family");
        QTest::newRow("bold serif") << int(Fonts::Face::Serif) << true << "Liberation Serif";
        QTest::newRow("regular sans") << int(Fonts::Face::Sans) << false << "Liberation Sans";
    }

    void bundledFacesStillDrawTheScreens()
    {
        QFETCH(int, face);
        QFETCH(bool, bold);
        QFETCH(QString, family);
        const QFont font = Fonts::Design(Fonts::Face(face), 12, bold);
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(QFontInfo(font).bold(), bold);
        for (const auto &glyph : GlyphsOf(QStringLiteral("Cortexia"), font)) {
            QCOMPARE(glyph.first, family);
            QVERIFY(glyph.second != 0);
        }
        QCOMPARE(QFontInfo(welcomeFrm->UserName->font()).family(), QStringLiteral("Liberation Serif"));
    }

    // Adding the system's fonts registers the bundled faces again; neither may be lost on the way.
    void bundledFacesStayRegistered()
    {
        QStringList families;
        for (int id = 0; id < 16; ++id)
            families += QFontDatabase::applicationFontFamilies(id);
        families.sort();
        QCOMPARE(families, QStringList({QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif")}));
    }

    // Typed into the name box as a keyboard sends it; every character must have a glyph.
    void aNameInAnyScriptIsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Latin with accents") << QStringLiteral("Zoë");
        QTest::newRow("Greek") << QStringLiteral("Ελένη");
        QTest::newRow("Cyrillic") << QStringLiteral("Анна");
        QTest::newRow("Hebrew") << QStringLiteral("דנה");
        QTest::newRow("Arabic") << QStringLiteral("ليلى");
        QTest::newRow("Chinese") << QStringLiteral("美玲");
    }

    void aNameInAnyScriptIsDrawn()
    {
        QFETCH(QString, name);
        if (!SystemHasFontFor(name))
            QSKIP("no font on this machine has this script");
        Click(welcomeFrm->UserName);
        Key(Qt::Key_End);
        for (int i = 0; i < 20 && !welcomeFrm->UserName->text().isEmpty(); ++i)
            Key(Qt::Key_Backspace);
        Type(name);
        QCOMPARE(welcomeFrm->UserName->text(), name);
        const auto glyphs = GlyphsOf(name, welcomeFrm->UserName->font());
        QVERIFY(!glyphs.isEmpty());
        for (const auto &glyph : glyphs)
            QVERIFY2(glyph.second != 0, qPrintable(glyph.first + QStringLiteral(" has no glyph for ") + name));
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
