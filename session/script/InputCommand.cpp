/*
 * Maps between the runtime's input events and script commands in both directions. command_for
 * turns an event into a command and keeps only clicks and closes from windows other than the game
 * window. event_for turns a command back into an event for a receiver window through the EventOf
 * visitor. is_player_input names the kinds that mapping covers. Minimize, maximize and restore
 * share one WindowChange command whose work area is optional.
 */
#include "InputCommand.h"

#include "CommandButton.h"
#include "Controls.h"
#include "Form1.h"
#include "Stage.h"

namespace session {

namespace {

using Kind = rt::InputEvent::Kind;

// Minimize and restore carry no area. Maximize uses the recorded area, or the default screen of
// 28800 × 16200 twips when there is none.
rt::InputEvent window_change_event(WindowChange const& change)
{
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

struct EventOf {
    rt::Window const& receiver;

    std::optional<rt::InputEvent> operator()(MouseMove const& move) const
    {
        return rt::InputEvent::mouse_move(move.button, move.shift, move.x, move.y);
    }
    std::optional<rt::InputEvent> operator()(KeyDown const& key) const
    {
        return rt::InputEvent::key_down(key.key_code, key.shift);
    }
    std::optional<rt::InputEvent> operator()(Resize const& resize) const
    {
        return rt::InputEvent::resize(resize.width, resize.height);
    }
    std::optional<rt::InputEvent> operator()(WindowChange const& change) const { return window_change_event(change); }
    // Only a CommandButton of that name in the receiver counts. A control of another class, or no
    // control at all, gives no event.
    std::optional<rt::InputEvent> operator()(Click const& click) const
    {
        if (auto const* button = find_control<rt::CommandButton>(receiver, click.control))
            return rt::InputEvent::click(*button);
        return std::nullopt;
    }
    // The window the Close names is not consulted; the event goes to the receiver.
    std::optional<rt::InputEvent> operator()(Close const&) const { return rt::InputEvent::of_kind(Kind::Close); }
    // Advance, Jump, Tick, Set and Dump fall here and give no event, matching is_player_input's
    // list.
    std::optional<rt::InputEvent> operator()(auto const&) const { return std::nullopt; }
};

}

std::optional<Command> command_for(rt::InputEvent const& event)
{
    // The event's window name is compared with the game window's design name.
    bool const on_game = event.window == Form1::design_name;
    // A key press on the game-over window gives none, while a click on its button still gives a
    // Click.
    if (!on_game && event.kind != Kind::Click && event.kind != Kind::Close)
        return std::nullopt;
    switch (event.kind) {
    case Kind::MouseMove:
        return MouseMove { event.button, event.shift, event.x, event.y };
    case Kind::KeyDown:
        return KeyDown { event.key_code, event.shift };
    case Kind::Resize:
        return Resize { event.width, event.height };
    case Kind::Minimize:
        return WindowChange { WindowChange::To::Minimized, std::nullopt };
    case Kind::Maximize:
        return WindowChange { WindowChange::To::Maximized, WindowChange::WorkArea { event.width, event.height } };
    case Kind::Restore:
        return WindowChange { WindowChange::To::Normal, std::nullopt };
    case Kind::Click:
        // A Click event is taken to carry the button it names.
        return Click { event.clicked->name() };
    case Kind::Close:
        return Close { std::string(event.window) };
    }
    // Reached only for a kind that none of the cases above names.
    return std::nullopt;
}

bool is_player_input(Command const& command)
{
    return std::holds_alternative<MouseMove>(command) || std::holds_alternative<KeyDown>(command)
        || std::holds_alternative<Resize>(command) || std::holds_alternative<WindowChange>(command)
        || std::holds_alternative<Click>(command) || std::holds_alternative<Close>(command);
}

std::optional<rt::InputEvent> event_for(Command const& command, rt::Window const& receiver)
{
    return std::visit(EventOf { receiver }, command);
}

}
