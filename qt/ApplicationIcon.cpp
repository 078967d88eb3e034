/*
 * Makes an icon holding the picture rendered at device ratios 1 and 2.
 */
#include "ApplicationIcon.h"

#include "PictureImages.h"

#include <QPixmap>

QIcon application_icon(rt::Picture const& picture)
{
    PictureImages images;
    QIcon icon;
    for (double const ratio : { 1.0, 2.0 })
        icon.addPixmap(QPixmap::fromImage(images.at_ratio(picture, ratio)));
    return icon;
}
