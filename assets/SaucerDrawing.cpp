// The saucer picture every alien shows, drawn from its geometry. The
// committed assets/alien.jpg is this drawing at 30 pixels, encoded by
// draw_alien; a screen that scales the window gets the same drawing at more
// pixels, never the 30-pixel picture resampled.

#include "SaucerDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace assets {

namespace {

// The picture's own size: the geometry below is in its pixels.
constexpr double design_side = 30;
// Each pixel is the average of sub × sub samples: a light anti-aliasing that
// keeps the edges soft without blurring the small details.
constexpr int sub = 4;

struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
};

constexpr Colour background{22, 23, 24};
constexpr Colour disc_top{106, 117, 239};
constexpr Colour disc_side{62, 68, 168};
constexpr Colour disc_shine{150, 160, 250};
constexpr Colour dome{54, 232, 243};
constexpr Colour dome_glint{205, 252, 255};
constexpr Colour pilot{206, 122, 38};
constexpr Colour pilot_eye{40, 24, 10};
constexpr Colour light{255, 255, 255};

// True when (x, y) lies inside the ellipse centred on (cx, cy).
bool in_ellipse(double x, double y, double cx, double cy, double rx, double ry)
{
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// The lights sit on the front half of the rim, where the viewer sees them.
struct Point {
    double x = 0;
    double y = 0;
};

constexpr int rim_light_count = 7;
using RimLights = std::array<Point, rim_light_count>;

RimLights place_rim_lights()
{
    RimLights lights;
    for (int i = 0; i < rim_light_count; ++i) {
        const double angle = std::numbers::pi * (0.12 + 0.76 * i / (rim_light_count - 1));
        lights[static_cast<std::size_t>(i)] = {15.0 + 11.6 * std::cos(angle), 16.2 + 4.0 * std::sin(angle)};
    }
    return lights;
}

// The lights are placed once a drawing: a saucer drawn for a scaled screen
// tests thousands of sample points against them.
bool on_rim_light(const RimLights& lights, double x, double y)
{
    for (const Point& light : lights) {
        if (in_ellipse(x, y, light.x, light.y, 0.95, 0.8)) {
            return true;
        }
    }
    return false;
}

// The little pilot: a round head with two dark eyes and a pair of feelers,
// on rounded shoulders. The eyes sit on pixel centres so that each stays one
// crisp dark pixel.
std::optional<Colour> pilot_at(double x, double y)
{
    if (in_ellipse(x, y, 13.5, 7.5, 0.6, 0.6) || in_ellipse(x, y, 16.5, 7.5, 0.6, 0.6)) {
        return pilot_eye;
    }
    const bool head = in_ellipse(x, y, 15.0, 7.1, 2.8, 2.5);
    const bool feelers = in_ellipse(x, y, 12.5, 3.6, 0.75, 0.7) || in_ellipse(x, y, 17.5, 3.6, 0.75, 0.7);
    const bool body = in_ellipse(x, y, 15.0, 12.4, 3.4, 2.6);
    if (head || feelers || body) {
        return pilot;
    }
    return std::nullopt;
}

// The glass dome: the upper half of a tall ellipse standing on an elliptic
// base that lies on the disc, so the saucer reads as seen from slightly above.
std::optional<Colour> dome_at(double x, double y)
{
    const bool upper = y <= 12.5 && in_ellipse(x, y, 15.0, 12.5, 7.6, 10.8);
    const bool base = in_ellipse(x, y, 15.0, 12.5, 7.6, 2.6);
    if (!upper && !base) {
        return std::nullopt;
    }
    if (const auto figure = pilot_at(x, y)) {
        return figure;
    }
    if (in_ellipse(x, y, 11.2, 6.0, 1.0, 2.2)) {
        return dome_glint;
    }
    return dome;
}

// The disc: a bright top surface over a darker band that is its side.
std::optional<Colour> disc_at(double x, double y)
{
    if (in_ellipse(x, y, 15.0, 14.8, 14.6, 5.2)) {
        if (in_ellipse(x, y, 8.5, 13.0, 4.0, 1.2)) {
            return disc_shine;
        }
        return disc_top;
    }
    if (in_ellipse(x, y, 15.0, 16.6, 14.6, 5.4)) {
        return disc_side;
    }
    return std::nullopt;
}

// The colour of the picture at one sample point, front-most shape first.
Colour sample(const RimLights& lights, double x, double y)
{
    if (on_rim_light(lights, x, y)) {
        return light;
    }
    if (const auto c = dome_at(x, y)) {
        return *c;
    }
    if (const auto c = disc_at(x, y)) {
        return *c;
    }
    return background;
}

std::uint8_t to_byte(double v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

}

// At its own size a sample point is a point of the geometry as it stands;
// at any other size the same point of the scaled geometry.
std::vector<std::uint8_t> draw_saucer(int side)
{
    const double scale = design_side / side;
    const RimLights lights = place_rim_lights();
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 3);
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            Colour sum;
            for (int sy = 0; sy < sub; ++sy) {
                for (int sx = 0; sx < sub; ++sx) {
                    const Colour c = sample(lights, (px + (sx + 0.5) / sub) * scale, (py + (sy + 0.5) / sub) * scale);
                    sum.r += c.r;
                    sum.g += c.g;
                    sum.b += c.b;
                }
            }
            constexpr double n = sub * sub;
            rgb.push_back(to_byte(sum.r / n));
            rgb.push_back(to_byte(sum.g / n));
            rgb.push_back(to_byte(sum.b / n));
        }
    }
    return rgb;
}

}
