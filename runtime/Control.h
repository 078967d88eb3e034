#pragma once

#include <string>

namespace rt {

class Window;

enum class ControlKind { Timer, PictureBox, Shape, Label, CommandButton };

// An object on a window. Controls register with their window in the order
// they are constructed, which is the design order: the order in which they
// are drawn and in which their timers tie. Each class of object says which
// kinds it holds (`holds`), which is how as() tells them apart.
class Control {
public:
    Control(Window& window, std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(Control const&) = delete;
    Control& operator=(Control const&) = delete;

    Window& window() const { return m_window; }
    std::string const& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }

    // This control as the class of object it is (Label, SceneObject...), or
    // null if it is of another class: the one place where a control is taken
    // for its kind.
    template<typename Object>
    Object* as()
    {
        return Object::holds(m_kind) ? static_cast<Object*>(this) : nullptr;
    }
    template<typename Object>
    Object const* as() const
    {
        return Object::holds(m_kind) ? static_cast<Object const*>(this) : nullptr;
    }

    // Tells the window's display that this object looks different now.
    void changed() const;

private:
    Window& m_window;
    std::string m_name;
    ControlKind m_kind;
};

}
