#pragma once

#include "Command.h"
#include "Stage.h"

#include <QTimer>

#include <string>
#include <vector>

class Project1;
class QtClock;

// Plays a script of the driver's commands in the game window at the pace of
// the real clock: a time line waits until the clock gets there, every tick
// in between comes at its own due time, and the other lines act on the game
// as in the driver, at the script's own millisecond. The player's input
// does not reach the game meanwhile; when the script runs out the player
// takes over.
class ScriptReplay final : public session::Stage {
public:
    // Plays `script`, read whole before the game starts (SessionFiles).
    ScriptReplay(Project1& project, QtClock& clock, std::vector<session::Command> script);
    ScriptReplay(ScriptReplay const&) = delete;
    ScriptReplay& operator=(ScriptReplay const&) = delete;

    // Holds the clock at program time 0 and the player's input; call it
    // before the program starts, and start() after.
    void prepare();
    void start();

    bool playing() const { return m_playing; }

private:
    enum class Waiting { Nothing, Advance, Jump };

    Project1& project() override { return m_project; }
    void advance(rt::Milliseconds span) override;
    void jump(rt::Milliseconds span) override;
    // A replay prints nothing: the window shows the state.
    void print(std::string const&) override { }

    void wait_until(rt::Milliseconds time, Waiting waiting);
    void arrive();
    void play();
    void hand_over();

    Project1& m_project;
    QtClock& m_clock;
    std::vector<session::Command> m_script;
    std::size_t m_next = 0;
    // The program time the script has reached, and the one it waits for.
    rt::Milliseconds m_reached = 0;
    rt::Milliseconds m_target = 0;
    Waiting m_waiting = Waiting::Nothing;
    bool m_playing = false;
    QTimer m_timer;
};
