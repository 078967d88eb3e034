/*
 * Sends a Close input to the game-over window if it exists and is visible, else to a visible game
 * window, else ends the project.
 */
#include "StopRequest.h"

#include "Form1.h"
#include "Form2.h"
#include "InputEvent.h"
#include "Project1.h"

void close_front_window(Project1& project)
{
    auto const closing = rt::InputEvent::of_kind(rt::InputEvent::Kind::Close);
    if (auto* game_over = project.form2_if_created(); game_over && game_over->visible())
        project.input(*game_over, closing);
    else if (project.form1().visible())
        project.input(project.form1(), closing);
    else
        project.end_by_close();
}
