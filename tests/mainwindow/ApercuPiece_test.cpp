/*
 * Checks the small preview of a piece by drawing it on a recording surface and reading back the
 * list of strokes. The list has a fixed order that the tests index directly: the erasure first,
 * then each tube number followed by its circle, then the pipes or the radiator's frame. One test
 * goes through the table of pieces and compares the numbers drawn with the tubes each piece has;
 * the others pin exact coordinates, colours and widths for chosen pieces.
 */
#include "mainwindow/ApercuPiece.h"

#include "editor/Pieces.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr Couleur Fond = 0x00E0F0F0;
constexpr int Épaisseur = 2;

// The surface is switched to centimetres before any drawing, so the coordinates expected in the
// tests, such as 2.9 for the right edge, are in that unit.
struct Aperçu : ::testing::Test {
    SurfaceEnregistrée s{120, 120};
    void SetUp() override { s.ScaleMode(ModeÉchelle::Centimètres); }
    // A test that draws several pieces calls s.Oublie() before each one; the fixed indices and the
    // size checks rely on a list that holds a single drawing.
    const std::vector<Tracé>& Dessine(Pièce p)
    {
        DessineApercuPièce(s, p, Fond, Épaisseur);
        return s.Tracés();
    }
};

// The tolerance only absorbs rounding in the computed coordinates; a real shift of 0.01 still
// fails.
bool Proche(PointSurface p, double x, double y) { return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9; }

// The numbers drawn, in order.
std::vector<std::string> Numéros(const std::vector<Tracé>& tracés)
{
    std::vector<std::string> n;
    for (const Tracé& t : tracés) {
        if (t.genre == GenreTracé::Texte) {
            n.push_back(t.texte);
        }
    }
    return n;
}

// The pointers lead into the list passed in, so they are good only while that list is neither
// changed nor destroyed.
std::vector<const Tracé*> DeGenre(const std::vector<Tracé>& tracés, GenreTracé genre)
{
    std::vector<const Tracé*> r;
    for (const Tracé& t : tracés) {
        if (t.genre == genre) {
            r.push_back(&t);
        }
    }
    return r;
}

}  // namespace

TEST_F(Aperçu, UnTéVersLeBasEstNumérotéPuisTracéParPairesAllerRetour)
{
    const auto& t = Dessine(Pièce::DeuxTubesHorizontauxPiquagesBas);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].genre, GenreTracé::Effacement);
    EXPECT_EQ(t[0].couleur, Fond);

    // Each number, then its circle: "2" at the right, "4" at the left, "3" below.
    struct Numéro {
        const char* texte;
        double x, y, cx, cy;
    };
    const Numéro attendus[] = {{"2", 2.22, 1.3, 2.3, 1.55}, {"4", 0.2, 0.35, 0.3, 0.55}, {"3", 0.82, 2.05, 0.92, 2.25}};
    for (std::size_t n = 0; n < 3; ++n) {
        // Numbers and circles alternate after the erasure: n = 0 reads t[1] and t[2], n = 2 reads
        // t[5] and t[6], which leaves t[7] as the first pipe.
        const Tracé& texte = t[1 + 2 * n];
        const Tracé& cercle = t[2 + 2 * n];
        ASSERT_EQ(texte.genre, GenreTracé::Texte);
        EXPECT_EQ(texte.texte, attendus[n].texte);
        EXPECT_TRUE(Proche(texte.points[0], attendus[n].x, attendus[n].y));
        EXPECT_EQ(texte.police.nom, "Arial");
        EXPECT_EQ(texte.police.taille, 12);
        EXPECT_FALSE(texte.police.gras);
        EXPECT_EQ(texte.couleur, CouleurNoire);
        EXPECT_EQ(texte.angle, 0);
        ASSERT_EQ(cercle.genre, GenreTracé::Cercle);
        EXPECT_TRUE(Proche(cercle.points[0], attendus[n].cx, attendus[n].cy));
        EXPECT_DOUBLE_EQ(cercle.rayon, 0.3);
        EXPECT_EQ(cercle.couleur, CouleurNoire);
        EXPECT_EQ(cercle.largeur, 1);
        EXPECT_FALSE(cercle.remplissage.has_value());
    }
    // The branch down, then the through run: supply and return of each, EpaisseurTrait wide.
    struct Ligne {
        Couleur couleur;
        double x1, y1, x2, y2;
    };
    // Supply and return lie 0.4 apart, and each branch pipe starts on the run of its own colour:
    // the red one at y = 0.85, the blue one at y = 1.25.
    const Ligne lignes[] = {{CouleurRouge, 1.25, 0.85, 1.25, 2.9},
                            {CouleurBleue, 1.65, 1.25, 1.65, 2.9},
                            {CouleurRouge, 0, 0.85, 2.9, 0.85},
                            {CouleurBleue, 0, 1.25, 2.9, 1.25}};
    // One erasure and three number and circle pairs make 7, then come 4 pipes. The assertion stops
    // the test before the loop could read past the end.
    ASSERT_EQ(t.size(), 7u + 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Tracé& l = t[7 + i];
        ASSERT_EQ(l.genre, GenreTracé::Trait);
        EXPECT_EQ(l.couleur, lignes[i].couleur) << i;
        EXPECT_TRUE(Proche(l.points[0], lignes[i].x1, lignes[i].y1)) << i;
        EXPECT_TRUE(Proche(l.points[1], lignes[i].x2, lignes[i].y2)) << i;
        EXPECT_EQ(l.largeur, Épaisseur);
    }
}

