#pragma once

#include "Command.h"

namespace session {

class Stage;

// Carries one command out on a stage: the game and the clock its time
// lines move. The objects a command names are looked up in the stage's
// game when it runs.
void apply(Command const& command, Stage& stage);

}
