// The floor for the Windows game's start-up: the least a Win32 program does
// to put a window of the game's size on the screen. It paints one frame
// (the game's face colour and one line of text in the game's face), reports
// it with the line the game writes on alienball.frames, and exits.

#include <windows.h>

#include <cstdio>

namespace {

// The game window's client area at 100 %.
constexpr int client_width = 659;
constexpr int client_height = 489;

long long counter_us()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return now.QuadPart / frequency.QuadPart * 1'000'000
        + now.QuadPart % frequency.QuadPart * 1'000'000 / frequency.QuadPart;
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC const dc = BeginPaint(window, &paint);
        SetDCBrushColor(dc, RGB(192, 192, 192));
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
        HFONT const font = CreateFontW(
            -24, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, ANTIALIASED_QUALITY, 0, L"Liberation Sans");
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, 500, 450, L"Lives :", 7);
        EndPaint(window, &paint);
        DeleteObject(font);
        std::fprintf(stderr, "alienball.frames: frame Floor at=%lld\n", counter_us());
        std::fflush(stderr);
        PostQuitMessage(0);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}

int main()
{
    WNDCLASSW floor {};
    floor.lpfnWndProc = procedure;
    floor.hInstance = GetModuleHandleW(nullptr);
    floor.lpszClassName = L"floor";
    RegisterClassW(&floor);
    RECT outer { 0, 0, client_width, client_height };
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    HWND const window = CreateWindowW(L"floor", L"Floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
        outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, floor.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
