#include "Project1.h"
#include "QtWindowSystem.h"
#include "TickPump.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <optional>
#include <string>

namespace {

int fail(std::string const& message)
{
    std::cerr << "alienball: " << message << '\n';
    QMessageBox::critical(nullptr, QStringLiteral("alienball"), QString::fromStdString(message));
    return 1;
}

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Only the game decides when it ends: by End, by a closed window or by a
    // run-time error.
    application.setQuitOnLastWindowClosed(false);

    QtWindowSystem window_system;
    std::optional<Project1> project;
    try {
        project.emplace(window_system);
    } catch (rt::RuntimeError const& error) {
        return fail(error.what());
    }

    {
        TickPump pump(*project);
        window_system.set_tick_pump(&pump);
        project->start();
        pump.rearm();
        if (project->running())
            application.exec();
        window_system.set_tick_pump(nullptr);
    }

    if (project->state() == rt::ProgramState::Failed) {
        std::string const message = project->error_message();
        project.reset();
        return fail(message);
    }
    return 0;
}
