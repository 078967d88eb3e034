#pragma once

#include "BrowserClock.h"
#include "PageRecordingSink.h"
#include "PageWindowSystem.h"
#include "Project1.h"
#include "Recorder.h"
#include "ScriptPlayer.h"

#include <optional>
#include <vector>

// One game in the page: the program on the browser's clock, its windows as
// canvases, and the session being recorded, handed to the page piece by
// piece. The page creates a new one for each new game.
class WebGame {
public:
    // Creates Form1 and shows it; the page has decoded the pictures already.
    // Throws PictureError when the browser could not decode them.
    WebGame();
    // The same, replaying `script` before the player takes over.
    explicit WebGame(std::vector<session::Command> script);
    // The page's first game, made in steps that each take a task of their
    // own, so that none is long on a slow phone: the windows' objects here,
    // then show_startup_window(), then start_recording(). The page lets no
    // input reach the game between the steps, so the recording's state at
    // time 0 is the game's first.
    struct InSteps { };
    explicit WebGame(InSteps);
    // Shows Form1 and starts the program's clock.
    void show_startup_window() { m_project.start(); }
    // Starts the recording, whose first dump is the state at time 0.
    void start_recording();

    // One animation frame: the ticks due by now, the replay's next lines,
    // then a repaint of whatever changed. Returns whether anything was
    // painted.
    bool frame();
    // A frame's first half, without the paint: the first frame comes in two
    // tasks, as the ticks due since the clock started run their handlers
    // for the first time.
    void catch_up();
    // The screen's scale changed: every window is painted again.
    void repaint() { m_window_system.repaint_all(); }
    // Draws the game's pictures for `device_pixel_ratio` ahead of the
    // frame that shows them, so that start-up's work comes in smaller tasks.
    void prepare_pictures(double device_pixel_ratio);
    // Readies the shown windows ahead of the frame that paints them: their
    // canvases sized, their display lists made once.
    void prepare_paints() { m_window_system.prepare_paints(); }

    Project1& project() { return m_project; }
    bool replaying() const { return m_replay && m_replay->playing(); }
    // How fast a replay plays: times its recorded pace (1, 4), or 0 for as
    // fast as the page can while it keeps painting.
    void set_replay_speed(int speed);
    // Hands the page the recording up to this moment, its state now
    // included (see session::Recorder::dump_now).
    void dump_recording_now()
    {
        if (m_recorder)
            m_recorder->dump_now();
    }

private:
    void start();
    // The replay's next lines whose time has come, the clock hurried on
    // through any wait it need not watch, as far as one frame's work allows.
    void play_replay();
    // The time a hurried replay moves the clock on to: the end of the wait,
    // when the replay plays as fast as it can or waits long; else none.
    std::optional<rt::Milliseconds> hurried_until() const;

    PageWindowSystem m_window_system;
    BrowserClock m_clock;
    PageRecordingSink m_recording;
    Project1 m_project;
    // A recording being replayed, as the desktop's --replay does; every frame
    // looks whether the time it waits for has come.
    std::optional<session::ScriptPlayer> m_replay;
    int m_replay_speed = 1;
    // Starts once the program has: its first dump is the state at time 0.
    std::optional<session::Recorder> m_recorder;
};
