// The page's entry points. The page holds the game and its windows and
// buttons by the addresses these functions hand out, and passes them back
// with each event; nothing here keeps state of its own.
#include "AlienPicture.h"
#include "CommandButton.h"
#include "PictureError.h"
#include "PlayerInput.h"
#include "Program.h"
#include "Script.h"
#include "TextStreamBuffer.h"
#include "WebGame.h"
#include "Window.h"

#include <emscripten.h>

#include <cstring>
#include <exception>
#include <istream>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// clang-format off
EM_JS(void, js_start_failed, (char const* message), { Module.page.program_ended(true, UTF8ToString(message)); });
// clang-format on

}

extern "C" {

EMSCRIPTEN_KEEPALIVE std::uint8_t const* alien_jpeg_bytes()
{
    return assets::alien_jpeg().data();
}

EMSCRIPTEN_KEEPALIVE std::size_t alien_jpeg_size()
{
    return assets::alien_jpeg().size();
}

// A new game, or null when it cannot start; the page has been told why.
EMSCRIPTEN_KEEPALIVE WebGame* game_create()
{
    try {
        return new WebGame();
    } catch (PictureError const& error) {
        js_start_failed(error.what());
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE void game_destroy(WebGame* game)
{
    delete game;
}

EMSCRIPTEN_KEEPALIVE bool game_frame(WebGame* game)
{
    return game->frame();
}

// Reads a whole recording, every line checked, before anything of it runs:
// the game being played goes on whatever the file holds. Returns why it
// cannot be replayed (the page frees that text), or null and the commands in
// `*script`, which game_replay_create() takes.
EMSCRIPTEN_KEEPALIVE char* recording_read(char* text, std::size_t size, std::vector<session::Command>** script)
{
    TextStreamBuffer buffer(text, size);
    std::istream in(&buffer);
    try {
        *script = new std::vector<session::Command>(session::read_script(in));
        return nullptr;
    } catch (session::ScriptLineError const& error) {
        return strdup(error.message().c_str());
    } catch (std::exception const& error) {
        // Out of memory for the commands of a huge file: the game goes on.
        return strdup(error.what());
    }
}

// A new game that replays a script recording_read() gave, or null when it
// cannot start; the page has been told why.
EMSCRIPTEN_KEEPALIVE WebGame* game_replay_create(std::vector<session::Command>* script)
{
    std::unique_ptr<std::vector<session::Command>> const owned(script);
    try {
        return new WebGame(std::move(*owned));
    } catch (PictureError const& error) {
        js_start_failed(error.what());
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE bool game_replaying(WebGame* game)
{
    return game->replaying();
}

EMSCRIPTEN_KEEPALIVE void game_prepare_pictures(WebGame* game, double device_pixel_ratio)
{
    game->prepare_pictures(device_pixel_ratio);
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

// A move at a place of the window in the design's CSS pixels (the page has
// divided out its fit), with the buttons held as the browser's
// PointerEvent.buttons has them: 1 primary, 2 secondary, 4 middle.
EMSCRIPTEN_KEEPALIVE void window_mouse_move(
    rt::Window* window, int buttons, bool shift, bool control, bool alt, double x, double y)
{
    rt::Buttons const held {
        .primary = (buttons & 1) != 0, .secondary = (buttons & 2) != 0, .middle = (buttons & 4) != 0
    };
    rt::Modifiers const modifiers { .shift = shift, .control = control, .alt = alt };
    window->program().input(*window, rt::pointer_moved(held, modifiers, x, y));
}

// A key by the browser's KeyboardEvent.key, in UTF-8.
EMSCRIPTEN_KEEPALIVE void window_key_down(
    rt::Window* window, char const* key, std::size_t size, bool on_keypad, bool shift, bool control, bool alt)
{
    rt::Key const pressed { .name = std::string_view(key, size), .on_keypad = on_keypad };
    rt::Modifiers const modifiers { .shift = shift, .control = control, .alt = alt };
    window->program().input(*window, rt::key_pressed(pressed, modifiers));
}

EMSCRIPTEN_KEEPALIVE void window_close(rt::Window* window)
{
    window->program().input(*window, rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
}

EMSCRIPTEN_KEEPALIVE void button_click(rt::CommandButton* button)
{
    button->user_click();
}
}
