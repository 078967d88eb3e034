#include "ClassicLook.h"
#include "Form1.h"
#include "Form2.h"
#include "PictureScale.h"
#include "Project1.h"
#include "Shape.h"
#include "VirtualClock.h"
#include "WindowLook.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using view::DisplayList;
using view::PixelRect;

// The rectangles of a display list laid on a grid of device pixels, later
// over earlier: what a screen shows of its unantialiased part.
class Raster {
public:
    explicit Raster(DisplayList const& list)
    {
        for (auto const& item : list)
            if (auto const* fill = std::get_if<view::Fill>(&item))
                m_fills.push_back(*fill);
    }

    std::optional<rt::Color> at(int x, int y) const
    {
        std::optional<rt::Color> color;
        for (auto const& fill : m_fills)
            if (x >= fill.area.left && x < fill.area.right() && y >= fill.area.top && y < fill.area.bottom())
                color = fill.color;
        return color;
    }

private:
    std::vector<view::Fill> m_fills;
};

}

namespace view {

void PrintTo(PixelRect const& rect, std::ostream* out)
{
    *out << rect.left << "," << rect.top << " " << rect.width << "x" << rect.height;
}

}

namespace rt {

void PrintTo(Color const& color, std::ostream* out)
{
    *out << "rgb(" << int(color.red) << "," << int(color.green) << "," << int(color.blue) << ")";
}

}

namespace {

template<class Item>
std::vector<std::size_t> places_of(DisplayList const& list)
{
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < list.size(); ++place)
        if (std::holds_alternative<Item>(list[place]))
            places.push_back(place);
    return places;
}

// One device pixel ratio, and what the game's windows take at it. The
// alien moved to 24.5 pixels from the left puts its edges between device
// pixels at every ratio; a half rounds up.
struct Scale {
    double ratio;
    PixelRect game_window;
    PixelRect game_over_window;
    PixelRect alien_outer;
    PixelRect alien_inner_ring;
    PixelRect alien_picture;
    int picture_side;
};

void PrintTo(Scale const& scale, std::ostream* out)
{
    *out << "ratio " << scale.ratio;
}

class WindowLookAtRatio : public testing::TestWithParam<Scale> {
protected:
    WindowLookAtRatio() { project.start(); }

    DisplayList drawn(rt::Window const& window) const
    {
        DisplayList list;
        view::WindowLook(window).draw(GetParam().ratio, list);
        return list;
    }

    rt::HeadlessWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project { windows, clock };
};

TEST_P(WindowLookAtRatio, WindowsTakeTheirClientSizeInDevicePixels)
{
    EXPECT_EQ(view::WindowLook(project.form1()).client_area(), (PixelRect { 0, 0, 659, 489 }));
    EXPECT_EQ(view::WindowLook(project.form1()).device_area(GetParam().ratio), GetParam().game_window);
    EXPECT_EQ(view::WindowLook(project.form2()).device_area(GetParam().ratio), GetParam().game_over_window);
    auto const list = drawn(project.form2());
    ASSERT_FALSE(list.empty());
    auto const* face = std::get_if<view::Fill>(&list.front());
    ASSERT_NE(face, nullptr) << "the window's face comes first";
    EXPECT_EQ(face->area, GetParam().game_over_window);
    EXPECT_EQ(face->color, view::classic::button_face);
}

// Picture boxes are windows of their own: every alien lies over every text
// and shape, although the aliens come first in the game window's design.
TEST_P(WindowLookAtRatio, PictureBoxesAreDrawnAboveTextsAndShapes)
{
    auto const list = drawn(project.form1());
    auto const pictures = places_of<view::PictureItem>(list);
    auto const texts = places_of<view::Text>(list);
    auto const shapes = places_of<view::Ellipse>(list);
    ASSERT_EQ(pictures.size(), 28U);
    ASSERT_EQ(texts.size(), 5U);
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_LT(std::max(texts.back(), shapes.back()), pictures.front());
    // Texts in design order, each over its own face.
    std::vector<std::string> captions;
    for (auto const place : texts) {
        captions.push_back(*std::get<view::Text>(list[place]).text);
        EXPECT_TRUE(std::holds_alternative<view::Fill>(list[place - 1]));
    }
    EXPECT_EQ(captions, (std::vector<std::string> { "0", "1", "0", "Lives :", "5" }));
}

