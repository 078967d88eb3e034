#pragma once

#include "CommandLine.h"
#include "RecordingSink.h"
#include "ReplayFile.h"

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
    // The script to replay, checked whole; taken by the replay, which reads
    // it as it plays.
    std::optional<ReplayFile>& replay_script() { return m_replay_script; }

    // Tells the player, once, that the recording stopped (a full disk, a
    // pipe whose reader left, the file deleted); the game goes on.
    void recording_failed(std::string const& why) const;

    // Whether the replay is recorded too: a recording holds only what a
    // player can do.
    enum class Replay { Played, Recorded };

private:
    bool check_replay(std::string const& path, Replay replay);

    bool m_opened = true;
    std::string m_recording_path;
    std::optional<session::FileSink> m_recording;
    std::optional<ReplayFile> m_replay_script;
};

// What the first line of a recording says of the desktop that made it: the
// program's version and the screen scale the session ran at.
std::string recording_about(double screen_scale);
