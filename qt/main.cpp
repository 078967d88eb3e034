#include "ApplicationIcon.h"
#include "DisplayCheck.h"
#include "FontWarmUp.h"
#include "Form1.h"
#include "FormView.h"
#include "PictureError.h"
#include "Project1.h"
#include "QtWindowSystem.h"
#include "TerminationSignals.h"
#include "TickPump.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>
#include <optional>
#include <stdexcept>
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
    if (auto const problem = unreachable_display(argc, argv)) {
        std::cerr << "alienball: " << *problem << '\n';
        return 1;
    }
    // The game's frames are a few small rectangles (the ball's old and new
    // place). Handing them to X through shared memory costs a second wake-up
    // a frame for the server's completion notice; sending them on the
    // connection does not. A player's own setting wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    FontWarmUp fonts;
    QApplication application(argc, argv);
    // Only the game decides when it ends: by End, by a closed window or by a
    // run-time error.
    application.setQuitOnLastWindowClosed(false);

    QtWindowSystem window_system;
    std::optional<Project1> project;
    project.emplace(window_system);
    // Decodes the alien picture before any window exists.
    try {
        application.setWindowIcon(application_icon(project->alien_picture()));
    } catch (PictureError const& error) {
        return fail(error.what());
    }

    try {
        // Asked to stop from outside, the game ends as if its window were closed.
        TerminationSignals const termination([&] { project->end_by_close(); });
        project->start();
        // The timers count from the moment the game window has been shown.
        TickPump pump(*project);
        window_system.set_tick_pump(&pump);
        // The game window's ticks are the ones a paint must not hold up.
        if (auto* view = window_system.view_of(project->form1()))
            view->pacer().set_next_tick([&pump] { return pump.deadline_ns(); });
        pump.rearm();
        fonts.finish();
        if (project->running())
            application.exec();
        window_system.set_tick_pump(nullptr);
        if (auto* view = window_system.view_of(project->form1()))
            view->pacer().set_next_tick(nullptr);
    } catch (std::runtime_error const& error) {
        return fail(error.what());
    }

    if (project->state() == rt::ProgramState::Failed) {
        std::string const message = project->error_message();
        project.reset();
        return fail(message);
    }
    return 0;
}
