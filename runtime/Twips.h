#pragma once

namespace rt {

// The game measures its windows in twips, 1/1440 inch; a logical pixel, at
// 96 dots an inch, is 15 of them. Every front end converts with these: the
// player's pixels become twips here, and the view turns twips into pixels.
inline constexpr double twips_per_pixel = 15;

// A length of the screen in logical pixels, as the game's float twips.
inline float twips_of_pixels(double pixels)
{
    return static_cast<float>(pixels * twips_per_pixel);
}

// A length of the game's twips in logical pixels, at double precision: a
// place in twips over 15 is seldom a float.
inline double pixels_of_twips(double twips)
{
    return twips / twips_per_pixel;
}

}
