#include "Simulator.h"

#include "Form1.h"
#include "Form2.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using ScriptError = Simulator::ScriptError;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> words_of(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i]))
            ++i;
        auto const start = i;
        while (i < line.size() && !is_blank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

void expect_words(std::vector<std::string_view> const& words, std::size_t count)
{
    if (words.size() != count)
        throw ScriptError { "'" + std::string(words[0]) + "' takes " + std::to_string(count - 1) + " value"
            + (count == 2 ? "" : "s") };
}

template<typename Integer>
Integer parse_integer(std::string_view text, std::string_view what, bool sign_allowed = true)
{
    auto body = text;
    if (sign_allowed && !body.empty() && body.front() == '+')
        body.remove_prefix(1);
    bool const all_digits = !body.empty()
        && (std::isdigit(static_cast<unsigned char>(body.front())) || (sign_allowed && body.front() == '-'));
    Integer value {};
    auto const [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (!all_digits || error != std::errc() || end != body.data() + body.size())
        throw ScriptError { std::string(what) + " '" + std::string(text) + "' is not a valid value" };
    return value;
}

rt::Milliseconds parse_milliseconds(std::string_view text)
{
    return parse_integer<std::int32_t>(text, "MS", false);
}

rt::Integer parse_flag(std::string_view text)
{
    if (text == "-1")
        return rt::True;
    if (text == "0")
        return rt::False;
    throw ScriptError { "'" + std::string(text) + "' is not -1 or 0" };
}

// Decimal text with an optional sign and fraction, no exponent, rounded once
// to single precision.
float parse_twips(std::string_view text)
{
    std::size_t i = (!text.empty() && (text.front() == '+' || text.front() == '-')) ? 1 : 0;
    std::size_t digits = 0;
    bool point = false;
    for (std::size_t j = i; j < text.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(text[j])))
            ++digits;
        else if (text[j] == '.' && !point)
            point = true;
        else
            digits = 0, j = text.size();
    }
    if (digits == 0)
        throw ScriptError { "'" + std::string(text) + "' is not a decimal number" };
    auto const body = text.substr(text.front() == '+' ? 1 : 0);
    float value = 0;
    auto const [end, error] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        throw ScriptError { "'" + std::string(text) + "' is not a finite single-precision number" };
    return value;
}

std::string json_number(float value)
{
    char buffer[64];
    auto const [end, error] = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed);
    return std::string(buffer, end);
}

std::string json_string(std::string const& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

char const* state_name(rt::WindowState state)
{
    switch (state) {
    case rt::WindowState::Minimized:
        return "minimized";
    case rt::WindowState::Maximized:
        return "maximized";
    case rt::WindowState::Normal:
        break;
    }
    return "normal";
}

std::string scene_object_json(rt::SceneObject const& object)
{
    return "{\"Left\":" + json_number(object.Left.value()) + ",\"Top\":" + json_number(object.Top.value())
        + ",\"Width\":" + json_number(object.Width) + ",\"Height\":" + json_number(object.Height) + "}";
}

// The timers of the game window in design order, the order ties come in.
std::array<rt::Timer*, 6> timers_of(Form1& game)
{
    return { &game.AliensRight, &game.AliensLeft, &game.tmrDown, &game.tmrUp, &game.tmrRight, &game.tmrLeft };
}

std::string timer_json(rt::Timer const& timer)
{
    return "\"" + timer.name() + "\":{\"Enabled\":" + std::to_string(rt::Integer(timer.Enabled))
        + ",\"Interval\":" + std::to_string(std::int64_t(timer.Interval)) + "}";
}

}

Simulator::Simulator()
{
    m_project.emplace(m_window_system, m_clock);
    m_project->start();
}

int Simulator::run(std::istream& script, std::ostream& out, std::ostream& errors)
{
    std::string line;
    for (int number = 1; m_project->running() && std::getline(script, line); ++number) {
        try {
            execute(line, out);
        } catch (ScriptError const& error) {
            out.flush();
            errors << "script error, line " << number << ": " << error.reason << '\n';
            return 2;
        }
    }
    if (m_project->running())
        return 0;
    out << ending() << '\n';
    return m_project->state() == rt::ProgramState::Failed ? 1 : 0;
}

