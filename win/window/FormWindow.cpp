#include "FormWindow.h"

#include "CommandButton.h"
#include "DesignFont.h"
#include "GdiPainter.h"
#include "KeyNames.h"
#include "PlayerInput.h"
#include "Program.h"
#include "WinWindowSystem.h"
#include "Window.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr wchar_t const* class_name = L"alienball form";
// Posted to the window to bring its frame in step with the model, once the
// handler under way has returned.
constexpr UINT apply_frame_message = WM_APP + 1;
constexpr DWORD frame_style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr double logical_dpi = 96;

// The program's icon at one of the sizes Windows shows a window's icons
// at: picked from the .ico's layers as it is loaded, so that nothing is
// scaled or derived when the window is made.
HICON program_icon(HINSTANCE instance, int width_metric, int height_metric)
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(width_metric),
        GetSystemMetrics(height_metric), LR_SHARED));
}

void register_class()
{
    static bool const registered = [] {
        WNDCLASSEXW form {};
        form.cbSize = sizeof form;
        form.lpfnWndProc = DefWindowProcW;
        form.hInstance = GetModuleHandleW(nullptr);
        form.hIcon = program_icon(form.hInstance, SM_CXICON, SM_CYICON);
        form.hIconSm = program_icon(form.hInstance, SM_CXSMICON, SM_CYSMICON);
        form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        form.lpszClassName = class_name;
        return RegisterClassExW(&form) != 0;
    }();
    (void)registered;
}

bool is_empty(HRGN region)
{
    RECT box;
    return GetRgnBox(region, &box) == NULLREGION;
}

rt::Modifiers modifiers_now()
{
    return { GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0 };
}

}

FormWindow::FormWindow(rt::Window& window, WinWindowSystem& system)
    : m_window(window)
    , m_system(system)
    , m_look(window)
    , m_handle(create_window(window))
    , m_pacer(m_handle, window.program().clock(), system.frame_timer(), [this] { paint_changes(); })
{
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::procedure));
    m_ratio = GetDpiForWindow(m_handle) / logical_dpi;
    for (auto* control : window.controls()) {
        if (auto* button = control->as<rt::CommandButton>())
            add_button(*button);
        m_painted_at[control] = view::WindowLook::repaint_area(*control);
    }
    place_buttons();
    m_applying_frame = true;
    resize_client(model_client_size());
    m_applying_frame = false;
}

HWND FormWindow::create_window(rt::Window const& window)
{
    register_class();
    auto const caption = wide(window.design().caption);
    HWND const handle = CreateWindowExW(0, class_name, caption.c_str(), frame_style, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle)
        throw std::runtime_error("cannot create the window " + window.design().caption);
    return handle;
}

FormWindow::~FormWindow()
{
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    DestroyWindow(m_handle);
    DeleteObject(m_unpainted);
    if (m_button_font)
        DeleteObject(m_button_font);
}

void FormWindow::add_button(rt::CommandButton& button)
{
    auto const caption = wide(button.Caption.value());
    HWND const push_button = CreateWindowExW(0, L"BUTTON", caption.c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, m_handle,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(m_buttons.size() + 1)), GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(push_button, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    auto const own = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(push_button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::button_procedure)));
    m_buttons.push_back({ &button, push_button, own });
}

// The buttons' places and font at the window's scale.
void FormWindow::place_buttons()
{
    if (m_buttons.empty())
        return;
    if (m_button_font)
        DeleteObject(m_button_font);
    auto const& font = m_window.design().font;
    m_button_font = GdiPainter::create_font(font, view::font_pixels(font.points) * m_ratio);
    for (auto const& button : m_buttons) {
        auto const area = device_rect(view::WindowLook::rounded(view::WindowLook::pixels_of(button.control->bounds())));
        MoveWindow(button.handle, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
        SendMessageW(button.handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_button_font), TRUE);
    }
}

SIZE FormWindow::model_client_size() const
{
    auto const area = device_rect(m_look.client_area());
    return { area.right - area.left, area.bottom - area.top };
}

