#include "editor/DessinPieces.h"
#include "editor/Pieces.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// The drawing operations take single-precision coordinates: compare to a float's precision.
constexpr double Précision = 1e-6;

// One line as a test expects it: colour, ends in centimetres, width in pixels.
struct Ligne {
    Couleur couleur;
    double x1, y1, x2, y2;
    int largeur;
};

std::ostream& operator<<(std::ostream& os, const Ligne& l)
{
    return os << (l.couleur == CouleurRouge ? "rouge" : l.couleur == CouleurBleue ? "bleu" : "autre") << " (" << l.x1
              << ", " << l.y1 << ") → (" << l.x2 << ", " << l.y2 << ") " << l.largeur << " px";
}

std::vector<Ligne> LignesDe(const std::vector<Tracé>& tracés)
{
    std::vector<Ligne> lignes;
    for (const Tracé& t : tracés) {
        EXPECT_EQ(t.genre, GenreTracé::Trait);
        if (t.genre == GenreTracé::Trait) {
            lignes.push_back({t.couleur, t.points[0].x, t.points[0].y, t.points[1].x, t.points[1].y, t.largeur});
        }
    }
    return lignes;
}

void ExpectLignes(const std::vector<Tracé>& tracés, const std::vector<Ligne>& attendues)
{
    const std::vector<Ligne> tracées = LignesDe(tracés);
    ASSERT_EQ(tracées.size(), attendues.size());
    for (std::size_t i = 0; i < attendues.size(); ++i) {
        const Ligne& a = attendues[i];
        const Ligne& t = tracées[i];
        const bool égales = a.couleur == t.couleur && a.largeur == t.largeur && std::abs(a.x1 - t.x1) < Précision &&
                            std::abs(a.y1 - t.y1) < Précision && std::abs(a.x2 - t.x2) < Précision &&
                            std::abs(a.y2 - t.y2) < Précision;
        EXPECT_TRUE(égales) << "ligne " << i << " : " << t << ", attendue " << a;
    }
}

class DessinPièces : public ::testing::Test {
protected:
    void SetUp() override { s.ScaleMode(ModeÉchelle::Centimètres); }

    std::vector<Ligne> Lignes() const { return LignesDe(s.Tracés()); }
    void ExpectLignes(const std::vector<Ligne>& attendues) const { ::ExpectLignes(s.Tracés(), attendues); }

    // One zoom step in, as the view does it: each value multiplied by 1.1 on its own.
    void ZoomPlus(int fois)
    {
        for (int i = 0; i < fois; ++i) {
            v->LargeurCellule *= 1.1;
            v->HauteurCellule *= 1.1;
            v->EchelleTrait *= 1.1;
        }
    }

    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    SurfaceEnregistrée s{800, 600, 96, 96};
};

using Dessinateur = void (*)(Surface&, const VariablesCommunes&, int, int);

struct PièceEtDessinateur {
    Pièce pièce;
    Dessinateur dessinateur;
};

const PièceEtDessinateur Toutes[] = {
    {Pièce::TubesHorizontaux, DeuxTubesHorizontaux},
    {Pièce::TubesVerticaux, DeuxTubesVerticaux},
    {Pièce::CoudesVersHautDroit, CoudesVersHautDroit},
    {Pièce::CoudesVersHautGauche, CoudesVersHautGauche},
    {Pièce::CoudesVersBasDroit, CoudesVersBasDroit},
    {Pièce::CoudesVersBasGauche, CoudesVersBasGauche},
    {Pièce::DeuxTubesVerticauxPiquagesDroit, DeuxTubesVerticauxPiquagesDroit},
    {Pièce::DeuxTubesVerticauxPiquagesGauche, DeuxTubesVerticauxPiquagesGauche},
    {Pièce::DeuxTubesVerticauxCroix, DeuxTubesVerticauxCroix},
    {Pièce::DeuxTubesHorizontauxPiquagesHaut, DeuxTubesHorizontauxPiquagesHaut},
    {Pièce::DeuxTubesHorizontauxPiquagesBas, DeuxTubesHorizontauxPiquagesBas},
    {Pièce::RadiateurGauche, RadiateurGauche},
    {Pièce::RadiateurDroit, RadiateurDroit},
    {Pièce::RadiateurHaut, RadiateurHaut},
    {Pièce::RadiateurBas, RadiateurBas},
    {Pièce::DeuxTubesVerticauxOrigine, DeuxTubesVerticauxOrigine},
};

