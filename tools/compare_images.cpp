// SPDX-License-Identifier: GPL-3.0-or-later
// cortexia-compare-images: says whether two folders of rendered screens show the same thing, to the
// pixel. Both must hold the same file names; each PNG must match in size, device pixel ratio and
// every pixel's ARGB value (other files byte for byte). For each PNG that differs it names the
// number of differing pixels and the box around them, and writes into the difference folder a copy
// of the first image, faded, with the differing pixels in red.
//
// Usage: cortexia-compare-images <folder A> <folder B> <difference folder>
// Exit status: 0 when nothing differs, 1 when something does, 2 when a folder cannot be read.
// The last line printed is always "compared: N images, M differ".

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

void Say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
}

QString SizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The faded first image, so the red stands out while the screen stays recognisable.
QRgb Faded(QRgb pixel)
{
    const auto fade = [](int channel) { return 191 + channel / 4; };
    return qRgb(fade(qRed(pixel)), fade(qGreen(pixel)), fade(qBlue(pixel)));
}

// Compares two PNGs; returns false and reports when they differ. Pixels are compared over the
// larger of the two sizes, a pixel that lies in only one image counting as a difference.
bool SamePicture(const QString &name, const QString &pathA, const QString &pathB, const QDir &diffDir)
{
    QImage a(pathA), b(pathB);
    if (a.isNull() || b.isNull()) {
        Say(QStringLiteral("%1: cannot be read in %2").arg(name, a.isNull() ? pathA : pathB));
        return false;
    }
    QStringList faults;
    if (a.size() != b.size())
        faults << QStringLiteral("size %1 against %2").arg(SizeText(a.size()), SizeText(b.size()));
    if (a.devicePixelRatio() != b.devicePixelRatio())
        faults << QStringLiteral("device pixel ratio %1 against %2").arg(a.devicePixelRatio()).arg(b.devicePixelRatio());

    // ARGB32 rather than the premultiplied form, so a change of alpha alone is not rounded away.
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
    const int width = std::max(a.width(), b.width()), height = std::max(a.height(), b.height());
    QImage diff(width, height, QImage::Format_ARGB32);
    diff.setDevicePixelRatio(a.devicePixelRatio());
    qsizetype differing = 0;
    QRect box;
    for (int y = 0; y < height; ++y) {
        const QRgb *lineA = y < a.height() ? reinterpret_cast<const QRgb *>(a.constScanLine(y)) : nullptr;
        const QRgb *lineB = y < b.height() ? reinterpret_cast<const QRgb *>(b.constScanLine(y)) : nullptr;
        auto *out = reinterpret_cast<QRgb *>(diff.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const bool inA = lineA && x < a.width(), inB = lineB && x < b.width();
            if (inA && inB && lineA[x] == lineB[x]) {
                out[x] = Faded(lineA[x]);
                continue;
            }
            out[x] = qRgb(255, 0, 0);
            ++differing;
            box |= QRect(x, y, 1, 1);
        }
    }
    if (differing > 0)
        faults << QStringLiteral("%1 pixels differ within x %2..%3, y %4..%5 (%6)")
                      .arg(differing)
                      .arg(box.left())
                      .arg(box.right())
                      .arg(box.top())
                      .arg(box.bottom())
                      .arg(SizeText(box.size()));
    if (faults.isEmpty())
        return true;
    QString where;
    if (differing > 0) {
        diffDir.mkpath(QStringLiteral("."));
        where = diffDir.filePath(name);
        if (!diff.save(where))
            where = QStringLiteral("cannot write ") + where;
        where = QStringLiteral("; ") + where;
    }
    Say(QStringLiteral("%1: %2%3").arg(name, faults.join(QStringLiteral(", ")), where));
    return false;
}

bool SameBytes(const QString &name, const QString &pathA, const QString &pathB)
{
    QFile a(pathA), b(pathB);
    if (a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll())
        return true;
    Say(QStringLiteral("%1: the files differ").arg(name));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: cortexia-compare-images <folder A> <folder B> <difference folder>\n");
        return 2;
    }
    const QDir dirA(QString::fromLocal8Bit(argv[1])), dirB(QString::fromLocal8Bit(argv[2]));
    const QDir diffDir(QString::fromLocal8Bit(argv[3]));
    for (const QDir &dir : {dirA, dirB}) {
        if (!dir.exists() || !dir.isReadable()) {
            std::fprintf(stderr, "cannot read the folder %s\n", qPrintable(dir.path()));
            return 2;
        }
    }

    const QStringList namesA = dirA.entryList(QDir::Files, QDir::Name);
    const QStringList namesB = dirB.entryList(QDir::Files, QDir::Name);
    QStringList all = namesA + namesB;
    all.removeDuplicates();
    all.sort();
    const QSet<QString> inA(namesA.cbegin(), namesA.cend()), inB(namesB.cbegin(), namesB.cend());

    int differing = 0;
    for (const QString &name : std::as_const(all)) {
        bool same;
        if (!inA.contains(name) || !inB.contains(name)) {
            Say(QStringLiteral("%1: only in %2").arg(name, inA.contains(name) ? dirA.path() : dirB.path()));
            same = false;
        } else if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            same = SamePicture(name, dirA.filePath(name), dirB.filePath(name), diffDir);
        } else {
            same = SameBytes(name, dirA.filePath(name), dirB.filePath(name));
        }
        differing += same ? 0 : 1;
    }
    Say(QStringLiteral("compared: %1 images, %2 differ").arg(all.size()).arg(differing));
    return differing == 0 ? 0 : 1;
}