TEST_P(WindowLookAtRatio, HiddenAlienIsNotDrawn)
{
    project.form1().Alien(3).Visible = rt::False;
    EXPECT_EQ(places_of<view::PictureItem>(drawn(project.form1())).size(), 27U);
}

// Two rings, lit from the top left: the outer one shadow above and left of
// white, the inner one dark shadow above and left of light grey; the lit
// colour takes the top-right and bottom-left corners. The picture starts
// on the whole device pixel inside them, at the side the screen shows it.
TEST_P(WindowLookAtRatio, PictureBoxIsSunkenAndItsPictureStartsOnADevicePixel)
{
    auto& alien = project.form1().Alien(0);
    alien.Left = 367.5F;
    auto const list = drawn(project.form1());
    Raster const raster(list);
    auto const& outer = GetParam().alien_outer;
    auto const& inner = GetParam().alien_inner_ring;
    using namespace view::classic;
    EXPECT_EQ(raster.at(outer.left - 1, outer.top), button_face);
    EXPECT_EQ(raster.at(outer.left, outer.top - 1), button_face);
    EXPECT_EQ(raster.at(outer.left, outer.top), shadow);
    EXPECT_EQ(raster.at(inner.right() - 1, outer.top), shadow);
    EXPECT_EQ(raster.at(outer.right() - 1, outer.top), highlight);
    EXPECT_EQ(raster.at(outer.left, outer.bottom() - 1), highlight);
    EXPECT_EQ(raster.at(outer.right() - 1, outer.bottom() - 1), highlight);
    EXPECT_EQ(raster.at(outer.right(), outer.bottom() - 1), button_face);
    EXPECT_EQ(raster.at(inner.left - 1, inner.top), shadow);
    EXPECT_EQ(raster.at(inner.left, inner.top), dark_shadow);
    EXPECT_EQ(raster.at(inner.right() - 1, inner.top), light);
    EXPECT_EQ(raster.at(inner.left, inner.bottom() - 1), light);
    EXPECT_EQ(raster.at(inner.right() - 1, inner.bottom() - 1), light);
    EXPECT_EQ(raster.at(inner.right(), inner.bottom() - 1), highlight);
    auto const shown = std::find_if(list.begin(), list.end(), [&alien](view::Item const& item) {
        auto const* picture = std::get_if<view::PictureItem>(&item);
        return picture && picture->picture == &alien.picture();
    });
    ASSERT_NE(shown, list.end());
    auto const& picture = std::get<view::PictureItem>(*shown);
    EXPECT_EQ(picture.box, GetParam().alien_picture);
    EXPECT_EQ(raster.at(picture.box.left, picture.box.top), button_face) << "the box's face under its picture";
    EXPECT_EQ(view::side_at_ratio(30, GetParam().ratio), GetParam().picture_side);
}

// The counters' labels are 18 points, 24 logical pixels; the text box is
// the label's own, not rounded, as text is laid out between pixels.
TEST_P(WindowLookAtRatio, LabelIsTextInItsBoxAndFont)
{
    double const ratio = GetParam().ratio;
    auto const list = drawn(project.form1());
    auto const texts = places_of<view::Text>(list);
    auto const& lives = std::get<view::Text>(list[texts.back()]);
    EXPECT_EQ(*lives.text, "5");
    EXPECT_DOUBLE_EQ(lives.box.left, 608 * ratio);
    EXPECT_DOUBLE_EQ(lives.box.top, 456 * ratio);
    EXPECT_DOUBLE_EQ(lives.box.width, 41 * ratio);
    EXPECT_DOUBLE_EQ(lives.box.height, 25 * ratio);
    EXPECT_EQ(lives.font->face, "MS Sans Serif");
    EXPECT_DOUBLE_EQ(lives.pixel_size, 24 * ratio);
    auto const& kills = std::get<view::Text>(list[texts.front()]);
    EXPECT_DOUBLE_EQ(kills.pixel_size, 8 * 96.0 / 72 * ratio) << "the window's own font, 8 points";
    auto const& face = std::get<view::Fill>(list[texts.front() - 1]);
    EXPECT_EQ(face.area, view::WindowLook::rounded({ 104 * ratio, 456 * ratio, 129 * ratio, 25 * ratio }));
}

