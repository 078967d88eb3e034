#pragma once

#include "Color.h"
#include "Font.h"
#include "Picture.h"
#include "SceneObject.h"

#include <string>

// A canvas element of the page, drawn in CSS pixels at the device's
// resolution. Rectangles and pictures land on whole device pixels, as the
// desktop's painter puts them; ovals and text are antialiased.
class Canvas {
public:
    // `element_id` names a <canvas> of the page; its size is given in CSS
    // pixels.
    Canvas(std::string element_id, double css_width, double css_height);

    // Sizes the backing store for the present devicePixelRatio; the calls
    // below draw on this canvas until another begins a frame.
    void begin_frame() const;
    // A rectangle, box in CSS pixels.
    void fill_rect(rt::Bounds const& box, rt::Color fill) const;
    // An oval filling `box`, with a one-pixel black outline inside it or none.
    void fill_oval(rt::Bounds const& box, rt::Color fill, bool outlined) const;
    // Left-aligned black text from the top of `box`, wrapped at words and
    // clipped to the box.
    void draw_text(rt::Bounds const& box, std::string const& text, rt::Font const& font) const;
    // A picture given to define_picture_once, from the top-left corner of
    // `box` and cut at its other edges, each picture pixel a square of whole
    // device pixels.
    void draw_picture(int picture, rt::Bounds const& box) const;

    // What the canvas shows, in words, for screen readers.
    void describe(std::string const& text) const;

    // The CSS font families and size that stand for a font of the design.
    static std::string css_families(std::string const& face);
    static double css_pixels(float points);

    // Hands the page a picture to draw under the number `picture`, unless it
    // has it already.
    static void define_picture_once(int picture, rt::Picture const& pixels);

private:
    std::string m_element_id;
    double m_css_width;
    double m_css_height;
};
