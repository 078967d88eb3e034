#pragma once

#include "PictureImages.h"
#include "WindowSystem.h"

#include <QPointer>

#include <vector>

class FormView;

// The desktop: every window of the program gets a FormView, and the end of
// the program hides them all and makes the event loop return. The windows
// share the pictures, each decoded or drawn once for them all.
class QtWindowSystem final : public rt::WindowSystem {
public:
    std::unique_ptr<rt::WindowView> create_view(rt::Window& window) override;
    void program_ended(rt::Program& program) override;

    // The view of a loaded window; null before the window is loaded.
    FormView* view_of(rt::Window const& window) const;
    // The pictures as the windows show them; the application's icon is made
    // from the same decoded picture.
    PictureImages& pictures() { return m_pictures; }

private:
    PictureImages m_pictures;
    std::vector<QPointer<FormView>> m_views;
};
