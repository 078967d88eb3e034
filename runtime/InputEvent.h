#pragma once

#include "Types.h"

#include <string_view>

namespace rt {

class CommandButton;

// What the player did, as the game receives it: positions and sizes in
// twips at single precision, button, shift and key states as the game's
// handlers read them. Program::input() takes it to the window it is aimed at.
struct InputEvent {
    enum class Kind { MouseMove, KeyDown, Resize, Minimize, Maximize, Restore, Click, Close };
    Kind kind = Kind::MouseMove;
    // The window it is aimed at (the program fills it in), and for a click
    // the button itself.
    std::string_view window;
    CommandButton const* clicked = nullptr;
    Integer button = 0;
    Integer shift = 0;
    Integer key_code = 0;
    // The pointer's position for a mouse move.
    float x = 0;
    float y = 0;
    // The outer size for a resize; the screen's work area for a maximize.
    float width = 0;
    float height = 0;

    static InputEvent mouse_move(Integer button, Integer shift, float x, float y)
    {
        return {
            .kind = Kind::MouseMove, .window = {}, .clicked = {}, .button = button, .shift = shift, .x = x, .y = y
        };
    }
    static InputEvent key_down(Integer key_code, Integer shift)
    {
        return { .kind = Kind::KeyDown, .window = {}, .clicked = {}, .shift = shift, .key_code = key_code };
    }
    static InputEvent resize(float width, float height)
    {
        return { .kind = Kind::Resize, .window = {}, .clicked = {}, .width = width, .height = height };
    }
    static InputEvent maximize(float screen_width, float screen_height)
    {
        return { .kind = Kind::Maximize, .window = {}, .clicked = {}, .width = screen_width, .height = screen_height };
    }
    static InputEvent click(CommandButton const& button)
    {
        return { .kind = Kind::Click, .window = {}, .clicked = &button };
    }
    static InputEvent of_kind(Kind kind) { return { .kind = kind, .window = {}, .clicked = {} }; }
};

}
