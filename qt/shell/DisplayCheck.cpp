#include "DisplayCheck.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The one guard's command line: a message handler is a plain function.
struct GuardedStart {
    int argc = 0;
    char** argv = nullptr;
    QtMessageHandler previous = nullptr;
    // What the platform said on the way, passed on only if it starts. Qt's
    // X platform also speaks from its thread that reads the connection.
    std::mutex held_lock;
    std::vector<std::pair<QtMsgType, QString>> held;
};
GuardedStart guarded_start;

// The value after a command-line option of Qt's ("-platform offscreen"),
// which Qt also takes with two dashes.
QString option_value(QStringList const& arguments, QString const& option)
{
    for (qsizetype at = 1; at + 1 < arguments.size(); ++at)
        if (arguments[at] == option || arguments[at] == u'-' + option)
            return arguments[at + 1];
    return {};
}

// The platforms Qt tries, in its order: the command line's, else
// QT_QPA_PLATFORM's list, else Wayland when a session names it and then X.
QStringList platforms_to_try(QStringList const& arguments, QProcessEnvironment const& environment)
{
    QString chosen = option_value(arguments, QStringLiteral("-platform"));
    if (chosen.isEmpty())
        chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!chosen.isEmpty()) {
        QStringList names;
        // "xcb:option=value" names the plugin before the colon.
        for (auto const& entry : chosen.split(u';', Qt::SkipEmptyParts))
            names << entry.section(u':', 0, 0);
        return names;
    }
    QStringList names;
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland"))
        names << QStringLiteral("wayland");
    names << QStringLiteral("xcb");
    return names;
}

// A full X connection, authorisation included: what Qt's X platform opens.
bool x_display_answers(QString const& display)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool const answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket, where Qt's Wayland platform connects.
bool wayland_display_answers(QProcessEnvironment const& environment, QString const& display)
{
    if (!environment.value(QStringLiteral("WAYLAND_SOCKET")).isEmpty())
        return true;
    QString path = display;
    if (!path.startsWith(u'/')) {
        QString const runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
        if (runtime.isEmpty())
            return false;
        path = runtime + u'/' + path;
    }
    QByteArray const name = path.toLocal8Bit();
    sockaddr_un address {};
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    int const socket_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_fd < 0)
        return false;
    bool const answers = ::connect(socket_fd, reinterpret_cast<sockaddr const*>(&address), sizeof(address)) == 0;
    ::close(socket_fd);
    return answers;
}

// Why a platform cannot open the game window; nothing when it can.
std::optional<QString> why_unreachable(
    QString const& platform, QStringList const& arguments, QProcessEnvironment const& environment)
{
    if (platform == QStringLiteral("xcb")) {
        QString display = option_value(arguments, QStringLiteral("-display"));
        if (display.isEmpty())
            display = environment.value(QStringLiteral("DISPLAY"));
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        if (x_display_answers(display))
            return std::nullopt;
        return QStringLiteral("nothing answers at DISPLAY=%1").arg(display);
    }
    if (platform.startsWith(QStringLiteral("wayland"))) {
        QString display = environment.value(QStringLiteral("WAYLAND_DISPLAY"));
        if (display.isEmpty())
            display = QStringLiteral("wayland-0");
        if (wayland_display_answers(environment, display))
            return std::nullopt;
        return QStringLiteral("nothing answers at WAYLAND_DISPLAY=%1").arg(display);
    }
    // Offscreen, a frame buffer, VNC: nothing to reach beforehand.
    return std::nullopt;
}

}

std::optional<std::string> unreachable_display(QStringList const& arguments, QProcessEnvironment const& environment)
{
    QStringList why;
    for (auto const& platform : platforms_to_try(arguments, environment)) {
        auto const reason = why_unreachable(platform, arguments, environment);
        if (!reason)
            return std::nullopt;
        why << *reason;
    }
    return "there is no display to open the game window on (" + why.join(QStringLiteral("; ")).toStdString() + ")";
}

std::optional<std::string> unreachable_display(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return unreachable_display(arguments, QProcessEnvironment::systemEnvironment());
}

DisplayFailureGuard::DisplayFailureGuard(int argc, char** argv)
{
    guarded_start.argc = argc;
    guarded_start.argv = argv;
    guarded_start.previous = qInstallMessageHandler(on_message);
    m_previous = guarded_start.previous;
}

DisplayFailureGuard::~DisplayFailureGuard()
{
    qInstallMessageHandler(m_previous);
    std::vector<std::pair<QtMsgType, QString>> held;
    {
        std::lock_guard const lock(guarded_start.held_lock);
        held.swap(guarded_start.held);
    }
    for (auto const& [type, message] : held)
        m_previous(type, QMessageLogContext(), message);
    guarded_start.argc = 0;
    guarded_start.argv = nullptr;
    guarded_start.previous = nullptr;
}

void DisplayFailureGuard::on_message(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (type != QtFatalMsg) {
        // The platform's warnings on the way (which display it could not
        // open) would only repeat the sentence below. Qt's Wayland plugin
        // says it through qErrnoWarning, whose messages have no category.
        if (!context.category || std::strncmp(context.category, "qt.qpa", 6) == 0) {
            std::lock_guard const lock(guarded_start.held_lock);
            guarded_start.held.emplace_back(type, message);
        } else
            guarded_start.previous(type, context, message);
        return;
    }
    auto const problem = unreachable_display(guarded_start.argc, guarded_start.argv);
    std::string const sentence = problem ? *problem : "cannot open the game window: " + message.toStdString();
    std::fprintf(stderr, "alienball: %s\n", sentence.c_str());
    std::fflush(stderr);
    // Qt aborts when a fatal handler returns; nothing of the game exists yet.
    std::_Exit(1);
}
