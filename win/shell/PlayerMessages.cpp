#include "PlayerMessages.h"

#include "GdiPainter.h"

#include <windows.h>

#include <cstdio>
#include <iostream>

namespace {

bool has_handle(DWORD which)
{
    HANDLE const handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

void show_box(std::string const& text, UINT icon)
{
    MessageBoxW(nullptr, wide(text).c_str(), L"alienball", MB_OK | icon);
}

}

// A program of the Windows subsystem has standard handles only when its
// starter passed them (a redirection, Wine's terminal); started from a
// command prompt it is given none, but may write to the prompt's console.
PlayerMessages::PlayerMessages()
{
    m_console = has_handle(STD_ERROR_HANDLE);
    if (!m_console && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        m_console = true;
    }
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
