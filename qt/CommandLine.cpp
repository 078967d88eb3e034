/*
 * Parses the command line before the application exists: help, version, record and replay, with
 * Qt's own options declared so the parser accepts them. A parse error or a stray positional
 * argument prints the error and the usage to standard error and yields status 2. Help and version
 * print to standard output and yield 0. Otherwise the optional file names are returned.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

#include <iostream>

namespace {

constexpr char const* usage = "Usage: alienball [options]\n"
                              "A paddle, a ball and a marching formation of 28 aliens.\n"
                              "\n"
                              "Options:\n"
                              "  -h, --help        Show this help and exit.\n"
                              "  -v, --version     Show the version and exit.\n"
                              "  --record FILE     Record the session into FILE, as a script that\n"
                              "                    alienball-sim --verify FILE replays.\n"
                              "  --replay FILE     Play the script in FILE in the window, then hand\n"
                              "                    the game over to the player.\n";

// What QApplication itself reads from the command line.
constexpr char const* qt_options_with_value[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "display", "geometry", "title", "name", "visual", "ncols", "style", "stylesheet", "session", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "qmljsdebugger" };
// Qt options that take no value. They are declared so the parser accepts them, though nothing here
// reads them back.
constexpr char const* qt_flags[] = { "reverse", "widgetcount", "sync", "nograb", "dograb", "cmap" };

}

char const* program_version()
{
    return ALIENBALL_VERSION;
}

// Read before the application exists, so that a mistake is told before any
// display is opened. Qt's own options are let through for the application,
// which reads them later.
std::variant<CommandLine, int> read_command_line(int argc, char** argv)
{
    QCommandLineParser parser;
    // Lets single-dash words such as -platform parse as long options, as Qt spells its own,
    // instead of as a bundle of one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption const help({ "h", "help", "?" }, "help");
    QCommandLineOption const version({ "v", "version" }, "version");
    QCommandLineOption const record("record", "record", "FILE");
    QCommandLineOption const replay("replay", "replay", "FILE");
    parser.addOptions({ help, version, record, replay });
    for (auto const* name : qt_options_with_value)
        parser.addOption(QCommandLineOption(name, name, "VALUE"));
    for (auto const* name : qt_flags)
        parser.addOption(QCommandLineOption(name, name));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // A parse that succeeds but leaves a positional argument has no error text, so the message
    // names the first such argument instead.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        auto const error = parser.errorText().isEmpty()
            ? QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst())
            : parser.errorText();
        std::cerr << "alienball: " << error.toStdString() << "\n\n" << usage;
        return 2;
    }
    // Help is checked before version, so giving both prints only the usage.
    if (parser.isSet(help)) {
        std::cout << usage;
        return 0;
    }
    if (parser.isSet(version)) {
        std::cout << "alienball " << program_version() << '\n';
        return 0;
    }
    CommandLine line;
    // Record and replay are independent, and both may be set at once.
    if (parser.isSet(record))
        line.record = parser.value(record).toStdString();
    if (parser.isSet(replay))
        line.replay = parser.value(replay).toStdString();
    return line;
}
