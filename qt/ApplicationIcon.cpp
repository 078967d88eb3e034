#include "ApplicationIcon.h"

#include "Picture.h"

#include <QImage>
#include <QPixmap>

QIcon application_icon(rt::Picture const& picture)
{
    QImage const saucer = QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
        QImage::Format_RGB888)
                              .copy();
    QIcon icon;
    for (int factor : { 1, 2 })
        icon.addPixmap(QPixmap::fromImage(saucer.scaled(saucer.size() * factor, Qt::IgnoreAspectRatio,
            Qt::FastTransformation)));
    return icon;
}
