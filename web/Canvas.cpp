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
// than all the drawing of a frame.
EM_JS(void, js_begin_frame, (char const* id, double width, double height), {
    const canvas = document.getElementById(UTF8ToString(id));
    const ratio = window.devicePixelRatio || 1;
    const device_width = Math.round(width * ratio);
    const device_height = Math.round(height * ratio);
    if (canvas.width !== device_width || canvas.height !== device_height) {
        canvas.width = device_width;
        canvas.height = device_height;
    }
    const context = canvas.getContext("2d");
    context.setTransform(1, 0, 0, 1, 0, 0);
    Module.painting = { canvas, context, ratio };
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

EM_JS(void, js_describe, (char const* text), {
    const canvas = Module.painting.canvas;
    const description = UTF8ToString(text);
    if (canvas.getAttribute("aria-label") !== description) {
        canvas.setAttribute("role", "img");
        canvas.setAttribute("aria-label", description);
    }
});

EM_JS(void, js_define_picture, (int picture, unsigned char const* rgb, int width, int height), {
    Module.pictures = Module.pictures || new Map();
    if (Module.pictures.has(picture))
        return;
    const pixels = HEAPU8.subarray(rgb, rgb + width * height * 3);
    Module.pictures.set(picture, { pixels: new Uint8Array(pixels), width, height, scaled: new Map() });
});

EM_JS(void, js_draw_picture, (int picture, double x, double y, double w, double h), {
    const { context, ratio } = Module.painting;
    const source = Module.pictures.get(picture);
    // Whole device pixels a picture pixel: the saucer is never resampled.
    const factor = Math.max(1, Math.floor(ratio + 1e-9));
    let image = source.scaled.get(factor);
    if (!image) {
        image = document.createElement("canvas");
        image.width = source.width * factor;
        image.height = source.height * factor;
        const data = new ImageData(image.width, image.height);
        for (let row = 0; row < image.height; ++row) {
            for (let column = 0; column < image.width; ++column) {
                const from = (Math.floor(row / factor) * source.width + Math.floor(column / factor)) * 3;
                const to = (row * image.width + column) * 4;
                data.data[to] = source.pixels[from];
                data.data[to + 1] = source.pixels[from + 1];
                data.data[to + 2] = source.pixels[from + 2];
                data.data[to + 3] = 255;
            }
        }
        image.getContext("2d").putImageData(data, 0, 0);
        source.scaled.set(factor, image);
    }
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

void Canvas::begin_frame() const
{
    js_begin_frame(m_element_id.c_str(), m_css_width, m_css_height);
}

void Canvas::fill_rect(rt::Bounds const& box, rt::Color fill) const
{
    js_fill_rect(box.left, box.top, box.width, box.height, rgb_of(fill));
}

void Canvas::fill_oval(rt::Bounds const& box, rt::Color fill, bool outlined) const
{
    js_fill_oval(box.left, box.top, box.width, box.height, rgb_of(fill), outlined);
}

void Canvas::draw_text(rt::Bounds const& box, std::string const& text, rt::Font const& font) const
{
    js_draw_text(box.left, box.top, box.width, box.height, text.c_str(),
        css_families(font.face).c_str(), css_pixels(font.points));
}

void Canvas::draw_picture(int picture, rt::Bounds const& box) const
{
    js_draw_picture(picture, box.left, box.top, box.width, box.height);
}

void Canvas::describe(std::string const& text) const
{
    js_describe(text.c_str());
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

void Canvas::define_picture_once(int picture, rt::Picture const& pixels)
{
    js_define_picture(picture, pixels.rgb.data(), pixels.width, pixels.height);
}
