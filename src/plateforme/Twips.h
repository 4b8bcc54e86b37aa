#pragma once
// The windows' design sizes are given in twips; on screen a window is laid out at 15 twips a
// pixel (96 pixels an inch), so its fixed size is the same whatever the desktop's scaling.
#include <QRect>
#include <QSize>

constexpr int TwipsParPixel = 15;

constexpr QSize TailleDepuisTwips(int largeurTwips, int hauteurTwips)
{
    return {largeurTwips / TwipsParPixel, hauteurTwips / TwipsParPixel};
}

// A position or length in twips as whole pixels, to the nearest.
constexpr int PixelsDepuisTwips(int twips)
{
    const int demi = TwipsParPixel / 2;
    return twips >= 0 ? (twips + demi) / TwipsParPixel : -((demi - twips) / TwipsParPixel);
}

// A rectangle given in twips (left, top, width, height), in whole pixels.
inline QRect RectangleDepuisTwips(int gauche, int haut, int largeur, int hauteur)
{
    return {PixelsDepuisTwips(gauche), PixelsDepuisTwips(haut), PixelsDepuisTwips(largeur),
            PixelsDepuisTwips(hauteur)};
}
