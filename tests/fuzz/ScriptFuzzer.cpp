#include "ScriptChecker.h"

#include <cstdint>
#include <cstdio>

// Every input is a script for the headless driver. A player's script that
// leaves the game in a state no play explains stops the fuzzer here; the
// sanitizers and libFuzzer's own watch catch crashes and hangs of any script.
// Its lines are as many as a long input holds (thousands of leaps reach the
// end of the clock's range); only `advance`, which the driver on standard
// input plays as asked, stays within the checker's time.
extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    std::string_view const script(reinterpret_cast<char const*>(data), size);
    if (auto const broken = script_checker::check_script(script, { .max_lines = 20000 })) {
        std::fprintf(stderr, "alienball fuzz: %s\n", broken->c_str());
        __builtin_trap();
    }
    return 0;
}
