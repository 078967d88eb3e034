#pragma once

#include "CommandLine.h"
#include "RecordingSink.h"

#include <optional>
#include <string>

// The files a command line names, opened before the game starts: the
// recording to write and the script to replay. A file that cannot be
// opened or read is told in one sentence on standard error.
class SessionFiles {
public:
    explicit SessionFiles(CommandLine const& line);
    SessionFiles(SessionFiles const&) = delete;
    SessionFiles& operator=(SessionFiles const&) = delete;

    bool opened() const { return m_opened; }
    session::FileSink* recording() { return m_recording ? &*m_recording : nullptr; }
    std::string const& recording_path() const { return m_recording_path; }
    std::optional<std::string> const& replay_script() const { return m_replay_script; }

    // Tells the player, once, that the recording stopped; the game goes on.
    void recording_failed(std::string const& why) const;

private:
    bool m_opened = true;
    std::string m_recording_path;
    std::optional<session::FileSink> m_recording;
    std::optional<std::string> m_replay_script;
};

// The first line of a recording: the program's version and the screen
// scale the session ran at.
std::string recording_header(double screen_scale);
