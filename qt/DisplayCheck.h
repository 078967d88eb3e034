#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <optional>
#include <string>

// Whether the window system Qt is about to open can be reached. When none
// of the platforms Qt would try answers, Qt aborts with a page about
// platform plugins; a player deserves one plain sentence instead, which this
// returns. Nothing when Qt may start: a display answers, or the platform
// needs none (offscreen, a frame buffer, ...).
std::optional<std::string> unreachable_display(QStringList const& arguments, QProcessEnvironment const& environment);
// The same for this process's command line and environment.
std::optional<std::string> unreachable_display(int argc, char** argv);
