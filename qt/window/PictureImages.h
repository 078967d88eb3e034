#pragma once

#include <QImage>

#include <cstdint>
#include <map>
#include <utility>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as a screen shows them, one device pixel
// for one picture pixel at every scale: at a device pixel ratio of 1 the JPEG
// the program carries, decoded; at any other ratio the picture's own drawing
// at that many pixels, so the saucer fills its box and stays crisp. Nothing
// is ever resampled from the JPEG.
class PictureImages {
public:
    // The picture at a device pixel ratio; one without a drawing of its own
    // keeps its own pixels. Throws PictureError when its JPEG cannot be
    // decoded.
    QImage const& at_ratio(rt::Picture const& picture, double device_pixel_ratio);

private:
    QImage const& decoded(rt::Picture const& picture);
    QImage const& drawn(rt::Picture const& picture, int side);

    // By the picture's JPEG bytes and side; side 0 is the decoded JPEG.
    std::map<std::pair<std::uint8_t const*, int>, QImage> m_images;
};
