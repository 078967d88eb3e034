// The recordings' reader: a module of its own, which the page loads into a
// worker only when a recording is opened, so that playing never fetches it.
// It checks a recording as `alienball-sim --verify` does, with the same
// code: every line read and checked, the session replayed in the driver,
// and every `#=` line compared with the state the replay printed; then it
// hands the game the recording's commands as compact bytes. The worker
// calls these through cwrap; the file comes through Module.read_slice
// (SliceStreamBuffer).
#include "CommandBytes.h"
#include "RecordingCheck.h"
#include "RecordingReader.h"
#include "SliceStreamBuffer.h"

#include <emscripten.h>

#include <istream>
#include <memory>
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

}

extern "C" {

// Checks the recording; the worker reads the verdict with the two functions
// below, then frees it.
EMSCRIPTEN_KEEPALIVE Verdict* recording_check(char const* name)
{
    SliceStreamBuffer slices;
    std::istream recording(&slices);
    std::ostringstream out;
    std::ostringstream errors;
    try {
        auto const status = check_recording(recording, name, out, errors);
        auto message = (status == 0 ? out : errors).str();
        if (message.ends_with('\n'))
            message.pop_back();
        return new Verdict { status, message };
    } catch (std::bad_alloc const&) {
        return new Verdict { 2, "the page has not the memory to check it" };
    }
}

EMSCRIPTEN_KEEPALIVE int verdict_status(Verdict const* verdict)
{
    return verdict->status;
}

EMSCRIPTEN_KEEPALIVE char const* verdict_message(Verdict const* verdict)
{
    return verdict->message.c_str();
}

EMSCRIPTEN_KEEPALIVE void verdict_free(Verdict* verdict)
{
    delete verdict;
}

// The commands of a recording recording_check() passed, as bytes for the
// game's module (session/script/CommandBytes.h); the worker copies them out with
// the two functions below, then frees them.
EMSCRIPTEN_KEEPALIVE std::string* recording_commands()
{
    SliceStreamBuffer slices;
    std::istream recording(&slices);
    session::RecordingReader reader(recording);
    auto bytes = std::make_unique<std::string>();
    while (auto line = reader.next())
        if (auto const* command = std::get_if<session::Command>(&line->content))
            session::append_bytes(*command, *bytes);
    return bytes.release();
}

EMSCRIPTEN_KEEPALIVE char const* bytes_data(std::string const* bytes)
{
    return bytes->data();
}

EMSCRIPTEN_KEEPALIVE std::size_t bytes_size(std::string const* bytes)
{
    return bytes->size();
}

EMSCRIPTEN_KEEPALIVE void bytes_free(std::string* bytes)
{
    delete bytes;
}
}
