#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <string>

#include <signal.h>

// One of the project's programs running beside the test, the game on the
// offscreen platform, for tests that act on it while it runs: wait for
// what it says, signal it, and see how it ends.
class GameProcess {
public:
    GameProcess(QString const& program, QStringList const& arguments)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
    }
    ~GameProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    GameProcess(GameProcess const&) = delete;
    GameProcess& operator=(GameProcess const&) = delete;

    bool running() const { return m_process.state() == QProcess::Running; }

    // Whether standard error holds `text`, waiting for it up to a guard of
    // 30 s or until the program ends.
    bool tells(std::string const& text)
    {
        auto const told = [&] {
            m_errors += m_process.readAllStandardError().toStdString();
            return m_errors.find(text) != std::string::npos;
        };
        // Told, or ended without telling it: the look below says which.
        static_cast<void>(QTest::qWaitFor([&] { return told() || m_process.state() == QProcess::NotRunning; }, 30000));
        return told();
    }

    // Signals the program if it still runs (a pid of 0 would signal the
    // test's whole process group).
    void signal(int number)
    {
        if (auto const pid = static_cast<pid_t>(m_process.processId()); pid > 0 && running())
            ::kill(pid, number);
    }

    // The exit status once it has ended, by itself or after `signal`; -1
    // if it has not within the guard, or died of a signal.
    int status()
    {
        if (running() && !m_process.waitForFinished(30000))
            return -1;
        m_errors += m_process.readAllStandardError().toStdString();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    // Everything it said on standard error so far.
    std::string const& errors() const { return m_errors; }

private:
    QProcess m_process;
    std::string m_errors;
};
