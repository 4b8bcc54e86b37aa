// The water-temperature curve of the sized radiator: for every outdoor temperature from the
// design one up to the room temperature, the supply (red) and return (blue) temperatures that
// make the radiator give exactly the room's demand; axes, grid, legend and the read-out under
// the mouse. Drawn in twips on the picture, origin at its top-left corner.
#include "tessivar/EtatTessivar.h"
#include "tessivar/PictureTexte.h"

#include <cmath>

namespace {

constexpr double DécalageGauche = 600;  // x of the water-temperature axis
constexpr double DécalageBas = 600;     // height of the 0 °C line above the bottom edge
constexpr double DécalageHaut = 200;    // depth of the 100 °C line below the top edge

StylePolice StyleCourbe(std::int16_t angle = 0)
{
    StylePolice s;
    s.Taille = 8;
    s.Angle = angle;
    s.NomPolice = "Arial";
    return s;
}

void Texte(Surface& picture, double x, double y, const std::string& texte, std::int16_t angle = 0)
{
    picture.CurrentX(x);
    picture.CurrentY(y);
    ÉcrireTextePicture(picture, texte, StyleCourbe(angle));
}

// The x of the label of an outdoor temperature, by its number of characters.
double DécalageÉtiquette(double valeur)
{
    if (valeur < -9) return 110;
    if (valeur < 0) return 60;
    if (valeur < 10) return 80;
    return 120;
}

// The figures the curve is drawn from, as the boxes hold them: outdoor, room, supply and return
// temperatures, emission, exponent and flow.
struct Figures {
    double Tex, Ta, To, T, P, n, q;
};
Figures FiguresCourbe(const ÉtatTessivar& é)
{
    return {LitNombre(é.TextTex),      LitNombre(é.TextTa),      LitNombre(é.TextTo),   LitNombre(é.TextT),
            LitNombre(é.TextEmission), LitNombre(é.Text1[10]), LitNombre(é.TextDébit)};
}

}  // namespace

void ÉtatTessivar::TracéGraphique(Surface& picture)
{
    if (Conditions.PertesChaleurRetenues == 0) {
        MessageCritique(MessageNbElémentsAbord);
        SélectionneOption2(0);
        return;
    }
    AppliqueDisposition({{ContrôleTessivar::Frame1, false},
                         {ContrôleTessivar::Frame2, false},
                         {ContrôleTessivar::Text2, false},
                         {ContrôleTessivar::Picture2, false},
                         {ContrôleTessivar::Picture3, true}});

    picture.ScaleMode(ModeÉchelle::Twips);
    picture.BackColor(CouleurBlanche);
    picture.Cls();
    picture.ForeColor(CouleurBleue);
    picture.DrawWidth(2);
    picture.DrawStyle(StyleTrait::Plein);
    const double W = picture.ScaleWidth();
    const double H = picture.ScaleHeight();
    Picture3 = {W, H};

    const double Tex = LitNombre(TextTex);
    const double Ta = LitNombre(TextTa);
    const double sx = (W - DécalageGauche) / (Ta - Tex + 1);
    const double sy = (H - DécalageBas - DécalageHaut) / 100;

    picture.Line(500, H - 600, W, H - 600);

    // The vertical grid, one line a kelvin outside; the first is the water-temperature axis.
    double xmax = 0;
    if (std::isfinite(sx)) {
        for (int i = 0; i <= Ta - Tex; ++i) {
            const double x = DécalageGauche + i * sx;
            picture.DrawWidth(i == 0 ? 2 : 1);
            picture.Line(x, i == 0 ? 0 : 200, x, H - 500);
            const double valeur = std::round(Tex + i);
            Texte(picture, x - DécalageÉtiquette(valeur), H - 500,
                  TexteEntierSigné(static_cast<int>(valeur)));
            xmax = x;
        }
    }
    picture.DrawWidth(2);
    Texte(picture, 550, H - 300,
          "T e m p é r a t u r e   e x t é r i e u r e  ( ° C )");
    Texte(picture, 30, H - 570, "T e m p é r a t u r e   d ' e a u  ( ° C )", 90);

    // The horizontal grid, one line a kelvin of water, solid and labelled every ten.
    for (int j = 0; j <= 100; ++j) {
        const double y = H - 600 - j * sy;
        const bool dizaine = j % 10 == 0;
        picture.DrawStyle(dizaine ? StyleTrait::Plein : StyleTrait::Pointillés);
        picture.DrawWidth(dizaine ? 2 : 1);
        picture.Line(500, y, j == 0 ? W : xmax, y);
        if (dizaine) Texte(picture, j == 0 ? 350 : (j == 100 ? 180 : 250), y - 110, std::to_string(j));
    }
    picture.DrawStyle(StyleTrait::Plein);
    picture.DrawWidth(2);

    CourbeRégulation(picture, DécalageGauche, DécalageBas, DécalageHaut);
}

