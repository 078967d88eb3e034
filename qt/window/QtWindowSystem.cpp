#include "QtWindowSystem.h"

#include "FormView.h"
#include "FrameLog.h"
#include "Logging.h"
#include "Program.h"

#include <QCoreApplication>

std::unique_ptr<rt::WindowView> QtWindowSystem::create_view(rt::Window& window)
{
    auto view = std::make_unique<FormView>(window, m_pictures);
    if (frames_log().isDebugEnabled())
        new FrameLog(*view);
    m_views.emplace_back(view.get());
    return view;
}

FormView* QtWindowSystem::view_of(rt::Window const& window) const
{
    for (auto const& view : m_views)
        if (view && &view->form() == &window)
            return view;
    return nullptr;
}

void QtWindowSystem::program_ended(rt::Program& program)
{
    for (auto const& view : m_views)
        if (view)
            view->hide();
    // Posted, so that it ends the event loop once that runs: an exit asked
    // before any loop runs would stay pending and end the next loop at once,
    // the one of the run-time error's message box.
    int const status = program.state() == rt::ProgramState::Failed ? 1 : 0;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
}
