#pragma once

#include <QIcon>

namespace rt {
struct Picture;
}

// The alien picture as the windows' icon, scaled by whole factors only so
// the saucer stays crisp in a title bar and a task switcher. Decodes the
// picture: throws PictureError when it cannot be.
QIcon application_icon(rt::Picture const& picture);
