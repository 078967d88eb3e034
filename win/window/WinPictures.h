#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as a screen shows them, one device pixel
// for one picture pixel at every scale, as on the other front ends: at a
// device pixel ratio of 1 the JPEG the program carries, decoded by Windows
// (WIC); at any other ratio the picture's own drawing at that many pixels,
// so the saucer fills its box and stays crisp. Nothing is resampled.
class WinPictures {
public:
    // 32-bit BGRX pixels, rows from the top, as GDI copies them.
    struct Image {
        int side = 0;
        std::vector<std::uint32_t> pixels;
    };

    // The picture at a device pixel ratio. Throws PictureError when its JPEG
    // cannot be decoded.
    Image const& at_ratio(rt::Picture const& picture, double device_pixel_ratio);

    // The picture's JPEG decoded, once for all the windows that show it.
    // Throws PictureError when it cannot be.
    Image const& decoded(rt::Picture const& picture);

    // Decodes a JPEG; throws PictureError when it cannot.
    static Image decode_jpeg(std::uint8_t const* bytes, std::size_t size);

private:
    Image const& drawn(rt::Picture const& picture, int side);

    // By the picture's JPEG bytes and side; side 0 is the decoded JPEG.
    std::map<std::pair<std::uint8_t const*, int>, Image> m_images;
};
