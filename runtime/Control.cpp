/*
 * Each control joins its window when constructed and reports changes through it.
 */
#include "Control.h"

#include "Window.h"

namespace rt {

Control::Control(Window& window, std::string name, ControlKind kind)
    : m_window(window)
    , m_name(std::move(name))
    , m_kind(kind)
{
    window.add_control(*this);
}

void Control::changed() const
{
    m_window.control_changed(*this);
}

}
