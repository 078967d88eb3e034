#include "WindowsGame.h"

#include "ExitStatus.h"
#include "Form1.h"
#include "FormWindow.h"
#include "GdiPainter.h"
#include "PictureError.h"
#include "PlayerMessages.h"
#include "PrintableText.h"
#include "SessionFiles.h"
#include "StopRequest.h"
#include "TimerArithmetic.h"
#include "WinPictures.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr std::size_t longest_message = 1000;

}

WindowsGame::WindowsGame(SessionFiles& files, PlayerMessages const& messages)
    : m_files(files)
    , m_messages(messages)
    , m_project(m_window_system, m_clock)
{
    m_loop.watch(m_clock.timer(), [this] { m_clock.timer_fired(); });
    m_loop.watch(m_window_system.frame_timer().handle(), [this] { m_window_system.frame_timer().fired(); });
    m_loop.watch(m_stop_requests.event(), [this] { stop(); });
    m_window_system.on_session_end([this] { stop(); });
    // Decoded while the windows are made; the first window to show waits
    // for it.
    m_window_system.pictures().decode_ahead(m_project.alien_picture());
}

WindowsGame::~WindowsGame()
{
    if (m_replay_timer)
        CloseHandle(m_replay_timer);
}

int WindowsGame::play()
{
    try {
        if (auto& script = m_files.replay_script()) {
            m_replay_timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
            if (!m_replay_timer)
                throw std::runtime_error("cannot create the replay's timer");
            m_loop.watch(m_replay_timer, [this] { m_replay->arrive(); });
            m_replay.emplace(
                m_project, m_clock, [script = std::move(*script)]() mutable { return script.next(); },
                [this](int ms) {
                    LARGE_INTEGER due;
                    due.QuadPart = timer_arithmetic::relative_due_time(std::int64_t(ms) * rt::Clock::ns_per_ms);
                    SetWaitableTimer(m_replay_timer, &due, 0, nullptr, nullptr, FALSE);
                });
            m_replay->prepare();
        }
        if (WinTickLog::wanted())
            m_tick_log.emplace(m_project, m_clock);
        // A line for each frame, as the desktop's alienball.frames log
        // writes it: how bench/ times the first frame.
        if (WinTickLog::wanted("alienball.frames"))
            m_window_system.on_frame([](FormWindow const& view) {
                std::fprintf(stderr, "alienball.frames: frame %s at=%lld\n", view.form().name().c_str(),
                    static_cast<long long>(WinClock::counter_ns() / 1000));
                std::fflush(stderr);
            });
        // A picture that cannot be decoded ends the start before any
        // window shows (PictureError, from the first window's show).
        try {
            m_project.start();
        } catch (PictureError const& error) {
            return fail(error.what());
        }
        if (auto* recording = m_files.recording(); recording && m_project.running()) {
            double const scale = m_window_system.view_of(m_project.form1())
                ? m_window_system.view_of(m_project.form1())->ratio()
                : 1.0;
            m_recorder.emplace(m_project, *recording, recording_about(scale),
                [this](std::string const& why) { m_files.recording_failed(why); });
        }
        if (m_replay)
            m_replay->start();
        // Runs even when the game has already ended (a replay whose first
        // command fails): the end posted to the loop stops it at once.
        m_loop.run();
        // The loop may stop while the game still runs (the session ends
        // it): the recording still ends with the state of this moment.
        if (m_recorder)
            m_recorder->dump_now();
        if (m_project.state() == rt::ProgramState::Failed)
            return fail(m_project.error_message());
        if (m_recorder && !m_recorder->writing())
            return exit_code(ExitStatus::RecordingCut);
    } catch (std::exception const& error) {
        return fail(error.what());
    }
    return exit_code(ExitStatus::Ended);
}

void WindowsGame::stop()
{
    m_stop_asked = true;
    if (!m_project.running()) {
        PostQuitMessage(
            exit_code(m_project.state() == rt::ProgramState::Failed ? ExitStatus::RunTimeError : ExitStatus::Ended));
        return;
    }
    close_front_window(m_project);
}

// Told on standard error, and in a message box unless the game has been
// asked to stop already.
int WindowsGame::fail(std::string const& message) const
{
    auto const text = session::printable_text(message, longest_message);
    m_messages.note("alienball: " + text + "\n");
    if (!m_stop_asked)
        MessageBoxW(nullptr, wide(text).c_str(), L"alienball", MB_OK | MB_ICONERROR);
    return exit_code(ExitStatus::RunTimeError);
}
