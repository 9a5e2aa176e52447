#pragma once

#include <QColor>
#include <QWidget>

// Stored colour numbers are 24-bit with blue in the high byte (16777215 is white); the
// conversion to and from QColor happens here and nowhere else.
namespace Colours {

inline QColor fromStored(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

inline int toStored(const QColor &colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

constexpr int white = 0xFFFFFF;
constexpr int entryFocus = 0xEDE2FC; // pale pink
constexpr int searchFocus = 0xE9FCE4; // pale green
constexpr int darkRed = 0x000080;

// The contrast of two colours as the accessibility guidelines measure it: 1 (none) to 21 (black
// on white), from their relative luminance.
double contrast(const QColor &a, const QColor &b);
// Black or white, whichever reads better on the background. Either reaches at least 4.5:1 on any
// colour, so text on a coloured cell, header or legend is always readable.
QColor textOn(const QColor &background);

// Twips are 1/1440 inch: 15 to a pixel at 96 dpi, scaled for the screen.
int twipsToPixels(int twips, const QWidget *widget = nullptr);
int pixelsToTwips(int pixels, const QWidget *widget = nullptr);

} // namespace Colours
