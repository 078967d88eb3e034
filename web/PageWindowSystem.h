#pragma once

#include "CanvasView.h"
#include "WindowSystem.h"

#include <vector>

// The page as the program's display: a canvas view for each window, painted
// on the browser's animation frames, and the page told when the program has
// ended.
class PageWindowSystem final : public rt::WindowSystem {
public:
    std::unique_ptr<rt::WindowView> create_view(rt::Window& window) override;
    void program_ended(rt::Program& program) override;

    // Every window is painted again at the next frame (the screen's scale
    // changed).
    void repaint_all();
    // Readies every shown window for its next paint (CanvasView::prepare_paint).
    void prepare_paints();
    // Paints every window that changed; returns whether any did.
    bool paint_changed_windows();

private:
    // The windows own their views; the program and its windows are gone
    // before the window system is.
    std::vector<CanvasView*> m_views;
};
