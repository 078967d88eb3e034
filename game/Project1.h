#pragma once

#include "Picture.h"
#include "Program.h"

#include <memory>

class Form1;
class Form2;

// The program's declaration: two windows, Form1 the start-up window and
// Form2 the game-over window, each with one default instance that comes
// into being at its first reference.
class Project1 final : public rt::Program {
public:
    Project1(rt::WindowSystem& window_system, rt::Clock& clock);
    ~Project1() override;

    // Creates Form1 and shows it, which raises its first resize.
    void start();

    Form1& form1();
    Form2& form2();
    // The picture every alien shows; a display decodes it.
    rt::Picture const& alien_picture() const { return m_alien_picture; }
    // Whether Form2 has been referenced yet.
    Form2* form2_if_created() const { return m_form2.get(); }

private:
    rt::Picture const m_alien_picture;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
};
