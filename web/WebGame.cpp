#include "WebGame.h"

#include "PagePictures.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, js_recording_stopped, (), { Module.page.recording.stopped(); });
// clang-format on

}

WebGame::WebGame()
    : m_project(m_window_system, m_clock)
{
    // As the desktop decodes it: before any window exists.
    PagePictures::check_decoded(m_project.alien_picture());
    start();
}

WebGame::WebGame(std::vector<session::Command> script)
    : m_project(m_window_system, m_clock)
{
    PagePictures::check_decoded(m_project.alien_picture());
    m_replay.emplace(m_project, m_clock, std::move(script), [](int) {});
    m_replay->prepare();
    start();
    m_replay->start();
}

void WebGame::start()
{
    m_project.start();
    m_recorder.emplace(m_project, m_recording, "alienball, a session played in the browser",
        [](std::string const&) { js_recording_stopped(); });
}

void WebGame::prepare_pictures(double device_pixel_ratio)
{
    PagePictures::at_ratio(m_project.alien_picture(), device_pixel_ratio);
}

bool WebGame::frame()
{
    m_clock.wake_if_due();
    while (m_replay && m_replay->due())
        m_replay->arrive();
    return m_window_system.paint_changed_windows();
}
