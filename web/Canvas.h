#pragma once

#include "Color.h"
#include "Font.h"
#include "PagePictures.h"

#include <string>

// A canvas element of the page, drawn in CSS pixels at the device's
// resolution. Rectangles and pictures land on whole device pixels, as the
// desktop's painter puts them; ovals and text are antialiased.
class Canvas {
public:
    // A rectangle in CSS pixels, at double precision as the desktop's
    // painter takes it: a box's place in twips over 15 is seldom a float.
    struct Rect {
        double left = 0;
        double top = 0;
        double width = 0;
        double height = 0;
    };

    // `element_id` names a <canvas> of the page; its size is given in CSS
    // pixels.
    Canvas(std::string element_id, double css_width, double css_height);

    // Sizes the backing store for the present devicePixelRatio; the calls
    // below draw on this canvas until another begins a frame.
    void begin_frame();
    // The devicePixelRatio the frame begun last is drawn at.
    double device_pixel_ratio() const { return m_device_pixel_ratio; }
    // A rectangle, box in CSS pixels.
    void fill_rect(Rect const& box, rt::Color fill) const;
    // An oval filling `box`, with a one-pixel black outline inside it or none.
    void fill_oval(Rect const& box, rt::Color fill, bool outlined) const;
    // Left-aligned black text from the top of `box`, wrapped at words and
    // clipped to the box.
    void draw_text(Rect const& box, std::string const& text, rt::Font const& font) const;
    // Pixels the page holds, one device pixel for each, from the top-left
    // corner of `box` rounded to a device pixel and cut at its other edges.
    void draw_picture(PagePictures::Image const& image, Rect const& box) const;

    // What the canvas shows, in words: `text` in design order as its label,
    // `reading` in the order a player reads the window, as the page's text.
    void describe(std::string const& text, std::string const& reading) const;

    // The CSS font families and size that stand for a font of the design.
    static std::string css_families(std::string const& face);
    static double css_pixels(float points);

private:
    std::string m_element_id;
    double m_css_width;
    double m_css_height;
    double m_device_pixel_ratio = 1;
};
