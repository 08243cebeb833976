#pragma once

// What the program reads on its command line before anything opens.

#include <QByteArray>
#include <QString>

// The program's command line, read before the application object exists: its own two options,
// and Qt's, which the application object then takes out of it. Anything else is refused, so that
// neither a typing error nor a --help opens the windows, and neither needs a display.
struct CommandLine {
    enum class Request { Run, ShowUsage, ShowVersion, Refuse };
    Request request = Request::Run;
    QString refusal;     // the line that says what was not understood
    QByteArray platform; // -platform NAME
    QByteArray display;  // -display NAME, the X11 display

    static CommandLine read(int argc, char *argv[]);
};

// What a request other than Run shows, on standard output or (a refusal) on standard error; the
// program's exit status.
int answer(const CommandLine &commandLine);
