#pragma once

#include "RecordingSink.h"

#include <string>
#include <string_view>

// A recording kept in memory until the player saves it: a page has no file
// to write to.
class TextSink final : public session::RecordingSink {
public:
    bool write(std::string_view piece) override
    {
        m_text += piece;
        return true;
    }

    std::string const& text() const { return m_text; }

private:
    std::string m_text;
};
