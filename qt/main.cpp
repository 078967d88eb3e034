#include "ApplicationIcon.h"
#include "CommandLine.h"
#include "DisplayCheck.h"
#include "FailureMessage.h"
#include "FontWarmUp.h"
#include "Form1.h"
#include "Form2.h"
#include "Logging.h"
#include "PictureError.h"
#include "Project1.h"
#include "QtClock.h"
#include "QtWindowSystem.h"
#include "Recorder.h"
#include "ScriptReplay.h"
#include "SessionFiles.h"
#include "TerminationSignals.h"
#include "TickLog.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

namespace {

// The game ended as asked, but the recording it was asked for stopped
// short: a full disk, a pipe whose reader left, a file deleted meanwhile.
constexpr int recording_cut_status = 3;

// Told on standard error, and in a message box unless the game has been
// asked to stop already.
int fail(std::string const& message, bool stop_asked = false)
{
    FailureMessage const failure(message);
    failure.tell();
    if (!stop_asked)
        failure.show_box();
    return 1;
}

// A box on screen (an error's) is closed; the game's own windows are never
// modal.
void close_message_box()
{
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        box->reject();
}

void close_front_window(Project1& project)
{
    auto const closing = rt::InputEvent::of_kind(rt::InputEvent::Kind::Close);
    if (auto* game_over = project.form2_if_created(); game_over && game_over->visible())
        project.input(*game_over, closing);
    else if (project.form1().visible())
        project.input(project.form1(), closing);
    else
        project.end_by_close();
}

// Plays the game to its end; the exit status.
int play(QApplication& application, SessionFiles& files, FontWarmUp& fonts)
{
    try {
        QtClock clock;
        QtWindowSystem window_system;
        Project1 project(window_system, clock);
        // Decodes the alien picture before any window exists.
        try {
            application.setWindowIcon(application_icon(project.alien_picture()));
        } catch (PictureError const& error) {
            return fail(error.what());
        }
        std::optional<ScriptReplay> replay;
        if (auto& script = files.replay_script()) {
            replay.emplace(project, clock, std::move(*script));
            replay->prepare();
        }

        std::optional<TickLog> tick_log;
        if (timers_log().isDebugEnabled())
            tick_log.emplace(project, clock);
        // Asked to stop from outside, the game ends as if the player had
        // closed the window in front; after a run-time error, its message
        // box closes and the error's status stands.
        bool stop_asked = false;
        TerminationSignals const termination([&] {
            stop_asked = true;
            if (project.running())
                close_front_window(project);
            else
                close_message_box();
        });
        project.start();
        std::optional<session::Recorder> recorder;
        if (auto* recording = files.recording(); recording && project.running())
            recorder.emplace(project, *recording, recording_about(application.primaryScreen()->devicePixelRatio()),
                [&files](std::string const& why) { files.recording_failed(why); });
        if (replay)
            replay->start();
        fonts.finish();
        // Runs even when the game has already ended (a replay whose first
        // command fails): the end posted to the loop stops it at once, and
        // the error's box below then opens as it does at any other moment.
        application.exec();
        // The event loop may stop while the game still runs (the session
        // ends it): the recording still ends with the state of this moment.
        if (recorder)
            recorder->dump_now();
        if (project.state() == rt::ProgramState::Failed)
            return fail(project.error_message(), stop_asked);
        if (recorder && !recorder->writing())
            return recording_cut_status;
    } catch (std::exception const& error) {
        return fail(error.what());
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    // A recording into a pipe whose reader has left fails like a full disk,
    // with a sentence, instead of killing the game.
    std::signal(SIGPIPE, SIG_IGN);
    auto const command_line = read_command_line(argc, argv);
    if (auto const* status = std::get_if<int>(&command_line))
        return *status;
    SessionFiles files(std::get<CommandLine>(command_line));
    if (!files.opened())
        return 2;
    // The game's frames are a few small rectangles (the ball's old and new
    // place). Handing them to X through shared memory costs a second wake-up
    // a frame for the server's completion notice; sending them on the
    // connection does not. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    FontWarmUp fonts;
    std::optional<DisplayFailureGuard> display_failure(std::in_place, argc, argv);
    QApplication application(argc, argv);
    display_failure.reset();
    // Only the game decides when it ends: by End, by a closed window or by a
    // run-time error.
    application.setQuitOnLastWindowClosed(false);

    int const status = play(application, files, fonts);
    // Qt's Wayland platform (6.4) can hang for good as it disconnects: its
    // event thread and the main thread each wait for the other to read. By
    // now the recording and every message are out and nothing is left to
    // tidy, so on Wayland the game leaves without taking Qt down.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