constexpr Couleur R = CouleurRouge;
constexpr Couleur B = CouleurBleue;

}  // namespace

// With the start values (cells of 2 cm, pipes 0.1 cm either side of the axis at 1.6 cm) the supply
// runs at 1.5 and the return at 1.7 from the cell's left or top edge, both 2 pixels wide.
TEST_F(DessinPièces, PairesDeTubesDesPiècesDeCanalisation)
{
    struct Cas {
        Dessinateur dessinateur;
        std::vector<Ligne> lignes;
    };
    const Cas cas[] = {
        {DeuxTubesHorizontaux, {{R, 0, 1.5, 2, 1.5, 2}, {B, 0, 1.7, 2, 1.7, 2}}},
        {DeuxTubesVerticaux, {{R, 1.5, 2, 1.5, 0, 2}, {B, 1.7, 2, 1.7, 0, 2}}},
        // Elbows: the branch's red ends on the red line it joins, its blue on the blue.
        {CoudesVersHautDroit,
         {{R, 0, 1.5, 1.5, 1.5, 2}, {B, 0, 1.7, 1.7, 1.7, 2}, {R, 1.5, 1.5, 1.5, 0, 2}, {B, 1.7, 1.7, 1.7, 0, 2}}},
        {CoudesVersBasGauche,
         {{R, 1.5, 1.5, 2, 1.5, 2}, {B, 1.7, 1.7, 2, 1.7, 2}, {R, 1.5, 2, 1.5, 1.5, 2}, {B, 1.7, 2, 1.7, 1.7, 2}}},
        // A tee: the branch first, then the straight run over it.
        {DeuxTubesVerticauxPiquagesDroit,
         {{R, 0, 1.5, 1.5, 1.5, 2}, {B, 0, 1.7, 1.7, 1.7, 2}, {R, 1.5, 2, 1.5, 0, 2}, {B, 1.7, 2, 1.7, 0, 2}}},
        {DeuxTubesHorizontauxPiquagesBas,
         {{R, 0, 1.5, 2, 1.5, 2}, {B, 0, 1.7, 2, 1.7, 2}, {R, 1.5, 2, 1.5, 1.5, 2}, {B, 1.7, 2, 1.7, 1.7, 2}}},
        // The cross: the vertical run drawn last lies over the horizontal one.
        {DeuxTubesVerticauxCroix,
         {{R, 0, 1.5, 2, 1.5, 2}, {B, 0, 1.7, 2, 1.7, 2}, {R, 1.5, 2, 1.5, 0, 2}, {B, 1.7, 2, 1.7, 0, 2}}},
    };
    for (const Cas& c : cas) {
        s.Oublie();
        s.DrawWidth(3);
        c.dessinateur(s, *v, 1, 1);
        ExpectLignes(c.lignes);
        EXPECT_EQ(s.DrawWidth(), 1);
    }
}

TEST_F(DessinPièces, LaPièceSuitLaCelluleEtLeZoom)
{
    ZoomPlus(1);  // L = H = 2.2, E = 0.11
    DeuxTubesHorizontaux(s, *v, 2, 1);
    ExpectLignes({{R, 2.2, 1.65, 4.4, 1.65, 2}, {B, 2.2, 1.87, 4.4, 1.87, 2}});

    s.Oublie();
    DeuxTubesVerticaux(s, *v, 1, 3);
    ExpectLignes({{R, 1.65, 6.6, 1.65, 4.4, 2}, {B, 1.87, 6.6, 1.87, 4.4, 2}});
}

