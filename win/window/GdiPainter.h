#pragma once

#include "DisplayList.h"

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

class WinPictures;

// Carries out what the view says a window shows with GDI, on whole device
// pixels: fills and pictures as they stand, ellipses and text at the
// screen's own scale (the display list is in device pixels already).
class GdiPainter {
public:
    GdiPainter(HDC dc, WinPictures& pictures, double ratio);
    ~GdiPainter();
    GdiPainter(GdiPainter const&) = delete;
    GdiPainter& operator=(GdiPainter const&) = delete;

    void draw(view::DisplayList const& list);

    static COLORREF color_of(rt::Color const& color) { return RGB(color.red, color.green, color.blue); }
    static RECT rect_of(view::PixelRect const& rect) { return { rect.left, rect.top, rect.right(), rect.bottom() }; }
    // A font of the design at `pixel_size` device pixels, matched by the
    // families that stand for its face. The caller deletes it.
    static HFONT create_font(rt::Font const& font, double pixel_size);

private:
    void paint(view::Fill const& fill);
    void paint(view::Ellipse const& ellipse);
    void paint(view::Text const& text);
    void paint(view::PictureItem const& picture);
    HFONT font(rt::Font const& font, double pixel_size);

    HDC m_dc;
    WinPictures& m_pictures;
    double m_ratio;
    int m_saved;
    std::map<std::tuple<std::string, float, int, double>, HFONT> m_fonts;
};

// UTF-8 as Windows' UTF-16.
std::wstring wide(std::string const& text);
