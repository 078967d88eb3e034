#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

// What a program that the tests start said, and how it ended.
struct ProgramRun {
    int status = -1;
    bool ended = false;
    std::string out;
    std::string errors;
};

// Runs one of the project's programs, the game on the offscreen platform.
// A game that opened its window would play on until stopped; the time limit
// is only a guard.
inline ProgramRun run_program(QString const& program, QStringList const& arguments)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    run.ended = process.waitForFinished(30000);
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.errors = process.readAllStandardError().toStdString();
    return run;
}
