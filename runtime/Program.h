#pragma once

#include "RuntimeError.h"
#include "Scheduler.h"
#include "TickObserver.h"
#include "Types.h"

#include <string>
#include <string_view>

namespace rt {

class Window;
class WindowSystem;

enum class ProgramState { Running, Ended, Failed };

// Which clock drives the timers. On the virtual clock every tick is
// delivered however far time jumps; on the monotonic clock a backlog older
// than this many milliseconds (a stalled or suspended machine) is not
// replayed: each overdue timer ticks once, now.
enum class Clock { Virtual, Monotonic };
inline constexpr Milliseconds stale_backlog = 50;

// Thrown by End and caught by the dispatcher, so that nothing after End runs.
struct ProgramEnd { };

// The running program: its clock and timers, its display, and the one place
// where a handler's run-time error is caught. Every event enters the game
// through dispatch().
class Program {
public:
    explicit Program(WindowSystem& window_system);
    virtual ~Program();
    Program(Program const&) = delete;
    Program& operator=(Program const&) = delete;

    Scheduler& scheduler() { return m_scheduler; }
    Scheduler const& scheduler() const { return m_scheduler; }
    WindowSystem& window_system() const { return m_window_system; }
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

    // Delivers, in order, every tick due up to `until`, each at its own due
    // time; then the clock reads `until`.
    void run_timers_until(Milliseconds until, Clock clock);
    // None by default; the observer must outlive the program or be unset.
    void set_tick_observer(TickObserver* observer) { m_tick_observer = observer; }

    // Ends the program at once; no handler runs after it.
    [[noreturn]] static void End() { throw ProgramEnd {}; }
    void end_by_close() { finish(ProgramState::Ended, {}); }

protected:
    // Creates, loads and shows the start-up window at time 0.
    void start(Window& startup_window);

private:
    static std::string describe(std::string_view event, RuntimeError const& error);
    void finish(ProgramState state, std::string error_message);

    WindowSystem& m_window_system;
    Scheduler m_scheduler;
    TickObserver* m_tick_observer = nullptr;
    ProgramState m_state = ProgramState::Running;
    std::string m_error_message;
};

}
