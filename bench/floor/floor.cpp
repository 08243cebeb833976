// Zirmo against the floor of a Qt Widgets program, in one run on an X display of its own:
// the time and the instructions from process start to the first window mapped and to the end of
// its first paint, the peak resident memory at start-up, after the hand-over to the main menu and
// over many answers, and the instructions of one Enter-to-next answer in window z03d1 against a
// bare handler.

#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// Handed to posix_spawnp(), so that what main() sets with setenv() reaches the programs started
// later.
extern char **environ;

namespace {
// Odd, so that each median over the rounds is a measured value (the 6th of 11 when sorted) and not
// a mean of two.
constexpr int startRuns = 11;
constexpr int memoryAnswers = 10000;

// The monotonic clock is shared by the processes of one machine, so a time printed by a child can
// be compared with one taken here.
double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Sorts its own copy, so the caller's order is kept. An even count gives the mean of the middle
// two: {4, 1, 3, 2} gives 2.5. An empty list gives 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Starts a program and returns at once with its process id, or -1 if it could not be started. A
// descriptor of -1 leaves that stream as it is here. The caller has to wait for the process, as
// capture() and endChild() do.
pid_t spawn(const std::vector<std::string> &args, int outFd = -1, int errFd = -1)
{
    std::vector<char *> argv;
    // The pointers borrow the strings of args, which outlive the call; the cast is there because
    // the interface takes char pointers.
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    if (errFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = -1;
    // Looks the name up in PATH, so "valgrind" and "Xvfb" need no folder. Failure comes back as a
    // nonzero return value, not as -1 with errno.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Runs a command to its end and returns what it printed.
std::optional<std::string> capture(const std::vector<std::string> &args)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    const int devNull = open("/dev/null", O_WRONLY);
    const pid_t pid = spawn(args, out[1], devNull);
    // The child has its own copy of the write end. If this one stayed open, the read below would
    // never see the end of the output.
    close(out[1]);
    close(devNull);
    if (pid < 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    ssize_t got;
    // Zero bytes mean that the last writer has closed the pipe; a read broken off by a signal is
    // tried again.
    while ((got = read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
        if (got > 0)
            text.append(buffer, std::size_t(got));
    }
    close(out[0]);
    int status = 0;
    // Waited for only after the output has been read: a child that fills the pipe would block, and
    // waiting for it first would hang both.
    waitpid(pid, &status, 0);
    // A program that was killed or returned nonzero counts as failed, even if it printed
    // something.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}

// Reads the figure of another process, which has to be running still: an ended one no longer
// reports its memory. "VmHWM:   20480 kB" gives 20480, as atol() skips the blanks and stops at the
// unit. A missing file or field gives -1.
long statusKilobytes(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string wanted = std::string(field) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(wanted, 0) == 0)
            return std::atol(line.c_str() + wanted.size());
    }
    return -1;
}

// Asks the process to end and blocks until it has, so that it is gone before the next measurement
// starts.
void endChild(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// An X server of the benchmark's own, on the first free display number.
struct Display {
    // The -1 here and the null connection mean "not there yet"; the destructor goes by them, so
    // start() may return false at any step.
    pid_t server = -1;
    std::string name;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;

    bool start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return false;
        const int devNull = open("/dev/null", O_WRONLY);
        // With -displayfd the server picks a free display number itself and writes it to the
        // inherited pipe. -noreset keeps it from resetting when its last client leaves.
        server = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                       devNull, devNull);
        // Leaves the server as the one writer, so that the read below ends if the server dies
        // before it has reported a number.
        close(fds[1]);
        close(devNull);
        if (server < 0)
            return false;
        std::string number;
        char c;
        // Also the wait for the server to be ready, as the number comes once it can take
        // connections. "99" and a newline give the name ":99".
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            return false;
        name = ":" + number;
        connection = xcb_connect(name.c_str(), nullptr);
        // xcb_connect() returns an object even on failure, so the error is asked for separately;
        // the object still has to be disconnected, which the destructor does.
        if (xcb_connection_has_error(connection))
            return false;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        // Asked for on the root window, this reports the mapping of its direct children, which are
        // the top-level windows nextMap() waits for.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        // The request would otherwise stay in the client's buffer, and a window mapped meanwhile
        // would go unreported.
        xcb_flush(connection);
        return true;
    }

    ~Display()
    {
        // The connection is closed while the server still runs, then the server is ended.
        if (connection)
            xcb_disconnect(connection);
        if (server > 0)
            endChild(server);
    }

    // Drops whatever the display reported so far.
    void drain()
    {
        // Polling does not block, so this stops as soon as nothing is waiting. Each event is
        // allocated by the library and freed by its receiver.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            std::free(event);
    }

    // Waits for the next top-level window to be mapped; its size, and the time it was seen.
    std::optional<std::pair<double, std::pair<int, int>>> nextMap(double timeout)
    {
        const double deadline = now() + timeout;
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (now() < deadline) {
            // The library's own queue is asked before the socket: an event already read into the
            // queue would not make the descriptor readable again.
            xcb_generic_event_t *event = xcb_poll_for_event(connection);
            if (!event) {
                // Wakes as soon as the display sends something; the limit of 5 ms is there so that
                // the deadline is looked at again.
                poll(&fd, 1, 5);
                continue;
            }
            // Taken before the geometry is asked for, so that this round trip is not counted as
            // start-up time.
            const double seen = now();
            // The top bit marks an event sent by another client; it is masked off so that the type
            // compares equal either way.
            if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Copied out because the event is freed before the window is used.
                const xcb_window_t window = map->window;
                std::free(event);
                xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(
                    connection, xcb_get_geometry(connection, window), nullptr);
                std::pair<int, int> size{0, 0};
                // No reply comes if the window has gone again in the meantime; the mapping still
                // counts, with a size of 0 by 0.
                if (geometry) {
                    size = {geometry->width, geometry->height};
                    std::free(geometry);
                }
                return std::make_pair(seen, size);
            }
            // Other reports, such as a window being created or moved, are dropped and the wait
            // goes on to the same deadline.
            std::free(event);
        }
        return std::nullopt;
    }
};

struct StartFigures {
    double seconds = 0;
    long peakKilobytes = 0;
    long handOverPeakKilobytes = 0; // once the further windows have been mapped too
    std::pair<int, int> size{0, 0};
};

// One start of a program: process start to its first window mapped, then its peak resident
// memory once the window has had time to draw itself, and again once `furtherWindows` more
// windows (the main menu and the background window after the hand-over) have been mapped.
std::optional<StartFigures> startOnce(Display &display, const std::vector<std::string> &args,
                                      int furtherWindows = 0)
{
    // A mapping left over from the program before would otherwise be taken for this one's first
    // window.
    display.drain();
    const int devNull = open("/dev/null", O_WRONLY);
    // Read before the spawn, so that the cost of creating the process is part of the figure.
    const double started = now();
    const pid_t pid = spawn(args, devNull, devNull);
    close(devNull);
    if (pid < 0)
        return std::nullopt;
    const auto mapped = display.nextMap(20);
    std::optional<StartFigures> figures;
    if (mapped) {
        usleep(500 * 1000);
        figures =
            StartFigures{mapped->first - started, statusKilobytes(pid, "VmHWM"), 0, mapped->second};
        bool handedOver = true;
        // Stops at the first window that does not come within its 20 seconds. With furtherWindows
        // at 0 the loop is skipped and handedOver stays true.
        for (int window = 0; window < furtherWindows && handedOver; ++window)
            handedOver = display.nextMap(20).has_value();
        if (handedOver && furtherWindows > 0)
            usleep(500 * 1000);
        // -1 tells main() that the further windows did not come. The kernel's figure is a peak, so
        // a later reading is not below the earlier one.
        figures->handOverPeakKilobytes = handedOver ? statusKilobytes(pid, "VmHWM") : -1;
    }
    // Reached with or without a window, so that a program that mapped nothing does not run on into
    // the next start.
    endChild(pid);
    return figures;
}

// One start of a program that ends itself at the end of its first paint: the time from process
// start to then.
std::optional<double> firstPaintOnce(const std::vector<std::string> &args)
{
    const double started = now();
    const auto text = capture(args);
    if (!text)
        return std::nullopt;
    std::istringstream words(*text);
    std::string word;
    double painted = 0;
    // The output has to begin with "paint" and a number; anything else counts as a failed start.
    if (!(words >> word >> painted) || word != "paint")
        return std::nullopt;
    // The child prints a point in time, not a duration: started at 105.00 and painted at 105.25
    // gives 0.25 s. The time it takes to end and be read is left out.
    return painted - started;
}

// The maps are sorted by the number of answers, so their first and last entries are the earliest
// and the latest figures.
struct AnswerRun {
    std::map<int, long> rss;  // kB after that many answers
    std::map<int, long> heap; // bytes of heap in use after that many answers
    long peak = 0;            // kB
    std::pair<int, int> window{0, 0};
};

std::optional<AnswerRun> answerRun(const std::vector<std::string> &args)
{
    const auto text = capture(args);
    if (!text)
        return std::nullopt;
    AnswerRun run;
    std::istringstream lines(*text);
    // A label is followed by its numbers, as in "rss 1000 51200". Unknown words are skipped, and a
    // figure that was not printed keeps its default: the bare handler prints no "window" line.
    for (std::string word; lines >> word;) {
        if (word == "rss") {
            int answers = 0;
            long kb = 0;
            lines >> answers >> kb;
            run.rss[answers] = kb;
        } else if (word == "heap") {
            int answers = 0;
            long bytes = 0;
            lines >> answers >> bytes;
            run.heap[answers] = bytes;
        } else if (word == "hwm") {
            lines >> run.peak;
        } else if (word == "window") {
            lines >> run.window.first >> run.window.second;
        }
    }
    return run;
}

// A program under the instruction counter: the instructions of each of its marked stretches, by
// the mark's name.
std::map<std::string, double> counted(const std::vector<std::string> &program,
                                      const std::filesystem::path &folder, bool fromStart)
{
    // Old dumps would be read as results of this run, so the folder is emptied first. It must hold
    // nothing else of value.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Counting from the start is for the first paint. Without it the program runs uncounted until
    // it switches the counter on itself, as play() does after its first run.
    std::vector<std::string> args = {"valgrind", "--tool=callgrind",
                                     fromStart ? "--instr-atstart=yes" : "--instr-atstart=no",
                                     "--callgrind-out-file=" + (folder / "out").string(),
                                     "--log-file=" + (folder / "log").string()};
    args.insert(args.end(), program.begin(), program.end());
    std::map<std::string, double> marks;
    // An empty map stands for failure here; the callers find their marks missing.
    if (!capture(args))
        return marks;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream dump(entry.path());
        std::string mark;
        double instructions = -1;
        for (std::string line; std::getline(dump, line);) {
            // A dump made by the program carries its label after this text, so "run 1 answer 32"
            // becomes the mark. The total stands on the "summary: " line, whose 9 leading
            // characters are skipped.
            const std::string trigger = "desc: Trigger: Client Request: ";
            if (line.rfind(trigger, 0) == 0)
                mark = line.substr(trigger.size());
            else if (line.rfind("summary: ", 0) == 0)
                instructions = std::atof(line.c_str() + 9);
        }
        // A file needs both a mark and a total. This leaves out the log and the dump written at
        // the program's end, which has no label.
        if (!mark.empty() && instructions >= 0)
            marks[mark] = instructions;
    }
    std::filesystem::remove_all(folder);
    return marks;
}

