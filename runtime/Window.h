#pragma once

#include "Font.h"
#include "InputEvent.h"
#include "Properties.h"
#include "Types.h"
#include "WindowSystem.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class CommandButton;
class Control;
class Program;

enum class WindowState { Normal, Minimized, Maximized };

struct WindowDesign {
    std::string caption;
    float client_width = 0;
    float client_height = 0;
    bool key_preview = false;
    Font font;
};

// A top-level window. Its Width and Height are the outer size, frame and
// title bar included; a write that changes either raises the resize event
// inside the write.
class Window {
public:
    // The frame and title bar that the window system draws around the client
    // area, in twips.
    static constexpr float frame_width = 120;
    static constexpr float frame_height = 510;

    Window(Program& program, std::string name, WindowDesign design);
    virtual ~Window();
    Window(Window const&) = delete;
    Window& operator=(Window const&) = delete;

    enum class Axis { Horizontal, Vertical };
    class OuterSize {
    public:
        OuterSize(Window& window, Axis axis)
            : m_window(window)
            , m_axis(axis)
        {
        }
        OuterSize(OuterSize const&) = delete;
        OuterSize& operator=(OuterSize const&) = delete;
        OuterSize& operator=(double twips);
        operator double() const { return m_window.outer_size(m_axis); }

    private:
        Window& m_window;
        Axis m_axis;
    };

    OuterSize Width { *this, Axis::Horizontal };
    OuterSize Height { *this, Axis::Vertical };

    // Loads the window first if it is not loaded yet; the load event runs
    // inside. The first show raises the resize event.
    void Show();
    void Hide();

    Program& program() const { return m_program; }
    std::string const& name() const { return m_name; }
    WindowDesign const& design() const { return m_design; }
    bool loaded() const { return m_loaded; }
    bool visible() const { return m_visible; }
    WindowState state() const { return m_state; }
    float outer_size(Axis axis) const;
    // The outer size the window has, or will have again, in the normal state.
    float normal_width() const { return m_normal_width; }
    float normal_height() const { return m_normal_height; }

    std::span<Control* const> controls() const { return m_controls; }
    void add_control(Control& control) { m_controls.push_back(&control); }
    void control_changed(Control const& control) const;

    // What follows an input event once the window has taken it: nothing
    // more, the game's handler of the event, or the end of the program.
    struct Response {
        enum class Next { Nothing, Handler, EndProgram };
        Next next = Next::Nothing;
        // For a handler, its event as a run-time error's message names it.
        std::string_view event;
    };

    // What the player did to the window, once it has entered the program
    // (Program::input): the window's own state follows the event here, and
    // the response tells the program what comes next. Nothing reaches a
    // hidden window.
    Response take(InputEvent const& event);
    // Runs the game's handler of an event whose response was Next::Handler.
    void run_handler(InputEvent const& event);

protected:
    virtual void on_load() { }
    virtual void on_resize() { }
    virtual void on_mouse_move(Integer /*button*/, Integer /*shift*/, float /*x*/, float /*y*/) { }
    virtual void on_key_down(Integer /*key_code*/, Integer /*shift*/) { }

private:
    void load();
    Response resize_by_player(float width, float height);
    Response maximize_in(float screen_width, float screen_height);
    Response click(CommandButton const* button) const;
    Response change_state(WindowState state);
    Response handler_of(std::string_view event) const;
    void set_outer_size(Axis axis, float twips);

    Program& m_program;
    std::string m_name;
    WindowDesign m_design;
    std::vector<Control*> m_controls;
    std::unique_ptr<WindowView> m_view;
    bool m_loaded = false;
    bool m_visible = false;
    bool m_ever_shown = false;
    WindowState m_state = WindowState::Normal;
    float m_normal_width = m_design.client_width + frame_width;
    float m_normal_height = m_design.client_height + frame_height;
    float m_maximized_width = 0;
    float m_maximized_height = 0;
    std::string const m_resize_event = "resize of " + m_name;
    std::string const m_mouse_move_event = "mouse move over " + m_name;
    std::string const m_key_down_event = "key down on " + m_name;
};

}
