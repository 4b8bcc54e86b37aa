// The sixteen pieces painted by QPainter as the main window paints them (centimetres at the
// screen's resolution, pens of whole pixels, no antialiasing), with their cell texts. The image is
// also written to "pieces.png" in the working folder so that a reviewer can look at it.
#include "editor/DessinPieces.h"
#include "editor/Pieces.h"
#include "plateforme/SurfaceQt.h"
#include "shared/ChampsCellule.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr double Résolution = 96;
constexpr int Colonnes = 5;
constexpr int Lignes = 10;

struct Placement {
    int colonne, ligne;  // window cell, from 1
    Pièce pièce;
};

// The sixteen pieces in rows of four, then a small network below them: the origin, a riser with
// a tee to a radiator on each side and a radiator above its top.
const Placement Planche[] = {
    {1, 1, Pièce::TubesHorizontaux}, {2, 1, Pièce::TubesVerticaux}, {3, 1, Pièce::CoudesVersHautDroit},
    {4, 1, Pièce::CoudesVersHautGauche}, {1, 2, Pièce::CoudesVersBasDroit}, {2, 2, Pièce::CoudesVersBasGauche},
    {3, 2, Pièce::DeuxTubesVerticauxPiquagesDroit}, {4, 2, Pièce::DeuxTubesVerticauxPiquagesGauche},
    {1, 3, Pièce::DeuxTubesVerticauxCroix}, {2, 3, Pièce::DeuxTubesHorizontauxPiquagesHaut},
    {3, 3, Pièce::DeuxTubesHorizontauxPiquagesBas}, {4, 3, Pièce::RadiateurGauche}, {1, 4, Pièce::RadiateurDroit},
    {2, 4, Pièce::RadiateurHaut}, {3, 4, Pièce::RadiateurBas}, {4, 4, Pièce::DeuxTubesVerticauxOrigine},
    // The network.
    {2, 6, Pièce::RadiateurHaut}, {1, 7, Pièce::RadiateurGauche}, {2, 7, Pièce::DeuxTubesVerticauxPiquagesDroit},
    {2, 8, Pièce::DeuxTubesVerticauxPiquagesGauche}, {3, 8, Pièce::RadiateurDroit}, {2, 9, Pièce::TubesVerticaux},
    {2, 10, Pièce::DeuxTubesVerticauxOrigine},
};

// The drawing as the window shows it, grid cell = window cell, with sample records.
std::unique_ptr<VariablesCommunes> Réseau()
{
    auto v = std::make_unique<VariablesCommunes>();
    const char* locaux[][3] = {{"Séjour", "20", "1500"}, {"Chambre 1", "18", "850"}, {"Bain", "24", "620"},
                               {"Cuisine", "20", "0"}};
    int radiateur = 0;
    for (const Placement& p : Planche) {
        v->Dessin.PoseDessin(p.colonne, p.ligne, p.pièce);
        EcritChamp(v->DonnéesCellule, p.colonne, p.ligne, NomLocal, " ");
        if (EstRadiateur(p.pièce)) {
            const auto& local = locaux[radiateur++ % 4];
            EcritChamp(v->DonnéesCellule, p.colonne, p.ligne, NomLocal, local[0]);
            EcritChamp(v->DonnéesCellule, p.colonne, p.ligne, TempératureLocal, local[1]);
            EcritChamp(v->DonnéesCellule, p.colonne, p.ligne, DéperditionsLocal, local[2]);
            continue;
        }
        const char* désignations[] = {"20x1", "16x1", "DN 15", "14x1"};
        for (int tube = 1; tube <= 4; ++tube) {
            if (DescriptionDe(p.pièce)->PossèdeTube(tube)) {
                EcritChamp(v->DonnéesCellule, p.colonne, p.ligne, DésignationTube(tube), désignations[tube - 1]);
            }
        }
    }
    return v;
}

