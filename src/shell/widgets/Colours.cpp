#include "shell/widgets/Colours.h"

#include <QGuiApplication>
#include <QScreen>

namespace Colours {
namespace {
double scale(const QWidget *widget)
{
    // Qt lays out in device-independent pixels; a logical dpi above 96 enlarges the screen's text.
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}
} // namespace

int twipsToPixels(int twips, const QWidget *widget)
{
    return qRound(twips / 15.0 * scale(widget));
}

int pixelsToTwips(int pixels, const QWidget *widget)
{
    return qRound(pixels * 15.0 / scale(widget));
}

} // namespace Colours
