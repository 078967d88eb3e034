/*
 * Appends each piece to the leftover bytes, takes every whole command, and keeps the unread tail.
 */
#include "ReplayScript.h"

#include "CommandBytes.h"

void ReplayScript::add(std::string_view bytes)
{
    m_partial.append(bytes);
    std::string_view rest(m_partial);
    while (auto command = session::take_command(rest))
        m_commands.push_back(std::move(*command));
    m_partial.erase(0, m_partial.size() - rest.size());
}
