#include "WebGame.h"

#include "PagePictures.h"

WebGame::WebGame()
    : m_project(m_window_system, m_clock)
{
    // As the desktop decodes it: before any window exists.
    PagePictures::check_decoded(m_project.alien_picture());
    m_project.start();
    m_recorder.emplace(m_project, m_recording, "alienball, a session played in the browser");
}

bool WebGame::frame()
{
    m_clock.wake_if_due();
    return m_window_system.paint_changed_windows();
}
