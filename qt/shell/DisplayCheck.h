#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <string>

// Whether the window system Qt is about to open can be reached. When none
// of the platforms Qt would try answers, Qt aborts with a page about
// platform plugins; a player deserves one plain sentence instead, which this
// returns. Nothing when Qt may start: a display answers, or the platform
// needs none (offscreen, a frame buffer, ...).
std::optional<std::string> unreachable_display(QStringList const& arguments, QProcessEnvironment const& environment);
// The same for this process's command line and environment.
std::optional<std::string> unreachable_display(int argc, char** argv);

// While it lives, a fatal error of Qt's (which is how Qt's platform start-up
// fails when no display answers) ends the program with one plain sentence
// on standard error and status 1, instead of Qt's page and an abort. Looking
// for the display only once Qt has failed keeps a round trip to the window
// system off every start-up that succeeds.
class DisplayFailureGuard {
public:
    DisplayFailureGuard(int argc, char** argv);
    ~DisplayFailureGuard();
    DisplayFailureGuard(DisplayFailureGuard const&) = delete;
    DisplayFailureGuard& operator=(DisplayFailureGuard const&) = delete;

private:
    static void on_message(QtMsgType type, QMessageLogContext const& context, QString const& message);

    QtMessageHandler m_previous = nullptr;
};
