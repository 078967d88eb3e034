#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rt {
class CommandButton;
class Window;
}

// What the game's module asks of the page (page.js's Page, which the page
// hands the module when it creates it), as plain functions: the one place
// where the module calls into the page's scripts. The functions the page
// calls in the module are beside them, in PageBridge.cpp.
//
// Windows and buttons are named to the page by their addresses, which the
// page passes back with each event; pictures by the address of the JPEG
// bytes the game carries.
namespace page {

// ---- The windows ----------------------------------------------------------

void window_created(rt::Window const& window, std::string const& caption, double width, double height);
void button_created(rt::Window const& window, rt::CommandButton const& button, double left, double top, double width,
    double height, std::string const& font_families, double font_pixels);
void button_caption(rt::CommandButton const& button);
void window_shown(rt::Window const& window);
void window_hidden(rt::Window const& window);
void window_destroyed(rt::Window const& window);
// The program ended, or could not start: `message` says why when it failed.
void program_ended(bool failed, std::string const& message);

// ---- Painting a canvas ------------------------------------------------------

// How many device pixels a CSS pixel of the window's design takes now: the
// screen's ratio times the scale that fits the window on the screen.
double drawing_ratio(std::string const& canvas_id);
// Everything is drawn in device pixels under one identity transform, set
// here; changing the transform for each shape costs more than all the
// drawing of a frame. Sizes the backing store first where it differs.
void begin_frame(std::string const& canvas_id, int width, int height, double ratio);
void fill_rect(int left, int top, int width, int height, int rgb);
void fill_ellipse(double centre_x, double centre_y, double radius_x, double radius_y, int rgb, double outline);
// Words wrapped within the box and cut by its edges.
void draw_text(double left, double top, double width, double height, std::string const& text,
    std::string const& font_families, double font_pixels);
void draw_picture(std::uint8_t const* jpeg, int side, int left, int top, int width, int height);
// The canvas's texts: `text` in design order as its label, `reading` in the
// order a player reads the window, for screen readers.
void describe(std::string const& text, std::string const& reading);

// ---- The pictures -------------------------------------------------------------

// The side of the JPEG as the browser decoded it before the game started,
// or 0 when it could not.
int decoded_side(std::uint8_t const* jpeg);
bool has_picture(std::uint8_t const* jpeg, int side);
// The game's own drawing of the picture at `side` pixels, 8-bit RGB, rows
// from the top; the page keeps it for its whole life.
void picture_drawn(std::uint8_t const* jpeg, int side, std::span<std::uint8_t const> rgb);

// ---- The recording ------------------------------------------------------------

// The recording's next piece; false when the page refuses it (its limit).
bool recording_piece(std::string_view piece);
// The recording stopped at the page's limit; the game goes on.
void recording_stopped();

}
