#pragma once

// How the desktop game ends, as its exit status: the same on every desktop,
// so a script that starts the game reads it the same way everywhere.
enum class ExitStatus : int {
    // The game ended as the player or the session asked; `--help` and
    // `--version` answered.
    Ended = 0,
    // A run-time error, told in one sentence and in its box; a picture the
    // program carries that cannot be shown.
    RunTimeError = 1,
    // A mistake on the command line, or a file it names that cannot be
    // opened or read: told before any window opens.
    BadStart = 2,
    // The game ended as asked, but the recording it was asked for stopped
    // short: a full disk, a pipe whose reader left, a file deleted meanwhile.
    RecordingCut = 3,
};

// The status as the program returns it.
constexpr int exit_code(ExitStatus status)
{
    return static_cast<int>(status);
}
