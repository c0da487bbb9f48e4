// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-pack: checks a content file with the program's own strict reader and writes the packed
// form the program is built with.
//
//   cortexia-pack texts <texts.json> <output>
//   cortexia-pack positions1 <Positions1.bas> <output>
//   cortexia-pack positions2 <Positions2.bas> <output>
//
// A fault in the file stops the build, naming the entry or line and what is wrong.

#include "authoring/PositionModule.h"
#include "content/PackedPositions.h"
#include "content/TextTables.h"
#include "forms/SaveFile.h"

#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The packed form of a file's bytes, or what is wrong with them.
struct Packed {
    QByteArray bytes;
    QString error;
};

Packed Pack(const char *kind, const QByteArray &in)
{
    Packed out;
    if (std::strcmp(kind, "texts") == 0) {
        TextTablesFile::Texts texts;
        out.error = TextTablesFile::ReadJson(in, texts);
        if (out.error.isEmpty())
            out.bytes = TextTablesFile::Pack(texts);
    } else if (std::strcmp(kind, "positions1") == 0) {
        static PositionTables::ImageTable images;
        out.error = PositionModule::ReadPositions1(in, images);
        if (out.error.isEmpty())
            out.error = PositionModule::CheckOnScreen1(images);
        if (out.error.isEmpty())
            out.bytes = PackedPositions::Pack1(images);
    } else {
        static PositionTables::AnswerTable answers;
        static PositionTables::ExplainTable explains;
        out.error = PositionModule::ReadPositions2(in, answers, explains);
        if (out.error.isEmpty())
            out.error = PositionModule::CheckOnScreen2(answers, explains);
        if (out.error.isEmpty())
            out.bytes = PackedPositions::Pack2(answers, explains);
    }
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool known = argc == 4
        && (std::strcmp(argv[1], "texts") == 0 || std::strcmp(argv[1], "positions1") == 0
            || std::strcmp(argv[1], "positions2") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: cortexia-pack texts|positions1|positions2 <input> <output>\n");
        return 2;
    }
    QFile in(QFile::decodeName(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(in.errorString()));
        return 1;
    }
    const Packed packed = Pack(argv[1], in.readAll());
    if (!packed.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(packed.error));
        return 1;
    }
    const QString error = SaveFile::WriteWholeFile(QFile::decodeName(argv[3]), packed.bytes);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[3], qPrintable(error));
        return 1;
    }
    return 0;
}
