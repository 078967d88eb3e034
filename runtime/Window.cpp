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

void Window::receive(InputEvent const& event)
{
    using Kind = InputEvent::Kind;
    switch (event.kind) {
    case Kind::MouseMove:
        if (m_visible)
            m_program.dispatch(m_mouse_move_event, [&] { on_mouse_move(event.button, event.shift, event.x, event.y); });
        return;
    case Kind::KeyDown:
        if (m_visible)
            m_program.dispatch(m_key_down_event, [&] { on_key_down(event.key_code, event.shift); });
        return;
    case Kind::Resize:
        return resize_by_player(event.width, event.height);
    case Kind::Minimize:
        return change_state(WindowState::Minimized);
    case Kind::Maximize:
        return maximize_in(event.width, event.height);
    case Kind::Restore:
        return change_state(WindowState::Normal);
    case Kind::Click:
        return click(event.control);
    case Kind::Close:
        if (m_visible)
            m_program.end_by_close();
        return;
    }
}

void Window::resize_by_player(float width, float height)
{
    if (!m_visible || m_state != WindowState::Normal)
        return;
    m_normal_width = width;
    m_normal_height = height;
    m_program.dispatch(m_resize_event, [&] { on_resize(); });
}

void Window::maximize_in(float screen_width, float screen_height)
{
    if (!m_visible)
        return;
    m_maximized_width = screen_width;
    m_maximized_height = screen_height;
    change_state(WindowState::Maximized);
}

void Window::change_state(WindowState state)
{
    if (!m_visible || state == m_state)
        return;
    m_state = state;
    // A script can change the state too; the frame on the screen follows.
    if (m_view)
        m_view->frame_changed();
    m_program.dispatch(m_resize_event, [&] { on_resize(); });
}

void Window::click(std::string_view button_name)
{
    if (!m_visible)
        return;
    for (auto* control : m_controls) {
        if (control->kind() == ControlKind::CommandButton && control->name() == button_name) {
            auto& button = static_cast<CommandButton&>(*control);
            return m_program.dispatch(button.event_name(), [&] { button.run_click_handler(); });
        }
    }
}

void Window::user_mouse_move(Integer button, Integer shift, float x, float y)
{
    m_program.input(*this, InputEvent::mouse_move(button, shift, x, y));
}

void Window::user_key_down(Integer key_code, Integer shift)
{
    m_program.input(*this, InputEvent::key_down(key_code, shift));
}

void Window::user_resize(float width, float height)
{
    m_program.input(*this, InputEvent::resize(width, height));
}

void Window::user_minimize()
{
    m_program.input(*this, InputEvent::of_kind(InputEvent::Kind::Minimize));
}

void Window::user_maximize(float screen_width, float screen_height)
{
    m_program.input(*this, InputEvent::maximize(screen_width, screen_height));
}

void Window::user_restore()
{
    m_program.input(*this, InputEvent::of_kind(InputEvent::Kind::Restore));
}

void Window::user_close()
{
    m_program.input(*this, InputEvent::of_kind(InputEvent::Kind::Close));
}

}
