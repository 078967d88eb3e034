#pragma once

#include <string>
#include <string_view>

namespace session {

// A piece of someone else's file as a message may quote it: printable
// ASCII as it stands, every other byte as \xHH (a terminal escape, a NUL,
// text in another encoding), and no more than `limit` bytes of it, cut
// short with "...".
std::string printable_text(std::string_view text, std::size_t limit = 40);

// The same between single quotes, as a script error names a word.
std::string quoted(std::string_view text);

}