// Instructions of every counted answer, by run and answer number.
using Counts = std::map<std::pair<int, int>, double>;
Counts countedAnswers(const std::vector<std::string> &program, const std::filesystem::path &folder)
{
    Counts answers;
    for (const auto &[mark, instructions] : counted(program, folder, false)) {
        int run = 0;
        int answer = 0;
        // Takes "run 2 answer 7" apart into {2, 7}; a mark of another form is passed over.
        if (std::sscanf(mark.c_str(), "run %d answer %d", &run, &answer) == 2)
            answers[{run, answer}] = instructions;
    }
    return answers;
}

// Instructions from process start to the end of the first paint.
double firstPaintInstructions(const std::vector<std::string> &program,
                              const std::filesystem::path &folder)
{
    const auto marks = counted(program, folder, true);
    const auto found = marks.find("first paint");
    // -1 stands for a missing mark, since a real count is not negative.
    return found == marks.end() ? -1 : found->second;
}

// Prints one line of the table, with the ratio worked out from the two values, or 0.00 if the bare
// one is not positive. The target is text for the reader; nothing is compared with it here.
void row(const char *what, double zirmo, double bare, const char *unit, const char *target)
{
    std::printf("  %-44s %10.2f %10.2f %-3s %8.2f   %s\n", what, zirmo, bare, unit,
                bare > 0 ? zirmo / bare : 0.0, target);
}

