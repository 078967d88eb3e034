#pragma once

#include <stdexcept>
#include <string>

// A picture the program carries that a front end cannot show: its JPEG does
// not decode. Raised while the pictures are decoded, before any window
// shows, so start-up ends with the message; never one of the game's own
// run-time errors.
class PictureError : public std::runtime_error {
public:
    explicit PictureError(std::string const& message)
        : std::runtime_error(message)
    {
    }
};
