/*
 * Runs check_recording on a recording held in memory under the name game.txt, and returns its
 * status with everything written to out and to errors.
 */
#pragma once

#include "RecordingCheck.h"

#include <sstream>
#include <string>

// What `alienball-sim --verify` says of a recording.
struct Checked {
    int status = 0;
    std::string out;
    std::string errors;
};

inline Checked check(std::string const& recording)
{
    std::istringstream in(recording);
    std::ostringstream out, errors;
    int const status = check_recording(in, "game.txt", out, errors);
    return { status, out.str(), errors.str() };
}
