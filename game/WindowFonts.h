#pragma once

#include "Font.h"

// The fonts the game's windows are designed with: one face in three sizes.
namespace fonts {

inline constexpr char face[] = "MS Sans Serif";

// A window's own font, which its buttons and its labels without a font of
// their own are drawn in.
inline rt::Font const window { face, 8, 400 };
// The counters and their captions.
inline rt::Font const large { face, 18, 400 };
// The game-over window's title.
inline rt::Font const title { face, 24, 400 };

}
