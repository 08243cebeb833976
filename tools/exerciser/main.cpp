// Drives a fresh program with random events and checks after each one what must always hold.
// Usage: QT_QPA_PLATFORM=offscreen zirmo_exerciser [--seed N] [--events N] [--trail N]
//        [--max-event-ms N] [--progress N] [--progress-seconds N]

#include "exerciser.h"

#include "shell/desktop/fonts.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char *argv[])
{
    ExerciserOptions options;
    // The clock gives a default from 0 to 1000000006; --seed replaces it when a run has to be
    // repeated.
    options.seed = static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count() % 1000000007);
    for (int i = 1; i < argc; ++i) {
        // Returns the word after a matching option and moves i onto it, so the loop does not read
        // it again: for "--seed 7" at i = 1, the next round starts at 3. An option in last place
        // has no value and yields null.
        const auto value = [&](const char *name) -> const char * {
            if (std::strcmp(argv[i], name) != 0 || i + 1 >= argc)
                return nullptr;
            return argv[++i];
        };
        if (const char *seed = value("--seed"))
            options.seed = std::stoull(seed);
        else if (const char *events = value("--events"))
            options.events = std::stoll(events);
        else if (const char *trail = value("--trail"))
            options.trail = std::stoi(trail);
        else if (const char *limit = value("--max-event-ms"))
            options.maxEventMs = std::stoi(limit);
        else if (const char *every = value("--progress"))
            options.progressEvery = std::stoi(every);
        else if (const char *seconds = value("--progress-seconds"))
            options.progressSeconds = std::stoi(seconds);
        else if (std::strncmp(argv[i], "--", 2) == 0) {
            // Reached by an unknown option or one lacking its value. A word without the leading
            // "--" is passed over silently.
            std::fprintf(stderr, "usage: zirmo_exerciser [--seed N] [--events N] [--trail N] "
                                 "[--max-event-ms N] [--progress N] [--progress-seconds N]\n");
            return 2;
        }
    }
    // Created after parsing, so a usage error ends without starting Qt, but before the exerciser,
    // whose program needs an application object for its widgets.
    QApplication application(argc, argv);
    installFontSubstitutions();
    Exerciser exerciser(options);
    return exerciser.run();
}
