#pragma once

#include "Canvas.h"
#include "WindowSystem.h"

#include <string>
#include <vector>

namespace rt {
class Label;
class PictureBox;
class Shape;
class Window;
}

// One window of the game in the page: a canvas the window's objects are
// painted on, the buttons as the page's own buttons over it. The page lays
// it out (the start-up window in the page, any other as a dialog over it)
// and sends the player's input to the window it belongs to.
class CanvasView final : public rt::WindowView {
public:
    explicit CanvasView(rt::Window& window);
    ~CanvasView() override;
    CanvasView(CanvasView const&) = delete;
    CanvasView& operator=(CanvasView const&) = delete;

    void show() override;
    void hide() override;
    // A page keeps the window's design size; there is no frame to follow.
    void frame_changed() override { }
    void control_changed(rt::Control const& control) override;

    // The whole window is to be painted again at the next frame.
    void repaint() { m_changed = true; }
    // Repaints the window if anything changed since the last frame. Returns
    // whether it painted.
    bool paint_if_changed();

private:
    void add_button(rt::Control const& control);
    void paint();
    // The window's texts: in design order, which is how its counters read
    // as one label, and in the order a player reads them.
    std::vector<rt::Label const*> labels_in_design_order() const;
    std::vector<rt::Label const*> labels_in_reading_order() const;
    static std::string joined(std::vector<rt::Label const*> const& labels);
    void paint_label(rt::Label const& label) const;
    void paint_shape(rt::Shape const& shape) const;
    void paint_picture_box(rt::PictureBox const& box) const;

    rt::Window& m_window;
    Canvas m_canvas;
    bool m_changed = true;
};