// The radiator's box is drawn with the width in force (1 once any drawer has run), its
// connections 2 pixels wide.
TEST_F(DessinPièces, Radiateurs)
{
    struct Cas {
        Dessinateur dessinateur;
        std::vector<Ligne> lignes;
    };
    const Cas cas[] = {
        // Left of its pipe: supply in high on the right, return out low on the left, back under
        // the box to the right edge.
        {RadiateurGauche,
         {{R, 0.5, 0.5, 1.5, 0.5, 1},
          {R, 0.5, 1.54, 1.5, 1.54, 1},
          {R, 0.5, 0.5, 0.5, 1.54, 1},
          {R, 1.5, 0.5, 1.5, 1.54, 1},
          {R, 1.5, 0.6, 1.8, 0.6, 2},
          {R, 1.8, 0.6, 1.8, 1.5, 2},
          {B, 0.2, 1.4, 0.5, 1.4, 2},
          {B, 0.2, 1.4, 0.2, 1.7, 2},
          {R, 1.8, 1.5, 2, 1.5, 2},
          {B, 0.2, 1.7, 2, 1.7, 2}}},
        // Right of its pipe: the mirror, joining the left edge.
        {RadiateurDroit,
         {{R, 0.5, 0.5, 1.5, 0.5, 1},
          {R, 0.5, 1.54, 1.5, 1.54, 1},
          {R, 0.5, 0.5, 0.5, 1.54, 1},
          {R, 1.5, 0.5, 1.5, 1.54, 1},
          {R, 0.2, 0.6, 0.5, 0.6, 2},
          {R, 0.2, 0.6, 0.2, 1.5, 2},
          {R, 0, 1.5, 0.2, 1.5, 2},
          {B, 1.5, 1.4, 1.8, 1.4, 2},
          {B, 1.8, 1.4, 1.8, 1.7, 2},
          {B, 0, 1.7, 1.8, 1.7, 2}}},
        // Above its pipe: the return down its riser on the right, the supply down the left and
        // under the box to the supply riser; both reach the bottom edge.
        {RadiateurHaut,
         {{R, 0.5, 0.5, 1.3, 0.5, 1},
          {R, 0.5, 1.54, 1.3, 1.54, 1},
          {R, 0.5, 0.5, 0.5, 1.54, 1},
          {R, 1.3, 0.5, 1.3, 1.54, 1},
          {B, 1.3, 1.4, 1.7, 1.4, 2},
          {B, 1.7, 1.4, 1.7, 2, 2},
          {R, 0.3, 0.6, 0.5, 0.6, 2},
          {R, 0.3, 0.6, 0.3, 1.64, 2},
          {R, 0.3, 1.64, 1.5, 1.64, 2},
          {R, 1.5, 1.64, 1.5, 2, 2}}},
        // Below its pipe: both connections leave on the right and rise to the top edge.
        {RadiateurBas,
         {{R, 0.5, 0.5, 1.3, 0.5, 1},
          {R, 0.5, 1.54, 1.3, 1.54, 1},
          {R, 0.5, 0.5, 0.5, 1.54, 1},
          {R, 1.3, 0.5, 1.3, 1.54, 1},
          {B, 1.3, 1.4, 1.7, 1.4, 2},
          {B, 1.7, 1.4, 1.7, 0, 2},
          {R, 1.3, 0.6, 1.5, 0.6, 2},
          {R, 1.5, 0.6, 1.5, 0, 2}}},
    };
    for (const Cas& c : cas) {
        DeuxTubesVerticaux(s, *v, 1, 1);  // another drawer ran before: the width is 1
        s.Oublie();
        c.dessinateur(s, *v, 1, 1);
        ExpectLignes(c.lignes);
        EXPECT_EQ(s.DrawWidth(), 1);
    }
}

TEST_F(DessinPièces, LeCorpsDuRadiateurPrendLaLargeurEnVigueur)
{
    s.DrawWidth(3);
    RadiateurGauche(s, *v, 1, 1);
    const std::vector<Ligne> lignes = Lignes();
    ASSERT_EQ(lignes.size(), 10u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lignes[i].largeur, 3);
    }
    EXPECT_EQ(lignes[4].largeur, 2);
    EXPECT_EQ(s.DrawWidth(), 1);
}

TEST_F(DessinPièces, LesMontantsDuRadiateurBasFinissentSurLeBordHautÀChaqueZoom)
{
    for (int zoom = 0; zoom <= 12; ++zoom) {
        s.Oublie();
        RadiateurBas(s, *v, 3, 4);
        const std::vector<Ligne> lignes = Lignes();
        ASSERT_EQ(lignes.size(), 8u);
        const double bordHaut = 3 * v->HauteurCellule;
        EXPECT_FLOAT_EQ(lignes[5].y2, bordHaut) << "zoom " << zoom;
        EXPECT_FLOAT_EQ(lignes[7].y2, bordHaut) << "zoom " << zoom;
        ZoomPlus(1);
    }
}

