#include "shell/desktop.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    Program program;
    program.start();
    return application.exec();
}
