// Writes the saucer's picture as the Windows game shows it on a screen of
// device pixel ratio RATIO: the JPEG the program carries, decoded by Windows,
// at 1; the saucer's own drawing at that many pixels elsewhere. 8-bit RGB,
// rows from the top, on standard output; the Windows leg expects these very
// pixels on the screen.
//
//     picture_pixels RATIO        (1 to 4, such as 1 or 1.5)

#include "AlienPicture.h"
#include "Picture.h"
#include "SaucerDrawing.h"
#include "WinPictures.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    char* end = nullptr;
    double const ratio = argc == 2 ? std::strtod(argv[1], &end) : 0;
    if (argc != 2 || *end != '\0' || !(ratio >= 1 && ratio <= 4)) {
        std::fputs("usage: picture_pixels RATIO (1 to 4)\n", stderr);
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    rt::Picture const picture { assets::alien_jpeg(), assets::draw_saucer };
    WinPictures pictures;
    auto const& image = pictures.at_ratio(picture, ratio);
    std::vector<unsigned char> rgb;
    rgb.reserve(image.pixels.size() * 3);
    for (std::uint32_t const bgrx : image.pixels)
        rgb.insert(rgb.end(),
            { static_cast<unsigned char>(bgrx >> 16), static_cast<unsigned char>(bgrx >> 8),
                static_cast<unsigned char>(bgrx) });
    _setmode(_fileno(stdout), _O_BINARY);
    return std::fwrite(rgb.data(), 1, rgb.size(), stdout) == rgb.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
