#include "CanvasView.h"

#include "CommandButton.h"
#include "DesignFont.h"
#include "Label.h"
#include "PageBridge.h"
#include "Window.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this many changed areas a frame paints the whole window.
constexpr std::size_t max_changed_areas = 128;

}

CanvasView::CanvasView(rt::Window& window)
    : m_window(window)
    , m_look(window)
    , m_canvas(window.name())
{
    auto const client = m_look.client_area();
    page::window_created(m_window, window.design().caption, client.width, client.height);
    for (auto const* control : window.controls()) {
        if (auto const* button = control->as<rt::CommandButton>())
            add_button(*button);
        m_painted_at.push_back(view::WindowLook::repaint_area(*control));
    }
}

CanvasView::~CanvasView()
{
    page::window_destroyed(m_window);
}

void CanvasView::add_button(rt::CommandButton const& button)
{
    auto const box = view::WindowLook::pixels_of(button.bounds());
    auto const& font = m_window.design().font;
    page::button_created(m_window, button, box.left, box.top, box.width, box.height, view::css_font_families(font.face),
        view::font_pixels(font.points));
}

// The window is painted at the next animation frame, in a task of its own:
// until then it shows its face, the colour its frame is drawn in.
void CanvasView::show()
{
    m_whole = true;
    page::window_shown(m_window);
}

void CanvasView::hide()
{
    page::window_hidden(m_window);
}

void CanvasView::control_changed(rt::Control const& control)
{
    if (auto const* button = control.as<rt::CommandButton>()) {
        page::button_caption(*button);
        return;
    }
    if (control.as<rt::Label>())
        m_text_changed = true;
    mark_changed(control);
}

// A frame repaints only where something changed: the place each changed
// object left and the place it went. The ball's step is a few dozen pixels,
// the window over three hundred thousand.
void CanvasView::mark_changed(rt::Control const& control)
{
    auto const& controls = m_window.controls();
    auto const index = std::find(controls.begin(), controls.end(), &control) - controls.begin();
    if (static_cast<std::size_t>(index) >= m_painted_at.size()) {
        m_whole = true;
        return;
    }
    auto const now = view::WindowLook::repaint_area(control);
    auto& before = m_painted_at[index];
    for (auto const& area : { before, now })
        if (area.width > 0 && area.height > 0)
            m_changed.push_back(area);
    before = now;
    // So many changes between two frames (a formation's step) are the
    // whole window's worth.
    if (m_changed.size() > max_changed_areas) {
        m_changed.clear();
        m_whole = true;
    }
}

void CanvasView::prepare_paint()
{
    if (!m_window.visible())
        return;
    double const ratio = m_canvas.drawing_ratio();
    m_canvas.resize(m_look.device_area(ratio), ratio);
    m_look.draw(ratio, m_display_list);
}

bool CanvasView::paint_if_changed()
{
    // A hidden window is painted whole when it shows again; the game may
    // go on behind the game-over window for hours.
    if (!m_window.visible()) {
        m_changed.clear();
        return false;
    }
    if (!m_whole && m_changed.empty())
        return false;
    paint();
    m_whole = false;
    m_changed.clear();
    return true;
}

namespace {

// A design area at a device pixel ratio, out to whole device pixels.
view::PixelRect device_pixels_of(view::PixelRect const& area, double ratio)
{
    int const left = static_cast<int>(std::floor(area.left * ratio));
    int const top = static_cast<int>(std::floor(area.top * ratio));
    int const right = static_cast<int>(std::ceil(area.right() * ratio));
    int const bottom = static_cast<int>(std::ceil(area.bottom() * ratio));
    return { left, top, right - left, bottom - top };
}

bool intersects(view::PixelRect const& one, view::PixelRect const& other)
{
    return one.left < other.right() && other.left < one.right() && one.top < other.bottom() && other.top < one.bottom();
}

}

// The changed areas, grown until every object that reaches into one lies
// wholly within them: such an object is drawn again whole, on the window's
// face, and an antialiased edge drawn twice over itself would darken.
std::vector<view::PixelRect> CanvasView::changed_device_areas(double ratio) const
{
    std::vector<view::PixelRect> areas;
    for (auto const& area : m_changed)
        areas.push_back(device_pixels_of(area, ratio));
    auto const& controls = m_window.controls();
    std::vector<bool> included(controls.size(), false);
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t index = 0; index < controls.size(); ++index) {
            auto const reach = device_pixels_of(view::WindowLook::repaint_area(*controls[index]), ratio);
            if (included[index] || reach.width <= 0 || reach.height <= 0
                || std::none_of(
                    areas.begin(), areas.end(), [&reach](auto const& area) { return intersects(area, reach); }))
                continue;
            included[index] = true;
            areas.push_back(reach);
            grown = true;
        }
    }
    return areas;
}

// The changed areas are painted again, the window's face and every object
// that reaches them, in the window's order; objects elsewhere are not
// drawn, so a frame that only moves the ball lays out no text and draws no
// saucer. The whole window is painted when it is shown, and at a new ratio.
void CanvasView::paint()
{
    double const ratio = m_canvas.drawing_ratio();
    auto const device = m_look.device_area(ratio);
    bool const whole = m_whole || !m_canvas.painted_at(device, ratio);
    if (whole) {
        m_look.draw(ratio, m_display_list);
        m_canvas.draw(m_display_list, device, ratio);
    } else {
        auto const areas = changed_device_areas(ratio);
        m_look.draw_if(ratio, m_display_list, [&areas, ratio](rt::Control const& control) {
            auto const reach = device_pixels_of(view::WindowLook::repaint_area(control), ratio);
            return std::any_of(
                areas.begin(), areas.end(), [&reach](auto const& area) { return intersects(area, reach); });
        });
        m_canvas.draw_within(m_display_list, areas, ratio);
    }
    if (whole || m_text_changed)
        m_canvas.describe(m_look.text_in_design_order(), m_look.text_in_reading_order());
    m_text_changed = false;
}
