#pragma once

// Twips, the unit of the windows' tables, and logical pixels.

#include <QRect>
#include <QSize>

namespace Twips {
// Layout values are in twips; 15 twips make one logical pixel.
constexpr int perPixel = 15;
constexpr int toPixels(double twips)
{
    return twips < 0 ? -int((-twips + perPixel / 2.0) / perPixel)
                     : int((twips + perPixel / 2.0) / perPixel);
}
constexpr int fromPixels(int pixels)
{
    return pixels * perPixel;
}
constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
constexpr QSize size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
} // namespace Twips
