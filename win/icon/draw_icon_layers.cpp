// Draws the Windows icon's layers as PAM pictures (RGB with alpha), which
// ImageMagick gathers into one .ico: the saucer as the desktop's icons draw
// it, at the largest whole multiple of its own 30 pixels that fits, centred
// on a transparent square; below 30 pixels, drawn at the icon's own size.
//
//   draw_icon_layers OUTPUT_FOLDER      writes OUTPUT_FOLDER/icon-N.pam

#include "SaucerDrawing.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int saucer_side = 30;

bool write_layer(std::string const& path, int size)
{
    int const side = size < saucer_side ? size : size / saucer_side * saucer_side;
    std::vector<std::uint8_t> const rgb = assets::draw_saucer(side);
    int const offset = (size - side) / 2;
    std::vector<std::uint8_t> rgba(std::size_t(size) * size * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            auto const from = (std::size_t(y) * side + x) * 3;
            auto const to = (std::size_t(y + offset) * size + x + offset) * 4;
            rgba[to] = rgb[from];
            rgba[to + 1] = rgb[from + 1];
            rgba[to + 2] = rgb[from + 2];
            rgba[to + 3] = 255;
        }
    }
    std::ofstream out(path, std::ios::binary);
    out << "P7\nWIDTH " << size << "\nHEIGHT " << size << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    out.write(reinterpret_cast<char const*>(rgba.data()), static_cast<std::streamsize>(rgba.size()));
    return static_cast<bool>(out);
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_icon_layers OUTPUT_FOLDER\n");
        return 2;
    }
    for (int const size : std::array { 16, 32, 48, 256 }) {
        auto const path = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".pam";
        if (!write_layer(path, size)) {
            std::fprintf(stderr, "draw_icon_layers: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
