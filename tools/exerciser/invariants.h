#pragma once

// What must hold of the running program after every event: the program-wide invariants, and a
// table of per-window checks to which each window's check adds itself.

#include <QString>
#include <QStringList>

#include <functional>

class Form;
class QWidget;
class Zirmo;

// The broken invariants found by one round of checks.
class Findings {
public:
    void require(bool holds, const QString &what)
    {
        if (!holds)
            m_broken << what;
    }
    bool empty() const { return m_broken.isEmpty(); }
    const QStringList &broken() const { return m_broken; }

private:
    QStringList m_broken;
};

struct CheckContext {
    Zirmo &program;
    // No handler of the program is running: every event sent so far has been handled to the end.
    // While a message box is up, the handler that showed it is still halfway through.
    bool settled;
};

// Every window object of the program, each once.
QList<Form *> programForms(const Zirmo &program);

// The checks that concern the program as a whole.
void checkProgram(const CheckContext &context, Findings &findings);
// What must hold when the program asks to end.
void checkEnd(const Zirmo &program, Findings &findings);
// After a program has been destroyed, none of its windows may be left behind.
void checkNothingLeft(Findings &findings);

namespace WindowChecks {
// Checks one open window of the given name; called only when the program is settled.
using Check = std::function<void(const CheckContext &context, QWidget &window, Findings &findings)>;
bool add(const char *name, Check check);
void run(const CheckContext &context, const QString &name, QWidget &window, Findings &findings);
} // namespace WindowChecks

#define ZIRMO_WINDOW_CHECK(name, function)                                                         \
    static const bool windowCheckAdded##function = WindowChecks::add(name, function);
