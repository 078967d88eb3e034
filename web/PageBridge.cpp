// The module's side of the page: the page's functions the module calls
// (namespace page, see PageBridge.h), then the module's functions the page
// calls (extern "C"). Strings cross as UTF-8 through Emscripten's own
// helpers; the page holds the game and its windows and buttons by the
// addresses these functions hand out, and nothing here keeps state of its
// own.
#include "PageBridge.h"

#include "AlienPicture.h"
#include "CommandButton.h"
#include "PictureError.h"
#include "PlayerInput.h"
#include "Program.h"
#include "ReplayScript.h"
#include "WebGame.h"
#include "Window.h"

#include <emscripten.h>

#include <memory>
#include <new>
#include <utility>

namespace {

// clang-format off
// `Module.page` is the Page that created this module (page.js).
EM_JS(void, js_window_created, (rt::Window const* handle, char const* name, char const* caption, double width, double height), {
    Module.page.window_created(handle, UTF8ToString(name), UTF8ToString(caption), width, height);
});
EM_JS(void, js_button_created, (rt::Window const* window, rt::CommandButton const* handle, char const* name, char const* caption, double x, double y, double w, double h, char const* families, double size), {
    Module.page.button_created(window, handle, UTF8ToString(name), UTF8ToString(caption), x, y, w, h, UTF8ToString(families), size);
});
EM_JS(void, js_button_caption, (rt::CommandButton const* handle, char const* caption), {
    Module.page.button_caption(handle, UTF8ToString(caption));
});
EM_JS(void, js_window_shown, (rt::Window const* handle), { Module.page.window_shown(handle); });
EM_JS(void, js_window_hidden, (rt::Window const* handle), { Module.page.window_hidden(handle); });
EM_JS(void, js_window_destroyed, (rt::Window const* handle), { Module.page.window_destroyed(handle); });
EM_JS(void, js_program_ended, (bool failed, char const* message), {
    Module.page.program_ended(failed, UTF8ToString(message));
});

EM_JS(double, js_drawing_ratio, (char const* id), { return Module.page.drawing_ratio(UTF8ToString(id)); });
EM_JS(void, js_begin_frame, (char const* id, int width, int height, double ratio), {
    Module.page.painter.begin_frame(UTF8ToString(id), width, height, ratio);
});
EM_JS(void, js_fill_rect, (int left, int top, int width, int height, int rgb), {
    Module.page.painter.fill_rect(left, top, width, height, rgb);
});
EM_JS(void, js_fill_ellipse, (double x, double y, double radius_x, double radius_y, int rgb, double outline), {
    Module.page.painter.fill_ellipse(x, y, radius_x, radius_y, rgb, outline);
});
EM_JS(void, js_draw_text, (double x, double y, double w, double h, char const* text, char const* families, double size), {
    Module.page.painter.draw_text(x, y, w, h, UTF8ToString(text), UTF8ToString(families), size);
});
EM_JS(void, js_draw_picture, (std::uint8_t const* jpeg, int side, int left, int top, int w, int h), {
    Module.page.painter.draw_picture(jpeg, side, left, top, w, h);
});
EM_JS(void, js_describe, (char const* text, char const* reading), {
    Module.page.painter.describe(UTF8ToString(text), UTF8ToString(reading));
});

// A browser decodes JPEG only asynchronously, so the page decodes the
// program's pictures before the game starts.
EM_JS(void, js_picture_to_decode, (std::uint8_t const* jpeg, std::size_t size), {
    Module.page.picture_to_decode(jpeg, HEAPU8.slice(jpeg, jpeg + size));
});
EM_JS(int, js_decoded_side, (std::uint8_t const* jpeg), { return Module.page.decoded_side(jpeg); });
EM_JS(bool, js_has_picture, (std::uint8_t const* jpeg, int side), { return Module.page.has_picture(jpeg, side); });
EM_JS(void, js_picture_drawn, (std::uint8_t const* jpeg, int side, std::uint8_t const* rgb, std::size_t size), {
    Module.page.picture_drawn(jpeg, side, HEAPU8.subarray(rgb, rgb + size));
});

EM_JS(bool, js_recording_piece, (char const* text, std::size_t size), {
    return Module.page.recording.add(HEAPU8.slice(text, text + size));
});
EM_JS(void, js_recording_stopped, (), { Module.page.recording.stopped(); });
// clang-format on

}

