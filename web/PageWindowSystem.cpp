/*
 * Keeps a pointer to each canvas view it creates and runs each frame's paint work, or the hiding
 * at the program's end, over all of them in creation order.
 */
#include "PageWindowSystem.h"

#include "PageBridge.h"
#include "Program.h"

std::unique_ptr<rt::WindowView> PageWindowSystem::create_view(rt::Window& window)
{
    auto view = std::make_unique<CanvasView>(window);
    m_views.push_back(view.get());
    return view;
}

void PageWindowSystem::program_ended(rt::Program& program)
{
    for (auto* view : m_views)
        view->hide();
    page::program_ended(program.state() == rt::ProgramState::Failed, program.error_message());
}

void PageWindowSystem::repaint_all()
{
    for (auto* view : m_views)
        view->repaint();
}

void PageWindowSystem::prepare_paints()
{
    for (auto* view : m_views)
        view->prepare_paint();
}

bool PageWindowSystem::paint_changed_windows()
{
    bool painted = false;
    // The call comes first, so every view paints, not only those before the first that did.
    for (auto* view : m_views)
        painted = view->paint_if_changed() || painted;
    return painted;
}
