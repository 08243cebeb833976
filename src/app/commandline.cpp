/*
 * Walks the argument words once, from left to right, and boils them down to a single request,
 * which answer() prints and turns into an exit status. Qt's options are only recognised here, by
 * the name tables, and argv is left as it was, so the application object still finds them. The
 * first help, version or refused word ends the walk, whatever follows it.
 */
#include "commandline.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string_view>

namespace {
// Qt's options as Qt 6 takes them out of the command line, each also with two dashes: those of
// the application object and those of the X11 plugin (-display, -name, -visual, -nograb,
// -dograb), where -geometry, -title and -icon stand for the -qwindow... options.
constexpr std::string_view qtOptionsWithValue[] = {"platform",        "platformpluginpath",
                                                   "platformtheme",   "plugin",
                                                   "qwindowgeometry", "qwindowtitle",
                                                   "qwindowicon",     "geometry",
                                                   "title",           "icon",
                                                   "session",         "style",
                                                   "stylesheet",      "qmljsdebugger",
                                                   "display",         "name",
                                                   "visual"};
constexpr std::string_view qtFlags[] = {"reverse", "testability", "widgetcount", "nograb",
                                        "dograb"};
// These three Qt also takes with their value in the same word: -style=fusion.
constexpr std::string_view qtOptionsWithJoinedValue[] = {"style", "stylesheet", "qmljsdebugger"};

bool isAmong(std::string_view name, std::span<const std::string_view> names)
{
    return std::ranges::find(names, name) != names.end();
}

// The part before the first '=' must match a whole name: "style=fusion" passes, while
// "platform=xcb" does not and is refused as an unknown option.
bool hasJoinedValue(std::string_view option)
{
    const std::size_t equals = option.find('=');
    return equals != std::string_view::npos &&
           isAmong(option.substr(0, equals), qtOptionsWithJoinedValue);
}

// Builds a fresh object, so a platform or display read earlier in the walk is not carried into the
// refusal.
CommandLine refused(const QString &what)
{
    CommandLine refusal;
    refusal.request = CommandLine::Request::Refuse;
    refusal.refusal = QStringLiteral("zirmo: %1; try 'zirmo --help'").arg(what);
    return refusal;
}

constexpr char usage[] =
    "Usage: zirmo [QT-OPTION...]\n"
    "Drills in Hungarian case suffixes, numbers and verb forms.\n"
    "\n"
    "  -h, --help     show this help and end\n"
    "  --version      show the program's name and version and end\n"
    "\n"
    "Qt's own options are taken as well, among them -platform NAME (xcb or wayland),\n"
    "-display NAME (the X11 display), -platformtheme NAME and -style NAME; see zirmo(1).\n";
} // namespace

CommandLine CommandLine::read(int argc, char *argv[])
{
    CommandLine commandLine;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const QString shown = QString::fromLocal8Bit(argv[i]);
        if (argument == "--help" || argument == "-h") {
            commandLine.request = Request::ShowUsage;
            return commandLine;
        }
        if (argument == "--version") {
            commandLine.request = Request::ShowVersion;
            return commandLine;
        }
        if (!argument.starts_with('-'))
            return refused(QStringLiteral("unexpected argument '%1'").arg(shown));
        // One dash or two give the same name. A lone "-" or "--" leaves an empty name, which is in
        // no table, so it is refused as unknown.
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (isAmong(name, qtFlags) || hasJoinedValue(name))
            continue;
        if (!isAmong(name, qtOptionsWithValue))
            return refused(QStringLiteral("unknown option '%1'").arg(shown));
        // Steps onto the value, so that the loop does not read it as an option: in "-title --help"
        // the second word is the title. When the option is the last word, i reaches argc and there
        // is no value to take.
        if (++i == argc)
            return refused(QStringLiteral("option '%1' needs a value").arg(shown));
        // Only these two values are kept, and a repeated option overwrites the earlier one. The
        // others are skipped unchecked.
        if (name == "platform")
            commandLine.platform = argv[i];
        else if (name == "display")
            commandLine.display = argv[i];
    }
    return commandLine;
}

int answer(const CommandLine &commandLine)
{
    switch (commandLine.request) {
    case CommandLine::Request::ShowUsage:
        std::fputs(usage, stdout);
        return 0;
    case CommandLine::Request::ShowVersion:
        std::fputs("zirmo " ZIRMO_VERSION "\n", stdout);
        return 0;
    // Status 2 tells a refused command line from the 1 that main() returns when there is no
    // display.
    case CommandLine::Request::Refuse:
        std::fputs((commandLine.refusal + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Request::Run:
        break;
    }
    return 0;
}
