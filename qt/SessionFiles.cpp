/*
 * Opens the files a command line names before the game starts. The replay script is read and
 * checked whole first, then the recording file is opened. Each failure prints one sentence to
 * standard error and clears m_opened.
 */
#include "SessionFiles.h"

#include "PrintableText.h"
#include "ReadableFile.h"
#include "Script.h"

#include <cerrno>
#include <climits>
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
    // A replay that cannot be read returns at once, so no recording file is created.
    if (line.replay && !read_replay(*line.replay)) {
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

// The whole script is read, and every line checked, before the game starts:
// a bad line is told before any window opens.
bool SessionFiles::read_replay(std::string const& path)
{
    // Cleared so that errno afterwards reflects only this open.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (auto const why = session::why_unreadable(path, file)) {
        std::cerr << "alienball: cannot read the script to replay, " << shown(path) << ": " << *why << ".\n";
        return false;
    }
    try {
        // A bad line throws ScriptLineError; its message is printed as it stands and the script
        // stays unset.
        m_replay_script = session::read_script(file);
    } catch (session::ScriptLineError const& error) {
        std::cerr << error.message() << '\n';
        return false;
    }
    return true;
}

void SessionFiles::recording_failed(std::string const& why) const
{
    // A recording deleted from outside gets its own sentence; any other failure gives its reason
    // and says that what was written so far replays.
    if (m_recording && m_recording->deleted())
        std::cerr << "alienball: the recording " << shown(m_recording_path)
                  << " was deleted by another program while the game wrote it; the game goes on without "
                     "recording.\n";
    else
        std::cerr << "alienball: the recording in " << shown(m_recording_path) << " stopped here (" << why
                  << "); what it holds so far replays, and the game goes on.\n";
}

// For example, version text followed by ", screen scale 1.5"; a whole scale such as 2 prints
// without a decimal point.
std::string recording_about(double screen_scale)
{
    std::ostringstream about;
    about << "alienball " << program_version() << ", screen scale " << screen_scale;
    return about.str();
}
