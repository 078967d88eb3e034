#pragma once

#include "DisplayList.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QTransform>

class PictureImages;

// Draws what the view says a window shows with a QPainter on the window's
// widget: fills and pictures on whole device pixels, shapes and text
// antialiased at the screen's own scale, as Qt hints fonts for that screen.
class DisplayListPainter {
public:
    // `repainted` is the part of the widget being painted, in its logical
    // pixels; `logical_dpi` the widget's, which Qt sizes fonts in points by.
    DisplayListPainter(QPainter& painter, QRect const& repainted, int logical_dpi, PictureImages& pictures);

    // The device pixels the painter's logical pixel takes.
    double ratio() const { return m_ratio; }
    void draw(view::DisplayList const& list);

    static QColor color_of(rt::Color const& color) { return { color.red, color.green, color.blue }; }
    static QRect rect_of(view::PixelRect const& rect) { return { rect.left, rect.top, rect.width, rect.height }; }
    // A font of the design as Qt takes it, on a screen of that logical dpi.
    static QFont font_of(rt::Font const& font, int logical_dpi);

private:
    void paint(view::Fill const& fill);
    void paint(view::Ellipse const& ellipse);
    void paint(view::Text const& text);
    void paint(view::PictureItem const& picture);
    QRectF logical(view::Box const& box) const;

    QPainter& m_painter;
    QTransform const m_to_device = m_painter.deviceTransform();
    double const m_ratio = m_to_device.m11();
    QTransform const m_logical = m_painter.worldTransform();
    // Under this world transform the painter draws in device pixels.
    QTransform const m_device = m_to_device.inverted() * m_logical;
    QRect const m_repainted;
    int const m_logical_dpi;
    PictureImages& m_pictures;
};
