#pragma once

#include "ExitStatus.h"
#include "Project1.h"
#include "QtClock.h"
#include "QtWindowSystem.h"
#include "Recorder.h"
#include "ScriptReplay.h"
#include "TerminationSignals.h"
#include "TickLog.h"

#include <optional>

class FontWarmUp;
class QApplication;
class SessionFiles;

// One game on the desktop: the program on Qt's clock with its windows, the
// replay and the recording the command line asked for, and the signals that
// stop it from outside. Its members are made in the order the game needs
// them and taken down in the reverse order. The twin of the page's WebGame.
class DesktopGame {
public:
    // Plays one game to its end and gives its exit status; a failure at any
    // moment is told (FailureMessage) and ends it with RunTimeError.
    static ExitStatus play(QApplication& application, SessionFiles& files, FontWarmUp& fonts);

private:
    // The program and its windows, not yet started; the application's icon
    // set from the alien picture, decoded once for the icon and every window
    // before any window exists; the replay ready. Throws PictureError when
    // the picture cannot be decoded, std::runtime_error when the stop
    // signals cannot be caught.
    DesktopGame(QApplication& application, SessionFiles& files);
    DesktopGame(DesktopGame const&) = delete;
    DesktopGame& operator=(DesktopGame const&) = delete;

    // Starts the program, the recording and the replay, and runs the event
    // loop until the game ends.
    ExitStatus run(FontWarmUp& fonts);
    // Asked to stop from outside, the game ends as if the player had closed
    // the window in front; after a run-time error, its message box closes
    // and the error's status stands.
    void stop();
    void start_recording();
    // The status of a game whose event loop has returned.
    ExitStatus ended();

    // Whether the game was asked to stop from outside: a run-time error's
    // box is then not shown, since nobody may be there to close it.
    enum class Stop { NotAsked, Asked };

    QApplication& m_application;
    SessionFiles& m_files;
    QtClock m_clock;
    QtWindowSystem m_window_system;
    Project1 m_project;
    std::optional<ScriptReplay> m_replay;
    std::optional<TickLog> m_tick_log;
    Stop m_stop = Stop::NotAsked;
    std::optional<TerminationSignals> m_termination;
    // Starts once the program has: its first dump is the state at time 0.
    std::optional<session::Recorder> m_recorder;
};
