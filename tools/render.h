#pragma once

// Shared by the renderers of zirmo_render: saving a window to a PNG, and a list to which each
// window's renderer adds itself.

#include <QString>

#include <functional>

class Form;
class Zirmo;

// Saves the open window of a window object as folder/file.png.
void saveWindow(const Form &form, const QString &folder, const QString &file);

// A source for the program's random draw that gives the same draws on every run from the same
// seed, so that a window in a run looks the same every time it is drawn.
std::function<float()> repeatableDraws(unsigned seed);

namespace Renderers {
// Draws one window in the states worth looking at; the program shows its main menu.
using Renderer = std::function<void(Zirmo &program, const QString &folder)>;
bool add(const char *name, Renderer renderer);
} // namespace Renderers

#define ZIRMO_RENDERER(name, function)                                                             \
    static const bool rendererAdded##function = Renderers::add(name, function);
