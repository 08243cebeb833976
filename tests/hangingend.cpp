// A test executable whose every test passes but whose process never ends: the shared main must
// fail it with a message, not leave it to CTest's timeout.

#include "testmain.h"

#include <QTest>

#include <thread>

namespace {
struct HangingEnd {
    HangingEnd() { TestRegistry::endLimit() = std::chrono::seconds(1); }
    // Runs as the process ends, after main.
    ~HangingEnd()
    {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
} hangingEnd;
} // namespace

class HangingEndTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void passes() { QVERIFY(true); }
};

ZIRMO_TEST_CLASS(HangingEndTest)

#include "hangingend.moc"
