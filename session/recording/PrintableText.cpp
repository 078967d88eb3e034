/*
 * Escapes bytes for messages. Each byte within the limit is kept if it is printable ASCII, or else
 * written as \x and two lowercase hex digits. quoted wraps that result in single quotes, using the
 * default limit of 40.
 */
#include "PrintableText.h"

namespace session {

std::string printable_text(std::string_view text, std::size_t limit)
{
    constexpr char hex_digits[] = "0123456789abcdef";
    std::string printable;
    // The limit counts input bytes, so the result can be up to four times as long, plus "...".
    for (auto const c : text.substr(0, limit)) {
        auto const byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            printable += c;
        } else {
            printable += "\\x";
            printable += hex_digits[byte >> 4];
            printable += hex_digits[byte & 0xf];
        }
    }
    if (text.size() > limit)
        printable += "...";
    return printable;
}

std::string quoted(std::string_view text)
{
    return "'" + printable_text(text) + "'";
}

}
