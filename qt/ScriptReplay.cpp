#include "ScriptReplay.h"

#include "Project1.h"
#include "QtClock.h"
#include "Script.h"

ScriptReplay::ScriptReplay(Project1& project, QtClock& clock, std::string_view script)
    : m_player(project, clock, session::read_script(script, project.form1()), [this](int ms) { m_timer.start(ms); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { m_player.arrive(); });
}
