#include "RecordingCheck.h"

#include "JsonValue.h"
#include "Simulator.h"

#include <deque>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

constexpr std::string_view recorded_prefix = "#=";

struct Printed {
    int line = 0;
    std::string text;
};

class RecordingCheck {
public:
    RecordingCheck(std::string const& name, std::ostream& out, std::ostream& errors)
        : m_name(name)
        , m_out(out)
        , m_errors(errors)
    {
    }

    int run(std::istream& recording)
    {
        std::string line;
        for (int number = 1; std::getline(recording, line); ++number) {
            auto const status = std::string_view(line).starts_with(recorded_prefix) ? compare(number, line)
                                                                                     : execute(number, line);
            if (status)
                return *status;
        }
        if (!m_printed.empty()) {
            auto const& extra = m_printed.front();
            return differ(extra.line, "the replay printed " + extra.text + ", the recording has nothing more");
        }
        m_out << m_name << ": all " << m_matched << " recorded lines match, up to program time "
              << m_simulator.project().now() << " ms\n";
        return 0;
    }

private:
    std::optional<int> execute(int number, std::string const& line)
    {
        if (!m_simulator.project().running())
            return std::nullopt;
        std::ostringstream printed;
        try {
            m_simulator.execute(line, printed);
        } catch (Simulator::ScriptError const& error) {
            m_errors << "script error, line " << number << ": " << error.reason << '\n';
            return 2;
        }
        std::istringstream lines(printed.str());
        for (std::string text; std::getline(lines, text);)
            m_printed.push_back({ number, text });
        if (!m_simulator.project().running())
            m_printed.push_back({ number, m_simulator.ending() });
        return std::nullopt;
    }

    std::optional<int> compare(int number, std::string const& line)
    {
        auto const recorded_text = std::string_view(line).substr(recorded_prefix.size());
        auto const recorded = JsonValue::parse(recorded_text);
        if (!recorded) {
            m_errors << "script error, line " << number << ": '#=' is not followed by one line of JSON\n";
            return 2;
        }
        if (m_printed.empty())
            return differ(number, "the recording has " + to_text(*recorded) + ", the replay printed nothing");
        auto const printed = std::move(m_printed.front());
        m_printed.pop_front();
        auto const replayed = JsonValue::parse(printed.text);
        if (!replayed)
            return differ(number, "the replay printed " + printed.text + ", which is not JSON");
        if (auto const difference = first_difference(*recorded, *replayed)) {
            auto const field = difference->field.empty() ? std::string("the line") : difference->field;
            return differ(number, field + " is " + difference->expected + " in the recording, " + difference->actual
                    + " in the replay");
        }
        ++m_matched;
        return std::nullopt;
    }

    int differ(int number, std::string const& what)
    {
        m_errors << m_name << ", line " << number << ": " << what << '\n';
        return 1;
    }

    std::string const& m_name;
    std::ostream& m_out;
    std::ostream& m_errors;
    Simulator m_simulator;
    std::deque<Printed> m_printed;
    int m_matched = 0;
};

}

int check_recording(std::istream& recording, std::string const& name, std::ostream& out, std::ostream& errors)
{
    return RecordingCheck(name, out, errors).run(recording);
}
