#include "WinClock.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

namespace {

using WakeUps = WinClock::WakeUps;

// Waits for the clock's timer as the event loop does, at most `limit_ms`.
bool woken_within(WinClock const& clock, DWORD limit_ms)
{
    if (WaitForSingleObject(clock.timer(), limit_ms) != WAIT_OBJECT_0)
        return false;
    clock.timer_fired();
    return true;
}

// Every clock is tried with both ways of waking the loop: the waitable
// timer Windows uses, and the waker thread Wine uses.
class WindowsClock : public testing::TestWithParam<WakeUps> { };

TEST_P(WindowsClock, WakesTheProgramAtItsDeadlineNeverBefore)
{
    WinClock clock(GetParam());
    clock.start();
    std::int64_t woken_at_ns = -1;
    clock.on_wake([&] { woken_at_ns = clock.elapsed_ns(); });
    clock.wake_at(20);
    ASSERT_TRUE(woken_within(clock, 5000));
    // To the nanosecond: the waker's event may come a little early, the
    // program never does.
    EXPECT_GE(woken_at_ns, 20 * rt::Clock::ns_per_ms);
}

TEST_P(WindowsClock, ADeadlineThatHasPassedWakesAtOnce)
{
    WinClock clock(GetParam());
    clock.start();
    clock.on_wake([] {});
    clock.wake_at(-10);
    EXPECT_TRUE(woken_within(clock, 5000));
}

TEST_P(WindowsClock, NoDeadlineNoWakeUp)
{
    WinClock clock(GetParam());
    clock.start();
    clock.wake_at(30);
    clock.wake_at(std::nullopt);
    EXPECT_FALSE(woken_within(clock, 100));
}

// The program moves its deadline after every batch of ticks and every
// input: the new one counts, whenever it comes, and the old one no more.
TEST_P(WindowsClock, ADeadlineMovedLaterWakesAtTheNewOneOnly)
{
    WinClock clock(GetParam());
    clock.start();
    rt::Milliseconds woken_at = -1;
    clock.on_wake([&] { woken_at = clock.now(); });
    clock.wake_at(10);
    clock.wake_at(150);
    ASSERT_TRUE(woken_within(clock, 5000));
    EXPECT_GE(woken_at, 150);
}

TEST_P(WindowsClock, ADeadlineMovedEarlierWakesWithoutWaitingForTheOldOne)
{
    WinClock clock(GetParam());
    clock.start();
    rt::Milliseconds woken_at = -1;
    clock.on_wake([&] { woken_at = clock.now(); });
    // Far enough that the wait for it has begun when the deadline moves.
    clock.wake_at(600'000);
    Sleep(50);
    auto const moved_to = clock.now() + 20;
    clock.wake_at(moved_to);
    ASSERT_TRUE(woken_within(clock, 60'000));
    EXPECT_GE(woken_at, moved_to);
}

// A replay holds program time where its script has reached, and wakes for
// nothing past it.
TEST_P(WindowsClock, AHeldClockStandsStillAndWakesForNothingPastTheHold)
{
    WinClock clock(GetParam());
    clock.start();
    clock.hold_at(0);
    EXPECT_TRUE(clock.punctual());
    clock.wake_at(5);
    EXPECT_FALSE(woken_within(clock, 50));
    EXPECT_EQ(clock.elapsed_ns(), 0);
    EXPECT_GT(clock.real_elapsed_ns(), 0);
    clock.hold_at(std::nullopt);
    EXPECT_FALSE(clock.punctual());
    EXPECT_TRUE(woken_within(clock, 5000));
}

INSTANTIATE_TEST_SUITE_P(WakeUps, WindowsClock, testing::Values(WakeUps::WaitableTimer, WakeUps::WakerThread),
    [](auto const& info) { return info.param == WakeUps::WaitableTimer ? "WaitableTimer" : "WakerThread"; });

// A deadline that came while the loop was busy, then cancelled before the
// loop looked: the loop is not woken for it.
TEST(WindowsClockWaker, ADeadlineCancelledAfterItCameIsNotTold)
{
    WinClock clock(WakeUps::WakerThread);
    clock.start();
    clock.wake_at(0);
    // Time for the waker to set its event, which no one waits on yet.
    Sleep(200);
    clock.wake_at(std::nullopt);
    EXPECT_FALSE(woken_within(clock, 100));
}

int threads_of_this_process()
{
    HANDLE const snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    int count = 0;
    THREADENTRY32 entry {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        count += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return count;
}

// The waker's thread ends with the clock, whether it was waiting for a far
// deadline, for none, or sleeping its last stretch.
TEST(WindowsClockWaker, EndsItsThreadWithTheClock)
{
    int const before = threads_of_this_process();
    for (auto const deadline : { std::optional<rt::Milliseconds>(600'000), std::optional<rt::Milliseconds>(),
             std::optional<rt::Milliseconds>(2) }) {
        WinClock clock(WakeUps::WakerThread);
        clock.start();
        clock.wake_at(deadline);
        EXPECT_EQ(threads_of_this_process(), before + 1);
    }
    EXPECT_EQ(threads_of_this_process(), before);
}

}
