#include "PlayerMessages.h"

#include "GdiPainter.h"

#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

bool is_handle(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

void show_box(std::string const& text, UINT icon)
{
    MessageBoxW(nullptr, wide(text).c_str(), L"alienball", MB_OK | icon);
}

}

PlayerMessages::Streams PlayerMessages::streams(bool passed_output, bool passed_error, bool attached)
{
    return { attached && !passed_output, attached && !passed_error, attached || passed_error };
}

// A program of the Windows subsystem has standard handles only when its
// starter passed them (a redirection, Wine's terminal), and a console only
// once it attaches to its starter's: without one, Ctrl+C in the command
// prompt it was started from never reaches it, redirected or not. Attaching
// may set the standard handles to the console's, so the ones passed are put
// back: `2>log` keeps the texts in the log.
PlayerMessages::PlayerMessages()
{
    HANDLE const output = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE const error = GetStdHandle(STD_ERROR_HANDLE);
    bool const passed_output = is_handle(output);
    bool const passed_error = is_handle(error);
    bool const attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
    if (passed_output)
        SetStdHandle(STD_OUTPUT_HANDLE, output);
    if (passed_error)
        SetStdHandle(STD_ERROR_HANDLE, error);
    auto const plan = streams(passed_output, passed_error, attached);
    if (plan.output_to_console)
        std::freopen("CONOUT$", "w", stdout);
    if (plan.error_to_console)
        std::freopen("CONOUT$", "w", stderr);
    m_console = plan.console;
}

void PlayerMessages::inform(std::string const& text) const
{
    if (m_console) {
        std::cout << text << std::flush;
        return;
    }
    show_box(text, MB_ICONINFORMATION);
}

void PlayerMessages::warn(std::string const& text) const
{
    if (m_console) {
        std::cerr << text << std::flush;
        return;
    }
    show_box(text, MB_ICONERROR);
}

void PlayerMessages::note(std::string const& text) const
{
    if (m_console)
        std::cerr << text << std::flush;
}
