#include "app/zirmo.h"

#include "shell/desktop.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutions();
    Zirmo program;
    program.start();
    return application.exec();
}