TEST_F(Aperçu, UnRadiateurPorteLeNuméroDuCôtéDeSonRaccordementDansUnCadreRouge)
{
    const std::pair<Pièce, const char*> cas[] = {{Pièce::RadiateurHaut, "3"},
                                                 {Pièce::RadiateurBas, "1"},
                                                 {Pièce::RadiateurGauche, "2"},
                                                 {Pièce::RadiateurDroit, "4"}};
    for (const auto& [pièce, numéro] : cas) {
        s.Oublie();
        const auto& t = Dessine(pièce);
        // Erasure, number, circle and frame: a radiator has a single number and no pipe strokes.
        ASSERT_EQ(t.size(), 4u) << NomPièce(pièce);
        EXPECT_EQ(t[1].texte, numéro) << NomPièce(pièce);
        EXPECT_TRUE(Proche(t[1].points[0], 1.25, 1.05));
        EXPECT_TRUE(Proche(t[2].points[0], 1.35, 1.25));
        ASSERT_EQ(t[3].genre, GenreTracé::Boîte);
        EXPECT_EQ(t[3].couleur, CouleurRouge);
        EXPECT_TRUE(Proche(t[3].points[0], 0.6, 0.5));
        EXPECT_TRUE(Proche(t[3].points[1], 2.0, 2.0));
        EXPECT_EQ(t[3].largeur, Épaisseur);
        EXPECT_FALSE(t[3].remplissage.has_value()) << "le cadre n'est pas rempli";
    }
}

// The preview names exactly the tubes whose data the record keeps for the piece, so that a
// number of the preview is the "Tuy." row the engineer types into.
TEST_F(Aperçu, LesNumérosSontLesTubesDeLaPièce)
{
    for (const DescriptionPièce& d : TablePièces) {
        s.Oublie();
        const auto& t = Dessine(d.pièce);
        std::set<std::string> attendus;
        for (int k = 1; k <= 4; ++k) {
            if (d.PossèdeTube(k)) {
                attendus.insert(std::to_string(k));
            }
        }
        const std::vector<std::string> numéros = Numéros(t);
        EXPECT_EQ(std::set<std::string>(numéros.begin(), numéros.end()), attendus) << d.Nom();
        // The set above hides repeats: a "1" drawn twice would still equal {"1"}, and only this
        // count of the list shows it.
        EXPECT_EQ(numéros.size(), attendus.size()) << d.Nom();
        EXPECT_EQ(DeGenre(t, GenreTracé::Cercle).size(), attendus.size()) << d.Nom();
        // Pipe pieces: supply and return alternate, one pair for a straight pipe, two otherwise.
        const auto traits = DeGenre(t, GenreTracé::Trait);
        // Radiators are left out because they are drawn with a frame, the origin because nothing
        // but the erasure is drawn for it.
        if (!EstRadiateur(d.pièce) && d.pièce != Pièce::DeuxTubesVerticauxOrigine) {
            const bool droit = d.pièce == Pièce::TubesHorizontaux || d.pièce == Pièce::TubesVerticaux;
            ASSERT_EQ(traits.size(), droit ? 2u : 4u) << d.Nom();
            for (std::size_t i = 0; i < traits.size(); ++i) {
                // Even places are supply and odd ones return, so a pair drawn in the reverse order
                // fails even if its positions are right.
                EXPECT_EQ(traits[i]->couleur, i % 2 == 0 ? CouleurRouge : CouleurBleue) << d.Nom() << " " << i;
            }
        }
    }
}

TEST_F(Aperçu, UnCoudeSeTraceDansLeCarréDeLAperçu)
{
    const auto& t = Dessine(Pièce::CoudesVersHautGauche);
    const auto traits = DeGenre(t, GenreTracé::Trait);
    ASSERT_EQ(traits.size(), 4u);
    // From the right edge to the riser, then up to the top edge.
    EXPECT_TRUE(Proche(traits[0]->points[0], 2.9, 0.85));
    EXPECT_TRUE(Proche(traits[0]->points[1], 1.25, 0.85));
    EXPECT_TRUE(Proche(traits[1]->points[0], 2.9, 1.25));
    // The strokes come in red and blue pairs, so index 3 is the return of the riser. It ends at y
    // = 1.25, the height of the horizontal return, which closes the corner.
    EXPECT_TRUE(Proche(traits[3]->points[0], 1.65, 0));
    EXPECT_TRUE(Proche(traits[3]->points[1], 1.65, 1.25));
    EXPECT_EQ(Numéros(t), std::vector<std::string>{"1"});
}

TEST_F(Aperçu, LOrigineEtUneCelluleVideLaissentLeCarréVide)
{
    // The cast value 40 stands for a number that is no known piece; it must be treated like an
    // empty cell.
    for (const Pièce p : {Pièce::DeuxTubesVerticauxOrigine, Pièce::Aucune, static_cast<Pièce>(40)}) {
        s.Oublie();
        const auto& t = Dessine(p);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].genre, GenreTracé::Effacement);
        EXPECT_EQ(t[0].couleur, Fond);
        // The predicate has to agree with the drawing: false for the pieces that leave only the
        // erasure.
        EXPECT_FALSE(ApercuDessinePièce(p));
    }
    EXPECT_TRUE(ApercuDessinePièce(Pièce::RadiateurBas));
}
