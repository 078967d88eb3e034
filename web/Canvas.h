#pragma once

#include "DisplayList.h"

#include <optional>
#include <string>
#include <vector>

// A canvas element of the page, which draws what the view says a window
// shows, in device pixels under one identity transform: rectangles and
// pictures on whole device pixels, as the desktop's painter puts them;
// ellipses and text antialiased.
class Canvas {
public:
    // `element_id` names a <canvas> of the page.
    explicit Canvas(std::string element_id);

    // How many device pixels a CSS pixel of the window's design takes now.
    double drawing_ratio() const;
    // Sizes the backing store to `device` pixels at `ratio` ahead of the
    // draw() that fills it, which then finds it sized: the page places the
    // canvas anew in one task and draws in the next.
    void resize(view::PixelRect const& device, double ratio) const;
    // Sizes the backing store to `device` pixels and draws `list` on it, at
    // the device pixel ratio the list was made for.
    void draw(view::DisplayList const& list, view::PixelRect const& device, double ratio);
    // Whether the last draw() made the canvas `device` pixels at `ratio`.
    bool painted_at(view::PixelRect const& device, double ratio) const;
    // Draws `list` over what the canvas shows, its first item (the window's
    // face) only within `areas` (device pixels), which the other items lie
    // within.
    void draw_within(view::DisplayList const& list, std::vector<view::PixelRect> const& areas, double ratio) const;

    // What the canvas shows, in words: `text` in design order as its label,
    // `reading` in the order a player reads the window, as the page's text.
    void describe(std::string const& text, std::string const& reading) const;

private:
    struct Painted {
        view::PixelRect device;
        double ratio;
    };

    std::string m_element_id;
    std::optional<Painted> m_painted;
};
