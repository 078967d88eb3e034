#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace session {

// The objects of the game window that a script may name, by their design
// names: what a script is checked against without building a game. A test
// holds them to the window's own controls.
struct ScriptNames {
    static constexpr std::array<std::string_view, 6> timers { "AliensRight", "AliensLeft", "tmrDown", "tmrUp",
        "tmrRight", "tmrLeft" };
    static constexpr std::array<std::string_view, 2> shapes { "Padle", "Ball" };
    static constexpr std::array<std::string_view, 5> labels { "Kill", "wave", "TheDead", "Label1", "Lives" };
    // The aliens are `Alien(0)` to `Alien(27)`.
    static constexpr int aliens = 28;

    template<std::size_t Size>
    static bool names(std::array<std::string_view, Size> const& kind, std::string_view name)
    {
        return std::find(kind.begin(), kind.end(), name) != kind.end();
    }
};

}
