/*
 * Builds a command button, which the Control base registers with its window.
 */
#include "CommandButton.h"

namespace rt {

CommandButton::CommandButton(Window& window, std::string name, Bounds bounds, std::string caption,
    std::function<void()> on_click)
    : Control(window, std::move(name), ControlKind::CommandButton)
    , Caption(*this, std::move(caption))
    , m_bounds(bounds)
    , m_on_click(std::move(on_click))
    , m_event_name("click of " + this->name())
{
}

}
