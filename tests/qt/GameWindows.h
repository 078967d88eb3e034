#pragma once

#include "Form1.h"
#include "Form2.h"
#include "FormView.h"
#include "Project1.h"
#include "QtWindowSystem.h"
#include "VirtualClock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

// The game started on the desktop with no clock running: nothing moves
// unless a test moves it.
class GameWindows : public testing::Test {
protected:
    GameWindows() { project.start(); }

    Form1& game() { return project.form1(); }
    FormView& game_view() { return view_of(game()); }
    FormView& view_of(rt::Window const& window)
    {
        auto* view = windows.view_of(window);
        EXPECT_NE(view, nullptr) << window.name() << " has no view";
        return *view;
    }
    // Lets queued work (the frame following the model) run.
    static void settle()
    {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    QtWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project { windows, clock };
};
