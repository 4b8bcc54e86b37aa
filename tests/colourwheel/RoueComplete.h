#pragma once
// A wheel control with its computed pictures and its pointer handling, as the dialog has it:
// 5400 × 4680 twips at 15 twips a pixel, so a wheel picture of 312 pixels and a disc of 304.
#include "colourwheel/InteractionRoue.h"
#include "colourwheel/RoueCalculee.h"
#include "colourwheel/RoueDeTest.h"

struct RoueComplete {
    explicit RoueComplete(HoteRoue hôte = HôteDeTest(), int largeur = 5400, int hauteur = 4680) : roue(std::move(hôte))
    {
        roue.Redimensionne(largeur, hauteur);
        roue.InitProperties();
        interaction.Rappels.Confine = [this](ZoneRoue z) { confinée = z; };
        interaction.Rappels.Libère = [this] { confinée.reset(); };
        interaction.Rappels.EnregistreEtFerme = [this] { ++enregistrements; };
    }

    // The displayed pixel at (x, y), y from the top.
    Couleur Affiché(int x, int y) const
    {
        const int w = dessin.WheelBitmapWidth();
        const auto o = static_cast<std::size_t>(((dessin.WheelBitmapHeight() - 1 - y) * w + x) * 4);
        const auto& i = dessin.WheelDisplayImage();
        return RGB(i[o + 2], i[o + 1], i[o]);
    }
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>((dessin.WheelBitmapHeight() - 1 - y) * dessin.WheelBitmapWidth() + x);
    }

    ColorWheel roue;
    RoueCalculee dessin{roue};
    InteractionRoue interaction{roue, dessin};
    std::optional<ZoneRoue> confinée;
    int enregistrements = 0;
};
