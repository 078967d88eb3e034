#include "StopRequests.h"

#include <atomic>
#include <stdexcept>

namespace {

// The console's handler is a plain function: it reaches the one instance
// through this.
std::atomic<HANDLE> stop_event { nullptr };

}

StopRequests::StopRequests()
    : m_event(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
    if (!m_event)
        throw std::runtime_error("cannot listen for Ctrl+C");
    stop_event = m_event;
    SetConsoleCtrlHandler(&StopRequests::handle_console_event, TRUE);
}

StopRequests::~StopRequests()
{
    SetConsoleCtrlHandler(&StopRequests::handle_console_event, FALSE);
    stop_event = nullptr;
    CloseHandle(m_event);
}

BOOL WINAPI StopRequests::handle_console_event(DWORD event)
{
    HANDLE const stop = stop_event;
    if (!stop)
        return FALSE;
    SetEvent(stop);
    // A closed console or a logout ends the process once this returns: give
    // the game's thread a moment to write the recording's end.
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        Sleep(2000);
    return TRUE;
}
