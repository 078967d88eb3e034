#pragma once

#include "Command.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The script to replay, read from its file as it plays: one line is held at
// a time, however long the file. The whole file has been checked already
// (SessionFiles); should it change meanwhile, a line that no longer reads
// ends the replay, told on standard error, and the player takes over. A
// pipe cannot be read twice: its commands are kept from the check.
class ReplayFile {
public:
    explicit ReplayFile(std::string const& path);
    explicit ReplayFile(std::vector<session::Command> commands);

    // The next command; none at the end.
    std::optional<session::Command> next();

private:
    struct Reading;
    std::shared_ptr<Reading> m_reading;
};
