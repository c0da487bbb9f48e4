// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/NameFilter.h"

#include <QtTest>

// Checks the three NameFilter functions that guard a typed name: one judges a single key code, one
// cleans a whole pasted text, and one tidies the finished text when it is taken. Each check is a
// table of rows and a short body that Qt Test runs once per row, so a new case is normally just a
// new row. The tables overlap on purpose but don't agree everywhere: control codes such as 0, 3
// and 128 pass as keys, yet NUL, tab, line ends and U+0080 are dropped from pasted text. The rows
// share no state, so their order is free.
class TestNameFilter : public QObject {
    Q_OBJECT

private slots:
    void filterKey_data();
    void filterKey();
    void filterText_data();
    void filterText();
    void trimName_data();
    void trimName();
};

void TestNameFilter::filterKey_data()
{
    // The code is an int, not a QChar, because rows such as 128512 lie beyond 16 bits.
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("passed");

    // Both sides of every edge of the table of refused ranges.
    QTest::newRow("0 NUL") << 0 << true;
    // Editing keys arrive as control codes and must get through, or the box could not be edited.
    // Ctrl with a letter gives the letter's place in the alphabet: C is 3, V is 22, X is 24 and Z
    // is 26.
    QTest::newRow("8 Backspace") << 8 << true;
    QTest::newRow("3 copy") << 3 << true;
    QTest::newRow("22 paste") << 22 << true;
    QTest::newRow("24 cut") << 24 << true;
    QTest::newRow("26 undo") << 26 << true;
    QTest::newRow("32 blank") << 32 << true;
    // First of the refused run 33 to 64, which holds the signs and digits; its neighbours 32 and
    // 65 must pass.
    QTest::newRow("33 !") << 33 << false;
    QTest::newRow("39 apostrophe") << 39 << false;
    QTest::newRow("45 hyphen") << 45 << false;
    QTest::newRow("46 full stop") << 46 << false;
    QTest::newRow("47 slash") << 47 << false;
    QTest::newRow("48 digit 0") << 48 << false;
    QTest::newRow("57 digit 9") << 57 << false;
    QTest::newRow("58 colon") << 58 << false;
    QTest::newRow("64 @") << 64 << false;
    QTest::newRow("65 A") << 65 << true;
    QTest::newRow("90 Z") << 90 << true;
    QTest::newRow("91 [") << 91 << false;
    QTest::newRow("92 backslash") << 92 << false;
    QTest::newRow("95 underscore") << 95 << false;
    QTest::newRow("96 grave accent") << 96 << false;
    QTest::newRow("97 a") << 97 << true;
    QTest::newRow("122 z") << 122 << true;
    QTest::newRow("123 {") << 123 << false;
    QTest::newRow("124 bar") << 124 << false;
    QTest::newRow("126 tilde") << 126 << false;
    QTest::newRow("127 DEL") << 127 << false;
    // The first code after DEL passes as a key, though the same character is dropped from pasted
    // text.
    QTest::newRow("128") << 128 << true;
    QTest::newRow("233 e acute") << 233 << true;
    QTest::newRow("255 y diaeresis") << 255 << true;
    QTest::newRow("8364 euro sign") << 8364 << true;
    // Unusual blanks pass here just as the plain one does; it is TrimName that removes them, and
    // only at the ends.
    QTest::newRow("160 no-break space") << 160 << true;
    QTest::newRow("8239 narrow no-break space") << 8239 << true;
    QTest::newRow("128512 grinning face") << 128512 << true;

    // Characters that break a line or change how the text around them is shown, though nothing
    // of them can be seen: line and paragraph separators and the format characters.
    QTest::newRow("8232 line separator") << 8232 << false;
    QTest::newRow("8233 paragraph separator") << 8233 << false;
    QTest::newRow("8238 right-to-left override") << 8238 << false;
    QTest::newRow("8294 left-to-right isolate") << 8294 << false;
    QTest::newRow("8207 right-to-left mark") << 8207 << false;
    QTest::newRow("1564 Arabic letter mark") << 1564 << false;
    QTest::newRow("8203 zero-width space, just below the joiners") << 8203 << false;
    // The two joiners are a gap in a refused stretch: 8203 and 8206 on either side are refused, so
    // one plain range over 8203 to 8207 would fail here.
    QTest::newRow("8204 zero-width non-joiner") << 8204 << true;
    QTest::newRow("8205 zero-width joiner") << 8205 << true;
    QTest::newRow("8206 left-to-right mark, just above the joiners") << 8206 << false;
    // Letters drawn as nothing.
    QTest::newRow("12644 Hangul filler") << 12644 << false;
    QTest::newRow("4447 Hangul choseong filler") << 4447 << false;
    QTest::newRow("4448 Hangul jungseong filler") << 4448 << false;
    QTest::newRow("65440 halfwidth Hangul filler") << 65440 << false;
    QTest::newRow("12593 Hangul letter kiyeok, beside the filler") << 12593 << true;
    QTest::newRow("65279 zero-width no-break space") << 65279 << false;
    QTest::newRow("173 soft hyphen") << 173 << false;
    QTest::newRow("917505 language tag") << 917505 << false;
    // 55357 is 0xD83D, half of a surrogate pair and no character by itself. The surrogates end at
    // 57343, so 57344 in the next row pins the upper edge.
    QTest::newRow("55357 lone high surrogate") << 55357 << false;
    QTest::newRow("57344 private use, just past the surrogates") << 57344 << true;
}

