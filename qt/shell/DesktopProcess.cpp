#include "DesktopProcess.h"

#include "DisplayCheck.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

void ignore_broken_pipes()
{
    std::signal(SIGPIPE, SIG_IGN);
}

void send_frames_on_the_connection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

std::unique_ptr<QApplication> open_application(int& argc, char** argv)
{
    std::unique_ptr<QApplication> application;
    {
        DisplayFailureGuard const display_failure(argc, argv);
        application = std::make_unique<QApplication>(argc, argv);
    }
    application->setQuitOnLastWindowClosed(false);
    return application;
}

int leave(ExitStatus status)
{
    // Qt's Wayland platform (6.4) can hang for good as it disconnects: its
    // event thread and the main thread each wait for the other to read. By
    // now the recording and every message are out and nothing is left to
    // tidy, so on Wayland the game leaves without taking Qt down.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(exit_code(status));
    }
    return exit_code(status);
}
