#pragma once

#include "Control.h"
#include "Font.h"
#include "Properties.h"
#include "SceneObject.h"

#include <optional>

namespace rt {

struct LabelDesign {
    Bounds bounds;
    std::string caption;
    std::optional<Font> font; // none: the window's font
};

// A text drawn on the window's surface. The game keeps its counters in
// labels, so a counter is shown by being stored.
class Label : public Control {
public:
    static constexpr bool holds(ControlKind kind) { return kind == ControlKind::Label; }

    Label(Window& window, std::string name, LabelDesign design)
        : Control(window, std::move(name), ControlKind::Label)
        , Caption(*this, std::move(design.caption))
        , m_bounds(design.bounds)
        , m_font(std::move(design.font))
    {
    }

    TextProperty Caption;

    Bounds const& bounds() const { return m_bounds; }
    std::optional<Font> const& font() const { return m_font; }

private:
    Bounds m_bounds;
    std::optional<Font> m_font;
};

}
