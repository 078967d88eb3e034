#pragma once

#include <string>
#include <vector>

namespace view {

// The font families that stand for a face of the design, in the order a
// font matcher tries them: the design's face is on no screen the game runs
// on, and Liberation Sans has its metrics. Naming them spares start-up a
// walk through every installed font.
std::vector<std::string> font_families(std::string const& face);
// The same families as a CSS font-family list, with the generic family last.
std::string css_font_families(std::string const& face);
// A font's size in logical pixels: a point is 1/72 inch, a logical pixel 1/96.
double font_pixels(float points);

}