void Simulator::execute(std::string_view line, std::ostream& out)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    auto const words = words_of(line);
    if (words.empty() || words[0].front() == '#')
        return;
    auto const command = words[0];
    auto& game = m_project->form1();

    if (command == "advance") {
        expect_words(words, 2);
        m_clock.advance(parse_milliseconds(words[1]));
    } else if (command == "jump") {
        expect_words(words, 2);
        m_clock.leap(parse_milliseconds(words[1]));
        m_project->jump();
    } else if (command == "mousemove") {
        expect_words(words, 5);
        auto const button = parse_integer<rt::Integer>(words[1], "BUTTON");
        auto const shift = parse_integer<rt::Integer>(words[2], "SHIFT");
        auto const x = parse_twips(words[3]);
        auto const y = parse_twips(words[4]);
        game.user_mouse_move(button, shift, x, y);
    } else if (command == "keydown") {
        expect_words(words, 3);
        auto const key_code = parse_integer<rt::Integer>(words[1], "KEYCODE");
        auto const shift = parse_integer<rt::Integer>(words[2], "SHIFT");
        game.user_key_down(key_code, shift);
    } else if (command == "resize") {
        expect_words(words, 3);
        auto const width = parse_twips(words[1]);
        auto const height = parse_twips(words[2]);
        game.user_resize(width, height);
    } else if (command == "window") {
        bool const sized_maximize = words.size() == 5 && words[2] == "maximize";
        if (!sized_maximize)
            expect_words(words, 3);
        if (words[1] != "Form1")
            throw ScriptError { "only Form1 has a frame to minimize, maximize or restore" };
        if (words[2] == "minimize")
            game.user_minimize();
        else if (sized_maximize)
            game.user_maximize(parse_twips(words[3]), parse_twips(words[4]));
        else if (words[2] == "maximize")
            game.user_maximize(screen_width, screen_height);
        else if (words[2] == "restore")
            game.user_restore();
        else
            throw ScriptError { "'" + std::string(words[2]) + "' is not minimize, maximize or restore" };
    } else if (command == "click") {
        expect_words(words, 2);
        if (words[1] != "EXIT")
            throw ScriptError { "only EXIT can be clicked" };
        if (auto* game_over = m_project->form2_if_created())
            game_over->EXIT.user_click();
    } else if (command == "close") {
        expect_words(words, 2);
        if (words[1] == "Form1")
            game.user_close();
        else if (words[1] == "Form2") {
            if (auto* game_over = m_project->form2_if_created())
                game_over->user_close();
        } else
            throw ScriptError { "'" + std::string(words[1]) + "' is not Form1 or Form2" };
    } else if (command == "tick") {
        expect_words(words, 2);
        rt::Timer* timer = nullptr;
        for (auto* candidate : timers_of(game))
            if (candidate->name() == words[1])
                timer = candidate;
        if (!timer)
            throw ScriptError { "'" + std::string(words[1]) + "' is not a timer of Form1" };
        m_project->dispatch(timer->event_name(), [timer] { timer->run_tick_handler(); });
    } else if (command == "set") {
        if (words.size() < 2)
            throw ScriptError { "'set' takes OBJECT.PROPERTY and a value" };
        // A caption is the rest of the line after one space, as it stands.
        auto const target_end = static_cast<std::size_t>(words[1].data() + words[1].size() - line.data());
        auto const caption = target_end < line.size() ? line.substr(target_end + 1) : std::string_view {};
        if (words.size() > 3 && !words[1].ends_with(".Caption"))
            throw ScriptError { "'set' takes one value" };
        set_property(words[1], words.size() == 3 ? words[2] : std::string_view {}, caption);
    } else if (command == "dump") {
        expect_words(words, 1);
        out << dump() << '\n';
    } else {
        throw ScriptError { "unknown command '" + std::string(command) + "'" };
    }
}

