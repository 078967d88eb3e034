/*
 * Paints a view's display list into a device context with GDI. The constructor saves the DC's
 * state and the destructor restores it before deleting every font the painter made, so the
 * caller's DC is left as it was. draw sends each item to the paint overload of its type. Fonts are
 * made once per face, points, weight and pixel size and kept in m_fonts for the painter's life.
 * Pictures come from WinPictures at the painter's ratio.
 */
#include "GdiPainter.h"

#include "DesignFont.h"
#include "WinPictures.h"

#include <cmath>
#include <variant>

std::wstring wide(std::string const& text)
{
    // An empty string returns at once, as MultiByteToWideChar takes a zero length as an error.
    if (text.empty())
        return {};
    // The first call, with no buffer, only counts the UTF-16 units; the second writes them into a
    // string of that size.
    int const length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), length);
    return result;
}

GdiPainter::GdiPainter(HDC dc, WinPictures& pictures, double ratio)
    : m_dc(dc)
    , m_pictures(pictures)
    , m_ratio(ratio)
    , m_saved(SaveDC(dc))
{
    SetBkMode(m_dc, TRANSPARENT);
    SetTextColor(m_dc, RGB(0, 0, 0));
}

GdiPainter::~GdiPainter()
{
    // Restored first, so that none of the cached fonts is still selected in the DC when it is
    // deleted.
    RestoreDC(m_dc, m_saved);
    for (auto const& [key, handle] : m_fonts)
        DeleteObject(handle);
}

void GdiPainter::draw(view::DisplayList const& list)
{
    for (auto const& item : list)
        std::visit([this](auto const& each) { paint(each); }, item);
}

void GdiPainter::paint(view::Fill const& fill)
{
    RECT const area = rect_of(fill.area);
    // The stock DC brush takes the colour set here, so no brush is made or deleted per fill.
    SetDCBrushColor(m_dc, color_of(fill.color));
    FillRect(m_dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// GDI draws an ellipse within a box of whole pixels: the box the centre
// and radii cover, each edge to the nearest pixel.
void GdiPainter::paint(view::Ellipse const& ellipse)
{
    SetDCBrushColor(m_dc, color_of(ellipse.fill));
    SelectObject(m_dc, GetStockObject(DC_BRUSH));
    HPEN pen = nullptr;
    if (ellipse.outline > 0) {
        // An outline under half a pixel still gets a one-pixel pen: 0.4 rounds to 0, and max makes
        // it 1.
        pen = CreatePen(PS_SOLID, std::max(1, static_cast<int>(std::lround(ellipse.outline))), RGB(0, 0, 0));
        SelectObject(m_dc, pen);
    } else {
        SelectObject(m_dc, GetStockObject(NULL_PEN));
    }
    auto const edge = [](double at) { return static_cast<int>(std::lround(at)); };
    // Example: centre 10.4 and radius 3 give edges lround(7.4) = 7 and lround(13.4) = 13.
    Ellipse(m_dc, edge(ellipse.centre_x - ellipse.radius_x), edge(ellipse.centre_y - ellipse.radius_y),
        edge(ellipse.centre_x + ellipse.radius_x), edge(ellipse.centre_y + ellipse.radius_y));
    if (pen) {
        // The null pen goes back in first, as the pen made here must not be selected when it is
        // deleted.
        SelectObject(m_dc, GetStockObject(NULL_PEN));
        DeleteObject(pen);
    }
}

void GdiPainter::paint(view::Text const& text)
{
    auto const edge = [](double at) { return static_cast<int>(std::lround(at)); };
    RECT box { edge(text.box.left), edge(text.box.top), edge(text.box.left + text.box.width),
        edge(text.box.top + text.box.height) };
    SelectObject(m_dc, font(*text.font, text.pixel_size));
    auto const shown = wide(*text.text);
    DrawTextW(m_dc, shown.c_str(), static_cast<int>(shown.size()), &box,
        DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
}

void GdiPainter::paint(view::PictureItem const& picture)
{
    auto const& image = m_pictures.at_ratio(*picture.picture, m_ratio);
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.side;
    info.bmiHeader.biHeight = -image.side; // rows from the top
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    int const width = std::min(image.side, picture.box.width);
    int const height = std::min(image.side, picture.box.height);
    if (width <= 0 || height <= 0)
        return;
    // GDI counts the source y from the bitmap's bottom, so side minus height picks the top rows: a
    // 100-pixel image in a 60-pixel-high box starts 40 rows up.
    SetDIBitsToDevice(m_dc, picture.box.left, picture.box.top, static_cast<DWORD>(width), static_cast<DWORD>(height), 0,
        static_cast<int>(image.side - height), 0, static_cast<UINT>(image.side), image.pixels.data(), &info,
        DIB_RGB_COLORS);
}

HFONT GdiPainter::font(rt::Font const& design, double pixel_size)
{
    auto const key = std::tuple { design.face, design.points, design.weight, pixel_size };
    auto found = m_fonts.find(key);
    if (found == m_fonts.end())
        found = m_fonts.emplace(key, create_font(design, pixel_size)).first;
    return found->second;
}

// GDI matches one face name: the first of the families that is installed.
HFONT GdiPainter::create_font(rt::Font const& design, double pixel_size)
{
    auto const families = view::font_families(design.face);
    std::wstring face = families.empty() ? L"" : wide(families.front());
    HDC screen = GetDC(nullptr);
    for (auto const& family : families) {
        LOGFONTW wanted {};
        wanted.lfCharSet = DEFAULT_CHARSET;
        auto const name = wide(family);
        // LF_FACESIZE counts the terminating zero, so a longer name cannot be matched and is
        // skipped.
        if (name.size() >= LF_FACESIZE)
            continue;
        wcscpy(wanted.lfFaceName, name.c_str());
        bool found = false;
        EnumFontFamiliesExW(
            screen, &wanted,
            [](LOGFONTW const*, TEXTMETRICW const*, DWORD, LPARAM found) -> int {
                *reinterpret_cast<bool*>(found) = true;
                // Returning 0 stops the enumeration at the first font found.
                return 0;
            },
            reinterpret_cast<LPARAM>(&found), 0);
        if (found) {
            face = name;
            break;
        }
    }
    ReleaseDC(nullptr, screen);
    LOGFONTW chosen {};
    // A negative height asks for the character height rather than the cell's: a pixel size of 13.6
    // gives -14.
    chosen.lfHeight = -static_cast<LONG>(std::lround(pixel_size));
    chosen.lfWeight = design.weight;
    chosen.lfCharSet = DEFAULT_CHARSET;
    chosen.lfQuality = ANTIALIASED_QUALITY;
    // At most LF_FACESIZE - 1 units are copied, and the zeroed last unit keeps the name
    // terminated.
    wcsncpy(chosen.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirectW(&chosen);
}
