#pragma once

#include <windows.h>

#include <functional>
#include <vector>

// The program's one thread: window messages, and the kernel objects the game
// sleeps on (its clock's timer, a replay's timer), each handled as it is
// signalled. Nothing spins: between them the thread sleeps.
class EventLoop {
public:
    // `handle` is waited on for as long as the loop runs; `signalled` runs
    // each time it is signalled. The handles come before the messages.
    void watch(HANDLE handle, std::function<void()> signalled);
    // Runs until WM_QUIT; its exit code.
    int run();

private:
    std::vector<HANDLE> m_handles;
    std::vector<std::function<void()>> m_handlers;
};
