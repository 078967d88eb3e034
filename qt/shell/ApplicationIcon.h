#pragma once

#include <QIcon>
#include <QImage>

// The alien picture, decoded, as the windows' icon, scaled by whole factors
// only so the saucer stays crisp in a title bar and a task switcher.
QIcon application_icon(QImage const& saucer);
