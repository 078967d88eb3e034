#include "Canvas.h"

#include <emscripten.h>

namespace {

int rgb_of(rt::Color color)
{
    return color.red << 16 | color.green << 8 | color.blue;
}

// clang-format off
// Everything is drawn in device pixels under one identity transform (set at
// the start of a frame); changing the transform for each shape costs more
// than all the drawing of a frame. The page says how many device pixels a
// CSS pixel of the design takes: the screen's ratio, times the scale that
// fits the window on a small screen.
EM_JS(double, js_begin_frame, (char const* id, double width, double height), {
    const canvas = document.getElementById(UTF8ToString(id));
    const ratio = Module.page.drawing_ratio();
    const device_width = Math.round(width * ratio);
    const device_height = Math.round(height * ratio);
    if (canvas.width !== device_width || canvas.height !== device_height) {
        canvas.width = device_width;
        canvas.height = device_height;
    }
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    Module.painting = { canvas, context, ratio };
    return ratio;
});

EM_JS(void, js_fill_rect, (double x, double y, double w, double h, int rgb), {
    const { context, ratio } = Module.painting;
    const left = Math.round(x * ratio), top = Math.round(y * ratio);
    context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
    context.fillRect(left, top, Math.round((x + w) * ratio) - left, Math.round((y + h) * ratio) - top);
});

EM_JS(void, js_fill_oval, (double x, double y, double w, double h, int rgb, bool outlined), {
    const { context, ratio } = Module.painting;
    const inset = outlined ? 0.5 : 0;
    context.beginPath();
    context.ellipse((x + w / 2) * ratio, (y + h / 2) * ratio, Math.max(0, w / 2 - inset) * ratio,
        Math.max(0, h / 2 - inset) * ratio, 0, 0, 2 * Math.PI);
    context.fillStyle = "#" + rgb.toString(16).padStart(6, "0");
    context.fill();
    if (outlined) {
        context.lineWidth = ratio;
        context.strokeStyle = "#000000";
        context.stroke();
    }
});

EM_JS(void, js_draw_text, (double x, double y, double w, double h, char const* text, char const* families, double size), {
    const { context, ratio } = Module.painting;
    context.save();
    context.beginPath();
    context.rect(x * ratio, y * ratio, w * ratio, h * ratio);
    context.clip();
    context.font = size * ratio + "px " + UTF8ToString(families);
    context.fillStyle = "#000000";
    context.textBaseline = "alphabetic";
    const metrics = context.measureText("Hg");
    const ascent = metrics.fontBoundingBoxAscent;
    const line_height = ascent + metrics.fontBoundingBoxDescent;
    let line = "";
    let top = y * ratio;
    for (const word of UTF8ToString(text).split(" ")) {
        const longer = line === "" ? word : line + " " + word;
        if (line !== "" && context.measureText(longer).width > w * ratio) {
            context.fillText(line, x * ratio, top + ascent);
            top += line_height;
            line = word;
        } else {
            line = longer;
        }
    }
    context.fillText(line, x * ratio, top + ascent);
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

EM_JS(void, js_draw_picture, (std::uint8_t const* jpeg, int side, double x, double y, double w, double h), {
    const { context, ratio } = Module.painting;
    const image = Module.page.picture(jpeg, side);
    const left = Math.round(x * ratio), top = Math.round(y * ratio);
    // The box's edges cut the picture as a source rectangle: no clip path.
    const width = Math.min(image.width, Math.round((x + w) * ratio) - left);
    const height = Math.min(image.height, Math.round((y + h) * ratio) - top);
    if (width > 0 && height > 0) {
        context.imageSmoothingEnabled = false;
        context.drawImage(image, 0, 0, width, height, left, top, width, height);
    }
});
// clang-format on

}

Canvas::Canvas(std::string element_id, double css_width, double css_height)
    : m_element_id(std::move(element_id))
    , m_css_width(css_width)
    , m_css_height(css_height)
{
}

void Canvas::begin_frame()
{
    m_device_pixel_ratio = js_begin_frame(m_element_id.c_str(), m_css_width, m_css_height);
}

void Canvas::fill_rect(Rect const& box, rt::Color fill) const
{
    js_fill_rect(box.left, box.top, box.width, box.height, rgb_of(fill));
}

void Canvas::fill_oval(Rect const& box, rt::Color fill, bool outlined) const
{
    js_fill_oval(box.left, box.top, box.width, box.height, rgb_of(fill), outlined);
}

void Canvas::draw_text(Rect const& box, std::string const& text, rt::Font const& font) const
{
    js_draw_text(box.left, box.top, box.width, box.height, text.c_str(),
        css_families(font.face).c_str(), css_pixels(font.points));
}

void Canvas::draw_picture(PagePictures::Image const& image, Rect const& box) const
{
    js_draw_picture(image.jpeg, image.side, box.left, box.top, box.width, box.height);
}

void Canvas::describe(std::string const& text, std::string const& reading) const
{
    js_describe(text.c_str(), reading.c_str());
}

// The design's face is not in browsers; Liberation Sans has its metrics.
std::string Canvas::css_families(std::string const& face)
{
    if (face != "MS Sans Serif")
        return "\"" + face + "\", sans-serif";
    return "\"Liberation Sans\", Arimo, Arial, \"DejaVu Sans\", sans-serif";
}

// A point is 1/72 inch and a CSS pixel 1/96.
double Canvas::css_pixels(float points)
{
    return points * 96.0 / 72.0;
}
