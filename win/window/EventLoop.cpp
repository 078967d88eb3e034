/*
 * Waits on the watched handles and the message queue together, running a handle's callback or
 * dispatching one message per wake, until WM_QUIT.
 */
#include "EventLoop.h"

#include <utility>

void EventLoop::watch(HANDLE handle, std::function<void()> signalled)
{
    m_handles.push_back(handle);
    m_handlers.push_back(std::move(signalled));
}

int EventLoop::run()
{
    auto const count = static_cast<DWORD>(m_handles.size());
    for (;;) {
        DWORD const woken
            = MsgWaitForMultipleObjectsEx(count, m_handles.data(), INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        // A result below WAIT_OBJECT_0 + count is a handle's index: with two handles,
        // WAIT_OBJECT_0 + 1 runs the second callback. Exactly WAIT_OBJECT_0 + count means input is
        // waiting.
        if (woken < WAIT_OBJECT_0 + count) {
            m_handlers[woken - WAIT_OBJECT_0]();
            continue;
        }
        // One message at a time: a timer due meanwhile goes first.
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return static_cast<int>(message.wParam);
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