TEST_F(DessinPièces, Origine)
{
    DeuxTubesVerticauxOrigine(s, *v, 1, 1);
    ASSERT_EQ(s.Tracés().size(), 8u);
    // The pump: a red circle just left of the supply line, a triangle pointing up inside it.
    const Tracé& cercle = s.Tracés()[0];
    EXPECT_EQ(cercle.genre, GenreTracé::Cercle);
    EXPECT_EQ(cercle.couleur, CouleurRouge);
    EXPECT_EQ(cercle.largeur, 1);
    EXPECT_FALSE(cercle.remplissage.has_value());
    EXPECT_NEAR(cercle.points[0].x, 1.4875, Précision);
    EXPECT_NEAR(cercle.points[0].y, 0.8, Précision);
    EXPECT_NEAR(cercle.rayon, 0.25, Précision);
    ::ExpectLignes({s.Tracés().begin() + 1, s.Tracés().end()},
                   {{R, 1.5, 0.55, 1.3, 0.93, 1},
                    {R, 1.5, 0.55, 1.7, 0.93, 1},
                    {R, 1.3, 0.93, 1.7, 0.93, 1},
                    // The supply stops at the circle; the return leaves a gap level with it.
                    {R, 1.5, 2, 1.5, 1.05, 2},
                    {R, 1.5, 0.55, 1.5, 0, 2},
                    {B, 1.7, 2, 1.7, 0.925, 2},
                    {B, 1.7, 0.675, 1.7, 0, 2}});
    EXPECT_EQ(s.DrawWidth(), 1);
}

TEST_F(DessinPièces, LeCercleDeLOrigineResteÀ0_0125DeLaLigneDAllerAprèsZoom)
{
    ZoomPlus(3);
    DeuxTubesVerticauxOrigine(s, *v, 2, 2);
    const double aller = v->LargeurCellule + 0.8 * v->LargeurCellule - v->EchelleTrait;
    EXPECT_NEAR(s.Tracés()[0].points[0].x, aller - 0.0125, Précision);
    EXPECT_NEAR(s.Tracés()[0].rayon, v->LargeurCellule / 8, Précision);
    EXPECT_NEAR(s.Tracés()[4].points[0].x, aller, Précision);
}

// Whatever the piece, each pipe that reaches a side of the cell reaches it on the pipe pair's
// lines (the supply in red at 1.5, the return in blue at 1.7), so that it meets its neighbour, and
// the sides reached are those the connection rules give the piece.
TEST_F(DessinPièces, ChaquePièceAtteintSesCôtésAvecAllerEtRetourÀLeurPlace)
{
    for (const PièceEtDessinateur& p : Toutes) {
        SCOPED_TRACE(std::string(NomPièce(p.pièce)));
        s.Oublie();
        p.dessinateur(s, *v, 1, 1);
        bool rouge[5] = {}, bleu[5] = {};
        for (const Tracé& t : s.Tracés()) {
            if (t.genre != GenreTracé::Trait || t.largeur != 2) {
                continue;  // the symbols
            }
            for (const PointSurface& b : t.points) {
                const bool estRouge = t.couleur == CouleurRouge;
                ASSERT_TRUE(estRouge || t.couleur == CouleurBleue);
                const double attendu = estRouge ? 1.5 : 1.7;
                int côté = 0;
                double le_long = 0;
                if (b.y == 0) {
                    côté = CôtéHaut, le_long = b.x;
                } else if (b.x == 2) {
                    côté = CôtéDroit, le_long = b.y;
                } else if (b.y == 2) {
                    côté = CôtéBas, le_long = b.x;
                } else if (b.x == 0) {
                    côté = CôtéGauche, le_long = b.y;
                }
                if (côté != 0) {
                    EXPECT_NEAR(le_long, attendu, Précision) << "côté " << côté;
                    (estRouge ? rouge : bleu)[côté] = true;
                }
            }
        }
        for (int côté = 1; côté <= 4; ++côté) {
            // The origin's pipes also reach the bottom edge, where nothing connects.
            const bool atteint = AtteintCôté(p.pièce, côté) ||
                                 (p.pièce == Pièce::DeuxTubesVerticauxOrigine && côté == CôtéBas);
            EXPECT_EQ(rouge[côté], atteint) << "aller, côté " << côté;
            EXPECT_EQ(bleu[côté], atteint) << "retour, côté " << côté;
        }
    }
}

