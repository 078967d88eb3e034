#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A text's lines, without their newlines.
inline std::vector<std::string> lines_of(std::string const& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A file's bytes as they stand; nothing if it cannot be read.
inline std::string contents_of(std::string const& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}
