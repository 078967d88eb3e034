#include "Canvas.h"

#include "DesignFont.h"
#include "PagePictures.h"

#include <emscripten.h>

#include <iterator>
#include <utility>
#include <variant>

namespace {

int rgb_of(rt::Color color)
{
    return color.red << 16 | color.green << 8 | color.blue;
}

// clang-format off
// Everything is drawn in device pixels under one identity transform (set at
// the start of a frame); changing the transform for each shape costs more
// than all the drawing of a frame. The page says how many device pixels a
// CSS pixel of the window's design takes: the screen's ratio, times the
// scale that fits the window on the screen.
EM_JS(double, js_drawing_ratio, (char const* id), { return Module.page.drawing_ratio(UTF8ToString(id)); });

EM_JS(void, js_begin_frame, (char const* id, int width, int height, double ratio), {
    const canvas = document.getElementById(UTF8ToString(id));
    if (canvas.width !== width || canvas.height !== height || canvas.dataset.ratio !== String(ratio)) {
        canvas.width = width;
        canvas.height = height;
        Module.page.canvas_painted(canvas, ratio);
    }
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    Module.painting = { canvas, context };
});

EM_JS(void, js_fill_rect, (int left, int top, int width, int height, int rgb), {
    const { context } = Module.painting;
    context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
    context.fillRect(left, top, width, height);
});

EM_JS(void, js_fill_ellipse, (double x, double y, double radius_x, double radius_y, int rgb, double outline), {
    const { context } = Module.painting;
    context.beginPath();
    context.ellipse(x, y, radius_x, radius_y, 0, 0, 2 * Math.PI);
    context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
    context.fill();
    if (outline > 0) {
        context.lineWidth = outline;
        context.strokeStyle = "#000000";
        context.stroke();
    }
});

EM_JS(void, js_draw_text, (double x, double y, double w, double h, char const* text, char const* families, double size), {
    const { context } = Module.painting;
    context.save();
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
    context.font = size + "px " + UTF8ToString(families);
    context.fillStyle = "#000000";
    context.textBaseline = "alphabetic";
    const metrics = context.measureText("Hg");
    const ascent = metrics.fontBoundingBoxAscent;
    const line_height = ascent + metrics.fontBoundingBoxDescent;
    let line = "";
    let top = y;
    for (const word of UTF8ToString(text).split(" ")) {
        const longer = line === "" ? word : line + " " + word;
        if (line !== "" && context.measureText(longer).width > w) {
            context.fillText(line, x, top + ascent);
            top += line_height;
            line = word;
        } else {
            line = longer;
        }
    }
    context.fillText(line, x, top + ascent);
    context.restore();
});

EM_JS(void, js_describe, (char const* text, char const* reading), {
    const canvas = Module.painting.canvas;
    const description = UTF8ToString(text);
    if (canvas.getAttribute("aria-label") !== description) {
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", description);
        Module.page.window_text(canvas.id, UTF8ToString(reading));
    }
});

EM_JS(void, js_draw_picture, (std::uint8_t const* jpeg, int side, int left, int top, int w, int h), {
    const { context } = Module.painting;
    const image = Module.page.picture(jpeg, side);
    // The box's edges cut the picture as a source rectangle: no clip path.
    const width = Math.min(image.width, w);
    const height = Math.min(image.height, h);
    if (width > 0 && height > 0) {
        context.imageSmoothingEnabled = false;
        context.drawImage(image, 0, 0, width, height, left, top, width, height);
    }
});
// clang-format on

// One call into the page for each item: a frame of the game window is some
// forty of them.
class ItemDrawer {
public:
    explicit ItemDrawer(double ratio)
        : m_ratio(ratio)
    {
    }

    void operator()(view::Fill const& fill) const
    {
        js_fill_rect(fill.area.left, fill.area.top, fill.area.width, fill.area.height, rgb_of(fill.color));
    }

    void operator()(view::Ellipse const& ellipse) const
    {
        js_fill_ellipse(ellipse.centre_x, ellipse.centre_y, ellipse.radius_x, ellipse.radius_y, rgb_of(ellipse.fill),
            ellipse.outline);
    }

    void operator()(view::Text const& text) const
    {
        js_draw_text(text.box.left, text.box.top, text.box.width, text.box.height, text.text->c_str(),
            view::css_font_families(text.font->face).c_str(), text.pixel_size);
    }

    void operator()(view::PictureItem const& picture) const
    {
        auto const image = PagePictures::at_ratio(*picture.picture, m_ratio);
        js_draw_picture(
            image.jpeg, image.side, picture.box.left, picture.box.top, picture.box.width, picture.box.height);
    }

private:
    double m_ratio;
};
}

Canvas::Canvas(std::string element_id)
    : m_element_id(std::move(element_id))
{
}

double Canvas::drawing_ratio() const
{
    return js_drawing_ratio(m_element_id.c_str());
}

void Canvas::draw(view::DisplayList const& list, view::PixelRect const& device, double ratio)
{
    js_begin_frame(m_element_id.c_str(), device.width, device.height, ratio);
    m_painted = { device, ratio };
    ItemDrawer const drawer(ratio);
    for (auto const& item : list)
        std::visit(drawer, item);
}

bool Canvas::painted_at(view::PixelRect const& device, double ratio) const
{
    return m_painted && m_painted->device == device && m_painted->ratio == ratio;
}

void Canvas::draw_within(view::DisplayList const& list, std::vector<view::PixelRect> const& areas, double ratio) const
{
    if (list.empty() || !m_painted)
        return;
    js_begin_frame(m_element_id.c_str(), m_painted->device.width, m_painted->device.height, m_painted->ratio);
    ItemDrawer const drawer(ratio);
    // The window's face comes first, and covers only the areas.
    auto const& face = std::get<view::Fill>(list.front());
    for (auto const& area : areas)
        drawer(view::Fill { area, face.color });
    for (auto item = std::next(list.begin()); item != list.end(); ++item)
        std::visit(drawer, *item);
}

void Canvas::describe(std::string const& text, std::string const& reading) const
{
    js_describe(text.c_str(), reading.c_str());
}
