#pragma once

#include "Control.h"
#include "DisplayList.h"
#include "PictureBox.h"
#include "Window.h"

#include <string>

namespace rt {
class Label;
struct Bounds;
class Shape;
}

namespace view {

// How a window of the game looks, on any screen: what to draw for its
// objects at a device pixel ratio, where each object stands in pixels, and
// how big the window is. Every front end draws what this says, so a change
// to the look is made, and tested, here once.
class WindowLook {
public:
    explicit WindowLook(rt::Window const& window)
        : m_window(window)
    {
    }

    // The client area in the normal state, in whole logical pixels.
    PixelRect client_area() const;
    // The same at a device pixel ratio: the surface a display draws on.
    PixelRect device_area(double ratio) const;

    // A box of the design, in logical pixels.
    static Box pixels_of(rt::Bounds const& twips);
    // A box on whole pixels: each edge to the nearest, a half up.
    static PixelRect rounded(Box const& box);
    // What a change of an object repaints, in logical pixels: its box out to
    // whole pixels and one more each side for antialiased edges. Empty for
    // objects the window's surface does not show.
    static PixelRect repaint_area(rt::Control const& control);

    // The whole window at a device pixel ratio.
    void draw(double ratio, DisplayList& list) const
    {
        draw_if(ratio, list, [](rt::Control const&) { return true; });
    }
    // The window's face and the objects that `keep` accepts. Labels and
    // shapes are drawn on the window's surface in design order; picture
    // boxes are windows of their own, above all of them.
    template<class Keep>
    void draw_if(double ratio, DisplayList& list, Keep const& keep) const;

    // The window's texts: in design order, which is how its counters read as
    // one label, and in the order a player reads them, row by row from the
    // top and each row from the left.
    std::string text_in_design_order() const;
    std::string text_in_reading_order() const;

private:
    void draw_face(double ratio, DisplayList& list) const;
    void draw_on_surface(rt::Control const& control, double ratio, DisplayList& list) const;
    void draw_label(rt::Label const& label, double ratio, DisplayList& list) const;
    static void draw_shape(rt::Shape const& shape, double ratio, DisplayList& list);
    static void draw_picture_box(rt::PictureBox const& box, double ratio, DisplayList& list);

    rt::Window const& m_window;
};

template<class Keep>
void WindowLook::draw_if(double ratio, DisplayList& list, Keep const& keep) const
{
    list.clear();
    draw_face(ratio, list);
    for (auto const* control : m_window.controls())
        if (!control->as<rt::PictureBox>() && keep(*control))
            draw_on_surface(*control, ratio, list);
    for (auto const* control : m_window.controls())
        if (auto const* box = control->as<rt::PictureBox>(); box && keep(*control))
            draw_picture_box(*box, ratio, list);
}

}