namespace page {

void window_created(rt::Window const& window, std::string const& caption, double width, double height)
{
    js_window_created(&window, window.name().c_str(), caption.c_str(), width, height);
}

void button_created(rt::Window const& window, rt::CommandButton const& button, double left, double top, double width,
    double height, std::string const& font_families, double font_pixels)
{
    js_button_created(&window, &button, button.name().c_str(), button.Caption.value().c_str(), left, top, width, height,
        font_families.c_str(), font_pixels);
}

void button_caption(rt::CommandButton const& button)
{
    js_button_caption(&button, button.Caption.value().c_str());
}

void window_shown(rt::Window const& window)
{
    js_window_shown(&window);
}

void window_hidden(rt::Window const& window)
{
    js_window_hidden(&window);
}

void window_destroyed(rt::Window const& window)
{
    js_window_destroyed(&window);
}

void program_ended(bool failed, std::string const& message)
{
    js_program_ended(failed, message.c_str());
}

double drawing_ratio(std::string const& canvas_id)
{
    return js_drawing_ratio(canvas_id.c_str());
}

void begin_frame(std::string const& canvas_id, int width, int height, double ratio)
{
    js_begin_frame(canvas_id.c_str(), width, height, ratio);
}

void fill_rect(int left, int top, int width, int height, int rgb)
{
    js_fill_rect(left, top, width, height, rgb);
}

void fill_ellipse(double centre_x, double centre_y, double radius_x, double radius_y, int rgb, double outline)
{
    js_fill_ellipse(centre_x, centre_y, radius_x, radius_y, rgb, outline);
}

void draw_text(double left, double top, double width, double height, std::string const& text,
    std::string const& font_families, double font_pixels)
{
    js_draw_text(left, top, width, height, text.c_str(), font_families.c_str(), font_pixels);
}

void draw_picture(std::uint8_t const* jpeg, int side, int left, int top, int width, int height)
{
    js_draw_picture(jpeg, side, left, top, width, height);
}

void describe(std::string const& text, std::string const& reading)
{
    js_describe(text.c_str(), reading.c_str());
}

int decoded_side(std::uint8_t const* jpeg)
{
    return js_decoded_side(jpeg);
}

bool has_picture(std::uint8_t const* jpeg, int side)
{
    return js_has_picture(jpeg, side);
}

void picture_drawn(std::uint8_t const* jpeg, int side, std::span<std::uint8_t const> rgb)
{
    js_picture_drawn(jpeg, side, rgb.data(), rgb.size());
}

bool recording_piece(std::string_view piece)
{
    return js_recording_piece(piece.data(), piece.size());
}

void recording_stopped()
{
    js_recording_stopped();
}

}

namespace {

// A new game, or null when it cannot start: the page is told why.
template<typename... Arguments>
WebGame* new_game(Arguments&&... arguments)
{
    try {
        return new WebGame(std::forward<Arguments>(arguments)...);
    } catch (PictureError const& error) {
        page::program_ended(true, error.what());
        return nullptr;
    }
}

}

