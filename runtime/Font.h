/*
 * A font as face name, size in points and weight, which defaults to 400.
 */
#pragma once

#include <string>

namespace rt {

struct Font {
    std::string face;
    float points = 0;
    int weight = 400;
};

}
