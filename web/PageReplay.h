#pragma once

#include "Command.h"
#include "Stage.h"

#include <string_view>
#include <vector>

class BrowserClock;
class Project1;

// Plays a recording, or any script of the driver's commands, in the page at
// the pace of the browser's clock, as the desktop's --replay does: a time
// line waits until the clock gets there, every tick in between comes at its
// own due time, and the other lines act on the game as in the driver, at the
// script's own millisecond. The player's input does not reach the game
// meanwhile; when the script runs out the player takes over.
class PageReplay final : public session::Stage {
public:
    // Reads the whole script before the game starts; throws
    // session::ScriptLineError.
    PageReplay(Project1& project, BrowserClock& clock, std::string_view script);
    PageReplay(PageReplay const&) = delete;
    PageReplay& operator=(PageReplay const&) = delete;

    // Holds the clock at program time 0 and the player's input; call it
    // before the program starts, and start() after.
    void prepare();
    void start() { play(); }
    // An animation frame: the script goes on if the time it waits for has
    // come, as often as it has.
    void frame();

    bool playing() const { return m_playing; }

private:
    enum class Waiting { Nothing, Advance, Jump };

    Project1& project() override { return m_project; }
    void advance(rt::Milliseconds span) override;
    void jump(rt::Milliseconds span) override;
    // A replay prints nothing: the canvas shows the state.
    void print(std::string const&) override { }

    void arrive();
    void play();
    void hand_over();

    Project1& m_project;
    BrowserClock& m_clock;
    std::vector<session::Command> m_script;
    std::size_t m_next = 0;
    // The program time the script has reached, and the one it waits for.
    rt::Milliseconds m_reached = 0;
    rt::Milliseconds m_target = 0;
    Waiting m_waiting = Waiting::Nothing;
    bool m_playing = false;
};
