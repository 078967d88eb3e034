// alienball for Windows: reads the command line, opens the session's files
// and plays one game.

#include "Arguments.h"
#include "CommandLine.h"
#include "ExitStatus.h"
#include "PlayerMessages.h"
#include "SessionFiles.h"
#include "WindowsGame.h"

#include <windows.h>

#include <fcntl.h>
#include <stdlib.h>

#include <iostream>
#include <sstream>

// wmain (-municode): the C library hands over the arguments in UTF-16,
// without the shell's library, which Wine would load before the first frame.
int wmain(int argc, wchar_t** argv)
{
    // Recordings are the same bytes everywhere: LF line ends, no text mode.
    _fmode = _O_BINARY;
    PlayerMessages const messages;
    auto const command_line = read_arguments(utf8_arguments(argc, argv));
    if (auto const* answer = std::get_if<CommandLineAnswer>(&command_line)) {
        if (answer->is_error)
            messages.warn(answer->text);
        else
            messages.inform(answer->text);
        return answer->status;
    }
    // The session's files tell their troubles on standard error; without a
    // console they reach the player in a box.
    std::ostringstream told;
    auto* const standard_error = messages.has_console() ? nullptr : std::cerr.rdbuf(told.rdbuf());
    SessionFiles files(std::get<CommandLine>(command_line));
    if (standard_error)
        std::cerr.rdbuf(standard_error);
    if (!files.opened()) {
        messages.warn(told.str());
        return exit_code(ExitStatus::BadStart);
    }
    return WindowsGame(files, messages).play();
}
