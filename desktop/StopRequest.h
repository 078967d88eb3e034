#pragma once

class Project1;

// Asked to stop from outside (a signal, a logout, Ctrl+C), a desktop game
// ends as if the player had closed the window in front: the game-over window
// if it is shown, else the game window, so the game's own close handlers
// run and the recording ends with that close. With no window shown, the
// program simply ends.
void close_front_window(Project1& project);
