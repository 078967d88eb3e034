#pragma once

#include "Color.h"

namespace rt::classic {

// The classic desktop's look, which every display of the game draws the
// windows in: the grey face of windows and buttons, and the four greys of a
// picture box's sunken edge (a shadow ring outside a darker one, lit from
// the top left).
inline constexpr Color button_face { 0xc0, 0xc0, 0xc0 };
inline constexpr Color shadow { 0x80, 0x80, 0x80 };
inline constexpr Color dark_shadow { 0x40, 0x40, 0x40 };
inline constexpr Color highlight { 0xff, 0xff, 0xff };
inline constexpr Color light { 0xdf, 0xdf, 0xdf };
// Each ring of the sunken edge, in logical pixels.
inline constexpr double edge_width = 1;

}
