#include "testmain.h"
#include "session.h"

#include <QApplication>
#include <QTest>

std::vector<TestRegistry::Factory> &TestRegistry::factories()
{
    static std::vector<Factory> all;
    return all;
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    int failed = 0;
    for (const TestRegistry::Factory &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test = factory();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
