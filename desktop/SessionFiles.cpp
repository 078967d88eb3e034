#include "SessionFiles.h"

#include "PrintableText.h"
#include "ReadableFile.h"
#include "RecordingReader.h"
#include "Script.h"

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A file's name as a message shows it: its bytes may be anything but NUL,
// terminal escapes included.
std::string shown(std::string const& path)
{
    return session::printable_text(path, PATH_MAX);
}

}

SessionFiles::SessionFiles(CommandLine const& line)
{
    if (line.replay && !check_replay(*line.replay, line.record ? Replay::Recorded : Replay::Played)) {
        m_opened = false;
        return;
    }
    if (line.record) {
        m_recording_path = *line.record;
        m_recording.emplace(m_recording_path);
        if (!m_recording->is_open()) {
            std::cerr << "alienball: cannot write the recording to " << shown(m_recording_path) << ": "
                      << m_recording->failure() << ".\n";
            m_opened = false;
        }
    }
}

namespace {

// A recording holds what the player did; a fixture's direct write or a
// tick run out of turn has no place in it, and replayed without it the
// recording would not verify.
bool recordable(session::Command const& command)
{
    return !std::holds_alternative<session::Set>(command) && !std::holds_alternative<session::Tick>(command);
}

std::string first_word(session::Command const& command)
{
    auto const line = session::format(command);
    return line.substr(0, line.find(' '));
}

// Reads every line of the script; tells the first that does not read, or
// that a recording cannot hold when the replay is recorded, and returns
// false. Keeps the commands where `kept` is given.
bool check_lines(std::istream& file, std::string const& path, SessionFiles::Replay replay,
    std::optional<std::vector<session::Command>>& kept)
{
    try {
        session::RecordingReader reader(file);
        while (auto line = reader.next()) {
            auto* command = std::get_if<session::Command>(&line->content);
            if (!command)
                continue;
            if (replay == SessionFiles::Replay::Recorded && !recordable(*command)) {
                std::cerr << "alienball: cannot record the replay of " << session::printable_text(path, 200)
                          << ": its line " << line->number << " is a '" << first_word(*command)
                          << "' line, which a recording does not hold.\n";
                return false;
            }
            if (kept)
                kept->push_back(std::move(*command));
        }
    } catch (session::ScriptLineError const& error) {
        std::cerr << error.message() << '\n';
        return false;
    }
    return true;
}

}

// The whole script is read, and every line checked, before the game starts:
// a bad line is told before any window opens. Only one line is held at a
// time; the replay reads the file again as it plays, but a pipe
// (`--replay <(...)`) is read once, and its commands are kept.
bool SessionFiles::check_replay(std::string const& path, Replay replay)
{
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (auto const why = session::why_unreadable(path, file)) {
        std::cerr << "alienball: cannot read the script to replay, " << shown(path) << ": " << *why << ".\n";
        return false;
    }
    std::error_code ignored;
    std::optional<std::vector<session::Command>> kept;
    if (!std::filesystem::is_regular_file(path, ignored))
        kept.emplace();
    if (!check_lines(file, path, replay, kept))
        return false;
    if (kept)
        m_replay_script.emplace(std::move(*kept));
    else
        m_replay_script.emplace(path);
    return true;
}

void SessionFiles::recording_failed(std::string const& why) const
{
    if (m_recording && m_recording->deleted())
        std::cerr << "alienball: the recording " << shown(m_recording_path)
                  << " was deleted by another program while the game wrote it; the game goes on without "
                     "recording.\n";
    else
        std::cerr << "alienball: the recording in " << shown(m_recording_path) << " stopped here (" << why
                  << "); what it holds so far replays, and the game goes on.\n";
}

std::string recording_about(double screen_scale)
{
    std::ostringstream about;
    about << "alienball " << program_version() << ", screen scale " << screen_scale;
    return about.str();
}
