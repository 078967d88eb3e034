// Writes the saucer as the desktop draws it for a scaled screen: the drawing
// at SIDE × SIDE pixels, 8-bit RGB, rows from the top, on standard output.
// The browser tests expect these very pixels on the page.
//
//     saucer_pixels SIDE

#include "SaucerDrawing.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    int side = 0;
    if (argc != 2 || std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), side).ec != std::errc {} || side < 1
        || side > 4096) {
        std::fputs("usage: saucer_pixels SIDE (1 to 4096)\n", stderr);
        return 2;
    }
    std::vector<std::uint8_t> const rgb = assets::draw_saucer(side);
    return std::fwrite(rgb.data(), 1, rgb.size(), stdout) == rgb.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
