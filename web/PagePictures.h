#pragma once

#include <cstdint>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as the page shows them, one device pixel
// for one picture pixel at every scale, by the desktop's rule: at a device
// pixel ratio of 1 the JPEG the program carries, as the browser decoded it
// before the game started; at any other ratio the picture's own drawing at
// that many pixels, so the saucer fills its box and stays crisp. Nothing is
// ever resampled. The page keeps the pixels for its whole life, so a new
// game, or a return to a ratio, finds them there.
class PagePictures {
public:
    // Pixels the page holds: a picture's decoded JPEG (side 0) or its drawing
    // at `side` × `side` pixels.
    struct Image {
        std::uint8_t const* jpeg = nullptr;
        int side = 0;
    };

    // Throws PictureError unless the browser decoded the picture's JPEG.
    static void check_decoded(rt::Picture const& picture);
    // The picture at a device pixel ratio, drawn and handed to the page the
    // first time it is needed; one without a drawing of its own keeps its
    // own pixels.
    static Image at_ratio(rt::Picture const& picture, double device_pixel_ratio);
};
