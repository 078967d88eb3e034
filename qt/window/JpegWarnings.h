#pragma once

#include <QtGlobal>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// While it lives, what Qt's image readers say on this thread is kept here
// instead of reaching standard error; every other message passes on to the
// handler before it. Qt's JPEG plugin decodes a damaged or truncated file
// all the same, padding what is missing with grey, and says so only in such
// a warning: kept, it becomes the error it is.
class JpegWarnings {
public:
    JpegWarnings();
    ~JpegWarnings();
    JpegWarnings(JpegWarnings const&) = delete;
    JpegWarnings& operator=(JpegWarnings const&) = delete;

    std::vector<std::string> const& said() const { return m_said; }

private:
    static void on_message(QtMsgType type, QMessageLogContext const& context, QString const& message);

    // Qt has one message handler for the whole process, a plain function,
    // so what it reaches is static: the handler it stands in front of, and
    // on the decoding thread alone, where the warnings go. One decoding at
    // a time keeps the handlers from stacking out of order.
    static inline std::mutex one_at_a_time;
    static inline std::atomic<QtMessageHandler> previous = nullptr;
    static inline thread_local JpegWarnings* listening = nullptr;

    std::scoped_lock<std::mutex> const m_turn { one_at_a_time };
    std::vector<std::string> m_said;
};
