#pragma once

#include "Control.h"
#include "Properties.h"

namespace rt {

// Where a scene object stands, in twips from the top-left corner of its
// window's client area.
struct Bounds {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// An object with a place on the window: a picture box or a shape. The game
// moves it by writing Left and Top; its size never changes.
class SceneObject : public Control {
public:
    static constexpr bool holds(ControlKind kind)
    {
        return kind == ControlKind::Shape || kind == ControlKind::PictureBox;
    }

    SceneObject(Window& window, std::string name, ControlKind kind, Bounds bounds)
        : Control(window, std::move(name), kind)
        , Left(*this, bounds.left)
        , Top(*this, bounds.top)
        , Width(bounds.width)
        , Height(bounds.height)
    {
    }

    SingleProperty Left;
    SingleProperty Top;
    float const Width;
    float const Height;
};

}
