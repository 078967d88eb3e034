/*
 * Declares the shapes drawn on the window's surface: an oval or a circle with a fill and an
 * optional thin outline, movable through SceneObject like any other scene object.
 */
#pragma once

#include "Color.h"
#include "SceneObject.h"

namespace rt {

enum class ShapeForm { Oval, Circle };
enum class Outline { None, Thin };

struct ShapeLook {
    ShapeForm form = ShapeForm::Oval;
    Color fill;
    Outline outline = Outline::Thin;
};

// A filled shape drawn on the window's surface. Shapes have no events.
class Shape : public SceneObject {
public:
    static constexpr bool holds(ControlKind kind) { return kind == ControlKind::Shape; }

    Shape(Window& window, std::string name, Bounds bounds, ShapeLook look)
        : SceneObject(window, std::move(name), ControlKind::Shape, bounds)
        , m_look(look)
    {
    }

    ShapeLook const& look() const { return m_look; }

private:
    ShapeLook m_look;
};

}
