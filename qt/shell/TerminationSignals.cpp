#include "TerminationSignals.h"

#include <atomic>
#include <cerrno>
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

// The one thing a signal handler may safely do is write a byte, here; the
// handler may only read it through a lock-free atomic.
std::atomic<int> signal_socket = -1;
static_assert(std::atomic<int>::is_always_lock_free);
}

TerminationSignals::TerminationSignals(std::function<void()> on_terminate, std::vector<int> caught)
    : m_on_terminate(std::move(on_terminate))
    , m_signals(std::move(caught))
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_sockets) != 0)
        fail("cannot listen for termination signals");
    signal_socket = m_sockets[0];
    if (!listen()) {
        int const why = errno;
        stop_listening();
        errno = why;
        fail("cannot listen for termination signals");
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_sockets[1], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        // Nothing to read is a spurious wake-up, not a signal.
        char byte = 0;
        if (::read(m_sockets[1], &byte, 1) == 1)
            m_on_terminate();
    });
}

TerminationSignals::~TerminationSignals()
{
    m_notifier.reset();
    stop_listening();
}

bool TerminationSignals::listen() const
{
    struct sigaction action { };
    action.sa_handler = handle_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int const signal : m_signals)
        if (sigaction(signal, &action, nullptr) != 0)
            return false;
    return true;
}

// Every signal gets its default back, including any that was never caught.
void TerminationSignals::stop_listening()
{
    for (int const signal : m_signals)
        std::signal(signal, SIG_DFL);
    signal_socket = -1;
    for (int& socket : m_sockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

// Only async-signal-safe calls here. A full socket already holds a byte
// that will end the game, so a failed write loses nothing; errno is kept
// for the code the signal interrupted.
void TerminationSignals::handle_signal(int)
{
    int const saved_errno = errno;
    char const byte = 1;
    if (int const socket = signal_socket.load(std::memory_order_relaxed); socket >= 0) {
        [[maybe_unused]] auto const written = ::write(socket, &byte, 1);
    }
    errno = saved_errno;
}
