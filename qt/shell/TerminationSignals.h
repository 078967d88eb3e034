#pragma once

#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

// Turns SIGTERM, SIGINT, SIGHUP and SIGQUIT (a session logging out, Ctrl+C
// or Ctrl+\ in a terminal, the terminal closed) into an orderly end of the
// game on the event loop, instead of a kill in the middle of whatever was
// running. One at a time.
class TerminationSignals {
public:
    // Throws std::runtime_error, having changed nothing, when the signals
    // cannot be listened for.
    explicit TerminationSignals(
        std::function<void()> on_terminate, std::vector<int> caught = { SIGTERM, SIGINT, SIGHUP, SIGQUIT });
    ~TerminationSignals();
    TerminationSignals(TerminationSignals const&) = delete;
    TerminationSignals& operator=(TerminationSignals const&) = delete;

private:
    static void handle_signal(int);
    bool listen() const;
    void stop_listening();

    std::function<void()> m_on_terminate;
    std::vector<int> m_signals;
    // The handler writes to the first, the event loop reads the second.
    int m_sockets[2] = { -1, -1 };
    std::unique_ptr<QSocketNotifier> m_notifier;
};
