#pragma once

#include "CommandButton.h"
#include "Label.h"
#include "Window.h"

class Project1;

// The game-over window: the kills and the wave reached, and END.
class Form2 final : public rt::Window {
public:
    explicit Form2(Project1& project);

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
