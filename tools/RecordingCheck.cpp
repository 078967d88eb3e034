/*
 * Replays a recording through a Simulator and checks each line the replay prints against the
 * recording's next state line. run reads the file through RecordingReader and hands each command
 * to execute and each state line to compare. execute runs the command on the simulator and queues
 * what it prints in m_printed, and compare takes the oldest queued line, parses it and looks for
 * the first difference. The first mismatch, script error or unanswered line ends the check with a
 * verdict; otherwise the count of matched lines forms the summary.
 */
#include "RecordingCheck.h"

#include "DumpComparison.h"
#include "PrintableText.h"
#include "RecordingReader.h"
#include "Script.h"
#include "Simulator.h"
#include "StreamSource.h"

#include <deque>
#include <ostream>
#include <string>

namespace {

using session::StateJson;

// A printed line and the number of the command that printed it; messages about an unanswered line
// name that number.
struct Printed {
    session::LineNumber line = 0;
    std::string text;
};

class RecordingCheck {
public:
    explicit RecordingCheck(std::string const& name)
        : m_name(name)
    {
    }

    RecordingVerdict run(session::ByteSource& recording)
    {
        session::RecordingReader reader(recording);
        try {
            // take returns a verdict only when the check must end, so the loop stops at the first
            // difference.
            while (auto line = reader.next()) {
                if (auto verdict = take(*line))
                    return std::move(*verdict);
            }
        } catch (session::ScriptLineError const& error) {
            // Status 2, with a message that carries the failing line's number.
            return { 2, error.message() };
        }
        // A cut took the `#=` line that would have answered the last dump.
        if (!m_printed.empty() && !reader.cut()) {
            auto const& extra = m_printed.front();
            return differ(extra.line, "the replay printed " + shown(extra.text) + ", the recording has nothing more");
        }
        // Status 3 is reached only when no state line was read, since every state line either
        // matches or ends the check earlier.
        if (m_matched == 0)
            return { 3, m_name + ": nothing to compare: the recording holds no '#=' line" };
        return { 0,
            m_name + ": all " + std::to_string(m_matched) + " recorded lines match, up to program time "
                + std::to_string(m_simulator.project().now()) + " ms"
                + (reader.cut() ? ", where the file was cut short" : "") };
    }

private:
    std::optional<RecordingVerdict> take(session::RecordingReader::Line const& line)
    {
        // Any other kind of line is passed over.
        if (auto const* command = std::get_if<session::Command>(&line.content))
            return execute(line.number, *command);
        if (auto const* state = std::get_if<StateJson>(&line.content))
            return compare(line.number, *state);
        return std::nullopt;
    }

    // A recording answers each printed line before its next command, so
    // no more than one printed line ever waits here, whatever the file.
    std::optional<RecordingVerdict> execute(session::LineNumber number, session::Command const& command)
    {
        // Once the program has ended, later commands are neither run nor checked.
        if (!m_simulator.project().running())
            return std::nullopt;
        // A command that arrives while a printed line still waits means the recording skipped that
        // line's answer.
        if (!m_printed.empty()) {
            auto const& unanswered = m_printed.front();
            return differ(unanswered.line,
                "the replay printed " + shown(unanswered.text) + ", the recording has no '#=' line for it");
        }
        // A state may be megabytes of captions: it is kept once, as printed.
        auto const keep = [&](std::string const& text) { m_printed.push_back({ number, text }); };
        try {
            // keep receives every line the command prints; a ScriptError is thrown again with this
            // command's line number, and run turns it into status 2.
            m_simulator.execute(command, keep);
        } catch (session::ScriptError const& error) {
            throw session::ScriptLineError { number, error.reason };
        }
        // The command that ends the program also owes the ending line, queued under that command's
        // number, so the recording must answer it too.
        if (!m_simulator.project().running())
            m_printed.push_back({ number, m_simulator.ending() });
        return std::nullopt;
    }

    std::optional<RecordingVerdict> compare(session::LineNumber number, StateJson const& recorded)
    {
        if (m_printed.empty())
            return differ(
                number, "the recording has " + shown(session::state_text(recorded)) + ", the replay printed nothing");
        // The front is moved out before pop_front, so its text outlives the queue entry.
        auto const printed = std::move(m_printed.front());
        m_printed.pop_front();
        StateJson replayed;
        try {
            replayed = session::read_state_json(printed.text);
        } catch (session::ScriptError const&) {
            return differ(number, "the replay printed " + shown(printed.text) + ", which is not JSON");
        }
        if (auto const difference = first_difference(recorded, replayed)) {
            // An empty field means the two values differ at their root.
            auto const field = difference->field.empty() ? std::string("the line") : difference->field;
            return differ(number,
                field + " is " + difference->expected + " in the recording, " + difference->actual + " in the replay");
        }
        ++m_matched;
        return std::nullopt;
    }

    static std::string shown(std::string const& text) { return session::printable_text(text, 160); }

    RecordingVerdict differ(session::LineNumber number, std::string const& what) const
    {
        return { 1, m_name + ", line " + std::to_string(number) + ": " + what };
    }

    // A reference: the name passed in must outlive the check, which check_recording ensures by
    // keeping the check to one call.
    std::string const& m_name;
    Simulator m_simulator;
    std::deque<Printed> m_printed;
    int m_matched = 0;
};

}

RecordingVerdict check_recording(session::ByteSource& recording, std::string const& name)
{
    return RecordingCheck(name).run(recording);
}

int check_recording(std::istream& recording, std::string const& name, std::ostream& out, std::ostream& errors)
{
    session::StreamSource source(recording);
    auto const verdict = check_recording(source, name);
    (verdict.status == 0 ? out : errors) << verdict.message << '\n';
    return verdict.status;
}