void TestNameFilter::filterKey()
{
    // The names and types fetched must match the columns added in the _data function, or the row
    // fails when run.
    QFETCH(int, code);
    QFETCH(bool, passed);
    // A passed code comes back unchanged and a refused one becomes 0: 65 gives 65, 33 gives 0.
    QCOMPARE(NameFilter::FilterKey(code), passed ? code : 0);
}

void TestNameFilter::filterText_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    // QString compares null and empty as equal, so an expected QString() accepts either.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain name") << "Ann"
                                << "Ann";
    QTest::newRow("two given names keep the inner blank") << "Mary Jane"
                                                          << "Mary Jane";
    QTest::newRow("outer blanks are kept for Enter to trim") << "  Ann "
                                                             << "  Ann ";
    QTest::newRow("hyphen and apostrophe") << "O'Brien-Smith"
                                           << "OBrienSmith";
    QTest::newRow("digits and full stop") << "Ann2."
                                          << "Ann";
    // A raw string, so the backslash and the double quote stand for themselves without escapes.
    QTest::newRow("path characters") << R"(..\Ann/:*?"<>|)"
                                     << "Ann";
    QTest::newRow("brackets, braces, tilde, grave accent") << "[A]{n}~n`^_"
                                                           << "Ann";
    QTest::newRow("mail address") << "ann@example.org"
                                  << "annexampleorg";
    QTest::newRow("accented letters") << QString::fromUtf8("Zoë José Ångström")
                                      << QString::fromUtf8("Zoë José Ångström");
    // A line end is dropped without leaving a blank in its place, so the two words run together.
    QTest::newRow("line breaks and tab") << "Ann\r\nLee\t"
                                         << "AnnLee";
    QTest::newRow("DEL") << QString::fromUtf16(u"An\u007Fn") << "Ann";
    QTest::newRow("C1 control characters") << QString::fromUtf16(u"\u0080An\u0085n\u009F") << "Ann";
    // The length 4 is needed: without it fromUtf16 would stop at the NUL and the row would test
    // only "An".
    QTest::newRow("NUL") << QString::fromUtf16(u"An\0n", 4) << "Ann";
    QTest::newRow("nothing acceptable") << "1234-5678" << QString();
    QTest::newRow("line and paragraph separators") << QString::fromUtf16(u"A\u2028B\u2029C") << "ABC";
    QTest::newRow("bidirectional controls") << QString::fromUtf16(u"\u202Eanna\u2066Lee\u2069") << "annaLee";
    QTest::newRow("zero-width characters") << QString::fromUtf16(u"\uFEFFAn\u200Bn") << "Ann";
    // Persian writes the non-joiner inside names; emoji sequences need the joiner.
    QTest::newRow("non-joiner inside a Persian name")
        << QString::fromUtf16(u"\u0645\u062D\u0645\u062F\u200C\u0631\u0636\u0627")
        << QString::fromUtf16(u"\u0645\u062D\u0645\u062F\u200C\u0631\u0636\u0627");
    // Each emoji takes two 16-bit units, so the text must be judged by whole code points; judged
    // unit by unit, the halves would be refused as lone surrogates.
    QTest::newRow("joiner inside an emoji sequence")
        << QString::fromUtf16(u"\U0001F469\u200D\U0001F52CAnn") << QString::fromUtf16(u"\U0001F469\u200D\U0001F52CAnn");
    QTest::newRow("Hangul filler alone") << QString::fromUtf16(u"\u3164") << QString();
    QTest::newRow("format characters beyond the 16-bit plane")
        << QString::fromUtf16(u"Ann\U000E0041\U000E007F") << "Ann";
    // U+DB40 and U+DC41 are the two halves of U+E0041, a tag character: with the digit between
    // them dropped they must not join into it.
    QTest::newRow("lone surrogates either side of a dropped digit")
        << QString::fromUtf16(u"Ann\xDB40" u"1\xDC41") << "Ann";
    QTest::newRow("surrogates the wrong way round") << QString::fromUtf16(u"A\xDE00\xD83Dnn") << "Ann";
    QTest::newRow("letters and signs beyond the 16-bit plane")
        << QString::fromUtf16(u"Ann \U0001F600 \U00020BB7") << QString::fromUtf16(u"Ann \U0001F600 \U00020BB7");
}