void Simulator::set_property(std::string_view target, std::string_view value_text, std::string_view caption)
{
    auto const dot = target.rfind('.');
    if (dot == std::string_view::npos)
        throw ScriptError { "'" + std::string(target) + "' is not OBJECT.PROPERTY" };
    auto const object = target.substr(0, dot);
    auto const property = target.substr(dot + 1);
    auto& game = m_project->form1();
    auto unknown = [&] { return ScriptError { "cannot set '" + std::string(target) + "'" }; };

    rt::SceneObject* scene_object = nullptr;
    rt::PictureBox* alien = nullptr;
    if (object == "Ball")
        scene_object = &game.Ball;
    else if (object == "Padle")
        scene_object = &game.Padle;
    else if (object.starts_with("Alien(") && object.ends_with(")")) {
        auto const index = parse_integer<rt::Integer>(object.substr(6, object.size() - 7), "alien index", false);
        if (index > 27)
            throw ScriptError { "there is no " + std::string(object) };
        scene_object = alien = &game.Alien(index);
    }
    if (scene_object) {
        if (property == "Left" || property == "Top") {
            auto const twips = parse_twips(value_text);
            (property == "Left" ? scene_object->Left : scene_object->Top) = twips;
        } else if (alien && property == "Visible") {
            alien->Visible = parse_flag(value_text);
        } else {
            throw unknown();
        }
        return;
    }

    for (auto* timer : timers_of(game)) {
        if (timer->name() != object)
            continue;
        if (property == "Enabled")
            timer->Enabled = parse_flag(value_text);
        else if (property == "Interval")
            timer->Interval = parse_integer<rt::Long>(value_text, "Interval");
        else
            throw unknown();
        return;
    }

    for (auto* label : { &game.Kill, &game.wave, &game.TheDead, &game.Lives, &game.Label1 }) {
        if (label->name() != object)
            continue;
        if (property != "Caption")
            throw unknown();
        label->Caption = std::string(caption);
        return;
    }
    throw unknown();
}

std::string Simulator::dump()
{
    auto& game = m_project->form1();
    std::string json = "{\"t\":" + std::to_string(m_project->now());
    json += ",\"Form1\":{\"Visible\":" + std::string(game.visible() ? "-1" : "0")
        + ",\"Width\":" + json_number(static_cast<float>(game.Width))
        + ",\"Height\":" + json_number(static_cast<float>(game.Height))
        + ",\"WindowState\":\"" + state_name(game.state()) + "\"}";
    if (auto const* game_over = m_project->form2_if_created(); game_over && game_over->loaded())
        json += ",\"Form2\":{\"Visible\":" + std::string(game_over->visible() ? "-1" : "0")
            + ",\"Kills\":" + json_string(game_over->Kills.Caption) + ",\"Label4\":" + json_string(game_over->Label4.Caption)
            + "}";
    else
        json += ",\"Form2\":null";
    json += ",\"Ball\":" + scene_object_json(game.Ball);
    json += ",\"Padle\":" + scene_object_json(game.Padle);
    json += ",\"Alien\":[";
    for (rt::Integer i = 0; i < game.Alien.count(); ++i) {
        auto const& alien = game.Alien(i);
        json += std::string(i ? "," : "") + "{\"Left\":" + json_number(alien.Left.value()) + ",\"Top\":"
            + json_number(alien.Top.value()) + ",\"Visible\":" + std::to_string(rt::Integer(alien.Visible)) + "}";
    }
    json += "],\"Timers\":{";
    for (auto const* timer : timers_of(game))
        json += timer_json(*timer) + (timer == &game.tmrLeft ? "}" : ",");
    json += ",\"Captions\":{\"Kill\":" + json_string(game.Kill.Caption) + ",\"wave\":" + json_string(game.wave.Caption)
        + ",\"TheDead\":" + json_string(game.TheDead.Caption) + ",\"Lives\":" + json_string(game.Lives.Caption) + "}}";
    return json;
}

std::string Simulator::ending() const
{
    auto const time = std::to_string(m_project->now());
    if (m_project->state() == rt::ProgramState::Failed)
        return "{\"end\":\"error\",\"t\":" + time + ",\"message\":" + json_string(m_project->error_message()) + "}";
    return "{\"end\":\"end\",\"t\":" + time + "}";
}
