#include "WinFramePacer.h"

#include "Clock.h"

WinFramePacer::WinFramePacer(HWND window, rt::Clock const& clock, FrameTimer& timer, std::function<void()> paint)
    : m_window(window)
    , m_clock(clock)
    , m_timer(timer)
    , m_slot(timer.add([this] { m_pacing.frame_boundary(); }))
    , m_paint(std::move(paint))
{
}

WinFramePacer::~WinFramePacer()
{
    m_timer.remove(m_slot);
}

double WinFramePacer::rate_of_display_frequency(unsigned long frequency)
{
    return frequency > 1 ? static_cast<double>(frequency) : 0;
}

std::int64_t WinFramePacer::period_of_monitor(HMONITOR monitor)
{
    MONITORINFOEXW info {};
    info.cbSize = sizeof info;
    DEVMODEW mode {};
    mode.dmSize = sizeof mode;
    if (!monitor || !GetMonitorInfoW(monitor, &info)
        || !EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode))
        return FramePacing::period_of_rate(0);
    return FramePacing::period_of_rate(rate_of_display_frequency(mode.dmDisplayFrequency));
}

std::int64_t WinFramePacer::now_ns() const
{
    return m_clock.elapsed_ns();
}

// The game's ticks are the ones a paint must not hold up.
std::optional<std::int64_t> WinFramePacer::next_tick_ns() const
{
    auto const deadline = m_clock.deadline();
    return deadline ? std::optional(*deadline * rt::Clock::ns_per_ms) : std::nullopt;
}

std::int64_t WinFramePacer::refresh_period_ns() const
{
    // Asked about once a frame; Wine answers MonitorFromWindow through its
    // server, so the monitor is looked up only after a move or a change of
    // the displays.
    if (!m_monitor) {
        m_monitor = MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST);
        m_period_ns = period_of_monitor(m_monitor);
    }
    return m_period_ns;
}

// A minimized window paints nothing either: its changes wait for the
// restore.
bool WinFramePacer::shown() const
{
    return IsWindowVisible(m_window) && !IsIconic(m_window);
}

void WinFramePacer::set_frame_timer(std::int64_t at_ns)
{
    m_timer.set(m_slot, at_ns - m_clock.elapsed_ns());
}
