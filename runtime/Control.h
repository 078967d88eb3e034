#pragma once

#include <string>

namespace rt {

class Window;

enum class ControlKind { Timer, PictureBox, Shape, Label, CommandButton };

// An object on a window. Controls register with their window in the order
// they are constructed, which is the design order: the order in which they
// are drawn and in which their timers tie.
class Control {
public:
    Control(Window& window, std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(Control const&) = delete;
    Control& operator=(Control const&) = delete;

    Window& window() const { return m_window; }
    std::string const& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }

    // Tells the window's display that this object looks different now.
    void changed() const;

private:
    Window& m_window;
    std::string m_name;
    ControlKind m_kind;
};

}
