#pragma once

#include "PlayerInput.h"

#include <string>

// A key as Windows reports it, named as the game's input names keys (the
// browser's names: "a", "4", "ArrowLeft", "F7"), so that the game's codes
// are made in one place (rt::key_code) for every front end.
struct WindowsKey {
    std::string name;
    bool on_keypad = false;

    rt::Key key() const { return { name, on_keypad }; }
};

// The key of a WM_KEYDOWN's virtual-key code. `character` is what the key
// gives unshifted on the player's layout (MapVirtualKey's MAPVK_VK_TO_CHAR),
// for the keys that have no name of their own; 0 when it gives none.
WindowsKey key_of_virtual_key(unsigned virtual_key, wchar_t character);
