/*
 * Paints a display list with QPainter, switching between two world transforms item by item: fills
 * and pictures work in device pixels, while ellipses and text work in logical units got by
 * dividing by the ratio. The repainted rectangle is kept in device pixels so that fills can be cut
 * to it, and the logical transform is set again once the list is done.
 */
#include "DisplayListPainter.h"

#include "DesignFont.h"
#include "PictureImages.h"

#include <QStringList>

#include <variant>

DisplayListPainter::DisplayListPainter(
    QPainter& painter, QRect const& repainted, int logical_dpi, PictureImages& pictures)
    : m_painter(painter)
    , m_repainted(m_to_device.mapRect(QRectF(repainted)).toAlignedRect())
    , m_logical_dpi(logical_dpi)
    , m_pictures(pictures)
{
}

void DisplayListPainter::draw(view::DisplayList const& list)
{
    for (auto const& item : list)
        std::visit([this](auto const& each) { paint(each); }, item);
    m_painter.setWorldTransform(m_logical);
}

// Cut to the part being repainted: the window's face costs a frame no more
// than the ball's step does.
void DisplayListPainter::paint(view::Fill const& fill)
{
    m_painter.setWorldTransform(m_device);
    m_painter.fillRect(rect_of(fill.area) & m_repainted, color_of(fill.color));
}

void DisplayListPainter::paint(view::Ellipse const& ellipse)
{
    m_painter.setWorldTransform(m_logical);
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setBrush(color_of(ellipse.fill));
    if (ellipse.outline > 0)
        m_painter.setPen(QPen(Qt::black, ellipse.outline / m_ratio));
    else
        m_painter.setPen(Qt::NoPen);
    m_painter.drawEllipse(QPointF(ellipse.centre_x / m_ratio, ellipse.centre_y / m_ratio), ellipse.radius_x / m_ratio,
        ellipse.radius_y / m_ratio);
    m_painter.restore();
}

void DisplayListPainter::paint(view::Text const& text)
{
    m_painter.setWorldTransform(m_logical);
    QRectF const box = logical(text.box);
    m_painter.save();
    m_painter.setClipRect(box);
    m_painter.setPen(Qt::black);
    m_painter.setFont(font_of(*text.font, m_logical_dpi));
    m_painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(*text.text));
    m_painter.restore();
}

void DisplayListPainter::paint(view::PictureItem const& picture)
{
    m_painter.setWorldTransform(m_device);
    // The image already scaled for this ratio is drawn at its natural size, at the box's corner in
    // device pixels, and clipped to the box.
    QImage const& image = m_pictures.at_ratio(*picture.picture, m_ratio);
    m_painter.save();
    m_painter.setClipRect(rect_of(picture.box));
    m_painter.drawImage(QPoint(picture.box.left, picture.box.top), image);
    m_painter.restore();
}

QRectF DisplayListPainter::logical(view::Box const& box) const
{
    return { box.left / m_ratio, box.top / m_ratio, box.width / m_ratio, box.height / m_ratio };
}

QFont DisplayListPainter::font_of(rt::Font const& font, int logical_dpi)
{
    QStringList families;
    for (auto const& family : view::font_families(font.face))
        families.append(QString::fromStdString(family));
    QFont result;
    result.setFamilies(families);
    // Turns pixels into points at the logical dpi: 16 pixels at 96 dpi gives 12 points.
    result.setPointSizeF(view::font_pixels(font.points) * 72.0 / logical_dpi);
    result.setWeight(QFont::Weight(font.weight));
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}
