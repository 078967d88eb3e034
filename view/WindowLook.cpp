/*
 * Turns a window's design, held in twips, into a display list at a device pixel ratio, and its
 * labels into text. Boxes go from twips to logical pixels and are scaled by the ratio. Rectangles
 * and pictures are then snapped to whole pixels edge by edge, while ellipses and text keep
 * fractional places. The face is pushed first, so each later item lies over it.
 */
#include "WindowLook.h"

#include "ClassicLook.h"
#include "DesignFont.h"
#include "Label.h"
#include "Shape.h"
#include "Twips.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace view {

namespace {

// To the nearest whole pixel, a half up, as the browser's Math.round and
// Qt's qRound round.
int nearest(double pixels)
{
    // Half-way values go up, even below zero: 2.5 gives 3 and -2.5 gives -2, where std::round
    // would give -3.
    double const below = std::floor(pixels);
    return static_cast<int>(pixels - below >= 0.5 ? below + 1 : below);
}

Box scaled(Box const& box, double ratio)
{
    return { box.left * ratio, box.top * ratio, box.width * ratio, box.height * ratio };
}

Box inset(Box const& box, double by)
{
    return { box.left + by, box.top + by, box.width - 2 * by, box.height - 2 * by };
}

Box pixels_of(rt::SceneObject const& object)
{
    return WindowLook::pixels_of({ object.Left.value(), object.Top.value(), object.Width, object.Height });
}

void fill(Box const& box, rt::Color color, double ratio, DisplayList& list)
{
    list.push_back(Fill { WindowLook::rounded(scaled(box, ratio)), color });
}

// One ring of a sunken edge: lit from the top left, so `top_left` on the
// top and left sides and `bottom_right` over the ends of both.
void fill_edge(Box const& box, rt::Color top_left, rt::Color bottom_right, double ratio, DisplayList& list)
{
    double const edge = classic::edge_width;
    fill({ box.left, box.top, box.width, edge }, top_left, ratio, list);
    fill({ box.left, box.top, edge, box.height }, top_left, ratio, list);
    // The bottom and right strips are pushed after the top and left ones, so where they overlap at
    // the top-right and bottom-left corners the `bottom_right` colour lies on top.
    fill({ box.left, box.top + box.height - edge, box.width, edge }, bottom_right, ratio, list);
    fill({ box.left + box.width - edge, box.top, edge, box.height }, bottom_right, ratio, list);
}

// A circle is the largest that fits the shape's box, in its middle.
Box circle_in(Box const& box)
{
    double const diameter = std::min(box.width, box.height);
    // A 40 by 20 box gives a diameter of 20, set 10 in from the left and 0 from the top.
    return { box.left + (box.width - diameter) / 2, box.top + (box.height - diameter) / 2, diameter, diameter };
}

std::vector<rt::Label const*> labels_of(rt::Window const& window)
{
    std::vector<rt::Label const*> labels;
    for (auto const* control : window.controls())
        if (auto const* label = control->as<rt::Label>())
            labels.push_back(label);
    return labels;
}

std::string joined(std::vector<rt::Label const*> const& labels)
{
    std::string text;
    for (auto const* label : labels) {
        if (!text.empty())
            text += ' ';
        text += label->Caption.value();
    }
    return text;
}

}

PixelRect WindowLook::client_area() const
{
    return device_area(1);
}

PixelRect WindowLook::device_area(double ratio) const
{
    // The normal size less the frame is the client area, rounded once after scaling: at ratio 1.5
    // the width is nearest(w * 1.5), not 1.5 times a rounded width.
    double const width = rt::pixels_of_twips(m_window.normal_width() - rt::Window::frame_width);
    double const height = rt::pixels_of_twips(m_window.normal_height() - rt::Window::frame_height);
    return { 0, 0, nearest(width * ratio), nearest(height * ratio) };
}

Box WindowLook::pixels_of(rt::Bounds const& twips)
{
    return { rt::pixels_of_twips(twips.left), rt::pixels_of_twips(twips.top), rt::pixels_of_twips(twips.width),
        rt::pixels_of_twips(twips.height) };
}

PixelRect WindowLook::rounded(Box const& box)
{
    int const left = nearest(box.left);
    int const top = nearest(box.top);
    // Edges are rounded, not the size: left 0.4 and width 1.2 give left 0 and right nearest(1.6) =
    // 2, so width 2 where rounding the width gives 1; neighbours share an edge.
    return { left, top, nearest(box.left + box.width) - left, nearest(box.top + box.height) - top };
}

