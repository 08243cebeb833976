#pragma once

// Several test classes share one executable per subsystem: each registers itself with
// ZIRMO_TEST_CLASS, and the shared main runs them all (a test function name given on the command
// line runs in every class that has it).

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace TestRegistry {
using Factory = std::function<std::unique_ptr<QObject>()>;
std::vector<Factory> &factories();
inline bool add(Factory factory)
{
    factories().push_back(std::move(factory));
    return true;
}
// How long the process may take to end once every test has run; past it, it fails and says where
// its threads stand.
std::chrono::seconds &endLimit();
} // namespace TestRegistry

#define ZIRMO_TEST_CLASS(Class)                                                                    \
    static const bool registered##Class =                                                          \
        TestRegistry::add([] { return std::unique_ptr<QObject>(std::make_unique<Class>()); });
