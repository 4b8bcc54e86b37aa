/*
 * Places each child of the two help windows by arithmetic in twips, reading back sizes just set,
 * so the order of the assignments matters.
 */
#include "browser/DispositionFenetresAide.h"

#include <algorithm>

PlacesLecteurPDF DispositionLecteurPDF(double hauteurÉcranTwips)
{
    PlacesLecteurPDF d;
    // A screen 12 000 high gives a control of 10 800, then a width of about 7 804.
    d.Contrôle.Height = std::max(0.0, hauteurÉcranTwips - 1200);
    // 297 and 210: the height and width of a portrait A4 page.
    d.Contrôle.Width = std::max(0.0, (d.Contrôle.Height - 300) / (297.0 / 210.0) + 380);
    d.Fenêtre.Height = d.Contrôle.Height + 600;
    d.Fenêtre.Width = d.Contrôle.Width + 260;
    return d;
}

PlacesAideVidéo DispositionAideVidéo(double largeur, double hauteur)
{
    const double W = std::max(largeur, LargeurMinimaleAideVidéo);
    const double H = std::max(hauteur, HauteurMinimaleAideVidéo);
    PlacesAideVidéo d;
    // At the minimum 2 200 by 2 600, the player keeps 2 080 by 555.
    d.MP1 = {0, 0, W - 120, H - 2045};
    d.ListView1 = {0, d.MP1.Height + 50, W - 120, HauteurListeAideVidéo};
    d.Command2 = {0, d.ListView1.Height + d.MP1.Height, W - 120, HauteurBoutonAideVidéo};
    return d;
}
