// The recordings' reader: a module of its own, which the page loads into a
// worker only when a recording is opened, so that playing never fetches it.
// It checks a recording as `alienball-sim --verify` does, with the same
// code: every line read and checked, the session replayed in the driver,
// and every `#=` line compared with the state the replay printed; then it
// hands the game the recording's commands as compact bytes. The worker
// calls these through cwrap; the file comes through Module.read_slice
// (SliceSource). No C++ streams: they would be half of the module.
#include "CommandBytes.h"
#include "RecordingCheck.h"
#include "RecordingReader.h"
#include "SliceSource.h"

#include <emscripten.h>

#include <memory>
#include <new>
#include <string>

extern "C" {

// Checks the recording; the worker reads what --verify would say (its exit
// status and its one line) with the two functions below, then frees it.
EMSCRIPTEN_KEEPALIVE RecordingVerdict* recording_check(char const* name)
{
    SliceSource slices;
    try {
        return new RecordingVerdict(check_recording(slices, name));
    } catch (std::bad_alloc const&) {
        return new RecordingVerdict { 2, "the page has not the memory to check it" };
    }
}

EMSCRIPTEN_KEEPALIVE int verdict_status(RecordingVerdict const* verdict)
{
    return verdict->status;
}

EMSCRIPTEN_KEEPALIVE char const* verdict_message(RecordingVerdict const* verdict)
{
    return verdict->message.c_str();
}

EMSCRIPTEN_KEEPALIVE void verdict_free(RecordingVerdict* verdict)
{
    delete verdict;
}

// The commands of a recording recording_check() passed, as bytes for the
// game's module (session/script/CommandBytes.h); the worker copies them out with
// the two functions below, then frees them.
EMSCRIPTEN_KEEPALIVE std::string* recording_commands()
{
    SliceSource slices;
    session::RecordingReader reader(slices);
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
