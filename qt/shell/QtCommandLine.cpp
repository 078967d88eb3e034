/*
 * Builds one Qt parser from the game's option table and the options QApplication itself reads,
 * parses the arguments once, and gives back either a CommandLine or the exit status that ends the
 * start. Each game option is kept in a map by kind, so later lookups ask the parser about the very
 * QCommandLineOption objects that were added. Help is checked before version, and both before any
 * value is read, so `--help --record x` only prints the usage.
 */
#include "QtCommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

#include <iostream>
#include <map>

namespace {

// What QApplication itself reads from the command line.
constexpr char const* qt_options_with_value[] = { "platform", "platformpluginpath", "platformtheme", "plugin",
    "display", "geometry", "title", "name", "visual", "ncols", "style", "stylesheet", "session", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "qmljsdebugger" };
constexpr char const* qt_flags[] = { "reverse", "widgetcount", "sync", "nograb", "dograb", "cmap" };

QString from_view(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The game's own option as Qt's parser takes it.
QCommandLineOption qt_option(Option const& option)
{
    QStringList names;
    for (auto const name : option.names)
        if (!name.empty())
            names << from_view(name);
    if (option.value_name.empty())
        return QCommandLineOption(names, names.constLast());
    return QCommandLineOption(names, names.constLast(), from_view(option.value_name));
}

}

// Read before the application exists, so that a mistake is told before any
// display is opened. Qt's own options are let through for the application,
// which reads them later.
std::variant<CommandLine, ExitStatus> read_command_line(int argc, char** argv)
{
    QCommandLineParser parser;
    // Single-dash words such as -platform are read whole, the way QApplication reads its own
    // options, instead of as bundled one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    std::map<OptionKind, QCommandLineOption> options;
    for (auto const& option : command_line_options) {
        // The copy stored in the map is the one added, so isSet and value later query that same
        // object.
        auto const& added = options.emplace(option.kind, qt_option(option)).first->second;
        parser.addOption(added);
    }
    for (auto const* name : qt_options_with_value)
        parser.addOption(QCommandLineOption(name, name, "VALUE"));
    for (auto const* name : qt_flags)
        parser.addOption(QCommandLineOption(name, name));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        // An empty errorText means the parse succeeded but left a positional argument, so the
        // first such argument is named in the sentence.
        auto const sentence = parser.errorText().isEmpty()
            ? unexpected_argument(parser.positionalArguments().constFirst().toStdString())
            : parser.errorText().toStdString();
        std::cerr << mistake_text(sentence);
        return ExitStatus::BadStart;
    }
    auto const set = [&](OptionKind kind) { return parser.isSet(options.at(kind)); };
    if (set(OptionKind::Help)) {
        std::cout << usage_text();
        return ExitStatus::Ended;
    }
    if (set(OptionKind::Version)) {
        std::cout << version_text();
        return ExitStatus::Ended;
    }
    CommandLine line;
    if (set(OptionKind::Record))
        line.record = parser.value(options.at(OptionKind::Record)).toStdString();
    if (set(OptionKind::Replay))
        line.replay = parser.value(options.at(OptionKind::Replay)).toStdString();
    return line;
}
