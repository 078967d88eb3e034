// The recordings' reader: a module of its own, which the page loads into a
// worker only when a recording is opened, so that playing never fetches it.
// It checks a recording as `alienball-sim --verify` does, with the same
// code: every line read and checked, the session replayed in the driver,
// and every `#=` line compared with the state the replay printed; then it
// hands the game the recording's commands as compact bytes.
#include "CommandBytes.h"
#include "RecordingCheck.h"
#include "RecordingReader.h"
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

// The commands of a recording check() passed, as bytes for the game's
// module (session/CommandBytes.h), in a Uint8Array of their own.
emscripten::val commands(emscripten::val source)
{
    SliceStreamBuffer slices(std::move(source));
    std::istream recording(&slices);
    session::RecordingReader reader(recording);
    std::string bytes;
    while (auto line = reader.next())
        if (auto const* command = std::get_if<session::Command>(&line->content))
            session::append_bytes(*command, bytes);
    auto const* data = reinterpret_cast<unsigned char const*>(bytes.data());
    return emscripten::val(emscripten::typed_memory_view(bytes.size(), data)).call<emscripten::val>("slice");
}

}

EMSCRIPTEN_BINDINGS(recordings_reader)
{
    emscripten::value_object<Verdict>("Verdict").field("status", &Verdict::status).field("message", &Verdict::message);
    emscripten::function("check_recording", &check);
    emscripten::function("commands", &commands);
}
