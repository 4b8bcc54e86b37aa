#pragma once
// A wheel control for tests: a drawing that counts what is asked of it, a host at 15 twips a
// pixel with a fixed system-colour table, and the events counted.
#include "colourwheel/ColorWheel.h"

#include <map>
#include <string>
#include <vector>

// What the control asked of its drawing. The slider's initialisation gives the control the
// pointer the screen would (14 and 7 pixels at 15 twips a pixel, a slider 9 pixels wide), so that
// the layout has its real figures.
class DessinCompteur : public DessinRoue {
public:
    explicit DessinCompteur(ColorWheel& roue) : roue_(roue) {}

    void PrepareWheel() override { ++prépare; }
    void ComputeWheel() override { ++calcule; }
    void DrawWheel() override { ++roue; }
    void DrawShades() override { ++barre; }
    void DrawSlider() override { ++curseur; }
    void InitSlider() override
    {
        ++initCurseur;
        ChampsRoue& c = roue_.Champs();
        c.SliderMin = 0;
        c.SliderMax = 100;
        roue_.SetSliderPosition(50);
        c.SliderPointerSize = 14;
        c.SliderPointerWidth = 7;
        roue_.picSlider.Width = 135;
    }
    void ApplySliderPosition() override { ++appliqueCurseur; }

    void RemetÀZéro() { prépare = calcule = roue = barre = curseur = initCurseur = appliqueCurseur = 0; }

    int prépare = 0, calcule = 0, roue = 0, barre = 0, curseur = 0, initCurseur = 0, appliqueCurseur = 0;

private:
    ColorWheel& roue_;
};

// The system colours of the tests' desktop.
inline Couleur CouleurSystèmeDeTest(int index)
{
    switch (index) {
        case 0x05: return RGB(255, 255, 255);  // window background
        case 0x08: return RGB(0, 0, 0);        // window text
        case 0x0F: return RGB(240, 240, 240);  // button face
        case 0x18: return RGB(255, 255, 225);  // info background
        default: return RGB(128, 128, 128);
    }
}

inline HoteRoue HôteDeTest(RealisationTaille réalisation = RealisationTaille::Exacte)
{
    HoteRoue h;
    h.TwipsParPixelX = 15;
    h.TwipsParPixelY = 15;
    h.HauteurListe = 315;
    h.TailleLibellé = [](const std::string& texte) { return std::pair<int, int>{75 * static_cast<int>(texte.size()), 195}; };
    h.Réalisation = réalisation;
    h.Traduction = [](Couleur c) { return TraduitCouleur(c, CouleurSystèmeDeTest); };
    return h;
}

// A control with its drawing and its events counted, not yet initialised.
struct RoueDeTest {
    explicit RoueDeTest(HoteRoue hôte = HôteDeTest()) : roue(std::move(hôte)), dessin(roue)
    {
        roue.DéfinitDessin(&dessin);
        roue.Hôte().TailleDemandée = [this] { demandes.push_back({roue.Width(), roue.Height()}); };
        roue.Hôte().PropertyChanged = [this](std::string_view clé) { ++signalées[std::string(clé)]; };
        EvenementsRoue& é = roue.Événements;
        é.ColorChange = [this] { ++évènements["ColorChange"]; };
        é.ParameterValueChange = [this] { ++évènements["ParameterValueChange"]; };
        é.SelectionParameterChange = [this] { ++évènements["SelectionParameterChange"]; };
        é.DrawFixedChange = [this] { ++évènements["DrawFixedChange"]; };
        é.ColorSystemChange = [this] { ++évènements["ColorSystemChange"]; };
    }
    // Initialised with every default, ready (no host form), the counters cleared.
    RoueDeTest& Initialisée()
    {
        roue.InitProperties();
        RemetÀZéro();
        return *this;
    }
    void RemetÀZéro()
    {
        dessin.RemetÀZéro();
        évènements.clear();
        signalées.clear();
        demandes.clear();
    }
    std::vector<std::string> TextesListe() const
    {
        std::vector<std::string> textes;
        for (const auto& a : roue.cboSelectionParameter.Articles()) textes.push_back(a.texte);
        return textes;
    }
    std::string TexteSélectionné() const
    {
        const int i = roue.cboSelectionParameter.ListIndex();
        return i < 0 ? std::string() : roue.cboSelectionParameter.Articles()[static_cast<std::size_t>(i)].texte;
    }

    ColorWheel roue;
    DessinCompteur dessin;
    std::map<std::string, int> évènements;
    std::map<std::string, int> signalées;
    std::vector<std::pair<int, int>> demandes;
};
