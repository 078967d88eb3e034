/*
 * Hands the player a callback that starts a single-shot precise timer; each timeout calls the
 * player's arrive.
 */
#include "ScriptReplay.h"

#include "QtClock.h"

ScriptReplay::ScriptReplay(Project1& project, QtClock& clock, std::vector<session::Command> script)
    : m_player(project, clock, std::move(script), [this](int ms) { m_timer.start(ms); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_player.arrive(); });
}
