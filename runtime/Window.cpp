#include "Window.h"

#include "CommandButton.h"
#include "Control.h"
#include "Numbers.h"
#include "Program.h"

namespace rt {

Window::Window(Program& program, std::string name, WindowDesign design)
    : m_program(program)
    , m_name(std::move(name))
    , m_design(std::move(design))
{
}

Window::~Window() = default;

Window::OuterSize& Window::OuterSize::operator=(double twips)
{
    m_window.set_outer_size(m_axis, single(twips));
    return *this;
}

float Window::outer_size(Axis axis) const
{
    bool const horizontal = axis == Axis::Horizontal;
    if (m_state == WindowState::Maximized)
        return horizontal ? m_maximized_width : m_maximized_height;
    return horizontal ? m_normal_width : m_normal_height;
}

// A write while maximized puts the window back in the normal state at the
// size written; while minimized it sets the size the window will be restored
// to. Either way a write that changes what Width or Height reads raises the
// resize event, and one that changes nothing raises none, which is what ends
// the resize handler's own nesting.
void Window::set_outer_size(Axis axis, float twips)
{
    float const before = outer_size(axis);
    bool const was_maximized = m_state == WindowState::Maximized;
    if (was_maximized)
        m_state = WindowState::Normal;
    (axis == Axis::Horizontal ? m_normal_width : m_normal_height) = twips;
    if (!was_maximized && twips == before)
        return;
    if (m_view)
        m_view->frame_changed();
    on_resize();
}

void Window::Show()
{
    if (!m_loaded)
        load();
    bool const first_show = !m_ever_shown;
    m_visible = true;
    m_ever_shown = true;
    if (m_view)
        m_view->show();
    if (first_show)
        on_resize();
}

void Window::Hide()
{
    m_visible = false;
    if (m_view)
        m_view->hide();
}

void Window::load()
{
    m_view = m_program.window_system().create_view(*this);
    m_loaded = true;
    on_load();
}

void Window::control_changed(Control const& control) const
{
    if (m_view)
        m_view->control_changed(control);
}

Window::Response Window::take(InputEvent const& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::MouseMove:
        return handler_of(m_mouse_move_event);
    case Kind::KeyDown:
        return handler_of(m_key_down_event);
    case Kind::Resize:
        return resize_by_player(event.width, event.height);
    case Kind::Minimize:
        return change_state(WindowState::Minimized);
    case Kind::Maximize:
        return maximize_in(event.width, event.height);
    case Kind::Restore:
        return change_state(WindowState::Normal);
    case Kind::Click:
        return click(event.clicked);
    case Kind::Close:
        return { .next = m_visible ? Response::Next::EndProgram : Response::Next::Nothing, .event = {} };
    }
    return {};
}

void Window::run_handler(InputEvent const& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::MouseMove:
        return on_mouse_move(event.button, event.shift, event.x, event.y);
    case Kind::KeyDown:
        return on_key_down(event.key_code, event.shift);
    case Kind::Resize:
    case Kind::Minimize:
    case Kind::Maximize:
    case Kind::Restore:
        return on_resize();
    case Kind::Click:
        return event.clicked->run_click_handler();
    case Kind::Close:
        return;
    }
}

Window::Response Window::handler_of(std::string_view event) const
{
    if (!m_visible)
        return {};
    return { .next = Response::Next::Handler, .event = event };
}

Window::Response Window::resize_by_player(float width, float height)
{
    if (!m_visible || m_state != WindowState::Normal)
        return {};
    m_normal_width = width;
    m_normal_height = height;
    return handler_of(m_resize_event);
}

Window::Response Window::maximize_in(float screen_width, float screen_height)
{
    if (!m_visible)
        return {};
    m_maximized_width = screen_width;
    m_maximized_height = screen_height;
    return change_state(WindowState::Maximized);
}

Window::Response Window::change_state(WindowState state)
{
    if (!m_visible || state == m_state)
        return {};
    m_state = state;
    // A script can change the state too; the frame on the screen follows.
    if (m_view)
        m_view->frame_changed();
    return handler_of(m_resize_event);
}

// Only a button of this window, with the window shown, is clicked.
Window::Response Window::click(CommandButton const* button) const
{
    if (!button || &button->window() != this)
        return {};
    return handler_of(button->event_name());
}

}
