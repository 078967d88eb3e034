#pragma once

#include "Canvas.h"
#include "DisplayList.h"
#include "WindowLook.h"
#include "WindowSystem.h"

#include <vector>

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
    void repaint() { m_whole = true; }
    // Sizes a shown window's canvas for its next paint at the screen's
    // ratio now, and makes its display list once, ahead of that paint: the
    // look's code is compiled at its first call, which a slow phone's first
    // paint need not wait for. The paint makes the list again, from the
    // window as it is then.
    void prepare_paint();
    // Repaints what changed in the window since the last frame, if anything
    // did. Returns whether it painted.
    bool paint_if_changed();

private:
    void add_button(rt::CommandButton const& button);
    void mark_changed(rt::Control const& control);
    void paint();
    // The changed areas in device pixels at `ratio`, each out to whole pixels.
    std::vector<view::PixelRect> changed_device_areas(double ratio) const;

    rt::Window& m_window;
    view::WindowLook const m_look;
    Canvas m_canvas;
    // What the last frame drew, kept for its room.
    view::DisplayList m_display_list;
    bool m_whole = true;
    // Where each object was last painted, and the areas (in the design's
    // pixels) a change since the last frame left or reached.
    // (in the order of the window's controls)
    std::vector<view::PixelRect> m_painted_at;
    std::vector<view::PixelRect> m_changed;
    bool m_text_changed = true;
};
