// The recordings' reader: a module of its own, which the page loads into a
// worker only when a recording is opened, so that playing never fetches it.
// It checks a recording as `alienball-sim --verify` does, with the same
// code: every line read and checked, the session replayed in the driver,
// and every `#=` line compared with the state the replay printed.
#include "RecordingCheck.h"
#include "SliceStreamBuffer.h"

#include <emscripten/bind.h>

#include <istream>
#include <new>
#include <sstream>
#include <string>

namespace {

// What --verify would say: its exit status (0 every state matches, 1 the
// replay diverges, 2 the file does not read) and its one line, without the
// line feed.
struct Verdict {
    int status = 2;
    std::string message;
};

Verdict check(emscripten::val source, std::string const& name)
{
    SliceStreamBuffer slices(std::move(source));
    std::istream recording(&slices);
    std::ostringstream out;
    std::ostringstream errors;
    try {
        auto const status = check_recording(recording, name, out, errors);
        auto message = (status == 0 ? out : errors).str();
        if (message.ends_with('\n'))
            message.pop_back();
        return { status, message };
    } catch (std::bad_alloc const&) {
        return { 2, "the page has not the memory to check it" };
    }
}

}

EMSCRIPTEN_BINDINGS(recordings_reader)
{
    emscripten::value_object<Verdict>("Verdict").field("status", &Verdict::status).field("message", &Verdict::message);
    emscripten::function("check_recording", &check);
}
