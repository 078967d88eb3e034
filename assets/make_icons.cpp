// Writes the application icon at the hicolor theme's usual sizes: the saucer
// drawn at the largest whole multiple of its own 30 pixels that fits, centred
// on a transparent square, so it stays crisp at every size.
//
//   make_icons OUTPUT_FOLDER      writes OUTPUT_FOLDER/NxN/apps/alienball.png

#include "SaucerDrawing.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int saucer_side = 30;

QImage saucer_image(int side)
{
    std::vector<std::uint8_t> const rgb = assets::draw_saucer(side);
    return QImage(rgb.data(), side, side, side * 3, QImage::Format_RGB888).copy();
}

QImage icon_of_size(int size)
{
    QImage const saucer = saucer_image(std::max(1, size / saucer_side) * saucer_side);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - saucer.width()) / 2, (size - saucer.height()) / 2, saucer);
    return icon;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    for (int const size : std::array { 32, 64, 128, 256 }) {
        QString const folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        if (!QDir().mkpath(folder) || !icon_of_size(size).save(folder + "/alienball.png")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
