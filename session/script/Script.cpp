/*
 * Collects, in order, the commands from every line the RecordingReader yields, and skips lines
 * that hold anything else.
 */
#include "Script.h"

#include "RecordingReader.h"

namespace session {

std::vector<Command> read_script(std::istream& in)
{
    std::vector<Command> script;
    RecordingReader reader(in);
    while (auto line = reader.next())
        if (auto* command = std::get_if<Command>(&line->content))
            script.push_back(std::move(*command));
    return script;
}
}
