#include "SessionFiles.h"

#include "Script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

namespace {

std::optional<std::string> read_file(std::string const& path, std::string& failure)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        failure = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    bool const failed = std::ferror(file);
    failure = std::strerror(errno ? errno : EIO);
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return text;
}

}

SessionFiles::SessionFiles(CommandLine const& line)
{
    if (line.replay) {
        std::string failure;
        m_replay_script = read_file(*line.replay, failure);
        if (!m_replay_script) {
            std::cerr << "alienball: cannot read the script to replay, " << *line.replay << ": " << failure << ".\n";
            m_opened = false;
            return;
        }
        try {
            session::check_script(*m_replay_script);
        } catch (session::ScriptLineError const& error) {
            std::cerr << error.message() << '\n';
            m_opened = false;
            return;
        }
    }
    if (line.record) {
        m_recording_path = *line.record;
        m_recording.emplace(m_recording_path);
        if (!m_recording->is_open()) {
            std::cerr << "alienball: cannot write the recording to " << m_recording_path << ": "
                      << m_recording->failure() << ".\n";
            m_opened = false;
        }
    }
}

void SessionFiles::recording_failed(std::string const& why) const
{
    std::cerr << "alienball: the recording in " << m_recording_path << " stopped here (" << why
              << "); what it holds so far replays, and the game goes on.\n";
}

std::string recording_header(double screen_scale)
{
    std::ostringstream header;
    header << "alienball " << program_version() << " recording, screen scale " << screen_scale;
    return header.str();
}
