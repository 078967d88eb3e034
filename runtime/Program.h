#pragma once

#include "Clock.h"
#include "ProgramObserver.h"
#include "RuntimeError.h"
#include "Scheduler.h"
#include "Types.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class Window;
class WindowSystem;

enum class ProgramState { Running, Ended, Failed };

// Whether the player's input reaches the game: it is held while a script
// replays.
enum class PlayerInputMode { Passes, Held };

// A wake-up that comes later than this many milliseconds after the oldest
// tick it owes (a stalled or suspended machine) does not replay the backlog:
// the clock counts as having leapt, and each overdue timer ticks once, now.
inline constexpr Milliseconds stale_backlog = 50;

// Thrown by End and caught by the dispatcher, so that nothing after End runs.
struct ProgramEnd { };

// The running program: its clock and timers, its display, the order in which
// ticks and input reach the game, and the one place where a handler's
// run-time error is caught. Every event enters the game through dispatch().
class Program {
public:
    Program(WindowSystem& window_system, Clock& clock);
    virtual ~Program();
    Program(Program const&) = delete;
    Program& operator=(Program const&) = delete;

    Scheduler& scheduler() { return m_scheduler; }
    Scheduler const& scheduler() const { return m_scheduler; }
    WindowSystem& window_system() const { return m_window_system; }
    Clock& clock() const { return m_clock; }
    Milliseconds now() const { return m_scheduler.now(); }

    ProgramState state() const { return m_state; }
    bool running() const { return m_state == ProgramState::Running; }
    std::string const& error_message() const { return m_error_message; }

    // Runs the handler of one event from the event loop. A run-time error
    // stops the handler where it failed and ends the program; nothing is
    // rolled back. Once the program has ended nothing runs.
    template<typename Handler>
    void dispatch(std::string_view event, Handler&& handler)
    {
        if (!running())
            return;
        try {
            handler();
        } catch (ProgramEnd const&) {
            finish(ProgramState::Ended, {});
        } catch (RuntimeError const& error) {
            finish(ProgramState::Failed, describe(event, error));
        }
    }

    // The one way in for the player's input: an event aimed at `window`, at
    // the clock's present millisecond. Every tick due up to that millisecond
    // comes first, then the observers hear of the event, then the window
    // takes it (Window::take) and says what follows: the program runs the
    // window's handler of the event, or ends. Last the clock is asked for
    // the next wake-up, since the handler may have changed the timers. The
    // program calls the window, never the other way round.
    void input(Window& window, InputEvent event);

    // The clock's deadline has come, or its time has leapt: the one way the
    // clock wakes the program. Delivers every tick due by now, each at its
    // own due time, unless the backlog is stale (see stale_backlog). From a
    // punctual clock, which has woken on time at every deadline up to now,
    // no backlog is stale; after the clock leapt, every tick due by now, or
    // overdue, falls due now.
    void wake();
    // Asks the clock for the wake-up the timers need now. Events do this
    // themselves; call it after writing timers from outside any event.
    void rearm();

    // While a script replays, the player's input does not reach the game and
    // nobody hears of it; the script's does, given through script_input().
    // The close control still ends the program: whoever watches a replay can
    // always stop it.
    void set_player_input(PlayerInputMode player_input) { m_player_input = player_input; }
    bool player_input_held() const { return m_player_input == PlayerInputMode::Held; }
    template<typename Step>
    void script_input(Step&& step)
    {
        auto const was = std::exchange(m_input_source, InputSource::Script);
        step();
        m_input_source = was;
    }

    // An observer must outlive the program or stop observing first.
    void observe(ProgramObserver& observer) { m_observers.push_back(&observer); }
    void stop_observing(ProgramObserver& observer) { std::erase(m_observers, &observer); }

    // Ends the program at once; no handler runs after it.
    [[noreturn]] static void End() { throw ProgramEnd {}; }
    // Ends the program as closing a window does, for a front end asked to
    // close when no window is shown.
    void end_by_close() { finish(ProgramState::Ended, {}); }

protected:
    // Creates, loads and shows the start-up window at time 0, then starts
    // the clock: the timers count from the moment the window has been shown.
    void start(Window& startup_window);

private:
    enum class InputSource { Player, Script };

    bool admits(InputEvent const& event) const
    {
        return m_player_input == PlayerInputMode::Passes || m_input_source == InputSource::Script
            || event.kind == InputEvent::Kind::Close;
    }
    static std::string describe(std::string_view event, RuntimeError const& error);
    void catch_up(Milliseconds until);
    void leap_to(Milliseconds until);
    void deliver_ticks_until(Milliseconds until);
    void finish(ProgramState state, std::string error_message);

    WindowSystem& m_window_system;
    Clock& m_clock;
    Scheduler m_scheduler;
    std::vector<ProgramObserver*> m_observers;
    ProgramState m_state = ProgramState::Running;
    PlayerInputMode m_player_input = PlayerInputMode::Passes;
    InputSource m_input_source = InputSource::Player;
    std::string m_error_message;
};

}