// Every cell of the window: its background, its piece, its texts, in the order of the redraw.
QImage Peint(const VariablesCommunes& v)
{
    const double pixelsParCellule = v.LargeurCellule * Résolution / 2.54;
    const int largeur = static_cast<int>(std::ceil(Colonnes * pixelsParCellule)) + 1;
    const int hauteur = static_cast<int>(std::ceil(Lignes * pixelsParCellule)) + 1;
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    SurfaceQt s(peintre, largeur, hauteur, Résolution, Résolution);
    s.ScaleMode(ModeÉchelle::Centimètres);
    for (int ligne = 1; ligne <= Lignes; ++ligne) {
        for (int colonne = 1; colonne <= Colonnes; ++colonne) {
            CelluleVideBlanche(s, v, colonne, ligne);
        }
    }
    for (int ligne = 1; ligne <= Lignes; ++ligne) {
        for (int colonne = 1; colonne <= Colonnes; ++colonne) {
            ChercheDessin(s, v, colonne, ligne, colonne, ligne);
            TexteDansCellule(s, v, colonne, ligne, colonne, ligne);
        }
    }
    peintre.end();
    return image;
}

// The colour found within one pixel of (x, y) across the line's direction, if it is `couleur`.
bool CouleurPrès(const QImage& image, double x, double y, bool verticale, QColor couleur)
{
    const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
    for (int d = -1; d <= 1; ++d) {
        const QPoint p = verticale ? QPoint(px + d, py) : QPoint(px, py + d);
        if (image.rect().contains(p) && image.pixelColor(p) == couleur) {
            return true;
        }
    }
    return false;
}

}  // namespace

// On every side a piece reaches, its supply shows pure red at 1.5 cm from the cell's left or top
// edge and its return pure blue at 1.7 cm, two pixels in from the edge: the pipes meet those of the
// neighbouring cell, and supply and return are never swapped.
TEST(DessinPiècesQt, AllerRougeEtRetourBleuAuBordDesCôtésAtteints)
{
    const std::unique_ptr<VariablesCommunes> v = Réseau();
    const QImage image = Peint(*v);
    const QString chemin = QDir::current().absoluteFilePath("pieces.png");
    ASSERT_TRUE(image.save(chemin));
    std::cout << "Planche des pièces : " << chemin.toStdString() << "\n";

    const double cm = Résolution / 2.54;
    const QColor rouge(255, 0, 0), bleu(0, 0, 255);
    for (const Placement& p : Planche) {
        SCOPED_TRACE(::testing::Message() << NomPièce(p.pièce) << " en (" << p.colonne << ", " << p.ligne << ")");
        const double x0 = (p.colonne - 1) * 2 * cm, y0 = (p.ligne - 1) * 2 * cm, bord = 2 * cm;
        const double aller = 1.5 * cm, retour = 1.7 * cm, dedans = 2;
        for (int côté = 1; côté <= 4; ++côté) {
            if (!AtteintCôté(p.pièce, côté)) {
                continue;
            }
            const bool verticale = côté == CôtéHaut || côté == CôtéBas;
            const double le_long = côté == CôtéHaut || côté == CôtéGauche ? dedans : bord - dedans;
            for (const auto& [décalage, couleur] : {std::pair{aller, rouge}, std::pair{retour, bleu}}) {
                const double x = x0 + (verticale ? décalage : le_long);
                const double y = y0 + (verticale ? le_long : décalage);
                EXPECT_TRUE(CouleurPrès(image, x, y, verticale, couleur))
                    << "côté " << côté << ", " << (couleur == rouge ? "aller" : "retour") << " en (" << x << ", " << y
                    << ")";
            }
        }
    }
}

// The texts come out in a real font: dark pixels where a radiator's room name stands.
TEST(DessinPiècesQt, LesTextesSontÉcrits)
{
    const std::unique_ptr<VariablesCommunes> v = Réseau();
    const QImage image = Peint(*v);
    const double cm = Résolution / 2.54;
    // "Séjour" on the radiator at (4, 3): the first 0.5 cm of its first line.
    const int x0 = static_cast<int>(6 * cm), y0 = static_cast<int>(4 * cm);
    int foncés = 0;
    for (int y = y0; y < y0 + 11; ++y) {
        for (int x = x0 + 4; x < x0 + 4 + static_cast<int>(0.5 * cm); ++x) {
            const QColor c = image.pixelColor(x, y);
            foncés += std::max({c.red(), c.green(), c.blue()}) < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(foncés, 10);
}