TEST_F(DessinPièces, ChercheDessinAppelleLeDessinateurDeLaPièceDeLaCellule)
{
    for (const PièceEtDessinateur& p : Toutes) {
        SurfaceEnregistrée attendu(800, 600);
        attendu.ScaleMode(ModeÉchelle::Centimètres);
        p.dessinateur(attendu, *v, 3, 2);

        v->Dessin.PoseDessin(40, 7, p.pièce);
        s.Oublie();
        ChercheDessin(s, *v, 40, 7, 3, 2);
        ASSERT_FALSE(attendu.Tracés().empty());
        ASSERT_EQ(s.Tracés().size(), attendu.Tracés().size()) << NomPièce(p.pièce);
        for (std::size_t i = 0; i < s.Tracés().size(); ++i) {
            EXPECT_EQ(s.Tracés()[i].genre, attendu.Tracés()[i].genre) << NomPièce(p.pièce) << " " << i;
            EXPECT_EQ(s.Tracés()[i].points, attendu.Tracés()[i].points) << NomPièce(p.pièce) << " " << i;
            EXPECT_EQ(s.Tracés()[i].couleur, attendu.Tracés()[i].couleur) << NomPièce(p.pièce) << " " << i;
        }
    }
}

TEST_F(DessinPièces, UneCelluleVideOuHorsDeLaGrilleNeDessineRien)
{
    v->Dessin.PoseDessin(0, 0, Pièce::TubesHorizontaux);
    v->Dessin.PoseDessin(1000, 1000, Pièce::TubesVerticaux);
    s.DrawWidth(3);
    const int cellules[][2] = {{5, 5}, {-1, 0}, {0, -1}, {1001, 1000}, {1000, 1001}};
    for (const auto& c : cellules) {
        ChercheDessin(s, *v, c[0], c[1], 1, 1);
    }
    EXPECT_TRUE(s.Tracés().empty());
    EXPECT_EQ(s.DrawWidth(), 3);
    // The grid's corners themselves are drawn.
    ChercheDessin(s, *v, 0, 0, 1, 1);
    ChercheDessin(s, *v, 1000, 1000, 1, 1);
    EXPECT_EQ(s.Tracés().size(), 4u);
}

TEST_F(DessinPièces, FondsDeCellule)
{
    s.DrawWidth(1);
    CelluleVideBlanche(s, *v, 2, 3);
    ASSERT_EQ(s.Tracés().size(), 2u);
    const Tracé& fond = s.Tracés()[0];
    EXPECT_EQ(fond.genre, GenreTracé::BoîtePleine);
    EXPECT_EQ(fond.couleur, CouleurSystèmeFenêtre);
    EXPECT_EQ(fond.remplissage, CouleurSystèmeFenêtre);
    EXPECT_EQ(fond.points, (std::vector<PointSurface>{{2, 4}, {4, 6}}));
    const Tracé& grille = s.Tracés()[1];
    EXPECT_EQ(grille.genre, GenreTracé::Boîte);
    EXPECT_EQ(grille.couleur, 14737632u);
    EXPECT_FALSE(grille.remplissage.has_value());
    EXPECT_EQ(grille.largeur, 1);
    EXPECT_EQ(grille.points, fond.points);

    s.Oublie();
    v->CouleurCurseur = RGB(10, 20, 30);
    CelluleVideSélection(s, *v, 1, 1);
    ASSERT_EQ(s.Tracés().size(), 1u);
    EXPECT_EQ(s.Tracés()[0].genre, GenreTracé::BoîtePleine);
    EXPECT_EQ(s.Tracés()[0].remplissage, RGB(10, 20, 30));
    EXPECT_EQ(s.Tracés()[0].points, (std::vector<PointSurface>{{0, 0}, {2, 2}}));
    EXPECT_EQ(s.DrawWidth(), 1);
}
