#pragma once

#include "Control.h"
#include "Window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace session {

// The control of `window` with that name and kind, or null: scripts and
// dumps reach the game's objects by the names they were designed with.
template<typename Kind>
Kind* find_control(rt::Window const& window, std::string_view name, rt::ControlKind kind)
{
    for (auto* control : window.controls())
        if (control->kind() == kind && control->name() == name)
            return static_cast<Kind*>(control);
    return nullptr;
}

// The control of `window` with that name and kind, which the game was
// designed with: a missing one is a fault of the program, refused in words
// (std::logic_error) in every build, not an assertion that a release build
// leaves out.
template<typename Kind>
Kind& designed_control(rt::Window const& window, std::string_view name, rt::ControlKind kind)
{
    if (auto* control = find_control<Kind>(window, name, kind))
        return *control;
    throw std::logic_error(window.name() + " has no control named " + std::string(name) + " of the kind asked for");
}

// The controls of one kind in design order; for timers, the order their
// ticks take when they fall due together.
template<typename Kind>
std::vector<Kind*> controls_of_kind(rt::Window const& window, rt::ControlKind kind)
{
    std::vector<Kind*> found;
    for (auto* control : window.controls())
        if (control->kind() == kind)
            found.push_back(static_cast<Kind*>(control));
    return found;
}

}
