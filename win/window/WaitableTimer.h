#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// A waitable timer that fires on time, for the event loop to wait on: a
// high-resolution one where Windows has one (Windows 10 1803 and later);
// elsewhere an ordinary one, with the system's timer period brought down to
// a millisecond while it lives, as an ordinary timer otherwise fires on the
// system's ticks, 15.6 ms apart.
class WaitableTimer {
public:
    // Throws std::runtime_error naming `what` when no timer can be made.
    explicit WaitableTimer(std::string const& what);
    ~WaitableTimer();
    WaitableTimer(WaitableTimer const&) = delete;
    WaitableTimer& operator=(WaitableTimer const&) = delete;

    HANDLE handle() const { return m_handle; }
    // Fires once, `delay_ns` from now, never before; at once if it is not
    // positive. Each call replaces the one before.
    void fire_in(std::int64_t delay_ns) const;
    void cancel() const;

private:
    HANDLE m_handle = nullptr;
    bool m_high_resolution = false;
};
