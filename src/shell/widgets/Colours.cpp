/*
 * Converts twips to pixels and back for the widget's screen, and measures colour contrast by
 * relative luminance so text on a coloured background can be set in black or white.
 */
#include "shell/widgets/Colours.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace Colours {
namespace {
double scale(const QWidget *widget)
{
    // Qt lays out in device-independent pixels; a logical dpi above 96 enlarges the screen's text.
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 144 logical dpi the factor is 1.5; a missing screen or a dpi of zero or less gives 1, so
    // nothing is scaled.
    return dpi > 0 ? dpi / 96.0 : 1.0;
}
} // namespace

int twipsToPixels(int twips, const QWidget *widget)
{
    // Example: 1440 twips at 96 dpi is 1440 / 15 = 96 pixels; at factor 1.5 it is 144.
    return qRound(twips / 15.0 * scale(widget));
}

int pixelsToTwips(int pixels, const QWidget *widget)
{
    return qRound(pixels * 15.0 / scale(widget));
}

} // namespace Colours

namespace {
double luminance(const QColor &c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}
} // namespace

double Colours::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite for black: white on black gives 1.05 / 0.05 = 21, two equal
    // colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Colours::textOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrast(black, background) >= contrast(white, background) ? black : white;
}
