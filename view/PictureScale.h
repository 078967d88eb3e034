#pragma once

#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace view {

// The side in device pixels that a picture `own_side` pixels a side takes on
// a screen of that device pixel ratio, one device pixel for each pixel of the
// picture as drawn there. Every display shows the picture at this size, so
// the desktop and the page agree to the pixel. 1e-9 keeps ratios such as
// 1.25 that reach a painter as 1.2499999 on their intended size.
inline int side_at_ratio(int own_side, double device_pixel_ratio)
{
    return std::max(1, static_cast<int>(std::lround(own_side * device_pixel_ratio + 1e-9)));
}

// Which pixels show a picture on a screen of that device pixel ratio, one
// device pixel for one picture pixel at every scale: none when its own
// pixels do (the JPEG the program carries, decoded), which they do where
// they fit its box one for one and wherever the picture has no drawing of
// its own; else the side its drawing is made at, so the saucer fills its box
// and stays crisp. Nothing is ever resampled from the JPEG.
inline std::optional<int> drawing_side(rt::Picture const& picture, int own_side, double device_pixel_ratio)
{
    int const side = side_at_ratio(own_side, device_pixel_ratio);
    if (side == own_side || !picture.draw)
        return std::nullopt;
    return side;
}

}
