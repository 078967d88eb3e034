/*
 * Splits a script line into words at spaces and tabs after dropping one trailing carriage return.
 * The words are views into the caller's line.
 */
#include "Words.h"

#include <algorithm>

namespace session {

namespace {

bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

}

std::string_view without_carriage_return(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> words_of(std::string_view line)
{
    line = without_carriage_return(line);
    std::vector<std::string_view> words;
    auto at = line.begin();
    while (at != line.end()) {
        // For " a\tbb ", this gives "a" and "bb". Trailing blanks leave start equal to at, so no
        // empty word is added.
        auto const start = std::find_if_not(at, line.end(), is_blank);
        at = std::find_if(start, line.end(), is_blank);
        if (start != at)
            words.push_back(
                line.substr(static_cast<std::size_t>(start - line.begin()), static_cast<std::size_t>(at - start)));
    }
    return words;
}

}
