// Writes the application icon at the hicolor theme's usual sizes, drawn from
// the alien picture: scaled by whole factors only, pixel for pixel, and
// centred on a transparent square, so the saucer stays crisp at every size.
//
//   make_icons OUTPUT_FOLDER      writes OUTPUT_FOLDER/NxN/apps/alienball.png

#include "AlienPicture.h"
#include "Picture.h"
#include "RuntimeError.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <array>
#include <cstdio>

namespace {

QImage picture_image(rt::Picture const& picture)
{
    QImage const view(picture.rgb.data(), picture.width, picture.height, picture.width * 3, QImage::Format_RGB888);
    return view.copy();
}

QImage icon_of_size(QImage const& saucer, int size)
{
    int const factor = std::max(1, size / saucer.width());
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    QImage const scaled = saucer.scaled(saucer.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    return icon;
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT_FOLDER\n");
        return 2;
    }
    try {
        QImage const saucer = picture_image(rt::decode_jpeg(assets::alien_jpeg()));
        for (int const size : std::array { 32, 64, 128, 256 }) {
            QString const folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
            if (!QDir().mkpath(folder) || !icon_of_size(saucer, size).save(folder + "/alienball.png")) {
                std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(folder));
                return 1;
            }
        }
    } catch (rt::RuntimeError const& error) {
        std::fprintf(stderr, "make_icons: %s\n", error.what());
        return 1;
    }
    return 0;
}
