/*
 * A titled grey window without controls, which load() maximises, so that Form::show() finds it
 * visible and leaves it so.
 */
#include "hatter.h"

#include "desktop.h"

FormWidget *hatter::build()
{
    auto *form = new FormWidget(name());
    form->setWindowTitle(QStringLiteral("   Z I R M O  !"));
    form->setWindowIcon(QIcon(QStringLiteral(":/icon.svg")));
    setWindowBackground(*form->client(), QColor(0xE0, 0xE0, 0xE0));
    return form;
}

void hatter::load()
{
    widget()->showMaximized();
}
