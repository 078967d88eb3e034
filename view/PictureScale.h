#pragma once

#include <algorithm>
#include <cmath>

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

}
