#pragma once

#include "BrowserClock.h"
#include "PageWindowSystem.h"
#include "Project1.h"
#include "Recorder.h"
#include "TextSink.h"

#include <optional>
#include <string>

// One game in the page: the program on the browser's clock, its windows as
// canvases, and the session being recorded. The page creates a new one for
// each new game.
class WebGame {
public:
    // Creates Form1 and shows it; the page has decoded the pictures already.
    // Throws PictureError when the browser could not decode them.
    WebGame();

    // One animation frame: the ticks due by now, then a repaint of whatever
    // changed. Returns whether anything was painted.
    bool frame();
    // The screen's scale changed: every window is painted again.
    void repaint() { m_window_system.repaint_all(); }

    Project1& project() { return m_project; }
    // The session so far as a script for alienball-sim: up to its last
    // dump, or to its end.
    std::string const& recording() const { return m_recording.text(); }

private:
    PageWindowSystem m_window_system;
    BrowserClock m_clock;
    TextSink m_recording;
    Project1 m_project;
    // Starts once the program has: its first dump is the state at time 0.
    std::optional<session::Recorder> m_recorder;
};
