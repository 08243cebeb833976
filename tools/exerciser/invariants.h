#pragma once

// What must hold of the running program after every event: the program-wide invariants, and a
// table of per-window checks to which each window's check adds itself.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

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

namespace WindowChecks {
// How many rounds of checks have found the program unsettled so far. A window's state can change
// in such a round (under a message box, say) without any check seeing it.
inline long long &unsettledRounds()
{
    static long long rounds = 0;
    return rounds;
}
} // namespace WindowChecks

// What a window object kept when its window was last seen open, for the checks of what a window
// opened again starts from. Call it on every check of the open window.
template <typename State> class KeptState {
public:
    // True when the window has been opened anew since the last call; `before` is then what was
    // last seen of that window object, or `initial` for an object not seen before.
    bool reopened(QObject &form, QWidget &window, const State &now, const State &initial,
                  State &before)
    {
        const bool sameForm = m_form == &form;
        const bool fresh = !sameForm || m_window != &window;
        before = sameForm ? m_last : initial;
        // What was last seen is what the window kept only if no unsettled round came between.
        m_beforeKnown = !sameForm || m_seenAt == WindowChecks::unsettledRounds();
        m_form = &form;
        m_window = &window;
        m_last = now;
        m_seenAt = WindowChecks::unsettledRounds();
        return fresh;
    }
    // Whether `before` of the last reopened() is what the window held when it closed.
    bool beforeKnown() const { return m_beforeKnown; }

private:
    QPointer<QObject> m_form;
    QPointer<QWidget> m_window;
    State m_last{};
    long long m_seenAt = 0;
    bool m_beforeKnown = true;
};

#define ZIRMO_WINDOW_CHECK(name, function)                                                         \
    static const bool windowCheckAdded##function = WindowChecks::add(name, function);
