#include "RecordingCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

// What a refusal may look like: one line of printable text.
bool printable_line(std::string const& text)
{
    return text.ends_with('\n') && std::count(text.begin(), text.end(), '\n') == 1
        && std::all_of(text.begin(), text.end() - 1, [](char c) { return c >= 0x20 && c < 0x7f; });
}

[[noreturn]] void found(char const* what, std::string const& told)
{
    std::fprintf(stderr, "alienball fuzz: %s: %s\n", what, told.c_str());
    __builtin_trap();
}

}

// Every input is a recording handed to `alienball-sim --verify`: its
// commands, its `#=` lines and its first line. Whatever it holds, the
// verifier answers with a status of 0 to 3 and one line on standard error
// that quotes the file only as printable text; the sanitizers and
// libFuzzer's own watch catch crashes, hangs and runaway memory. Nothing is
// kept from the verifier: the time a recording may ask for is its to bound.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::istringstream recording(std::string(reinterpret_cast<char const*>(data), size));
    std::ostringstream out, errors;
    int const status = check_recording(recording, "fuzz.txt", out, errors);
    if (status < 0 || status > 3)
        found("an exit status out of range", std::to_string(status));
    if (status != 0 && !printable_line(errors.str()))
        found("a message that is not one printable line", errors.str());
    return 0;
}
