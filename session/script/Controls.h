#pragma once

#include "Control.h"
#include "Window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace session {

// The control of `window` with that name and class (rt::Label...), or null:
// scripts and dumps reach the game's objects by the names they were
// designed with.
template<typename Object>
Object* find_control(rt::Window const& window, std::string_view name)
{
    for (auto* control : window.controls())
        if (auto* object = control->as<Object>(); object && control->name() == name)
            return object;
    return nullptr;
}

// The control of `window` with that name and kind, which the game was
// designed with: a missing one is a fault of the program, refused in words
// (std::logic_error) in every build, not an assertion that a release build
// leaves out.
template<typename Object>
Object& designed_control(rt::Window const& window, std::string_view name)
{
    if (auto* control = find_control<Object>(window, name))
        return *control;
    throw std::logic_error(window.name() + " has no control named " + std::string(name) + " of the kind asked for");
}

// The controls of one class in design order; for timers, the order their
// ticks take when they fall due together.
template<typename Object>
std::vector<Object*> controls_of_kind(rt::Window const& window)
{
    std::vector<Object*> found;
    for (auto* control : window.controls())
        if (auto* object = control->as<Object>())
            found.push_back(object);
    return found;
}

}
