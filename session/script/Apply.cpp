#include "Apply.h"

#include "Controls.h"
#include "Form1.h"
#include "Form2.h"
#include "GameState.h"
#include "InputCommand.h"
#include "Project1.h"
#include "Stage.h"

#include <cassert>

namespace session {

namespace {

// A timer written from outside any event: a real clock must learn its new
// deadline.
void set_timer(Stage& stage, Set const& set)
{
    // parse() lets through only the game window's timers.
    auto& timer = designed_control<rt::Timer>(stage.project().form1(), set.object);
    if (set.property == "Enabled")
        timer.Enabled = std::get<rt::Integer>(set.value);
    else
        timer.Interval = std::get<rt::Long>(set.value);
    stage.project().rearm();
}

void set_property(Stage& stage, Set const& set)
{
    auto& game = stage.project().form1();
    if (auto const* caption = std::get_if<std::string>(&set.value)) {
        // parse() lets through only the game window's labels.
        designed_control<rt::Label>(game, set.object).Caption = *caption;
        return;
    }
    if (set.property == "Enabled" || set.property == "Interval")
        return set_timer(stage, set);
    auto* alien = find_control<rt::PictureBox>(game, set.object);
    if (set.property == "Visible") {
        assert(alien && "parse() lets only aliens' Visible through");
        alien->Visible = std::get<rt::Integer>(set.value);
        return;
    }
    rt::SceneObject* object = alien;
    if (!object)
        object = find_control<rt::Shape>(game, set.object);
    assert(object && "parse() lets through only the ball, the paddle and the aliens");
    auto& position = set.property == "Left" ? object->Left : object->Top;
    position = std::get<float>(set.value);
}

// A tick handler runs now; the timer's schedule is not touched, but the
// handler may have written timers, which a real clock must hear of.
void tick(Stage& stage, Tick const& tick)
{
    auto& timer = designed_control<rt::Timer>(stage.project().form1(), tick.timer);
    stage.project().dispatch(timer.event_name(), [&timer] { timer.run_tick_handler(); });
    stage.project().rearm();
}

// The window the player's input goes to, if it is there: the game-over
// window for a click on its button or its own close, the game window for
// the rest.
rt::Window* receiver(Project1& project, Command const& command)
{
    auto const* close = std::get_if<Close>(&command);
    if (std::holds_alternative<Click>(command) || (close && close->window == Form2::design_name))
        return project.form2_if_created();
    return &project.form1();
}

// What is not the player's input: time, ticks, settings and dumps.
struct Carrier {
    Stage& stage;

    void operator()(Advance const& advance) const { stage.advance(advance.span); }
    void operator()(Jump const& jump) const { stage.jump(jump.span); }
    void operator()(Tick const& command) const { tick(stage, command); }
    void operator()(Set const& set) const { set_property(stage, set); }
    void operator()(Dump const&) const { stage.print(game_state_json(stage.project())); }
    // The player's input has gone to the game as an event already.
    void operator()(auto const&) const { }
};

}

void apply(Command const& command, Stage& stage)
{
    if (!is_player_input(command)) {
        std::visit(Carrier { stage }, command);
        return;
    }
    if (auto* window = receiver(stage.project(), command))
        if (auto const event = event_for(command, *window))
            stage.project().input(*window, *event);
}

}
