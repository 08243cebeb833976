/*
 * Fills the shared message texts, centres windows and substitutes typed key codes. Centring
 * measures in pixels, computes the corner in twips and converts it back for the move. The key
 * substitution changes its argument in place, from hungarianKeyTable.
 */
#include "shell/windows/module1.h"

#include "shell/kit/twips.h"
#include "shell/windows/keyfilter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void Module1::setmessages()
{
    msgwrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
    msgtitle = baseTitle;
    msgdone =
        QStringLiteral("This exercise has been accomplished. If you want to restart it, click "
                       "on the \"Restart\" button.");
}

TwipPoint centredPosition(float screenWidth, float screenHeight, float formWidth, float formHeight)
{
    // Half the spare room goes to each side: a form 5445 wide on a screen 15360 wide gets left
    // 4957.5.
    return {(screenWidth - formWidth) / 2.0f, (screenHeight - formHeight) / 2.0f};
}

void Module1::centerform(QWidget &form)
{
    const QScreen *screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // With no screen to measure, the window stays where it is.
    if (!screen)
        return;
    const QSize screenSize = screen->geometry().size();
    // The frame is known only once the window is mapped; before that its outer size is its own.
    const QSize formSize = form.isVisible() ? form.frameGeometry().size() : form.size();
    const TwipPoint centred = centredPosition(
        float(Twips::fromPixels(screenSize.width())), float(Twips::fromPixels(screenSize.height())),
        float(Twips::fromPixels(formSize.width())), float(Twips::fromPixels(formSize.height())));
    form.move(Twips::toPixels(centred.left), Twips::toPixels(centred.top));
}

void Module1::hunchar(int &keyAscii)
{
    // The first matching row ends the search, so a replacement is not substituted again by a later
    // row.
    for (const KeySubstitution &row : hungarianKeyTable) {
        if (keyAscii == row.typed) {
            keyAscii = row.replacement;
            return;
        }
    }
}
