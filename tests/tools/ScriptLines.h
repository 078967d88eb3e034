#pragma once

#include <ostream>
#include <sstream>
#include <string>

// A script's lines on one line, the way a reader would list them, so that
// a case named after its script still fits a test name.
inline void print_lines(char const* script, std::ostream* os)
{
    std::istringstream lines(script);
    std::string line;
    for (bool first = true; std::getline(lines, line); first = false)
        *os << (first ? "" : ", ") << line;
}
