/*
 * Builds the JSON lines that report the game's state and how the program ended. game_state_json
 * opens one object and has each write_ helper add one member in a fixed order: time, game window,
 * game-over window, ball, paddle, aliens, timers, counters. That keeps the text the same shape for
 * every dump. ending_json reports either an error with its message or a normal end, both with the
 * program's time.
 */
#include "GameState.h"

#include "Controls.h"
#include "Form1.h"
#include "Form2.h"
#include "JsonWriter.h"
#include "Label.h"
#include "PictureBox.h"
#include "Project1.h"
#include "Shape.h"
#include "Timer.h"

#include <string_view>

namespace session {

namespace {

// Normal, and any value the switch does not name, gives "normal".
char const* state_name(rt::WindowState state)
{
    switch (state) {
    case rt::WindowState::Minimized:
        return "minimized";
    case rt::WindowState::Maximized:
        return "maximized";
    case rt::WindowState::Normal:
        break;
    }
    return "normal";
}

void write_game_window(JsonWriter& json, rt::Window const& game)
{
    json.key(game.name()).begin_object();
    // Visibility is written as the runtime's True/False integers, not as JSON booleans.
    json.key("Visible").integer(game.visible() ? rt::True : rt::False);
    json.key("Width").number(game.outer_size(rt::Window::Axis::Horizontal));
    json.key("Height").number(game.outer_size(rt::Window::Axis::Vertical));
    json.key("WindowState").string(state_name(game.state()));
    json.end_object();
}

void write_game_over_window(JsonWriter& json, Form2 const* game_over)
{
    json.key(Form2::design_name);
    // The key is always present. It holds null until the game-over window exists and is loaded, so
    // a dump's set of members never changes.
    if (!game_over || !game_over->loaded()) {
        json.null();
        return;
    }
    json.begin_object();
    json.key("Visible").integer(game_over->visible() ? rt::True : rt::False);
    json.key(game_over->Kills.name()).string(game_over->Kills.Caption.value());
    json.key(game_over->Label4.name()).string(game_over->Label4.Caption.value());
    json.end_object();
}

void write_shape(JsonWriter& json, rt::Shape const& shape)
{
    json.key(shape.name()).begin_object();
    json.key("Left").number(shape.Left.value());
    json.key("Top").number(shape.Top.value());
    json.key("Width").number(shape.Width);
    json.key("Height").number(shape.Height);
    json.end_object();
}

void write_aliens(JsonWriter& json, Form1 const& game)
{
    json.key(Form1::alien_array_name).begin_array();
    // Every alien is written, from index 0 up to the array's count, hidden ones included.
    for (rt::Integer i = 0; i < game.Alien.count(); ++i) {
        auto const& alien = game.Alien(i);
        json.begin_object();
        json.key("Left").number(alien.Left.value());
        json.key("Top").number(alien.Top.value());
        json.key("Visible").integer(alien.Visible);
        json.end_object();
    }
    json.end_array();
}

void write_timers(JsonWriter& json, rt::Window const& game)
{
    json.key("Timers").begin_object();
    // The timers come in design order, each keyed by its name.
    for (auto const* timer : controls_of_kind<rt::Timer>(game)) {
        json.key(timer->name()).begin_object();
        json.key("Enabled").integer(timer->Enabled);
        json.key("Interval").integer(timer->Interval);
        json.end_object();
    }
    json.end_object();
}

// The counters along the bottom of the game window; Label1 only names the
// lives.
void write_counters(JsonWriter& json, Form1 const& game)
{
    json.key("Captions").begin_object();
    for (auto const* counter : { &game.Kill, &game.wave, &game.TheDead, &game.Lives })
        json.key(counter->name()).string(counter->Caption.value());
    json.end_object();
}

}

std::string game_state_json(Project1& project)
{
    // Without a time given, the project's current time is used.
    return game_state_json(project, project.now());
}

std::string game_state_json(Project1& project, rt::Milliseconds time)
{
    auto const& game = project.form1();
    JsonWriter json;
    json.begin_object();
    json.key("t").integer(time);
    write_game_window(json, game);
    write_game_over_window(json, project.form2_if_created());
    write_shape(json, game.Ball);
    write_shape(json, game.Padle);
    write_aliens(json, game);
    write_timers(json, game);
    write_counters(json, game);
    json.end_object();
    return json.text();
}

std::string ending_json(rt::Program const& program)
{
    JsonWriter json;
    json.begin_object();
    // Only a Failed program carries a message; any other state is reported as an end.
    if (program.state() == rt::ProgramState::Failed) {
        json.key("end").string("error");
        json.key("t").integer(program.now());
        json.key("message").string(program.error_message());
    } else {
        json.key("end").string("end");
        json.key("t").integer(program.now());
    }
    json.end_object();
    return json.text();
}

}
