#pragma once

#include "RecordingSink.h"

#include <cstddef>
#include <string>
#include <string_view>

// The recording handed to the page piece by piece, as the recorder finishes
// each. The page keeps the pieces outside the module's memory, so an
// hours-long game costs the module nothing, and a module that stops still
// leaves the recording up to its last piece. Past the limit the recording
// stops and the game goes on; the page offers what there is.
class PageRecordingSink final : public session::RecordingSink {
public:
    // About three hours of a pointer moving at 144 Hz, more than ten with
    // nobody playing.
    static constexpr std::size_t limit_bytes = std::size_t { 64 } << 20;

    bool write(std::string_view piece) override;
    std::string failure() const override;

private:
    std::size_t m_written = 0;
};
