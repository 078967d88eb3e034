#pragma once

#include "Picture.h"
#include "SceneObject.h"

#include <utility>

namespace rt {

// A box that shows a picture unscaled from its top-left corner. Picture boxes
// are windows of their own, so they are drawn above everything painted on
// the window's surface.
class PictureBox : public SceneObject {
public:
    static constexpr bool holds(ControlKind kind) { return kind == ControlKind::PictureBox; }

    PictureBox(Window& window, std::string name, Bounds bounds, Picture picture)
        : SceneObject(window, std::move(name), ControlKind::PictureBox, bounds)
        , Visible(*this, True)
        , m_picture(picture)
    {
    }

    FlagProperty Visible;

    Picture const& picture() const { return m_picture; }

private:
    Picture m_picture;
};

}
