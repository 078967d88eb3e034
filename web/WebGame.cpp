#include "WebGame.h"

WebGame::WebGame()
    : m_project(m_window_system, m_clock)
{
    m_project.observe(m_recorder);
    m_project.start();
}

WebGame::~WebGame()
{
    m_project.stop_observing(m_recorder);
}

bool WebGame::frame()
{
    m_clock.wake_if_due();
    return m_window_system.paint_changed_windows();
}
