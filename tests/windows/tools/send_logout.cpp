// Tells the game's windows that the player is logging out, as Windows does:
// WM_QUERYENDSESSION, then WM_ENDSESSION with the session ending, to every
// top-level window captioned "Form1" or "Form2". Exits 0 once a window has
// been told, 1 when there is none. Wine sends neither by itself.

#include <windows.h>

#include <cwchar>

namespace {

BOOL CALLBACK tell_window(HWND window, LPARAM told)
{
    wchar_t caption[16] = {};
    GetWindowTextW(window, caption, 16);
    if (std::wcscmp(caption, L"Form1") != 0 && std::wcscmp(caption, L"Form2") != 0)
        return TRUE;
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &answer);
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 10000, &answer);
    ++*reinterpret_cast<int*>(told);
    return TRUE;
}

}

int main()
{
    int told = 0;
    EnumWindows(&tell_window, reinterpret_cast<LPARAM>(&told));
    return told > 0 ? 0 : 1;
}
