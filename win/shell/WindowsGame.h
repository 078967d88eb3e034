#pragma once

#include "EventLoop.h"
#include "Project1.h"
#include "Recorder.h"
#include "ReplayFile.h"
#include "ScriptPlayer.h"
#include "StopRequests.h"
#include "WinClock.h"
#include "WinTickLog.h"
#include "WinWindowSystem.h"

#include <optional>
#include <string>

class PlayerMessages;
class SessionFiles;

// One game on Windows: the program on the machine's clock, its windows as
// Win32 windows, a replay and a recording if the command line asked for
// them, and the ways the game is stopped from outside. The twin of the
// page's WebGame and of the Linux desktop's game.
class WindowsGame {
public:
    WindowsGame(SessionFiles& files, PlayerMessages const& messages);
    ~WindowsGame();
    WindowsGame(WindowsGame const&) = delete;
    WindowsGame& operator=(WindowsGame const&) = delete;

    // Plays the game to its end; the exit status: 0, 1 after a run-time
    // error, 3 when the recording stopped short.
    int play();

private:
    // Asked to stop from outside (Ctrl+C, a logout), the game ends as if
    // the player had closed the window in front.
    void stop();
    int fail(std::string const& message) const;

    SessionFiles& m_files;
    PlayerMessages const& m_messages;
    WinClock m_clock;
    WinWindowSystem m_window_system;
    Project1 m_project;
    EventLoop m_loop;
    StopRequests m_stop_requests;
    HANDLE m_replay_timer = nullptr;
    std::optional<session::ScriptPlayer> m_replay;
    std::optional<session::Recorder> m_recorder;
    std::optional<WinTickLog> m_tick_log;
    bool m_stop_asked = false;
};
