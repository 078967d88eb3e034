#include "CanvasView.h"

#include "ClassicLook.h"
#include "CommandButton.h"
#include "Label.h"
#include "PictureBox.h"
#include "Shape.h"
#include "Twips.h"
#include "Window.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

namespace {

using namespace rt::classic;
constexpr double edge = edge_width;

Canvas::Rect pixels(rt::Bounds const& twips)
{
    return { rt::pixels_of_twips(twips.left), rt::pixels_of_twips(twips.top), rt::pixels_of_twips(twips.width),
        rt::pixels_of_twips(twips.height) };
}

Canvas::Rect pixels(rt::SceneObject const& object)
{
    return pixels(rt::Bounds { object.Left.value(), object.Top.value(), object.Width, object.Height });
}

Canvas::Rect inset(Canvas::Rect const& box, double by)
{
    return { box.left + by, box.top + by, box.width - 2 * by, box.height - 2 * by };
}

void fill_edge(Canvas const& canvas, Canvas::Rect const& box, rt::Color top_left, rt::Color bottom_right)
{
    canvas.fill_rect({ box.left, box.top, box.width, edge }, top_left);
    canvas.fill_rect({ box.left, box.top, edge, box.height }, top_left);
    canvas.fill_rect({ box.left, box.top + box.height - edge, box.width, edge }, bottom_right);
    canvas.fill_rect({ box.left + box.width - edge, box.top, edge, box.height }, bottom_right);
}

double client_pixels(float outer, float frame)
{
    return rt::pixels_of_twips(outer - frame);
}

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
    , m_canvas(window.name(), client_pixels(window.normal_width(), rt::Window::frame_width),
          client_pixels(window.normal_height(), rt::Window::frame_height))
{
    js_window_created(&m_window, window.name().c_str(), window.design().caption.c_str(),
        client_pixels(window.normal_width(), rt::Window::frame_width),
        client_pixels(window.normal_height(), rt::Window::frame_height));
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
    auto const box = pixels(button.bounds());
    auto const& font = m_window.design().font;
    js_button_created(&m_window, &button, button.name().c_str(), button.Caption.value().c_str(), box.left, box.top, box.width,
        box.height, Canvas::css_families(font.face).c_str(), Canvas::css_pixels(font.points));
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

// Labels and shapes are drawn on the window's surface in design order;
// picture boxes are windows of their own, above all of them. A frame paints
// the whole window: the game's window is small, and the browser composites
// the canvas once a frame whatever changed.
void CanvasView::paint()
{
    m_canvas.begin_frame();
    m_canvas.fill_rect({ 0, 0, 1e5F, 1e5F }, button_face);
    for (auto const* control : m_window.controls()) {
        if (control->kind() == rt::ControlKind::Label)
            paint_label(static_cast<rt::Label const&>(*control));
        else if (control->kind() == rt::ControlKind::Shape)
            paint_shape(static_cast<rt::Shape const&>(*control));
    }
    for (auto const* control : m_window.controls())
        if (control->kind() == rt::ControlKind::PictureBox)
            paint_picture_box(static_cast<rt::PictureBox const&>(*control));
    m_canvas.describe(joined(labels_in_design_order()), joined(labels_in_reading_order()));
}

std::vector<rt::Label const*> CanvasView::labels_in_design_order() const
{
    std::vector<rt::Label const*> labels;
    for (auto const* control : m_window.controls())
        if (control->kind() == rt::ControlKind::Label)
            labels.push_back(static_cast<rt::Label const*>(control));
    return labels;
}

// Row by row from the top, each row from the left: "GAME OVER", then each
// counter after its name, as a player reads the window.
std::vector<rt::Label const*> CanvasView::labels_in_reading_order() const
{
    auto labels = labels_in_design_order();
    std::stable_sort(labels.begin(), labels.end(), [](rt::Label const* first, rt::Label const* second) {
        return std::pair(first->bounds().top, first->bounds().left)
            < std::pair(second->bounds().top, second->bounds().left);
    });
    return labels;
}

std::string CanvasView::joined(std::vector<rt::Label const*> const& labels)
{
    std::string text;
    for (auto const* label : labels) {
        if (!text.empty())
            text += ' ';
        text += label->Caption.value();
    }
    return text;
}

void CanvasView::paint_label(rt::Label const& label) const
{
    auto const box = pixels(label.bounds());
    m_canvas.fill_rect(box, button_face);
    m_canvas.draw_text(box, label.Caption.value(), label.font().value_or(m_window.design().font));
}

void CanvasView::paint_shape(rt::Shape const& shape) const
{
    auto const& look = shape.look();
    auto box = pixels(shape);
    if (look.form == rt::ShapeForm::Circle) {
        double const diameter = std::min(box.width, box.height);
        box = { box.left + (box.width - diameter) / 2, box.top + (box.height - diameter) / 2, diameter, diameter };
    }
    m_canvas.fill_oval(box, look.fill, look.outline == rt::Outline::Thin);
}

void CanvasView::paint_picture_box(rt::PictureBox const& box) const
{
    if (box.Visible != rt::True)
        return;
    auto const outer = pixels(box);
    fill_edge(m_canvas, outer, shadow, highlight);
    auto const inner_edge = inset(outer, edge);
    fill_edge(m_canvas, inner_edge, dark_shadow, light);
    auto const inside = inset(inner_edge, edge);
    m_canvas.fill_rect(inside, button_face);
    // At a ratio of 1 the JPEG the game carries, at any other the saucer
    // drawn at that many device pixels, so it fills its box at 1.25 or 1.5
    // as at 1 and stays crisp; the box's edges cut what is left over.
    if (!box.picture().jpeg.empty())
        m_canvas.draw_picture(PagePictures::at_ratio(box.picture(), m_canvas.device_pixel_ratio()), inside);
}
