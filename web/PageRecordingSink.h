#pragma once

#include "RecordingSink.h"

#include <string>
#include <string_view>

// The recording handed to the page piece by piece, as the recorder finishes
// each. The page keeps the pieces outside the module's memory, so an
// hours-long game costs the module nothing, and a module that stops still
// leaves the recording up to its last piece. Past the page's limit the
// recording stops and the game goes on; the page offers what there is.
class PageRecordingSink final : public session::RecordingSink {
public:
    bool write(std::string_view piece) override;
    std::string failure() const override { return "it reached the page's limit"; }
};
