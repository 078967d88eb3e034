#pragma once

#include "FramePacing.h"
#include "FrameTimer.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace rt {
class Clock;
}

// A window's frames at the display's pace (FramePacing decides when): the
// frame timer a slot on the program's FrameTimer, the period the refresh
// rate of the monitor the window is on, the times the game's clock's.
class WinFramePacer final : private FramePacing::FrontEnd {
public:
    // `paint` paints a frame now, through the window's own paint path.
    WinFramePacer(HWND window, rt::Clock const& clock, FrameTimer& timer, std::function<void()> paint);
    ~WinFramePacer();
    WinFramePacer(WinFramePacer const&) = delete;
    WinFramePacer& operator=(WinFramePacer const&) = delete;

    void picture_changed() { m_pacing.picture_changed(); }
    void input_handled() { m_pacing.input_handled(); }
    void frame_painted(std::int64_t from, std::int64_t to) { m_pacing.frame_painted(from, to); }
    std::int64_t frame_period_ns() const { return m_pacing.frame_period_ns(); }
    // The displays' modes changed, or the window moved, maybe onto another
    // monitor: the rate is read anew when the pacing next asks for it.
    void display_changed() { m_monitor = nullptr; }

    // A monitor's refresh rate as Windows tells it (DEVMODE's
    // dmDisplayFrequency): 0 and 1 stand for the hardware's default, which
    // says nothing of the rate, and are 0 here, a rate not known.
    static double rate_of_display_frequency(unsigned long frequency);
    // The refresh period of `monitor`, or a 60 Hz one when it cannot be read.
    static std::int64_t period_of_monitor(HMONITOR monitor);

private:
    std::int64_t now_ns() const override;
    std::optional<std::int64_t> next_tick_ns() const override;
    std::int64_t refresh_period_ns() const override;
    bool shown() const override;
    void set_frame_timer(std::int64_t at_ns) override;
    void cancel_frame_timer() override { m_timer.cancel(m_slot); }
    void paint_now() override { m_paint(); }

    HWND m_window;
    rt::Clock const& m_clock;
    FrameTimer& m_timer;
    FrameTimer::Slot m_slot;
    std::function<void()> m_paint;
    // The monitor whose period was last read, and that period: read again
    // when the window is on another one.
    mutable HMONITOR m_monitor = nullptr;
    mutable std::int64_t m_period_ns = 0;
    FramePacing m_pacing { *this };
};
