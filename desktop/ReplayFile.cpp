/*
 * Hands out the replay's commands one at a time, either read line by line from the file through a
 * RecordingReader or taken from a vector kept in memory. The Reading state sits behind a
 * shared_ptr, so every copy of a ReplayFile advances through the same commands.
 */
#include "ReplayFile.h"

#include "RecordingReader.h"
#include "Script.h"

#include <fstream>
#include <iostream>

// The reader holds the stream by reference, so both stay in one place
// however the file is handed on.
struct ReplayFile::Reading {
    explicit Reading(std::string const& path)
        : file(path, std::ios::binary)
    {
    }
    explicit Reading(std::vector<session::Command> commands)
        : kept(std::move(commands))
    {
    }

    // Declared before reader, so the stream exists before the reader binds its reference to it.
    std::ifstream file;
    session::RecordingReader reader { file };
    // Set only by the vector constructor; when set, next() serves from it and never reads the
    // file.
    std::optional<std::vector<session::Command>> kept;
    std::size_t next_kept = 0;
    // Once true, next() returns none at once, whether the file ended or a line failed to read.
    bool ended = false;
};

ReplayFile::ReplayFile(std::string const& path)
    : m_reading(std::make_shared<Reading>(path))
{
}

ReplayFile::ReplayFile(std::vector<session::Command> commands)
    : m_reading(std::make_shared<Reading>(std::move(commands)))
{
}

std::optional<session::Command> ReplayFile::next()
{
    auto& reading = *m_reading;
    if (reading.kept) {
        if (reading.next_kept == reading.kept->size())
            return std::nullopt;
        // Moves the command out and advances, so each kept command is handed out once.
        return std::move((*reading.kept)[reading.next_kept++]);
    }
    try {
        while (!reading.ended) {
            auto line = reading.reader.next();
            if (!line)
                break;
            // Lines that hold no command are skipped.
            if (auto* command = std::get_if<session::Command>(&line->content))
                return std::move(*command);
        }
    } catch (session::ScriptLineError const& error) {
        std::cerr << "alienball: the script to replay changed while it played; " << error.message() << '\n';
    }
    reading.ended = true;
    return std::nullopt;
}
