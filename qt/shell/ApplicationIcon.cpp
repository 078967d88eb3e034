#include "ApplicationIcon.h"

#include <QPixmap>

// The 60-pixel size doubles each pixel of the JPEG rather than drawing the
// saucer anew: drawing it costs start-up a few milliseconds, for a size only
// a title bar on a doubled screen shows.
QIcon application_icon(QImage const& saucer)
{
    QIcon icon;
    for (int const factor : { 1, 2 })
        icon.addPixmap(
            QPixmap::fromImage(saucer.scaled(saucer.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}
