#pragma once

#include <QImage>

#include <cstdint>
#include <map>
#include <utility>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as a screen shows them, by the rule of
// view::drawing_side: the JPEG the program carries, decoded, or the
// picture's own drawing at a device pixel ratio. Each is made once and kept:
// the program's windows and its icon share one.
class PictureImages {
public:
    // The picture at a device pixel ratio. Throws PictureError when its JPEG
    // cannot be decoded.
    QImage const& at_ratio(rt::Picture const& picture, double device_pixel_ratio);
    // The picture's JPEG, decoded. Throws PictureError when it cannot be.
    QImage const& decoded(rt::Picture const& picture);

private:
    QImage const& drawn(rt::Picture const& picture, int side);

    // By the picture's JPEG bytes and side; side 0 is the decoded JPEG.
    std::map<std::pair<std::uint8_t const*, int>, QImage> m_images;
};
