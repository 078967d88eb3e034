/*
 * Cuts the message to size and makes it printable once, when built, so the line written on
 * standard error and the text in the box always read the same.
 */
#include "FailureMessage.h"

#include "PrintableText.h"

#include <QMessageBox>

#include <iostream>

FailureMessage::FailureMessage(std::string const& message)
    : m_text(session::printable_text(message, longest))
{
}

std::string FailureMessage::line() const
{
    return "alienball: " + m_text + '\n';
}

void FailureMessage::tell() const
{
    std::cerr << line() << std::flush;
}

void FailureMessage::show_box() const
{
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("alienball"), QString::fromStdString(m_text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
