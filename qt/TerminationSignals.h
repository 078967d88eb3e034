#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

// Turns SIGTERM and SIGINT (a session logging out, Ctrl+C in a terminal)
// into an orderly end of the game on the event loop, instead of a kill in
// the middle of whatever was running.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void()> on_terminate);
    ~TerminationSignals();
    TerminationSignals(TerminationSignals const&) = delete;
    TerminationSignals& operator=(TerminationSignals const&) = delete;

private:
    static void handle_signal(int);

    std::function<void()> m_on_terminate;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
