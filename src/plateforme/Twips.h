#pragma once
// The windows' design sizes are given in twips; on screen a window is laid out at 15 twips a
// pixel (96 pixels an inch), so its fixed size is the same whatever the desktop's scaling.
#include <QRect>
#include <QSize>

constexpr int TwipsParPixel = 15;

// A length in twips as whole pixels, to the nearest.
constexpr int PixelsArrondisDepuisTwips(int twips)
{
    return (2 * twips + (twips >= 0 ? TwipsParPixel : -TwipsParPixel)) / (2 * TwipsParPixel);
}

constexpr QSize TailleDepuisTwips(int largeurTwips, int hauteurTwips)
{
    return {largeurTwips / TwipsParPixel, hauteurTwips / TwipsParPixel};
}

// A position or length in twips as whole pixels, the fraction dropped as the sizes above.
constexpr int PixelsDepuisTwips(int twips) { return twips / TwipsParPixel; }

// A control's place and size given in twips, relative to its container.
constexpr QRect RectangleDepuisTwips(int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips)
{
    return {gaucheTwips / TwipsParPixel, hautTwips / TwipsParPixel, largeurTwips / TwipsParPixel,
            hauteurTwips / TwipsParPixel};
}
