#include "testmain.h"
#include "session.h"

#include "app/platformchoice.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#ifdef __linux__
#include <sys/prctl.h>
#endif
#include <unistd.h>

std::vector<TestRegistry::Factory> &TestRegistry::factories()
{
    static std::vector<Factory> all;
    return all;
}

std::chrono::seconds &TestRegistry::endLimit()
{
    static std::chrono::seconds limit{15};
    return limit;
}

namespace {
// QtTest's own options (Qt 6.4, `-help`): those that take a value, and those that stand alone.
constexpr const char *valueOptions[] = {
    "-o",           "-maxwarnings",  "-eventdelay",   "-keydelay",   "-mousedelay",
    "-perfcounter", "-minimumvalue", "-minimumtotal", "-iterations", "-median"};
constexpr const char *flagOptions[] = {"-txt",         "-csv",          "-junitxml",
                                       "-xunitxml",    "-xml",          "-lightxml",
                                       "-teamcity",    "-tap",          "-silent",
                                       "-v1",          "-v2",           "-vs",
                                       "-functions",   "-datatags",     "-nocrashhandler",
                                       "-callgrind",   "-perf",         "-perfcounterlist",
                                       "-tickcounter", "-eventcounter", "-vb",
                                       "-help",        "--help"};

template <std::size_t N> bool listed(const char *option, const char *const (&options)[N])
{
    return std::any_of(std::begin(options), std::end(options),
                       [option](const char *known) { return std::strcmp(option, known) == 0; });
}

// The test functions of a class as QTest runs them: private slots without arguments, apart from
// the data functions and the fixtures around the tests.
QStringList testFunctions(const QObject &test)
{
    static const QList<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QStringList names;
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !name.endsWith("_data") && !fixtures.contains(name))
            names << QString::fromLatin1(name);
    }
    return names;
}

// A test function named on the command line, with or without its data tag.
bool hasTestFunction(const QObject &test, const char *argument)
{
    const QString name = QString::fromLocal8Bit(argument).section(QLatin1Char(':'), 0, 0);
    return testFunctions(test).contains(name);
}

struct CommandLine {
    std::vector<char *> options; // passed on to every class, values included
    std::vector<char *> functions;
};

// Splits the arguments as QtTest reads them; an option it does not know, or one that lacks its
// value, ends the run before any test, as QtTest does.
std::optional<CommandLine> parse(int argc, char *argv[])
{
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] != '-') {
            line.functions.push_back(argv[i]);
        } else if (listed(argv[i], valueOptions)) {
            if (i + 1 == argc) {
                std::fprintf(stderr, "%s needs a value\n", argv[i]);
                return std::nullopt;
            }
            line.options.push_back(argv[i]);
            line.options.push_back(argv[++i]);
        } else if (listed(argv[i], flagOptions)) {
            line.options.push_back(argv[i]);
        } else {
            std::fprintf(stderr, "Unknown option: '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return line;
}
// Called once every test has run: what is left is the teardown of Qt and of the process. Should
// that not end (it once hung in CI after every test function of the run had passed), the test
// fails with a message and the stack of each thread, rather than running silently into CTest's
// timeout. Everything is made ready beforehand, and the message is written without stdio, so
// that a main thread stuck in the allocator or holding a stream's lock cannot stop it.
void failIfTheEndHangs()
{
    const std::chrono::seconds limit = TestRegistry::endLimit();
    const std::string message = "FAIL!  : every test has run, but the process has not ended " +
                                std::to_string(limit.count()) +
                                " s later; where its threads stand:\n";
    const std::string stacks = "command -v gdb >/dev/null && gdb -nx -batch -p " +
                               std::to_string(getpid()) +
                               " -ex 'thread apply all bt' </dev/null 1>&2 2>/dev/null";
    std::thread([limit, message, stacks] {
        std::this_thread::sleep_for(limit);
        [[maybe_unused]] const ssize_t written =
            write(STDERR_FILENO, message.data(), message.size());
#ifdef __linux__
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY); // gdb, our child, may look at us
#endif
        if (std::system(stacks.c_str()) != 0) {
            static const char none[] = "(no stacks: gdb is not installed or could not attach)\n";
            [[maybe_unused]] const ssize_t also = write(STDERR_FILENO, none, sizeof none - 1);
        }
        std::_Exit(1);
    }).detach();
}
} // namespace

// Runs every registered test class. Test functions named on the command line go to the classes
// that have them; a class with none of them is skipped, and a name that no class has is an error.
int main(int argc, char *argv[])
{
    // The windows open on the platform the program itself would choose.
    choosePlatform(argc, argv);
    QApplication application(argc, argv);
    prepareApplication();
    // One name a line, so that CTest can list every test function as a test of its own.
    if (argc == 2 && std::strcmp(argv[1], "-functions") == 0) {
        QStringList all;
        for (const TestRegistry::Factory &factory : TestRegistry::factories())
            all << testFunctions(*factory());
        all.removeDuplicates();
        for (const QString &name : std::as_const(all))
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    const std::optional<CommandLine> line = parse(argc, argv);
    if (!line)
        return 1;
    for (const char *function : line->functions) {
        const bool known =
            std::any_of(TestRegistry::factories().cbegin(), TestRegistry::factories().cend(),
                        [function](const TestRegistry::Factory &factory) {
                            return hasTestFunction(*factory(), function);
                        });
        if (!known) {
            std::fprintf(stderr, "Unknown test function: '%s'. Run with -functions for the list.\n",
                         function);
            return 1;
        }
    }
    int failed = 0;
    for (const TestRegistry::Factory &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test = factory();
        std::vector<char *> arguments{argv[0]};
        arguments.insert(arguments.end(), line->options.cbegin(), line->options.cend());
        bool matched = false;
        for (char *function : line->functions) {
            if (hasTestFunction(*test, function)) {
                matched = true;
                arguments.push_back(function);
            }
        }
        if (!line->functions.empty() && !matched)
            continue;
        failed += QTest::qExec(test.get(), int(arguments.size()), arguments.data());
    }
    failIfTheEndHangs();
    return failed == 0 ? 0 : 1;
}
