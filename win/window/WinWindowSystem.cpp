#include "WinWindowSystem.h"

#include "FormWindow.h"
#include "Program.h"

std::unique_ptr<rt::WindowView> WinWindowSystem::create_view(rt::Window& window)
{
    auto view = std::make_unique<FormWindow>(window, *this);
    m_views.push_back(view.get());
    return view;
}

FormWindow* WinWindowSystem::view_of(rt::Window const& window) const
{
    for (auto* view : m_views)
        if (&view->form() == &window)
            return view;
    return nullptr;
}

// Posted: the loop ends once it runs, after the handler under way; the
// game's shell tells how the program ended.
void WinWindowSystem::program_ended(rt::Program&)
{
    for (auto* view : m_views)
        view->hide();
    PostQuitMessage(0);
}
