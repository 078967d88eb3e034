#pragma once

#include "CommandButton.h"
#include "Label.h"
#include "Window.h"

#include <string>
#include <string_view>

class Project1;

// The game-over window: the kills and the wave reached, and END.
class Form2 final : public rt::Window {
public:
    explicit Form2(Project1& project);

    // The names the window and its button were designed with, as scripts
    // and recordings name them.
    static constexpr std::string_view design_name = "Form2";
    static constexpr std::string_view exit_button_name = "EXIT";

    rt::CommandButton EXIT;
    rt::Label Label4;
    rt::Label Kills;
    rt::Label Label3;
    rt::Label label2;
    rt::Label Label1;

private:
    void on_load() override;
    void on_EXIT_click();

    Project1& m_project;
};
