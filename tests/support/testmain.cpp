#include "testmain.h"
#include "session.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

#include <cstring>

std::vector<TestRegistry::Factory> &TestRegistry::factories()
{
    static std::vector<Factory> all;
    return all;
}

namespace {
bool takesValue(const char *option)
{
    for (const char *known :
         {"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay", "-seed", "-platform"}) {
        if (std::strcmp(option, known) == 0)
            return true;
    }
    return false;
}

bool hasTestFunction(const QObject &test, const char *argument)
{
    const QByteArray name = QByteArray(argument).split(':').first();
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}
} // namespace

// Runs every registered test class. Test functions named on the command line go to the classes
// that have them; a class with none of them is skipped.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    int failed = 0;
    for (const TestRegistry::Factory &factory : TestRegistry::factories()) {
        std::unique_ptr<QObject> test = factory();
        std::vector<char *> arguments{argv[0]};
        bool named = false;
        bool matched = false;
        for (int i = 1; i < argc; ++i) {
            if (argv[i][0] == '-') {
                arguments.push_back(argv[i]);
                if (takesValue(argv[i]) && i + 1 < argc)
                    arguments.push_back(argv[++i]);
                continue;
            }
            named = true;
            if (hasTestFunction(*test, argv[i])) {
                matched = true;
                arguments.push_back(argv[i]);
            }
        }
        if (named && !matched)
            continue;
        failed += QTest::qExec(test.get(), int(arguments.size()), arguments.data());
    }
    return failed == 0 ? 0 : 1;
}