// Does not return, so the code after a check in main() may use the optional that was tested.
void fail(const char *what)
{
    std::fprintf(stderr, "zirmo_bench_floor: %s\n", what);
    std::exit(1);
}
} // namespace

int main()
{
    Display display;
    if (!display.start())
        fail("could not start Xvfb (bash scripts/setup --bench installs it)");
    // Has to come before the first program is started, since the children take their copy of the
    // environment then. The variables of the user's own session are removed for the same reason.
    setenv("DISPLAY", display.name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XAUTHORITY");

    // Start-up: Zirmo's first window, then a bare window of the size that Zirmo's turned out to
    // be, in turn, after one start of each that is not counted. Zirmo runs on to the hand-over
    // (two more windows: the main menu and the background window); its first paint is measured
    // in a start of its own, ended there.
    const auto first = startOnce(display, {ZIRMO_PROGRAM});
    if (!first)
        fail("Zirmo mapped no window");
    // The bare window takes its size from Zirmo's, so that both have the same area to paint.
    const std::string width = std::to_string(first->size.first);
    const std::string height = std::to_string(first->size.second);
    const std::vector<std::string> bareWindow = {BARE_PROGRAM, width, height};
    std::vector<std::string> dressedWindow = bareWindow;
    dressedWindow.push_back("--dressed");
    std::vector<std::string> dressedPaint = dressedWindow;
    dressedPaint.push_back("--first-paint");
    const std::vector<std::string> zirmoPaint = {DRILL_PROGRAM, "--first-paint"};
    if (!startOnce(display, bareWindow) || !firstPaintOnce(zirmoPaint) ||
        !firstPaintOnce(dressedPaint))
        fail("the bare window was not mapped, or a first paint did not end");
    std::vector<double> zirmoTimes, bareTimes, dressedTimes, timeRatios, dressedRatios;
    std::vector<double> zirmoPaints, dressedPaints, paintRatios;
    std::vector<double> zirmoPeaks, barePeaks, dressedPeaks, handOverPeaks;
    for (int run = 0; run < startRuns; ++run) {
        const auto zirmo = startOnce(display, {ZIRMO_PROGRAM}, 2);
        const auto bare = startOnce(display, bareWindow);
        const auto dressed = startOnce(display, dressedWindow);
        const auto zirmoPainted = firstPaintOnce(zirmoPaint);
        const auto dressedPainted = firstPaintOnce(dressedPaint);
        // Tested before the figures are used: a handOverPeakKilobytes of -1 would otherwise go
        // into the median as a memory size.
        if (!zirmo || !bare || !dressed || zirmo->handOverPeakKilobytes < 0)
            fail("a start mapped no window, or Zirmo did not hand over to the main menu");
        if (!zirmoPainted || !dressedPainted)
            fail("a first paint did not end");
        zirmoTimes.push_back(zirmo->seconds * 1000);
        bareTimes.push_back(bare->seconds * 1000);
        dressedTimes.push_back(dressed->seconds * 1000);
        // Divides two starts of the same round, which ran close together. The median of these
        // ratios can differ from the ratio of the two medians.
        timeRatios.push_back(zirmo->seconds / bare->seconds);
        dressedRatios.push_back(zirmo->seconds / dressed->seconds);
        zirmoPaints.push_back(*zirmoPainted * 1000);
        dressedPaints.push_back(*dressedPainted * 1000);
        paintRatios.push_back(*zirmoPainted / *dressedPainted);
        zirmoPeaks.push_back(double(zirmo->peakKilobytes) / 1024);
        barePeaks.push_back(double(bare->peakKilobytes) / 1024);
        dressedPeaks.push_back(double(dressed->peakKilobytes) / 1024);
        handOverPeaks.push_back(double(zirmo->handOverPeakKilobytes) / 1024);
    }
    // The process id keeps two benchmarks running at once apart. counted() empties the folder each
    // time, so one name serves for the runs below, one after the other.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zirmo-bench-floor-" + std::to_string(getpid()));
    const double zirmoPaintInstructions = firstPaintInstructions(zirmoPaint, folder);
    const double dressedPaintInstructions = firstPaintInstructions(dressedPaint, folder);
    if (zirmoPaintInstructions < 0 || dressedPaintInstructions < 0)
        fail("the instruction counts of the first paint are missing (bash scripts/setup --bench "
             "installs valgrind)");

    // Answers: memory over many, natively; instructions of each Enter under the counter.
    const auto drill = answerRun({DRILL_PROGRAM, "--answers", std::to_string(memoryAnswers)});
    if (!drill)
        fail("the drill's answer run failed");
    // The size the drill reported is passed on to the bare handler, which is why the drill has to
    // run first.
    const std::string drillWidth = std::to_string(drill->window.first);
    const std::string drillHeight = std::to_string(drill->window.second);
    const auto handler = answerRun(
        {BARE_PROGRAM, drillWidth, drillHeight, "--answers", std::to_string(memoryAnswers)});
    if (!handler)
        fail("the bare handler's answer run failed");
    const auto boxedHandler = answerRun({BARE_PROGRAM, drillWidth, drillHeight, "--box",
                                         "--answers", std::to_string(memoryAnswers)});
    if (!boxedHandler)
        fail("the bare handler's answer run with message boxes failed");
    const auto zirmoCounts = countedAnswers({DRILL_PROGRAM, "--count"}, folder);
    const auto bareCounts =
        countedAnswers({BARE_PROGRAM, drillWidth, drillHeight, "--count"}, folder);
    // Answer 32 of run 1 stands for the whole result: rows below divide by figures of single
    // answers, and the closing text reads the last entry, so neither map may be empty.
    if (!zirmoCounts.count({1, 32}) || !bareCounts.count({1, 32}))
        fail("the instruction counts are missing (bash scripts/setup --bench installs valgrind)");

    // In millions, the median over the counted runs of one answer, or of every answer but the
    // last of a run, which also shows the box that ends the run: not an Enter-to-next.
    const auto perAnswer = [](const Counts &counts, int which) {
        // The number of the last answer is found from the counts themselves, over all runs
        // together.
        int last = 0;
        for (const auto &entry : counts)
            last = std::max(last, entry.first.second);
        std::vector<double> values;
        for (const auto &[key, instructions] : counts) {
            // A nonzero which picks that answer from every run, so 3 runs give 3 values. Zero
            // picks all answers below the last: 3 runs of 40 give 117 values.
            if (which ? key.second == which : key.second < last)
                values.push_back(instructions / 1e6);
        }
        return median(values);
    };
    // Bytes per answer from the second figure (1,000 answers) to the last.
    const auto perAnswerGrowth = [](const std::map<int, long> &figures, double bytesPerUnit) {
        // Growth needs two figures; with fewer there is no second entry to step to, and 0 is
        // returned.
        if (figures.size() < 2)
            return 0.0;
        const auto &[fromAnswers, from] = *std::next(figures.begin());
        const auto &[toAnswers, to] = *figures.rbegin();
        return double(to - from) * bytesPerUnit / double(toAnswers - fromAnswers);
    };
    // The resident figures are in kB and the heap figures in bytes, hence 1024 here and 1 below. A
    // rise of 8 kB over 8,000 answers comes to 1.024 bytes per answer.
    const auto growth = [&](const AnswerRun &run) { return perAnswerGrowth(run.rss, 1024); };
    const auto heapGrowth = [&](const AnswerRun &run) { return perAnswerGrowth(run.heap, 1); };

    std::printf("Zirmo against a bare Qt Widgets window, X display %s (Xvfb)\n",
                display.name.c_str());
    std::printf("  first window %dx%d, %d starts of each in turn (medians; the ratios are the "
                "medians of each round's ratio);\n  answers in window z03d1, exercise 3 with "
                "Plus\n\n",
                first->size.first, first->size.second, startRuns);
    std::printf("  %-44s %10s %10s %-3s %8s   %s\n", "", "Zirmo", "bare", "", "Z / bare", "target");
    // Takes the ratio ready-made, unlike row(), because the median of the rounds' ratios cannot be
    // worked out from the two medians shown.
    const auto ratioRow = [](const char *what, double zirmo, double bare, const char *unit,
                             double ratio, const char *target) {
        std::printf("  %-44s %10.2f %10.2f %-3s %8.2f   %s\n", what, zirmo, bare, unit, ratio,
                    target);
    };
    ratioRow("start to first paint ended, same content", median(zirmoPaints), median(dressedPaints),
             "ms", median(paintRatios), "<= 1.00");
    row("instructions to first paint ended, same", zirmoPaintInstructions / 1e6,
        dressedPaintInstructions / 1e6, "M", "<= 1.20");
    ratioRow("start to first window mapped, same content", median(zirmoTimes), median(dressedTimes),
             "ms", median(dressedRatios), "");
    ratioRow("start to first window mapped, plain window", median(zirmoTimes), median(bareTimes),
             "ms", median(timeRatios), "");
    row("peak memory, first window, same content", median(zirmoPeaks), median(dressedPeaks), "MB",
        "");
    row("peak memory, first window, plain window", median(zirmoPeaks), median(barePeaks), "MB", "");
    // The bare window has no hand-over, so its peak after the first window is the measure for both
    // stages.
    row("peak memory after hand-over, same content", median(handOverPeaks), median(dressedPeaks),
        "MB", "<= 1.10");
    row("peak memory, 10,000 answers", double(drill->peak) / 1024, double(handler->peak) / 1024,
        "MB", "<= 1.10");
    // Printed without a ratio: growth can be zero or negative, and dividing by it would say
    // nothing.
    std::printf("  %-44s %10.1f %10.1f %-3s %8s   %s\n",
                "resident growth per answer (1,000-10,000)", growth(*drill), growth(*handler), "B",
                "", "<= bare");
    std::printf("  %-44s %10.1f %10.1f %-3s %8s   %s\n", "heap in use, growth per answer",
                heapGrowth(*drill), heapGrowth(*handler), "B", "", "<= bare");
    row("peak memory, 10,000 answers, bare with box", double(drill->peak) / 1024,
        double(boxedHandler->peak) / 1024, "MB", "");
    std::printf("  %-44s %10.1f %10.1f %-3s\n", "resident growth per answer, bare with box",
                growth(*drill), growth(*boxedHandler), "B");
    std::printf("  %-44s %10.1f %10.1f %-3s\n", "heap growth per answer, bare with box",
                heapGrowth(*drill), heapGrowth(*boxedHandler), "B");
    // The 0 asks for every answer but the last of a run; the two rows below ask for one answer by
    // its number.
    row("instructions per answer (median)", perAnswer(zirmoCounts, 0), perAnswer(bareCounts, 0),
        "M", "<= 1.20");
    row("instructions, 1st answer of a run", perAnswer(zirmoCounts, 1), perAnswer(bareCounts, 1),
        "M", "");
    row("instructions, 32nd answer of a run", perAnswer(zirmoCounts, 32), perAnswer(bareCounts, 32),
        "M", "");
    // Sets each program against itself: 1.00 means that an answer late in a run costs as much as
    // the first, and 1.50 that it costs half as much again.
    std::printf("  %-44s %10.2f %10.2f %-3s %8s   %s\n", "32nd answer / 1st answer",
                perAnswer(zirmoCounts, 32) / perAnswer(zirmoCounts, 1),
                perAnswer(bareCounts, 32) / perAnswer(bareCounts, 1), "", "", "Zirmo <= 1.20");
    // The last key of the sorted map is the highest run with its highest answer, which gives the
    // number of runs and the length of one.
    std::printf(
        "\n  same content: the bare window with the start-up window's texts in its faces and "
        "sizes, its two\n  SVG pictures and the SVG window icon; plain window: the bare window "
        "alone; bare with box: the\n  bare handler showing a message box at the end of every "
        "run, as the drill does.\n  First paint ended: the first window has painted and "
        "flushed; its instructions from process start\n  (all threads), one start of each under "
        "Callgrind. Instructions of answers: medians over %d counted\n  runs of %d answers after "
        "one run not counted.\n",
        zirmoCounts.rbegin()->first.first, zirmoCounts.rbegin()->first.second);
    return 0;
}
