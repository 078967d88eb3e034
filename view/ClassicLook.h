#pragma once

#include "Color.h"

namespace view::classic {

// The classic desktop's look, which every display of the game draws the
// windows in: the grey face of windows and buttons, and the four greys of a
// picture box's sunken edge (a shadow ring outside a darker one, lit from
// the top left).
inline constexpr rt::Color button_face { 0xc0, 0xc0, 0xc0 };
inline constexpr rt::Color shadow { 0x80, 0x80, 0x80 };
inline constexpr rt::Color dark_shadow { 0x40, 0x40, 0x40 };
inline constexpr rt::Color highlight { 0xff, 0xff, 0xff };
inline constexpr rt::Color light { 0xdf, 0xdf, 0xdf };
inline constexpr rt::Color text { 0, 0, 0 };
// Each ring of the sunken edge, and a shape's thin outline, in logical pixels.
inline constexpr double edge_width = 1;

}
