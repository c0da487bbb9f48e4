// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-pack: checks a content file with the program's own strict reader and writes the packed
// form the program is built with.
//
//   cortexia-pack texts <texts.json> <pictures.json> <output>
//   cortexia-pack positions1 <Positions1.bas> <output>
//   cortexia-pack positions2 <Positions2.bas> <output>
//
// The texts are packed with what each picture shows, which pictures.json describes. A fault in a file
// stops the build, naming the file, the entry or line and what is wrong.

#include "authoring/PositionModule.h"
#include "content/PackedPositions.h"
#include "content/TextTables.h"
#include "forms/SaveFile.h"

#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The packed form of the files' bytes, or what is wrong with them and in which.
struct Packed {
    QByteArray bytes;
    QString error;
    int faulty = 0; // the input the error is in
};

Packed Pack(const char *kind, const QList<QByteArray> &in)
{
    Packed out;
    if (std::strcmp(kind, "texts") == 0) {
        TextTablesFile::Texts texts;
        out.error = TextTablesFile::ReadJson(in[0], texts);
        if (out.error.isEmpty()) {
            out.faulty = 1;
            out.error = TextTablesFile::ReadPictureDescriptions(in[1], texts);
        }
        if (out.error.isEmpty())
            out.bytes = TextTablesFile::Pack(texts);
    } else if (std::strcmp(kind, "positions1") == 0) {
        static PositionTables::ImageTable images;
        out.error = PositionModule::ReadPositions1(in[0], images);
        if (out.error.isEmpty())
            out.error = PositionModule::CheckOnScreen1(images);
        if (out.error.isEmpty())
            out.bytes = PackedPositions::Pack1(images);
    } else {
        static PositionTables::AnswerTable answers;
        static PositionTables::ExplainTable explains;
        out.error = PositionModule::ReadPositions2(in[0], answers, explains);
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
    const bool texts = argc == 5 && std::strcmp(argv[1], "texts") == 0;
    const bool positions
        = argc == 4 && (std::strcmp(argv[1], "positions1") == 0 || std::strcmp(argv[1], "positions2") == 0);
    if (!texts && !positions) {
        std::fprintf(stderr,
            "usage: cortexia-pack texts <texts.json> <pictures.json> <output>\n"
            "       cortexia-pack positions1|positions2 <input> <output>\n");
        return 2;
    }
    QList<QByteArray> inputs;
    for (int i = 2; i < argc - 1; ++i) {
        QFile in(QFile::decodeName(argv[i]));
        if (!in.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], qPrintable(in.errorString()));
            return 1;
        }
        inputs << in.readAll();
    }
    const Packed packed = Pack(argv[1], inputs);
    if (!packed.error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[2 + packed.faulty], qPrintable(packed.error));
        return 1;
    }
    const char *output = argv[argc - 1];
    const QString error = SaveFile::WriteWholeFile(QFile::decodeName(output), packed.bytes);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", output, qPrintable(error));
        return 1;
    }
    return 0;
}