void TestNameFilter::filterText()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    // The whole text is compared, so the order of the kept characters counts as well as which ones
    // are kept.
    QCOMPARE(NameFilter::FilterText(pasted), kept);
}

// Enter takes the name as every file and page will carry it: no white space of any kind and no
// joiner at either end, no joiner doubled.
void TestNameFilter::trimName_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only") << "   " << QString();
    QTest::newRow("leading blank of the reset box") << " Ann"
                                                    << "Ann";
    QTest::newRow("blanks at both ends") << "  Ann Lee  "
                                         << "Ann Lee";
    // The two inner blanks must both survive, which rules out QString::simplified() as a way to
    // trim.
    QTest::newRow("inner blanks stay") << "Mary  Ann"
                                       << "Mary  Ann";
    QTest::newRow("no-break spaces at the ends go")
        << QString::fromUtf16(u" \u00A0Ann\u00A0 ") << "Ann";
    QTest::newRow("an inner no-break space stays")
        << QString::fromUtf16(u" Ann\u00A0Lee") << QString::fromUtf16(u"Ann\u00A0Lee");
    QTest::newRow("a no-break space alone") << QString::fromUtf16(u"\u00A0") << QString();
    QTest::newRow("an ideographic space alone") << QString::fromUtf16(u" \u3000") << QString();
    QTest::newRow("thin and hair spaces") << QString::fromUtf16(u"\u2009Ann\u200A") << "Ann";
    // FilterText drops tabs and line ends too, but TrimName has to cope with them by itself.
    QTest::newRow("pasted tab and line end") << " Ann\t\r\n "
                                             << "Ann";
    // Blanks and joiners can be mixed at an end: here the joiner only becomes the first character
    // once the blank before it is gone, so both kinds have to be stripped together.
    QTest::newRow("joiners at the ends go") << QString::fromUtf16(u" \u200DAnn\u200C") << "Ann";
    QTest::newRow("a joiner alone") << QString::fromUtf16(u" \u200C") << QString();
    // Five units become four: the second U+200C goes and the letters around it are untouched.
    QTest::newRow("a doubled joiner kept once")
        << QString::fromUtf16(u"\u0645\u062D\u200C\u200C\u0631") << QString::fromUtf16(u"\u0645\u062D\u200C\u0631");
    QTest::newRow("a joiner between two letters stays")
        << QString::fromUtf16(u" \u0645\u062D\u200C\u0631 ") << QString::fromUtf16(u"\u0645\u062D\u200C\u0631");
}

void TestNameFilter::trimName()
{
    QFETCH(QString, box);
    QFETCH(QString, trimmed);
    QCOMPARE(NameFilter::TrimName(box), trimmed);
}

// Runs with a QCoreApplication only, so no display is needed. The .moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestNameFilter)
#include "test_name_filter.moc"
