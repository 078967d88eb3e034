// The fonts of the texts of the window the page opens with, as CSS fonts,
// for the page to warm up before its first paint: the game's own design
// and the view's font families, written by the build as a line of script.
#include "DesignFont.h"
#include "Form1.h"
#include "Label.h"
#include "Project1.h"
#include "VirtualClock.h"
#include "WindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The shortest digits that read back as the same number, as script prints it.
std::string shortest(double number)
{
    char digits[32];
    for (int precision = 1;; ++precision) {
        std::snprintf(digits, sizeof digits, "%.*g", precision, number);
        if (precision == 17 || std::strtod(digits, nullptr) == number)
            return digits;
    }
}

std::string css_font(rt::Font const& font)
{
    return shortest(view::font_pixels(font.points)) + "px " + view::css_font_families(font.face);
}

std::string script_string(std::string const& text)
{
    std::string quoted = "\"";
    for (char const character : text) {
        if (character == '"' || character == '\\')
            quoted += '\\';
        quoted += character;
    }
    return quoted + "\"";
}

std::vector<std::string> fonts_of(rt::Window const& window)
{
    std::vector<std::string> fonts;
    for (auto const* control : window.controls()) {
        auto const* label = control->as<rt::Label>();
        if (!label)
            continue;
        auto const font = css_font(label->font().value_or(window.design().font));
        if (std::find(fonts.begin(), fonts.end(), font) == fonts.end())
            fonts.push_back(font);
    }
    return fonts;
}

}

int main()
{
    rt::HeadlessWindowSystem windows;
    rt::VirtualClock clock;
    Project1 project(windows, clock);
    std::string list;
    for (auto const& font : fonts_of(project.form1()))
        list += (list.empty() ? "" : ", ") + script_string(font);
    std::printf("// Written by the build (web/generate/design_fonts.cpp): the fonts of the\n"
                "// start-up window's texts, as the view draws them.\n"
                "export const design_fonts = [%s];\n",
        list.c_str());
}
