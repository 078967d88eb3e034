#include "CanvasView.h"

#include "CommandButton.h"
#include "DesignFont.h"
#include "Window.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, js_window_created, (rt::Window* handle, char const* name, char const* caption, double width, double height), {
    Module.page.window_created(handle, UTF8ToString(name), UTF8ToString(caption), width, height);
});
EM_JS(void, js_button_created, (rt::Window* window, rt::CommandButton const* handle, char const* name, char const* caption, double x, double y, double w, double h, char const* families, double size), {
    Module.page.button_created(window, handle, UTF8ToString(name), UTF8ToString(caption), x, y, w, h, UTF8ToString(families), size);
});
EM_JS(void, js_button_caption, (rt::CommandButton const* handle, char const* caption), {
    Module.page.button_caption(handle, UTF8ToString(caption));
});
EM_JS(void, js_window_shown, (rt::Window* handle), { Module.page.window_shown(handle); });
EM_JS(void, js_window_hidden, (rt::Window* handle), { Module.page.window_hidden(handle); });
EM_JS(void, js_window_destroyed, (rt::Window* handle), { Module.page.window_destroyed(handle); });
// clang-format on

}

CanvasView::CanvasView(rt::Window& window)
    : m_window(window)
    , m_look(window)
    , m_canvas(window.name())
{
    auto const client = m_look.client_area();
    js_window_created(&m_window, window.name().c_str(), window.design().caption.c_str(), client.width, client.height);
    for (auto const* control : window.controls())
        if (control->kind() == rt::ControlKind::CommandButton)
            add_button(*control);
}

CanvasView::~CanvasView()
{
    js_window_destroyed(&m_window);
}

void CanvasView::add_button(rt::Control const& control)
{
    auto const& button = static_cast<rt::CommandButton const&>(control);
    auto const box = view::WindowLook::pixels_of(button.bounds());
    auto const& font = m_window.design().font;
    js_button_created(&m_window, &button, button.name().c_str(), button.Caption.value().c_str(), box.left, box.top,
        box.width, box.height, view::css_font_families(font.face).c_str(), view::font_pixels(font.points));
}

void CanvasView::show()
{
    m_changed = true;
    paint_if_changed();
    js_window_shown(&m_window);
}

void CanvasView::hide()
{
    js_window_hidden(&m_window);
}

void CanvasView::control_changed(rt::Control const& control)
{
    if (control.kind() == rt::ControlKind::CommandButton) {
        auto const& button = static_cast<rt::CommandButton const&>(control);
        js_button_caption(&button, button.Caption.value().c_str());
        return;
    }
    m_changed = true;
}

bool CanvasView::paint_if_changed()
{
    if (!m_changed || !m_window.visible())
        return false;
    m_changed = false;
    paint();
    return true;
}

// A frame paints the whole window: the game's window is small, and the
// browser composites the canvas once a frame whatever changed.
void CanvasView::paint()
{
    double const ratio = m_canvas.drawing_ratio();
    m_look.draw(ratio, m_display_list);
    m_canvas.draw(m_display_list, m_look.device_area(ratio), ratio);
    m_canvas.describe(m_look.text_in_design_order(), m_look.text_in_reading_order());
}