extern "C" {

// Hands the page the pictures it decodes before the first game starts.
EMSCRIPTEN_KEEPALIVE void pictures_to_decode()
{
    auto const jpeg = assets::alien_jpeg();
    js_picture_to_decode(jpeg.data(), jpeg.size());
}

EMSCRIPTEN_KEEPALIVE WebGame* game_create()
{
    return new_game();
}

// The page's first game in steps, each called in a task of its own:
// created, Form1 shown, the recording started (WebGame::InSteps).
EMSCRIPTEN_KEEPALIVE WebGame* game_create_in_steps()
{
    return new_game(WebGame::InSteps {});
}

EMSCRIPTEN_KEEPALIVE void game_show_startup_window(WebGame* game)
{
    game->show_startup_window();
}

EMSCRIPTEN_KEEPALIVE void game_start_recording(WebGame* game)
{
    game->start_recording();
}

EMSCRIPTEN_KEEPALIVE void game_destroy(WebGame* game)
{
    delete game;
}

EMSCRIPTEN_KEEPALIVE bool game_frame(WebGame* game)
{
    return game->frame();
}

EMSCRIPTEN_KEEPALIVE void game_catch_up(WebGame* game)
{
    game->catch_up();
}

// A replay's script, handed over in pieces (script_add) before
// game_replay_create() takes it; script_destroy() drops one that is not
// replayed after all.
EMSCRIPTEN_KEEPALIVE ReplayScript* script_create()
{
    return new ReplayScript();
}

// Takes a piece of the commands the recordings' reader gave; false when
// there is not the memory for them (the game goes on).
EMSCRIPTEN_KEEPALIVE bool script_add(ReplayScript* script, char const* bytes, std::size_t size)
{
    try {
        script->add(std::string_view(bytes, size));
        return true;
    } catch (std::bad_alloc const&) {
        return false;
    }
}

EMSCRIPTEN_KEEPALIVE void script_destroy(ReplayScript* script)
{
    delete script;
}

// A new game that replays a script, or null when it cannot start. Takes
// the script.
EMSCRIPTEN_KEEPALIVE WebGame* game_replay_create(ReplayScript* script)
{
    std::unique_ptr<ReplayScript> const owned(script);
    return new_game(owned->take());
}

// 1 or 4 times the recorded pace, or 0 for as fast as the page can.
EMSCRIPTEN_KEEPALIVE void game_replay_speed(WebGame* game, int speed)
{
    game->set_replay_speed(speed);
}

EMSCRIPTEN_KEEPALIVE bool game_replaying(WebGame* game)
{
    return game->replaying();
}

EMSCRIPTEN_KEEPALIVE void game_prepare_pictures(WebGame* game, double device_pixel_ratio)
{
    game->prepare_pictures(device_pixel_ratio);
}

EMSCRIPTEN_KEEPALIVE void game_prepare_paints(WebGame* game)
{
    game->prepare_paints();
}

EMSCRIPTEN_KEEPALIVE void game_repaint(WebGame* game)
{
    game->repaint();
}

// Hands the page the whole recording up to this moment, ending with the
// state now: what the page saves.
EMSCRIPTEN_KEEPALIVE void game_recording_dump_now(WebGame* game)
{
    game->dump_recording_now();
}

// The game's codes for the mouse buttons, which are the bits of the
// browser's PointerEvent.buttons: the page's touch controls give them for
// the buttons they stand for.
EMSCRIPTEN_KEEPALIVE int primary_button_code()
{
    return rt::primary_button;
}

EMSCRIPTEN_KEEPALIVE int secondary_button_code()
{
    return rt::secondary_button;
}

EMSCRIPTEN_KEEPALIVE int middle_button_code()
{
    return rt::middle_button;
}

// A move at a place of the window in the design's CSS pixels (the page has
// divided out its fit), with the buttons held as the browser's
// PointerEvent.buttons has them.
EMSCRIPTEN_KEEPALIVE void window_mouse_move(
    rt::Window* window, int buttons, bool shift, bool control, bool alt, double x, double y)
{
    rt::Modifiers const modifiers { .shift = shift, .control = control, .alt = alt };
    window->program().input(*window, rt::pointer_moved(static_cast<rt::Integer>(buttons), modifiers, x, y));
}

// A key by the browser's KeyboardEvent.key.
EMSCRIPTEN_KEEPALIVE void window_key_down(
    rt::Window* window, char const* key, bool on_keypad, bool shift, bool control, bool alt)
{
    rt::Key const pressed { .name = key, .on_keypad = on_keypad };
    rt::Modifiers const modifiers { .shift = shift, .control = control, .alt = alt };
    window->program().input(*window, rt::key_pressed(pressed, modifiers));
}

EMSCRIPTEN_KEEPALIVE void window_close(rt::Window* window)
{
    window->program().input(*window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
}

EMSCRIPTEN_KEEPALIVE void button_click(rt::CommandButton* button)
{
    button->window().program().input(button->window(), rt::InputEvent::click(*button));
}
}
