#pragma once

#include "ReplayFile.h"
#include "ScriptPlayer.h"

#include <QTimer>

class Project1;
class QtClock;

// Plays a script of the driver's commands in the game window at the pace of
// the real clock (session::ScriptPlayer), woken by a precise Qt timer while
// it waits. The player's input does not reach the game meanwhile; when the
// script runs out the player takes over.
class ScriptReplay final {
public:
    // Plays `script`, checked whole before the game starts (SessionFiles)
    // and read as it plays.
    ScriptReplay(Project1& project, QtClock& clock, ReplayFile script);
    ScriptReplay(ScriptReplay const&) = delete;
    ScriptReplay& operator=(ScriptReplay const&) = delete;

    // Holds the clock at program time 0 and the player's input; call it
    // before the program starts, and start() after.
    void prepare() { m_player.prepare(); }
    void start() { m_player.start(); }

    bool playing() const { return m_player.playing(); }

private:
    QTimer m_timer;
    session::ScriptPlayer m_player;
};
