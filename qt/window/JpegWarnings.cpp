/*
 * Constructing installs on_message as Qt's handler and marks this thread's collector; destroying
 * clears the mark and puts the earlier handler back.
 */
#include "JpegWarnings.h"

#include <QString>

#include <cstring>

namespace {

// The category of the image readers' warnings, the JPEG plugin's among them
// (qt.gui.imageio.jpeg).
constexpr char image_reader_category[] = "qt.gui.imageio";

// A prefix match, so qt.gui.imageio.jpeg counts too; subtracting one leaves the array's
// terminating null out of the comparison.
bool from_image_reader(QMessageLogContext const& context)
{
    return context.category
        && std::strncmp(context.category, image_reader_category, sizeof image_reader_category - 1) == 0;
}

}

JpegWarnings::JpegWarnings()
{
    previous = qInstallMessageHandler(on_message);
    listening = this;
}

JpegWarnings::~JpegWarnings()
{
    listening = nullptr;
    qInstallMessageHandler(previous);
}

void JpegWarnings::on_message(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (listening && type != QtFatalMsg && from_image_reader(context)) {
        listening->m_said.push_back(message.toStdString());
        return;
    }
    // Fatal messages, other categories and other threads' messages go on to the handler that was
    // installed before.
    previous.load()(type, context, message);
}
