#pragma once

#include <memory>

namespace rt {

class Control;
class Program;
class Window;

// What a window looks like on a real screen. The model tells its view what
// changed; game code never asks for a repaint.
class WindowView {
public:
    virtual ~WindowView() = default;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The outer size or the window state changed.
    virtual void frame_changed() = 0;
    virtual void control_changed(Control const& control) = 0;
};

// The display the program runs on. The headless one has no views at all.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    virtual std::unique_ptr<WindowView> create_view(Window& window) = 0;
    // The program ended, by End, by closing a window or by a run-time error.
    virtual void program_ended(Program&) { }
};

class HeadlessWindowSystem final : public WindowSystem {
public:
    std::unique_ptr<WindowView> create_view(Window&) override { return nullptr; }
};

}
