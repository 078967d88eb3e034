#include "PrintableText.h"
#include "ReadableFile.h"
#include "RecordingCheck.h"
#include "Simulator.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string_view>

namespace {

constexpr char const* usage = "usage: alienball-sim            runs a script read on standard input\n"
                              "       alienball-sim --verify FILE  replays a recorded session and checks it\n";

// What could not be written is lost: a full disk or a reader that left is
// a failure, said on standard error, never status 0 with the output cut.
int with_output_written(int status)
{
    if (std::cout && std::cout.flush())
        return status;
    auto const why = errno ? std::strerror(errno) : "the write failed";
    std::cerr << "alienball-sim: cannot write to standard output: " << why << ".\n";
    return 4;
}

int run_script()
{
    Simulator simulator;
    return simulator.run(std::cin, std::cout, std::cerr);
}

int verify(char const* path)
{
    // The messages name the file; its name may hold terminal escapes.
    auto const name = session::printable_text(path, PATH_MAX);
    errno = 0;
    std::ifstream recording(path, std::ios::binary);
    if (auto const why = session::why_unreadable(path, recording)) {
        std::cerr << "alienball-sim: cannot read the recording " << name << ": " << *why << ".\n";
        return 2;
    }
    return check_recording(recording, name, std::cout, std::cerr);
}

}

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    // A reader that leaves is a failed write, told as one, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 1)
        return with_output_written(run_script());
    if (argc == 3 && std::string_view(argv[1]) == "--verify")
        return with_output_written(verify(argv[2]));
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << usage;
        return 0;
    }
    std::cerr << usage;
    return 2;
}
