// brouwlab-iconen DIR SIZE...: renders the program's icon to DIR/SIZE.png for
// each size in pixels, for the icon theme.

#include "icoon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A QGuiApplication must exist before tekenIcoon renders the SVG and paints into an image.
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: brouwlab-iconen DIR SIZE...\n");
        return 2;
    }
    const QDir map(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates DIR together with any missing parent folders; if that fails, the run
    // ends with 1.
    if (!map.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "brouwlab-iconen: cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        bool getal = false;
        // For example, "48" writes DIR/48.png. "abc" leaves getal false, and 0 or 2000 falls
        // outside 1 to 1024. The first size that fails ends the run with 1; files already written
        // stay.
        const int grootte = QString::fromLocal8Bit(argv[i]).toInt(&getal);
        const QString pad = map.filePath(QString::number(grootte) + QStringLiteral(".png"));
        if (!getal || grootte < 1 || grootte > 1024 || !tekenIcoon(grootte).save(pad)) {
            std::fprintf(stderr, "brouwlab-iconen: cannot write the icon of size %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