PixelRect WindowLook::repaint_area(rt::Control const& control)
{
    Box area;
    if (auto const* label = control.as<rt::Label>())
        area = pixels_of(label->bounds());
    else if (auto const* object = control.as<rt::SceneObject>())
        area = view::pixels_of(*object);
    else
        return {};
    // Out to whole pixels and one more each way: left 10.5 and width 3 give left 9 and right 15,
    // so width 6.
    int const left = static_cast<int>(std::floor(area.left)) - 1;
    int const top = static_cast<int>(std::floor(area.top)) - 1;
    int const right = static_cast<int>(std::ceil(area.left + area.width)) + 1;
    int const bottom = static_cast<int>(std::ceil(area.top + area.height)) + 1;
    return { left, top, right - left, bottom - top };
}

void WindowLook::draw_face(double ratio, DisplayList& list) const
{
    list.push_back(Fill { device_area(ratio), classic::button_face });
}

void WindowLook::draw_on_surface(rt::Control const& control, double ratio, DisplayList& list) const
{
    if (auto const* label = control.as<rt::Label>())
        draw_label(*label, ratio, list);
    else if (auto const* shape = control.as<rt::Shape>())
        draw_shape(*shape, ratio, list);
}

void WindowLook::draw_label(rt::Label const& label, double ratio, DisplayList& list) const
{
    Box const box = pixels_of(label.bounds());
    // The label first covers its box with the face colour, so a new caption is not drawn over the
    // old one.
    fill(box, classic::button_face, ratio, list);
    rt::Font const& font = label.font() ? *label.font() : m_window.design().font;
    // The text box is scaled but not rounded, and the font's pixel size is scaled by the same
    // ratio.
    list.push_back(Text { scaled(box, ratio), &label.Caption.value(), &font, font_pixels(font.points) * ratio });
}

// The thin outline is drawn inside the shape's box, half a pixel in.
void WindowLook::draw_shape(rt::Shape const& shape, double ratio, DisplayList& list)
{
    auto const& look = shape.look();
    Box box = view::pixels_of(shape);
    if (look.form == rt::ShapeForm::Circle)
        box = circle_in(box);
    bool const outlined = look.outline == rt::Outline::Thin;
    // Radii shrink by half the outline width so the stroke stays inside the box; max keeps a
    // radius from going below zero for a box narrower than the outline.
    double const inset = outlined ? classic::edge_width / 2 : 0;
    list.push_back(Ellipse { (box.left + box.width / 2) * ratio, (box.top + box.height / 2) * ratio,
        std::max(0.0, box.width / 2 - inset) * ratio, std::max(0.0, box.height / 2 - inset) * ratio, look.fill,
        outlined ? classic::edge_width * ratio : 0 });
}

// A picture box is sunken: a shadow ring outside a darker one, then its
// face, then its picture from the top left of the face.
void WindowLook::draw_picture_box(rt::PictureBox const& box, double ratio, DisplayList& list)
{
    if (box.Visible != rt::True)
        return;
    double const edge = classic::edge_width;
    Box const outer = view::pixels_of(box);
    fill_edge(outer, classic::shadow, classic::highlight, ratio, list);
    // Each ring is one edge width, so the face starts two edge widths in from the outer box.
    Box const inner_edge = inset(outer, edge);
    fill_edge(inner_edge, classic::dark_shadow, classic::light, ratio, list);
    Box const inside = inset(inner_edge, edge);
    fill(inside, classic::button_face, ratio, list);
    // Without JPEG bytes the box shows only its face; with them the picture is placed on the face,
    // rounded to device pixels.
    if (!box.picture().jpeg.empty())
        list.push_back(PictureItem { rounded(scaled(inside, ratio)), &box.picture() });
}

std::string WindowLook::text_in_design_order() const
{
    return joined(labels_of(m_window));
}

std::string WindowLook::text_in_reading_order() const
{
    auto labels = labels_of(m_window);
    // Ordered by top, then left; the stable sort keeps design order for labels that start at the
    // same place.
    std::stable_sort(labels.begin(), labels.end(), [](rt::Label const* first, rt::Label const* second) {
        return std::pair(first->bounds().top, first->bounds().left)
            < std::pair(second->bounds().top, second->bounds().left);
    });
    return joined(labels);
}

}
