#include "Form2.h"

#include "Form1.h"
#include "Project1.h"
#include "WindowFonts.h"

namespace {

rt::WindowDesign const window_design {
    .caption = "Form2",
    .client_width = 6240,
    .client_height = 2850,
    .key_preview = false,
    .font = fonts::window,
};

}

Form2::Form2(Project1& project)
    : rt::Window(project, std::string(design_name), window_design)
    , EXIT(*this, std::string(exit_button_name), { 4200, 1800, 1695, 735 }, "END", [this] { on_EXIT_click(); })
    , Label4(*this, "Label4", { { 1560, 2040, 1815, 495 }, "0", fonts::large })
    , Kills(*this, "Kills", { { 1560, 1320, 1815, 615 }, "0", fonts::large })
    , Label3(*this, "Label3", { { 240, 2040, 975, 495 }, "Wave", fonts::large })
    , label2(*this, "label2", { { 240, 1320, 975, 615 }, "Kills", fonts::large })
    , Label1(*this, "Label1", { { 1440, 240, 3015, 615 }, "GAME OVER", fonts::title })
    , m_project(project)
{
}

// The numbers are copied as text, exactly as the game window shows them, once:
// the window keeps them although the hidden game goes on.
void Form2::on_load()
{
    m_project.form2().Kills.Caption = m_project.form1().Kill.Caption;
    m_project.form2().Label4.Caption = m_project.form1().wave.Caption;
}

void Form2::on_EXIT_click()
{
    rt::Program::End();
}
