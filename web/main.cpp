// The page's entry points. The page holds the game and its windows and
// buttons by the addresses these functions hand out, and passes them back
// with each event; nothing here keeps state of its own.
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
#include <string_view>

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

// A new game that replays a script, or null when it cannot start; the page
// has been told why. Takes the script.
EMSCRIPTEN_KEEPALIVE WebGame* game_replay_create(ReplayScript* script)
{
    std::unique_ptr<ReplayScript> const owned(script);
    try {
        return new WebGame(owned->take());
    } catch (PictureError const& error) {
        js_start_failed(error.what());
        return nullptr;
    }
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
    window->program().input(*window, rt::pointer_moved(rt::buttons_held(buttons), modifiers, x, y));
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
    button->window().program().input(button->window(), rt::InputEvent::click(*button));
}
}
