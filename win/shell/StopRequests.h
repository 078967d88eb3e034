#pragma once

#include <windows.h>

// Ctrl+C, Ctrl+Break and a closed console as an event the message loop
// waits on: the game then ends as a Linux game ends on SIGTERM, in order,
// with its recording's last state written. The console's own thread only
// signals; the game's thread does the rest.
class StopRequests {
public:
    StopRequests();
    ~StopRequests();
    StopRequests(StopRequests const&) = delete;
    StopRequests& operator=(StopRequests const&) = delete;

    HANDLE event() const { return m_event; }

private:
    static BOOL WINAPI handle_console_event(DWORD event);

    HANDLE m_event;
};
