#pragma once

// The quiet-failure guard of the handlers that a learner's event runs.

// Runs a handler so that anything failing inside it ends the handler quietly, leaving the window
// as it stood.
template <typename Handler> void guarded(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
    }
}
