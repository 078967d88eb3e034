#pragma once

#include "Control.h"
#include "Properties.h"
#include "SceneObject.h"

#include <functional>

namespace rt {

class CommandButton : public Control {
public:
    static constexpr bool holds(ControlKind kind) { return kind == ControlKind::CommandButton; }

    CommandButton(Window& window, std::string name, Bounds bounds, std::string caption,
        std::function<void()> on_click);

    TextProperty Caption;

    Bounds const& bounds() const { return m_bounds; }

    // The player's press of the button, with the mouse or from the keyboard,
    // enters as InputEvent::click(button) aimed at the button's window.
    std::string const& event_name() const { return m_event_name; }
    void run_click_handler() const
    {
        if (m_on_click)
            m_on_click();
    }

private:
    Bounds m_bounds;
    std::function<void()> m_on_click;
    std::string m_event_name;
};

}
