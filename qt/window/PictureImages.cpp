/*
 * Keeps each picture's screen images in a map, made on first request and returned by reference.
 * at_ratio takes the decoded JPEG, then asks view::drawing_side whether a drawn image of some side
 * is needed instead. decoded fills the entry of side 0, drawn the entry of each other side.
 * Entries are never erased, and std::map keeps references valid across inserts, so returned images
 * stay usable.
 */
#include "PictureImages.h"

#include "JpegImage.h"
#include "Picture.h"
#include "PictureScale.h"

#include <vector>

namespace {

// Drawn images are in the format the painter copies fastest.
QImage drawable(QImage const& rgb)
{
    return rgb.convertToFormat(QImage::Format_RGB32);
}

}

QImage const& PictureImages::at_ratio(rt::Picture const& picture, double device_pixel_ratio)
{
    QImage const& own = decoded(picture);
    auto const side = view::drawing_side(picture, own.width(), device_pixel_ratio);
    // With no side from drawing_side, the decoded JPEG is shown as it is.
    return side ? drawn(picture, *side) : own;
}

QImage const& PictureImages::decoded(rt::Picture const& picture)
{
    // Keyed by the address of the JPEG bytes, not their content.
    auto found = m_images.find({ picture.jpeg.data(), 0 });
    if (found == m_images.end())
        found = m_images.emplace(std::pair { picture.jpeg.data(), 0 }, drawable(decode_jpeg(picture.jpeg))).first;
    return found->second;
}

QImage const& PictureImages::drawn(rt::Picture const& picture, int side)
{
    auto found = m_images.find({ picture.jpeg.data(), side });
    if (found == m_images.end()) {
        std::vector<std::uint8_t> const rgb = picture.draw(side);
        // The view wraps rgb without copying; drawable converts it into a new image before rgb is
        // freed.
        QImage const view(rgb.data(), side, side, side * 3, QImage::Format_RGB888);
        found = m_images.emplace(std::pair { picture.jpeg.data(), side }, drawable(view)).first;
    }
    return found->second;
}
