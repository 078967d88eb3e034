#include "TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(char const* what)
{
    throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

// The one thing a signal handler may safely do is write a byte; the event
// loop reads it from the other end of this pair.
int signal_pipe[2] = { -1, -1 };

}

TerminationSignals::TerminationSignals(std::function<void()> on_terminate)
    : m_on_terminate(std::move(on_terminate))
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        fail("cannot listen for termination signals");
    m_notifier = std::make_unique<QSocketNotifier>(signal_pipe[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        // Nothing to read is a spurious wake-up, not a signal.
        char byte = 0;
        if (::read(signal_pipe[1], &byte, 1) == 1)
            m_on_terminate();
    });

    struct sigaction action {};
    action.sa_handler = handle_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (sigaction(SIGTERM, &action, nullptr) != 0 || sigaction(SIGINT, &action, nullptr) != 0)
        fail("cannot listen for termination signals");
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

// Only async-signal-safe calls here. A full socket already holds a byte
// that will end the game, so a failed write loses nothing; errno is kept
// for the code the signal interrupted.
void TerminationSignals::handle_signal(int)
{
    int const saved_errno = errno;
    char const byte = 1;
    [[maybe_unused]] auto const written = ::write(signal_pipe[0], &byte, 1);
    errno = saved_errno;
}
