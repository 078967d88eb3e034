#include "PageWindowSystem.h"

#include "Program.h"

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, js_program_ended, (bool failed, char const* message), {
    Module.page.program_ended(failed, UTF8ToString(message));
});
// clang-format on

}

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
    js_program_ended(program.state() == rt::ProgramState::Failed, program.error_message().c_str());
}

void PageWindowSystem::repaint_all()
{
    for (auto* view : m_views)
        view->repaint();
}

bool PageWindowSystem::paint_changed_windows()
{
    bool painted = false;
    for (auto* view : m_views)
        painted = view->paint_if_changed() || painted;
    return painted;
}
