#pragma once

#include "Color.h"
#include "Font.h"
#include "Picture.h"

#include <string>
#include <variant>
#include <vector>

namespace view {

// A rectangle of whole pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(PixelRect const&) const = default;
};

// A rectangle in pixels at double precision: a place in twips over 15 is
// seldom a float.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    bool operator==(Box const&) const = default;
};

// What a window shows, as a display draws it, in device pixels: each item
// in the order it is drawn, the later over the earlier.

// A rectangle filled with one colour, no antialiasing.
struct Fill {
    PixelRect area;
    rt::Color color;
};

// An antialiased ellipse about a centre; a positive `outline` is the width
// of a black line centred on the ellipse's edge.
struct Ellipse {
    double centre_x = 0;
    double centre_y = 0;
    double radius_x = 0;
    double radius_y = 0;
    rt::Color fill;
    double outline = 0;
};

// Black text from the top left of `box`, wrapped at words and cut at the
// box's edges, in `font` at `pixel_size` device pixels.
struct Text {
    Box box;
    std::string const* text = nullptr;
    rt::Font const* font = nullptr;
    double pixel_size = 0;
};

// A picture, one device pixel for each of its pixels as the display has it
// at this ratio (see side_at_ratio), from the top-left corner of `box` and
// cut at its other edges.
struct PictureItem {
    PixelRect box;
    rt::Picture const* picture = nullptr;
};

using Item = std::variant<Fill, Ellipse, Text, PictureItem>;
using DisplayList = std::vector<Item>;

}