// A circle is the largest that fits its box, in the middle of it; an oval
// fills its box; a thin outline lies half a pixel inside the box.
TEST_P(WindowLookAtRatio, CircleFitsTheMiddleOfAWideBox)
{
    double const ratio = GetParam().ratio;
    rt::Window window(project, "Shapes",
        { .caption = "Shapes", .client_width = 3000, .client_height = 3000, .key_preview = false, .font = {} });
    rt::Bounds const wide { 1500, 3000, 600, 300 };
    rt::Shape const circle(window, "Circle", wide, { rt::ShapeForm::Circle, { 1, 2, 3 }, rt::Outline::None });
    rt::Shape const oval(window, "Oval", wide, { rt::ShapeForm::Oval, { 1, 2, 3 }, rt::Outline::Thin });
    auto const list = drawn(window);
    auto const shapes = places_of<view::Ellipse>(list);
    ASSERT_EQ(shapes.size(), 2U);
    auto const& drawn_circle = std::get<view::Ellipse>(list[shapes[0]]);
    EXPECT_DOUBLE_EQ(drawn_circle.centre_x, 120 * ratio);
    EXPECT_DOUBLE_EQ(drawn_circle.centre_y, 210 * ratio);
    EXPECT_DOUBLE_EQ(drawn_circle.radius_x, 10 * ratio);
    EXPECT_DOUBLE_EQ(drawn_circle.radius_y, 10 * ratio);
    EXPECT_EQ(drawn_circle.outline, 0);
    EXPECT_EQ(drawn_circle.fill, (rt::Color { 1, 2, 3 }));
    auto const& drawn_oval = std::get<view::Ellipse>(list[shapes[1]]);
    EXPECT_DOUBLE_EQ(drawn_oval.centre_x, 120 * ratio);
    EXPECT_DOUBLE_EQ(drawn_oval.radius_x, 19.5 * ratio);
    EXPECT_DOUBLE_EQ(drawn_oval.radius_y, 9.5 * ratio);
    EXPECT_DOUBLE_EQ(drawn_oval.outline, ratio);
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, WindowLookAtRatio,
    testing::Values(Scale { 1, { 0, 0, 659, 489 }, { 0, 0, 416, 190 }, { 25, 24, 33, 33 }, { 26, 25, 31, 31 },
                        { 27, 26, 29, 29 }, 30 },
        Scale { 1.25, { 0, 0, 824, 611 }, { 0, 0, 520, 238 }, { 31, 30, 41, 41 }, { 32, 31, 39, 39 },
            { 33, 33, 36, 36 }, 38 },
        Scale { 1.5, { 0, 0, 989, 734 }, { 0, 0, 624, 285 }, { 37, 36, 49, 50 }, { 38, 38, 47, 46 }, { 40, 39, 43, 44 },
            45 },
        Scale { 2, { 0, 0, 1318, 978 }, { 0, 0, 832, 380 }, { 49, 48, 66, 66 }, { 51, 50, 62, 62 }, { 53, 52, 58, 58 },
            60 }),
    [](testing::TestParamInfo<Scale> const& info) {
        std::string name = "x" + std::to_string(info.param.ratio);
        name.erase(name.find_last_not_of('0') + 1);
        std::replace(name.begin(), name.end(), '.', '_');
        if (name.back() == '_')
            name.pop_back();
        return name;
    });

// The game-over window read as a player reads it; its END button on whole
// pixels; a change repaints the object's box out to whole pixels and one
// more each side.
TEST(WindowLook, GameOverWindowReadsRowByRow)
{
    rt::HeadlessWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project { windows, clock };
    view::WindowLook const look(project.form2());
    EXPECT_EQ(look.text_in_design_order(), "0 0 Wave Kills GAME OVER");
    EXPECT_EQ(look.text_in_reading_order(), "GAME OVER Kills 0 Wave 0");
    EXPECT_EQ(view::WindowLook::rounded(view::WindowLook::pixels_of(project.form2().EXIT.bounds())),
        (PixelRect { 280, 120, 113, 49 }));
}

TEST(WindowLook, ChangeRepaintsTheObjectAndAPixelAroundIt)
{
    rt::HeadlessWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project { windows, clock };
    auto& ball = project.form1().Ball;
    ball.Left = 5767.5F;
    // 384.5 to 401.1666 pixels across, 400 to 416.6666 down.
    EXPECT_EQ(view::WindowLook::repaint_area(ball), (PixelRect { 383, 399, 20, 19 }));
    EXPECT_EQ(view::WindowLook::repaint_area(project.form2().EXIT), (PixelRect {})) << "a button is its own widget";
}

}
