#pragma once

#include "ExitStatus.h"

#include <QApplication>

#include <memory>

// The steps around the game that concern the process as a whole, in the
// order main() takes them.

// A recording into a pipe whose reader has left fails like a full disk,
// with a sentence, instead of killing the game.
void ignore_broken_pipes();
// The game's frames are a few small rectangles (the ball's old and new
// place). Handing them to X through shared memory costs a second wake-up a
// frame for the server's completion notice; sending them on the connection
// does not. A player's own setting wins.
void send_frames_on_the_connection();
// Qt's application on the display the command line or the environment
// names; when none answers, one plain sentence and status 1 (see
// DisplayFailureGuard). Only the game decides when it ends: by End, by a
// closed window or by a run-time error.
std::unique_ptr<QApplication> open_application(int& argc, char** argv);
// The status main() returns, the application still open; on Wayland the
// process ends here instead.
int leave(ExitStatus status);