RECT FormWindow::device_rect(view::PixelRect const& logical) const
{
    return { static_cast<LONG>(std::floor(logical.left * m_ratio + 1e-9)),
        static_cast<LONG>(std::floor(logical.top * m_ratio + 1e-9)),
        static_cast<LONG>(std::ceil(logical.right() * m_ratio - 1e-9)),
        static_cast<LONG>(std::ceil(logical.bottom() * m_ratio - 1e-9)) };
}

void FormWindow::resize_client(SIZE size)
{
    RECT outer { 0, 0, size.cx, size.cy };
    AdjustWindowRectExForDpi(&outer, frame_style, FALSE, 0, GetDpiForWindow(m_handle));
    SetWindowPos(m_handle, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A window opens in the middle of its screen's work area, with room around
// it for the pointer.
void FormWindow::centre_on_screen()
{
    MONITORINFO monitor { sizeof monitor, {}, {}, 0 };
    GetMonitorInfoW(MonitorFromWindow(m_handle, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT outer;
    GetWindowRect(m_handle, &outer);
    auto const& work = monitor.rcWork;
    int const left = work.left + (work.right - work.left - (outer.right - outer.left)) / 2;
    int const top = work.top + (work.bottom - work.top - (outer.bottom - outer.top)) / 2;
    SetWindowPos(m_handle, nullptr, std::max(left, static_cast<int>(work.left)),
        std::max(top, static_cast<int>(work.top)), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// No window shows before the pictures it may paint are decoded: the first
// show waits for the decoding begun at start-up, and a picture that cannot
// be decoded ends the start with its PictureError, every window unseen.
void FormWindow::show()
{
    m_system.pictures().finish_decoding();
    if (!std::exchange(m_ever_shown, true))
        centre_on_screen();
    ShowWindow(m_handle, SW_SHOW);
    SetForegroundWindow(m_handle);
    if (!m_buttons.empty())
        SetFocus(m_buttons.front().handle);
    else
        SetFocus(m_handle);
}

// A hidden window keeps no hold on the mouse: the game window hides at game
// over while a button is held, and the game-over window's END must take
// the next click.
void FormWindow::hide()
{
    if (GetCapture() == m_handle)
        ReleaseCapture();
    ShowWindow(m_handle, SW_HIDE);
}

// Applied from the message loop: the model may resize the window from
// inside one of this window's own message handlers.
void FormWindow::frame_changed()
{
    if (std::exchange(m_frame_pending, true))
        return;
    PostMessageW(m_handle, apply_frame_message, 0, 0);
}

void FormWindow::apply_frame()
{
    m_applying_frame = true;
    bool const visible = IsWindowVisible(m_handle);
    if (m_window.state() == rt::WindowState::Normal && (IsZoomed(m_handle) || IsIconic(m_handle)) && visible)
        ShowWindow(m_handle, SW_RESTORE);
    if (m_window.state() == rt::WindowState::Minimized && visible && !IsIconic(m_handle))
        ShowWindow(m_handle, SW_MINIMIZE);
    if (m_window.state() != rt::WindowState::Maximized && !IsIconic(m_handle))
        resize_client(model_client_size());
    m_frame_state = IsIconic(m_handle) ? FrameState::Minimized
        : IsZoomed(m_handle)           ? FrameState::Maximized
                                       : FrameState::Normal;
    m_applying_frame = false;
}

void FormWindow::control_changed(rt::Control const& control)
{
    if (control.as<rt::CommandButton>()) {
        for (auto const& button : m_buttons)
            if (button.control == &control)
                SetWindowTextW(button.handle, wide(button.control->Caption.value()).c_str());
        return;
    }
    mark_changed(control);
    m_pacer.picture_changed();
}

// A frame repaints only where something changed: the place each changed
// object left and the place it went, gathered until the pacer paints.
void FormWindow::mark_changed(rt::Control const& control)
{
    auto const now = view::WindowLook::repaint_area(control);
    auto& before = m_painted_at[&control];
    for (RECT const& area : { device_rect(before), device_rect(now) }) {
        HRGN const part = CreateRectRgnIndirect(&area);
        CombineRgn(m_unpainted, m_unpainted, part, RGN_OR);
        DeleteObject(part);
    }
    before = now;
}

// Through the window's own paint path: WM_PAINT, sent at once.
void FormWindow::paint_changes()
{
    InvalidateRgn(m_handle, m_unpainted, FALSE);
    SetRectRgn(m_unpainted, 0, 0, 0, 0);
    UpdateWindow(m_handle);
}

// Objects outside the part being repainted are skipped, so a frame that
// only moves the ball lays out no text and draws no saucer. Drawn off
// screen first, so the window never shows half a frame. Whoever asked for
// the frame (the pacer, or Windows uncovering the window), it shows every
// change so far.
void FormWindow::paint()
{
    auto const& clock = m_window.program().clock();
    auto const from = clock.elapsed_ns();
    InvalidateRgn(m_handle, m_unpainted, FALSE);
    SetRectRgn(m_unpainted, 0, 0, 0, 0);
    PAINTSTRUCT paint_info;
    HDC const window_dc = BeginPaint(m_handle, &paint_info);
    RECT const area = paint_info.rcPaint;
    int const width = area.right - area.left;
    int const height = area.bottom - area.top;
    if (width > 0 && height > 0) {
        HDC const buffer_dc = CreateCompatibleDC(window_dc);
        HBITMAP const buffer = CreateCompatibleBitmap(window_dc, width, height);
        HGDIOBJ const old = SelectObject(buffer_dc, buffer);
        SetViewportOrgEx(buffer_dc, -area.left, -area.top, nullptr);
        view::PixelRect const logical { static_cast<int>(std::floor(area.left / m_ratio)),
            static_cast<int>(std::floor(area.top / m_ratio)), 0, 0 };
        int const right = static_cast<int>(std::ceil(area.right / m_ratio));
        int const bottom = static_cast<int>(std::ceil(area.bottom / m_ratio));
        m_look.draw_if(m_ratio, m_display_list, [&](rt::Control const& control) {
            auto const at = view::WindowLook::repaint_area(control);
            return at.width > 0 && at.left < right && at.right() > logical.left && at.top < bottom
                && at.bottom() > logical.top;
        });
        {
            GdiPainter painter(buffer_dc, m_system.pictures(), m_ratio);
            painter.draw(m_display_list);
        }
        BitBlt(window_dc, area.left, area.top, width, height, buffer_dc, area.left, area.top, SRCCOPY);
        SelectObject(buffer_dc, old);
        DeleteObject(buffer);
        DeleteDC(buffer_dc);
    }
    EndPaint(m_handle, &paint_info);
    m_pacer.frame_painted(from, clock.elapsed_ns());
    m_system.frame_painted(*this);
}

void FormWindow::mouse_moved(WPARAM buttons, LPARAM at)
{
    rt::Buttons const held { (buttons & MK_LBUTTON) != 0, (buttons & MK_RBUTTON) != 0, (buttons & MK_MBUTTON) != 0 };
    rt::Modifiers const modifiers { (buttons & MK_SHIFT) != 0, (buttons & MK_CONTROL) != 0, GetKeyState(VK_MENU) < 0 };
    give(rt::pointer_moved(held, modifiers, GET_X_LPARAM(at) / m_ratio, GET_Y_LPARAM(at) / m_ratio));
    m_pacer.input_handled();
}

void FormWindow::key_pressed(WPARAM virtual_key)
{
    auto const vk = static_cast<unsigned>(virtual_key);
    auto const character = static_cast<wchar_t>(MapVirtualKeyW(vk, MAPVK_VK_TO_CHAR) & 0x7FFF);
    auto const key = key_of_virtual_key(vk, character);
    give(rt::key_pressed(key.key(), modifiers_now()));
    m_pacer.input_handled();
}

void FormWindow::size_changed(WPARAM kind, int width, int height)
{
    if (m_applying_frame || !IsWindowVisible(m_handle))
        return;
    if (kind == SIZE_MINIMIZED) {
        if (std::exchange(m_frame_state, FrameState::Minimized) != FrameState::Minimized)
            give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Minimize));
        frame_changed();
    } else if (kind == SIZE_MAXIMIZED) {
        if (std::exchange(m_frame_state, FrameState::Maximized) != FrameState::Maximized) {
            MONITORINFO monitor { sizeof monitor, {}, {}, 0 };
            GetMonitorInfoW(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST), &monitor);
            auto const& work = monitor.rcWork;
            give(rt::maximized_in((work.right - work.left) / m_ratio, (work.bottom - work.top) / m_ratio));
        }
        frame_changed();
    } else if (kind == SIZE_RESTORED) {
        if (std::exchange(m_frame_state, FrameState::Normal) != FrameState::Normal) {
            give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Restore));
            // The model may already hold the size its resize handler
            // writes: the frame follows the model all the same.
            frame_changed();
            return;
        }
        auto const wanted = model_client_size();
        if (width != wanted.cx || height != wanted.cy)
            give(rt::client_resized(width / m_ratio, height / m_ratio));
    }
}

void FormWindow::dpi_changed(int dpi, RECT const& suggested)
{
    m_ratio = dpi / logical_dpi;
    place_buttons();
    m_applying_frame = true;
    SetWindowPos(m_handle, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
        suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    m_applying_frame = false;
    frame_changed();
    InvalidateRect(m_handle, nullptr, FALSE);
}

void FormWindow::give(rt::InputEvent const& event)
{
    m_window.program().input(m_window, event);
}

LRESULT CALLBACK FormWindow::procedure(HWND handle, UINT message, WPARAM w, LPARAM l)
{
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(handle, message, w, l);
    return form->handle_message(message, w, l);
}

LRESULT FormWindow::handle_message(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE:
        mouse_moved(w, l);
        return 0;
    // While a button is held the window keeps the mouse, as the desktop
    // does: a drag past the window's edge still moves the paddle.
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        SetCapture(m_handle);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (!(w & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
            ReleaseCapture();
        return 0;
    case WM_KEYDOWN:
        key_pressed(w);
        return 0;
    case WM_SYSKEYDOWN:
        // Alt and F10 reach the game, and Alt+F4 still closes the window.
        key_pressed(w);
        break;
    case WM_SIZE:
        size_changed(w, LOWORD(l), HIWORD(l));
        // What changed while the window was minimized is painted now that
        // it is back.
        if (w != SIZE_MINIMIZED && !is_empty(m_unpainted))
            m_pacer.picture_changed();
        return 0;
    case WM_MOVE:
    case WM_DISPLAYCHANGE:
        m_pacer.display_changed();
        break;
    case WM_ACTIVATE:
        // The game-over window's END keeps the keyboard focus.
        if (LOWORD(w) != WA_INACTIVE && !m_buttons.empty()) {
            SetFocus(m_buttons.front().handle);
            return 0;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED) {
            for (auto const& button : m_buttons)
                if (button.handle == reinterpret_cast<HWND>(l))
                    give(rt::InputEvent::click(*button.control));
            return 0;
        }
        break;
    case WM_CLOSE:
        // The model ends the program, which hides every window.
        give(rt::InputEvent::of_kind(rt::InputEvent::Kind::Close));
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_ENDSESSION:
        if (w)
            m_system.session_ending();
        return 0;
    case WM_DPICHANGED:
        dpi_changed(HIWORD(w), *reinterpret_cast<RECT const*>(l));
        return 0;
    case apply_frame_message:
        m_frame_pending = false;
        apply_frame();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_handle, message, w, l);
}

// A push button clicks on Enter too, as a dialog's default button does; a
// window with key preview hears the keys before its button.
LRESULT CALLBACK FormWindow::button_procedure(HWND handle, UINT message, WPARAM w, LPARAM l)
{
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    WNDPROC own = DefWindowProcW;
    for (auto const& button : form->m_buttons)
        if (button.handle == handle)
            own = button.procedure;
    if (message == WM_KEYDOWN) {
        if (form->m_window.design().key_preview)
            form->key_pressed(w);
        if (w == VK_RETURN) {
            SendMessageW(handle, BM_CLICK, 0, 0);
            return 0;
        }
    }
    // Tab and Shift+Tab leave the focus where it is.
    if (message == WM_GETDLGCODE)
        return CallWindowProcW(own, handle, message, w, l) | DLGC_WANTALLKEYS;
    return CallWindowProcW(own, handle, message, w, l);
}
