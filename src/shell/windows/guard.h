#pragma once

// The quiet-failure guard of the handlers that a learner's event runs. It stands only where the
// event enters, the connection from a control's signal to its handler (and the key filter); the
// procedures beneath are plain, so a failure anywhere ends the whole handler.

#include <QObject>

#include <utility>

// Runs a handler so that anything failing inside it ends the handler quietly, leaving the window
// as it stood.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
    }
}

// The same for a handler that answers something: the fallback when it fails.
template <typename Result, typename Handler>
Result guardedOr(Result fallback, Handler &&handler) noexcept
{
    try {
        return handler();
    } catch (...) {
        return fallback;
    }
}

// Connects a signal to a member handler of the receiver, run under the guard. The handler takes
// the first arguments of the signal, or none.
template <typename Sender, typename Signal, typename Receiver, typename Owner, typename... Args>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, Receiver *receiver,
                                       void (Owner::*handler)(Args...))
{
    Owner *owner = receiver;
    return QObject::connect(sender, signal, receiver, [owner, handler](Args... args) {
        guarded([&] { (owner->*handler)(args...); });
    });
}

// Connects a signal to a handler that needs none of its arguments, run under the guard; the
// receiver ends the connection when it goes.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(const Sender *sender, Signal signal, const QObject *receiver,
                                       Handler handler)
{
    return QObject::connect(sender, signal, receiver,
                            [handler = std::move(handler)] { guarded(handler); });
}
