// Draws the application's icons: the saucer drawn at the largest whole
// multiple of its own 30 pixels that fits, centred on a transparent square,
// so it stays crisp at every size; an icon smaller than the saucer (16
// pixels, as Windows shows in a title bar) has it drawn at its own size.
// The icons are committed (assets/icons/) and every front end installs
// those files; this program redraws them on request and checks that the
// committed ones are still what it draws.
//
//   make_icons FOLDER SIZE...          writes FOLDER/alienball-SIZE.png
//                                      (then optipng -o7 -strip all on them,
//                                      as the page fetches them)
//   make_icons --check FOLDER SIZE...  compares them pixel for pixel

#include "SaucerDrawing.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <charconv>
#include <cstdio>
#include <string_view>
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
    QImage const saucer = saucer_image(size < saucer_side ? size : size / saucer_side * saucer_side);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - saucer.width()) / 2, (size - saucer.height()) / 2, saucer);
    return icon;
}

QString icon_path(char const* folder, int size)
{
    return QString("%1/alienball-%2.png").arg(folder).arg(size);
}

bool write_icon(char const* folder, int size)
{
    if (QDir().mkpath(folder) && icon_of_size(size).save(icon_path(folder, size)))
        return true;
    std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(icon_path(folder, size)));
    return false;
}

bool icon_matches(char const* folder, int size)
{
    QImage const committed(icon_path(folder, size));
    if (committed.isNull()) {
        std::fprintf(stderr, "make_icons: cannot read %s\n", qPrintable(icon_path(folder, size)));
        return false;
    }
    if (committed.convertToFormat(QImage::Format_ARGB32) == icon_of_size(size))
        return true;
    std::fprintf(
        stderr, "make_icons: %s is no longer what the saucer's drawing gives\n", qPrintable(icon_path(folder, size)));
    return false;
}

}

int main(int argc, char** argv)
{
    bool const check = argc > 1 && std::string_view(argv[1]) == "--check";
    int const first = check ? 2 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: make_icons [--check] FOLDER SIZE...\n");
        return 2;
    }
    bool all_well = true;
    for (int argument = first + 1; argument < argc; ++argument) {
        std::string_view const text = argv[argument];
        int size = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), size).ptr != text.data() + text.size()
            || size < 1) {
            std::fprintf(stderr, "make_icons: %s is not a size in pixels\n", argv[argument]);
            return 2;
        }
        all_well = (check ? icon_matches(argv[first], size) : write_icon(argv[first], size)) && all_well;
    }
    return all_well ? 0 : 1;
}
