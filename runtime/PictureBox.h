#pragma once

#include "Picture.h"
#include "SceneObject.h"

#include <memory>

namespace rt {

// A box that shows a picture unscaled from its top-left corner. Picture boxes
// are windows of their own, so they are drawn above everything painted on
// the window's surface.
class PictureBox : public SceneObject {
public:
    PictureBox(Window& window, std::string name, Bounds bounds, std::shared_ptr<Picture const> picture)
        : SceneObject(window, std::move(name), ControlKind::PictureBox, bounds)
        , Visible(*this, True)
        , m_picture(std::move(picture))
    {
    }

    FlagProperty Visible;

    Picture const* picture() const { return m_picture.get(); }

private:
    std::shared_ptr<Picture const> m_picture;
};

}
