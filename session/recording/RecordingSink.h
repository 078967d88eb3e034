#pragma once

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

// A file, created or emptied when opened, and written in append mode. A
// piece that fails half-way (a full disk, a pipe whose reader left) is cut
// off again, so the file keeps only whole pieces. A file deleted by another
// program while the game writes it takes nothing more.
class FileSink final : public RecordingSink {
public:
    explicit FileSink(std::string path);
    ~FileSink() override;
    FileSink(FileSink const&) = delete;
    FileSink& operator=(FileSink const&) = delete;

    // Whether the file could be opened for writing, and if not, why.
    bool is_open() const { return m_file >= 0; }
    std::string failure() const override { return m_failure; }
    // Whether the writing stopped because the file was gone.
    bool deleted() const { return m_deleted; }

    bool write(std::string_view piece) override;

private:
    bool write_whole(std::string_view piece);
    void stop();

    std::string m_path;
    int m_file = -1;
    bool m_deleted = false;
    std::string m_failure;
};

}
