#include "DesktopGame.h"
#include "DesktopProcess.h"
#include "ExitStatus.h"
#include "FontWarmUp.h"
#include "QtCommandLine.h"
#include "SessionFiles.h"

#include <variant>

int main(int argc, char** argv)
{
    ignore_broken_pipes();
    // A mistake on the command line, or a file it names that cannot be
    // opened, is told before any window opens.
    auto const command_line = read_command_line(argc, argv);
    if (auto const* answered = std::get_if<ExitStatus>(&command_line))
        return exit_code(*answered);
    SessionFiles files(std::get<CommandLine>(command_line));
    if (!files.opened())
        return exit_code(ExitStatus::BadStart);
    send_frames_on_the_connection();
    FontWarmUp fonts;
    auto const application = open_application(argc, argv);
    return leave(DesktopGame::play(*application, files, fonts));
}
