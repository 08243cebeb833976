#pragma once

// A keyboard on the desktop: its keys go in through the X server that the desktop reads its
// keyboard from (in a nested Wayland session the screen the compositor runs on), so that the
// window manager or compositor hands them to whichever window it has given the keyboard, as it
// does with a person's keys. On X11 the window manager also says which window that is.

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWindow>

#include <memory>

class DesktopKeyboard {
public:
    DesktopKeyboard();
    ~DesktopKeyboard();
    DesktopKeyboard(const DesktopKeyboard &) = delete;
    DesktopKeyboard &operator=(const DesktopKeyboard &) = delete;

    // Why no keys can be sent here (offscreen, or no X server with XTest), or empty.
    QString unavailable() const { return m_unavailable; }

    // A key pressed and let go, with its modifiers held.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Alt with a letter or digit: an access key.
    void accessKey(char key);
    // An access key that opens a menu, let go once the menu shows, as a person holds it until the
    // menu drops down.
    void openMenu(char key);
    static Qt::Key keyOf(char letterOrDigit);
    // Each character of a text by the key of a US keyboard that gives it, with Shift where needed.
    void type(const QString &text);

    // Whether keys given are still on their way in.
    bool typing() const { return !m_queue.isEmpty(); }

    // Whether the window manager of the program's X server names the window it made active.
    bool readsActiveWindow() const;
    // The window the window manager has made active (_NET_ACTIVE_WINDOW), 0 if none.
    WId activeWindow() const;
    // Whether the window manager marks the window as demanding attention.
    bool demandsAttention(WId window) const;
    // The window's title as the window manager reads it, for messages.
    QString titleOf(WId window) const;

private:
    enum class Answered { ByThePress, ByAMenu };
    void sendKey(unsigned long sym, bool down, int holdMs = 15,
                 Answered answered = Answered::ByThePress);
    void sendChord(unsigned long sym, bool shift, Qt::KeyboardModifiers modifiers,
                   Answered answered = Answered::ByThePress);
    void sendNext();

    struct Displays;
    std::unique_ptr<Displays> m_x;
    struct QueuedKey {
        unsigned char code;
        bool down;
        int holdMs; // before the next key
        Answered answered;
    };
    QList<QueuedKey> m_queue;
    QTimer m_pace;
    // Whether the program has had the last key pressed.
    struct PressWatch : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override;
        bool seen = false;
    } m_pressWatch;
    bool m_pressPending = false;
    Answered m_pendingAnswer = Answered::ByThePress;
    QDeadlineTimer m_pressWait;
    QString m_unavailable;
};
