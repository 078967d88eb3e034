/*
 * Names the families that stand in for the design's face, as a list and as CSS, and converts point
 * sizes to logical pixels.
 */
#include "DesignFont.h"

namespace view {

namespace {

std::string const design_face = "MS Sans Serif";

}

std::vector<std::string> font_families(std::string const& face)
{
    if (face != design_face)
        return { face };
    return { "Liberation Sans", "Arimo", "Arial", "DejaVu Sans" };
}

std::string css_font_families(std::string const& face)
{
    std::string list;
    for (auto const& family : font_families(face))
        list += "\"" + family + "\", ";
    return list + "sans-serif";
}

double font_pixels(float points)
{
    // A 12-point font gives 12 × 96 / 72 = 16 logical pixels.
    return points * 96.0 / 72.0;
}

}
