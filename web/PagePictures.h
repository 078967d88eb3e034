#pragma once

#include <cstdint>

namespace rt {
struct Picture;
}

// The pictures of the game's boxes as the page shows them, by the rule of
// view::drawing_side: the JPEG the program carries, as the browser decoded
// it before the game started, or the picture's own drawing at a device
// pixel ratio. The page keeps the pixels for its whole life, so a new game,
// or a return to a ratio, finds them there.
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
    // first time it is needed.
    static Image at_ratio(rt::Picture const& picture, double device_pixel_ratio);
};
