// The page's entry points. The page holds the game and its windows and
// buttons by the addresses these functions hand out, and passes them back
// with each event; nothing here keeps state of its own.
#include "AlienPicture.h"
#include "CommandButton.h"
#include "PictureError.h"
#include "Script.h"
#include "WebGame.h"
#include "Window.h"

#include <emscripten.h>

#include <cstring>
#include <exception>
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

// Why a recording cannot be replayed, or null when it can; the page frees
// it. Read on a game of its own, so the one being played goes on.
EMSCRIPTEN_KEEPALIVE char* recording_problem(char const* text, std::size_t size)
{
    try {
        session::check_script(std::string_view(text, size));
        return nullptr;
    } catch (session::ScriptLineError const& error) {
        return strdup(error.message().c_str());
    } catch (std::exception const& error) {
        return strdup(error.what());
    }
}

// A new game that replays a recording that recording_problem() passed, or
// null when it cannot start; the page has been told why.
EMSCRIPTEN_KEEPALIVE WebGame* game_replay_create(char const* text, std::size_t size)
{
    try {
        return new WebGame(std::string_view(text, size));
    } catch (PictureError const& error) {
        js_start_failed(error.what());
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE bool game_replaying(WebGame* game)
{
    return game->replaying();
}

EMSCRIPTEN_KEEPALIVE void game_repaint(WebGame* game)
{
    game->repaint();
}

// What ends the recording as it stands now; the page frees it.
EMSCRIPTEN_KEEPALIVE char* game_recording_ending(WebGame* game)
{
    return strdup(game->recording_ending().c_str());
}

EMSCRIPTEN_KEEPALIVE void window_mouse_move(rt::Window* window, int button, int shift, float x, float y)
{
    window->user_mouse_move(static_cast<rt::Integer>(button), static_cast<rt::Integer>(shift), x, y);
}

EMSCRIPTEN_KEEPALIVE void window_key_down(rt::Window* window, int key_code, int shift)
{
    window->user_key_down(static_cast<rt::Integer>(key_code), static_cast<rt::Integer>(shift));
}

EMSCRIPTEN_KEEPALIVE void window_close(rt::Window* window)
{
    window->user_close();
}

EMSCRIPTEN_KEEPALIVE void button_click(rt::CommandButton* button)
{
    button->user_click();
}

}
