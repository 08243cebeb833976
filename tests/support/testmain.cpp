#include "testmain.h"
#include "session.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>

#include <cstdio>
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

// The test functions of a class as QTest runs them: private slots without arguments, apart from
// the data functions and the fixtures around the tests.
QStringList testFunctions(const QObject &test)
{
    static const QList<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QStringList names;
    const QMetaObject *meta = test.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray name = method.name();
        if (method.methodType() == QMetaMethod::Slot && method.access() == QMetaMethod::Private &&
            method.parameterCount() == 0 && !name.endsWith("_data") && !fixtures.contains(name))
            names << QString::fromLatin1(name);
    }
    return names;
}
} // namespace

// Runs every registered test class. Test functions named on the command line go to the classes
// that have them; a class with none of them is skipped.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    prepareApplication();
    // One name a line, so that CTest can list every test function as a test of its own.
    if (argc == 2 && std::strcmp(argv[1], "-functions") == 0) {
        QStringList all;
        for (const TestRegistry::Factory &factory : TestRegistry::factories())
            all << testFunctions(*factory());
        all.removeDuplicates();
        for (const QString &name : std::as_const(all))
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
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
