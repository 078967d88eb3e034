/*
 * The player asks for a wake-up after some milliseconds by starting one single-shot precise timer,
 * and the timer's timeout calls arrive().
 */
#include "ScriptReplay.h"

#include "QtClock.h"

ScriptReplay::ScriptReplay(Project1& project, QtClock& clock, ReplayFile script)
    : m_player(
        project, clock, [script = std::move(script)]() mutable { return script.next(); },
        [this](int ms) { m_timer.start(ms); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_player.arrive(); });
}
