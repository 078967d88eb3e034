#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

namespace session {

// Where a recording goes. A recording is written in whole pieces, each
// ending after a dump's result, so that whatever reached the sink reads as
// a script.
class RecordingSink {
public:
    virtual ~RecordingSink() = default;
    // Writes one piece and pushes it out; false when it could not.
    virtual bool write(std::string_view piece) = 0;
    // Why the last write failed, as a sentence's end ("No space left on
    // device").
    virtual std::string failure() const { return {}; }
};

class StreamSink final : public RecordingSink {
public:
    explicit StreamSink(std::ostream& out)
        : m_out(out)
    {
    }
    bool write(std::string_view piece) override;

private:
    std::ostream& m_out;
};

// A file, created or emptied when opened. A piece that fails half-way (a
// full disk) is cut off again, so the file keeps only whole pieces.
class FileSink final : public RecordingSink {
public:
    explicit FileSink(std::string path);
    ~FileSink() override;
    FileSink(FileSink const&) = delete;
    FileSink& operator=(FileSink const&) = delete;

    // Whether the file could be opened for writing, and if not, why.
    bool is_open() const { return m_file != nullptr; }
    std::string failure() const override { return m_failure; }

    bool write(std::string_view piece) override;

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    long m_whole_size = 0;
    std::string m_failure;
};

}
