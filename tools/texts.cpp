// cortexia-texts: checks content/texts.json and writes the packed form the program is built with.
//
//   cortexia-texts <texts.json> <packed output>
//
// A fault in the file stops the build with the entry and what is wrong.

#include "content/TextTables.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cortexia-texts <texts.json> <packed output>\n");
        return 2;
    }
    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(in.errorString()));
        return 1;
    }
    TextTables tables;
    const QString error = TextTablesFile::ReadJson(in.readAll(), tables);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    QSaveFile out(QFile::decodeName(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(TextTablesFile::Pack(tables)) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
