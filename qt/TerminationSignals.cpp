#include "TerminationSignals.h"

#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The one thing a signal handler may safely do is write a byte; the event
// loop reads it from the other end of this pair.
int signal_pipe[2] = { -1, -1 };

}

TerminationSignals::TerminationSignals(std::function<void()> on_terminate)
    : m_on_terminate(std::move(on_terminate))
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0)
        throw std::runtime_error("cannot listen for termination signals");
    m_notifier = std::make_unique<QSocketNotifier>(signal_pipe[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char byte = 0;
        [[maybe_unused]] auto const ignored = ::read(signal_pipe[1], &byte, 1);
        m_on_terminate();
    });

    struct sigaction action {};
    action.sa_handler = handle_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    m_notifier.reset();
    ::close(signal_pipe[0]);
    ::close(signal_pipe[1]);
    signal_pipe[0] = signal_pipe[1] = -1;
}

void TerminationSignals::handle_signal(int)
{
    char const byte = 1;
    [[maybe_unused]] auto const ignored = ::write(signal_pipe[0], &byte, 1);
}
