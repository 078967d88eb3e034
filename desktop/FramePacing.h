#pragma once

#include <cstdint>
#include <optional>

// When a desktop window paints: only after something changed, at the
// display's pace, and never across the game's next tick. Changes made by
// ticks wait until the last frame is a refresh period old. A change made by
// the player's input is painted at once, whenever the last frame was, so the
// paddle keeps up with the pointer; but frames that carry input come at most
// one every third of a period, so a fast mouse cannot paint more than three
// times the display's rate. The decisions are the same on every desktop; a
// front end only tells the time, sets a timer and paints (FrontEnd).
class FramePacing {
public:
    // What the pacing needs of a window system. Times are nanoseconds on the
    // clock the game's ticks are counted on.
    class FrontEnd {
    public:
        virtual std::int64_t now_ns() const = 0;
        // When the game's next tick falls due, if any.
        virtual std::optional<std::int64_t> next_tick_ns() const = 0;
        // The refresh period of the display the window is on.
        virtual std::int64_t refresh_period_ns() const = 0;
        // Whether the window is on the screen: a hidden window paints nothing.
        virtual bool shown() const = 0;
        // Runs frame_boundary() at `at_ns` (at once if it has passed); each
        // call replaces the one before.
        virtual void set_frame_timer(std::int64_t at_ns) = 0;
        virtual void cancel_frame_timer() = 0;
        // Paints a frame now, which ends in frame_painted().
        virtual void paint_now() = 0;

    protected:
        ~FrontEnd() = default;
    };

    // What a display whose rate is not known is taken to refresh at.
    static constexpr double fallback_refresh_rate = 60;
    // The refresh period of a display refreshing `rate` times a second; a
    // rate of zero or less is one not known.
    static std::int64_t period_of_rate(double rate);

    explicit FramePacing(FrontEnd& front_end);

    // Something the window shows has changed.
    void picture_changed();
    // An input event has been handled.
    void input_handled();
    // What the frame timer runs at the time it was set for.
    void frame_boundary();
    // The window painted a frame, whoever asked for it, from `from` to `to`.
    void frame_painted(std::int64_t from, std::int64_t to);

    std::int64_t frame_period_ns() const { return m_front_end.refresh_period_ns(); }
    // The least time between two frames that carry input.
    std::int64_t input_gap_ns() const;
    // When the frame timer is set to paint, if it is.
    std::optional<std::int64_t> scheduled_at() const { return m_scheduled_at; }

private:
    std::int64_t earliest_frame() const;
    std::int64_t earliest_input_frame() const;
    bool tick_falls_within(std::int64_t now, std::int64_t span) const;
    void paint_clear_of_ticks();
    void paint_now();
    void schedule(std::int64_t at);
    void schedule_sooner(std::int64_t at);

    // What the next frame has to show, and whether it has already waited
    // past a tick once. Every frame painted, whoever asked for it, brings the
    // pacing back to Painted.
    enum class Next {
        // Nothing changed since the last frame.
        Painted,
        // The game's ticks changed something.
        Changed,
        // The player's input changed something as well: the frame counts
        // as one that carries input.
        ChangedByInput,
        // Changed, and held until just past the game's next tick.
        HeldForTick,
        // Changed by input too, and held until just past the next tick.
        HeldForTickWithInput,
    };
    bool carries_input() const;
    bool held_for_tick() const;

    FrontEnd& m_front_end;
    std::optional<std::int64_t> m_last_frame;
    std::optional<std::int64_t> m_last_input_frame;
    std::optional<std::int64_t> m_scheduled_at;
    // The boundary the frame being painted was scheduled for, if any.
    std::optional<std::int64_t> m_painting_for;
    std::int64_t m_paint_cost_ns = 0;
    Next m_next = Next::Painted;
};
