#include "DesktopGame.h"

#include "ApplicationIcon.h"
#include "FailureMessage.h"
#include "FontWarmUp.h"
#include "Logging.h"
#include "SessionFiles.h"
#include "StopRequest.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>

#include <exception>
#include <string>

namespace {

// Whether a failure is shown in a box as well as on standard error.
enum class FailureBox { Shown, Withheld };

// Told on standard error, and in a message box unless withheld.
ExitStatus fail(std::string const& message, FailureBox box = FailureBox::Shown)
{
    FailureMessage const failure(message);
    failure.tell();
    if (box == FailureBox::Shown)
        failure.show_box();
    return ExitStatus::RunTimeError;
}

// A box on screen (an error's) is closed; the game's own windows are never
// modal.
void close_message_box()
{
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        box->reject();
}

}

ExitStatus DesktopGame::play(QApplication& application, SessionFiles& files, FontWarmUp& fonts)
{
    try {
        DesktopGame game(application, files);
        return game.run(fonts);
    } catch (std::exception const& error) {
        return fail(error.what());
    }
}

DesktopGame::DesktopGame(QApplication& application, SessionFiles& files)
    : m_application(application)
    , m_files(files)
    , m_project(m_window_system, m_clock)
{
    // Decodes the alien picture before any window exists, once for the icon
    // and every window.
    m_application.setWindowIcon(application_icon(m_window_system.pictures().decoded(m_project.alien_picture())));
    if (auto& script = m_files.replay_script()) {
        m_replay.emplace(m_project, m_clock, std::move(*script));
        m_replay->prepare();
    }
    if (timers_log().isDebugEnabled())
        m_tick_log.emplace(m_project, m_clock);
    m_termination.emplace([this] { stop(); });
}

ExitStatus DesktopGame::run(FontWarmUp& fonts)
{
    m_project.start();
    start_recording();
    if (m_replay)
        m_replay->start();
    fonts.finish();
    // Runs even when the game has already ended (a replay whose first
    // command fails): the end posted to the loop stops it at once, and the
    // error's box then opens as it does at any other moment.
    m_application.exec();
    return ended();
}

void DesktopGame::stop()
{
    m_stop = Stop::Asked;
    if (m_project.running())
        close_front_window(m_project);
    else
        close_message_box();
}

void DesktopGame::start_recording()
{
    auto* recording = m_files.recording();
    if (!recording || !m_project.running())
        return;
    m_recorder.emplace(m_project, *recording, recording_about(m_application.primaryScreen()->devicePixelRatio()),
        [this](std::string const& why) { m_files.recording_failed(why); });
}

ExitStatus DesktopGame::ended()
{
    // The event loop may stop while the game still runs (the session ends
    // it): the recording still ends with the state of this moment.
    if (m_recorder)
        m_recorder->dump_now();
    if (m_project.state() == rt::ProgramState::Failed)
        return fail(m_project.error_message(), m_stop == Stop::Asked ? FailureBox::Withheld : FailureBox::Shown);
    if (m_recorder && !m_recorder->writing())
        return ExitStatus::RecordingCut;
    return ExitStatus::Ended;
}
