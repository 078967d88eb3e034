#include "RecordingCheck.h"

#include "DumpComparison.h"
#include "PrintableText.h"
#include "RecordingReader.h"
#include "Script.h"
#include "Simulator.h"

#include <deque>
#include <istream>
#include <ostream>
#include <sstream>

namespace {

using session::StateJson;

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
        session::RecordingReader reader(recording);
        try {
            while (auto line = reader.next()) {
                if (auto const status = take(*line))
                    return *status;
            }
        } catch (session::ScriptLineError const& error) {
            m_errors << error.message() << '\n';
            return 2;
        }
        if (!m_printed.empty()) {
            auto const& extra = m_printed.front();
            return differ(extra.line, "the replay printed " + shown(extra.text) + ", the recording has nothing more");
        }
        m_out << m_name << ": all " << m_matched << " recorded lines match, up to program time "
              << m_simulator.project().now() << " ms\n";
        return 0;
    }

private:
    std::optional<int> take(session::RecordingReader::Line const& line)
    {
        if (auto const* command = std::get_if<session::Command>(&line.content))
            return execute(line.number, *command);
        if (auto const* state = std::get_if<StateJson>(&line.content))
            return compare(line.number, *state);
        return std::nullopt;
    }

    std::optional<int> execute(int number, session::Command const& command)
    {
        if (!m_simulator.project().running())
            return std::nullopt;
        std::ostringstream printed;
        m_simulator.execute(command, printed);
        std::istringstream lines(printed.str());
        for (std::string text; std::getline(lines, text);)
            m_printed.push_back({ number, text });
        if (!m_simulator.project().running())
            m_printed.push_back({ number, m_simulator.ending() });
        return std::nullopt;
    }

    std::optional<int> compare(int number, StateJson const& recorded)
    {
        if (m_printed.empty())
            return differ(
                number, "the recording has " + shown(session::state_text(recorded)) + ", the replay printed nothing");
        auto const printed = std::move(m_printed.front());
        m_printed.pop_front();
        StateJson replayed;
        try {
            replayed = session::read_state_json(printed.text);
        } catch (session::ScriptError const&) {
            return differ(number, "the replay printed " + shown(printed.text) + ", which is not JSON");
        }
        if (auto const difference = first_difference(recorded, replayed)) {
            auto const field = difference->field.empty() ? std::string("the line") : difference->field;
            return differ(number,
                field + " is " + difference->expected + " in the recording, " + difference->actual + " in the replay");
        }
        ++m_matched;
        return std::nullopt;
    }

    static std::string shown(std::string const& text) { return session::printable_text(text, 160); }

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
