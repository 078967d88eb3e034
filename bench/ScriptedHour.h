#pragma once

#include <string>

// The scripted hour of play: the player sweeps the mouse across the window
// every 50 ms, with the left button now and then and the right button as
// often, so the ball's speed wanders while it plays. game_bench plays it in
// the real game and in BareGame, and tests/bench checks that both end it in
// the same state.
namespace scripted_hour {

struct PlayerMove {
    int button;
    float x;
};

constexpr int step_milliseconds = 50;
constexpr int steps = 3600 * 1000 / step_milliseconds;
constexpr float pointer_y = 3000;

inline PlayerMove player_move(int step)
{
    int const button = step % 97 == 0 ? 1 : step % 89 == 0 ? 2 : 0;
    return { button, static_cast<float>((step * 137) % 9885) };
}

// The driver's lines of one step of the hour.
inline std::string driver_lines(int step)
{
    auto const move = player_move(step);
    return "advance " + std::to_string(step_milliseconds) + "\nmousemove " + std::to_string(move.button) + " 0 "
        + std::to_string(move.x) + " " + std::to_string(pointer_y) + "\n";
}

}
