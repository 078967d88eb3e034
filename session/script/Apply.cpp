#include "Apply.h"

#include "Controls.h"
#include "Form1.h"
#include "Form2.h"
#include "GameState.h"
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
    auto& timer = designed_control<rt::Timer>(stage.project().form1(), set.object, rt::ControlKind::Timer);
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
        designed_control<rt::Label>(game, set.object, rt::ControlKind::Label).Caption = *caption;
        return;
    }
    if (set.property == "Enabled" || set.property == "Interval")
        return set_timer(stage, set);
    auto* alien = find_control<rt::PictureBox>(game, set.object, rt::ControlKind::PictureBox);
    if (set.property == "Visible") {
        assert(alien && "parse() lets only aliens' Visible through");
        alien->Visible = std::get<rt::Integer>(set.value);
        return;
    }
    rt::SceneObject* object = alien;
    if (!object)
        object = find_control<rt::Shape>(game, set.object, rt::ControlKind::Shape);
    assert(object && "parse() lets through only the ball, the paddle and the aliens");
    auto& position = set.property == "Left" ? object->Left : object->Top;
    position = std::get<float>(set.value);
}

// A tick handler runs now; the timer's schedule is not touched, but the
// handler may have written timers, which a real clock must hear of.
void tick(Stage& stage, Tick const& tick)
{
    auto& timer = designed_control<rt::Timer>(stage.project().form1(), tick.timer, rt::ControlKind::Timer);
    stage.project().dispatch(timer.event_name(), [&timer] { timer.run_tick_handler(); });
    stage.project().rearm();
}

rt::InputEvent window_change_event(WindowChange const& change)
{
    using Kind = rt::InputEvent::Kind;
    switch (change.to) {
    case WindowChange::To::Minimized:
        return rt::InputEvent::of_kind(Kind::Minimize);
    case WindowChange::To::Normal:
        return rt::InputEvent::of_kind(Kind::Restore);
    case WindowChange::To::Maximized:
        break;
    }
    auto const area = change.work_area.value_or(
        WindowChange::WorkArea { Stage::default_screen_width, Stage::default_screen_height });
    return rt::InputEvent::maximize(area.width, area.height);
}

void click(Project1& project, Click const& click)
{
    auto* game_over = project.form2_if_created();
    if (auto* control = game_over
            ? find_control<rt::CommandButton>(*game_over, click.control, rt::ControlKind::CommandButton)
            : nullptr)
        project.input(*game_over, rt::InputEvent::click(control->name()));
}

void close(Project1& project, Close const& close)
{
    auto const closing = rt::InputEvent::of_kind(rt::InputEvent::Kind::Close);
    if (close.window == "Form1")
        project.input(project.form1(), closing);
    else if (auto* game_over = project.form2_if_created())
        project.input(*game_over, closing);
}

struct Carrier {
    Stage& stage;

    void operator()(Advance const& advance) const { stage.advance(advance.span); }
    void operator()(Jump const& jump) const { stage.jump(jump.span); }
    void operator()(MouseMove const& move) const
    {
        to_game(rt::InputEvent::mouse_move(move.button, move.shift, move.x, move.y));
    }
    void operator()(KeyDown const& key) const { to_game(rt::InputEvent::key_down(key.key_code, key.shift)); }
    void operator()(Resize const& resize) const { to_game(rt::InputEvent::resize(resize.width, resize.height)); }
    void operator()(WindowChange const& change) const { to_game(window_change_event(change)); }
    void operator()(Click const& command) const { click(stage.project(), command); }
    void operator()(Close const& command) const { close(stage.project(), command); }
    void operator()(Tick const& command) const { tick(stage, command); }
    void operator()(Set const& set) const { set_property(stage, set); }
    void operator()(Dump const&) const { stage.print(game_state_json(stage.project())); }

    Form1& game() const { return stage.project().form1(); }
    void to_game(rt::InputEvent const& event) const { stage.project().input(game(), event); }
};

}

void apply(Command const& command, Stage& stage)
{
    std::visit(Carrier { stage }, command);
}

}
