#pragma once

#include "Command.h"
#include "Stage.h"

#include <functional>
#include <optional>
#include <vector>

class Project1;
namespace rt {
class HoldableClock;
}

namespace session {

// Plays a script of the driver's commands in a front end at the pace of its
// real clock: a time line waits until the clock gets there, every tick in
// between comes at its own due time, and the other lines act on the game as
// in the driver, at the script's own millisecond. The player's input does
// not reach the game meanwhile; when the script runs out the player takes
// over. The desktop's --replay and the page's "Open recording" both play a
// recording this way.
class ScriptPlayer final : public Stage {
public:
    // Asked to call arrive() in `ms` milliseconds of real time, or soon
    // after; a front end that looks on every frame may ignore it.
    using Wake = std::function<void(int ms)>;
    // Hands over the script's next command, none at its end: a script read
    // as it plays holds one line at a time, however long its file.
    using Source = std::function<std::optional<Command>()>;
    // How many commands play before the front end's own events (a signal,
    // a closed window) have a turn: a script of a million lines at one
    // millisecond does not hold the event loop meanwhile.
    static constexpr int commands_per_turn = 256;

    ScriptPlayer(Project1& project, rt::HoldableClock& clock, Source script, Wake wake);
    ScriptPlayer(Project1& project, rt::HoldableClock& clock, std::vector<Command> script, Wake wake);
    ScriptPlayer(ScriptPlayer const&) = delete;
    ScriptPlayer& operator=(ScriptPlayer const&) = delete;

    // Holds the clock at program time 0 and the player's input; call it
    // before the program starts, and start() after.
    void prepare();
    void start() { play(); }

    // Whether the real clock has reached the time the script waits for.
    bool due() const;
    // Goes on with the script if the time it waits for has come, else asks
    // to be woken again then.
    void arrive();

    bool playing() const { return m_playing; }
    // The program time the script waits for, and since when: none while no
    // line waits. A front end that hurries a replay moves its real clock on
    // to it rather than wait.
    struct Wait {
        rt::Milliseconds from = 0;
        rt::Milliseconds until = 0;
    };
    std::optional<Wait> waiting() const;

private:
    enum class Waiting { Nothing, Advance, Jump, Turn };

    Project1& project() override { return m_project; }
    void advance(rt::Milliseconds span) override;
    void jump(rt::Milliseconds span) override;
    // A replay prints nothing: the window shows the state.
    void print(std::string const&) override { }

    void wait_until(rt::Milliseconds time, Waiting waiting);
    void give_a_turn();
    void play();
    void hand_over();

    Project1& m_project;
    rt::HoldableClock& m_clock;
    Source m_script;
    Wake m_wake;
    // The program time the script has reached, and the one it waits for.
    rt::Milliseconds m_reached = 0;
    rt::Milliseconds m_target = 0;
    Waiting m_waiting = Waiting::Nothing;
    bool m_playing = false;
};

}