void ÉtatTessivar::CourbeRégulation(Surface& picture, double décalageGauche, double décalageBas,
                                    double décalageHaut)
{
    Montre(ContrôleTessivar::Command1_0, false);
    const double W = picture.ScaleWidth();
    const double H = picture.ScaleHeight();
    const auto [Tex, Ta, To, T, P, n, q] = FiguresCourbe(*this);
    // Curves only where every point exists: a result to start from, water warmer than the room,
    // a flow, an exponent, a room warmer than the outside. Otherwise the frame, axes and grid
    // stay with a word on why the chart holds no curve.
    if (const std::optional<std::vector<std::string>> raison = RaisonSansCourbe()) {
        const double xg = décalageGauche + 300;
        const double hauteur = 250.0 * static_cast<double>(raison->size()) + 200;
        picture.Line(xg, 450, W - 300, 450 + hauteur, CouleurSystèmeInfoFond, FormeLigne::BoîtePleine);
        picture.DrawWidth(1);
        picture.Line(xg, 450, W - 300, 450 + hauteur, CouleurBleue, FormeLigne::Boîte);
        picture.ForeColor(CouleurBleue);
        for (std::size_t k = 0; k < raison->size(); ++k)
            Texte(picture, xg + 100, 550 + 250.0 * static_cast<double>(k), (*raison)[k]);
        return;
    }

    const double sx = (W - décalageGauche) / (Ta - Tex + 1);
    const double sy = (H - décalageBas - décalageHaut) / 100;
    const auto y = [&](double t) { return H - décalageBas - t * sy; };

    const double écartNominal = ((To - Ta) - (T - Ta)) / std::log((To - Ta) / (T - Ta));
    PointSurface départ{décalageGauche, y(To)};
    PointSurface retour{décalageGauche, y(T)};
    for (int i = 1; i <= Ta - Tex; ++i) {
        const double θ = Tex + i;
        const double Φ = (Ta - θ) * P / (Ta - Tex);
        const double écart = Φ > 0 ? std::pow(10.0, Log10(Φ / P) / n) * écartNominal : 0;
        const double chute = 0.86 * Φ / q;
        const double tDépart = Ta + écart + chute / 2;
        const double tRetour = tDépart - chute;
        const double x = décalageGauche + i * sx;
        picture.Line(départ.x, départ.y, x, y(tDépart), CouleurRouge);
        picture.Line(retour.x, retour.y, x, y(tRetour), CouleurBleue);
        départ = {x, y(tDépart)};
        retour = {x, y(tRetour)};
    }

    const double xl = W - 4200;
    picture.Line(xl + 50, 450, xl + 3290, 1900, CouleurSystèmeInfoFond, FormeLigne::BoîtePleine);
    picture.DrawWidth(1);
    picture.Line(xl + 50, 450, xl + 3290, 1900, CouleurBleue, FormeLigne::Boîte);
    picture.ForeColor(CouleurBleue);
    const double x = xl + 100;
    Texte(picture, x, 550, "Température ambiante de référence : " + TexteRégional(Ta, "###") + "°C");
    Texte(picture, x, 750, "Radiateur Marque : " + Text1[0]);
    Texte(picture, x, 950, "Modèle : " + Text1[1]);
    Texte(picture, x, 1150, "Référence : " + TextRadiateur);
    Texte(picture, x, 1350, "Exposant radiateur (m) : " + Text1[10]);
    Texte(picture, x, 1550, "Pente de régulation : " + TexteRégional((To - Ta) / (Ta - Tex), "#0.00"));
}

std::optional<std::vector<std::string>> ÉtatTessivar::RaisonSansCourbe() const
{
    const auto [Tex, Ta, To, T, P, n, q] = FiguresCourbe(*this);
    std::vector<std::string> lignes = {"Aucune courbe : "};
    if (TextTa.empty() || TextT.empty() || TextEmission.empty() || TextDébit.empty() || !(P > 0)) {
        lignes[0] += "le dernier calcul n'a pas donné de résultat.";
        // What the message area said of that calculation, its first line.
        const std::string premièreLigne = Text2.substr(0, Text2.find('\r'));
        if (!premièreLigne.empty() && Text2 != MessageDimensionnement) lignes.push_back(premièreLigne);
    } else if (!(Ta > Tex)) {
        lignes[0] += "la température ambiante n'est pas au-dessus de la température extérieure.";
    } else if (!(T > Ta && To > Ta)) {
        lignes[0] += "l'eau n'est pas plus chaude que la pièce.";
    } else if (!(q > 0)) {
        lignes[0] += "le débit d'eau est nul.";
    } else if (!(n > 0)) {
        lignes[0] += "l'exposant du radiateur manque.";
    } else {
        return std::nullopt;
    }
    return lignes;
}

std::optional<std::string> ÉtatTessivar::Picture3_MouseMove(double x, double y)
{
    if (x == sourisXPrécédente_ && y == sourisYPrécédente_) return std::nullopt;
    sourisXPrécédente_ = x;
    sourisYPrécédente_ = y;
    const auto lit = [](std::string texte) {
        for (char& ch : texte)
            if (ch == ',') ch = '.';
        return LitNombre(texte);
    };
    const double Tex = lit(TextTex);
    const double Ta = lit(TextTa);
    const double W = Picture3.Largeur;
    const double H = Picture3.Hauteur;
    const double graduations = Ta - Tex + 1;
    if (graduations == 0) return std::string();
    const double sx = (W - DécalageGauche) / graduations;
    const double sy = (H - DécalageBas - DécalageHaut) / 100;
    if (!(550 < x && x < DécalageGauche + graduations * sx && 150 < y && y < H - 550) || sx == 0 || sy == 0)
        return std::string();
    return "Tex : " + TexteRégional(Tex + (x - DécalageGauche) / sx, "#0.0") + "°C" + " ; To : " +
           TexteRégional(100 - (y - DécalageHaut) / sy, "#0.0") + "°C";
}
