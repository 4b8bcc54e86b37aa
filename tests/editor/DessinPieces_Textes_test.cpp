#include "editor/DessinPieces.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double Précision = 1e-6;  // single-precision coordinates

// One primitive as a test expects it: a text at its point, a leader line, or a dot at its centre.
struct Élément {
    GenreTracé genre;
    std::string texte;  // Texte only
    double x1, y1, x2 = 0, y2 = 0;
};

Élément Texte(std::string texte, double x, double y) { return {GenreTracé::Texte, std::move(texte), x, y}; }
Élément Renvoi(double x1, double y1, double x2, double y2) { return {GenreTracé::Trait, "", x1, y1, x2, y2}; }
Élément Point(double x, double y) { return {GenreTracé::Cercle, "", x, y}; }

class TextesDeCellule : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.ScaleMode(ModeÉchelle::Centimètres);
        s.ForeColor(CouleurRouge);  // left by a piece drawer: texts and leaders must not take it
    }

    // A cell (10, 20) holding the piece, with these fields written into its record.
    void Cellule(Pièce pièce, const std::map<int, std::string>& champs)
    {
        v->Dessin.PoseDessin(10, 20, pièce);
        for (const auto& [champ, valeur] : champs) {
            EcritChamp(v->DonnéesCellule, 10, 20, champ, valeur);
        }
    }

    // Every primitive drawn is one of these, in this order: black texts in "Arial" 8 points,
    // upright and without frame, black leaders and dots one pixel wide, dots of radius H / 40.
    void ExpectÉléments(const std::vector<Élément>& attendus) const
    {
        const std::vector<Tracé>& tracés = s.Tracés();
        ASSERT_EQ(tracés.size(), attendus.size());
        for (std::size_t i = 0; i < attendus.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "élément " << i);
            const Tracé& t = tracés[i];
            const Élément& a = attendus[i];
            ASSERT_EQ(t.genre, a.genre);
            EXPECT_EQ(t.couleur, CouleurNoire);
            EXPECT_NEAR(t.points[0].x, a.x1, Précision);
            EXPECT_NEAR(t.points[0].y, a.y1, Précision);
            if (a.genre == GenreTracé::Texte) {
                EXPECT_EQ(t.texte, a.texte);
                EXPECT_EQ(t.police, (Police{"Arial", 8, false, false, false}));
                EXPECT_DOUBLE_EQ(t.angle, 0);
            } else if (a.genre == GenreTracé::Trait) {
                EXPECT_NEAR(t.points[1].x, a.x2, Précision);
                EXPECT_NEAR(t.points[1].y, a.y2, Précision);
                EXPECT_EQ(t.largeur, 1);
            } else {
                EXPECT_NEAR(t.rayon, v->HauteurCellule / 40, Précision);
                EXPECT_EQ(t.largeur, 1);
            }
        }
    }

    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    SurfaceEnregistrée s{800, 600, 96, 96};
};

}  // namespace

TEST_F(TextesDeCellule, UneCelluleSansEnregistrementOuSansPièceNAucunTexte)
{
    v->Dessin.PoseDessin(10, 20, Pièce::RadiateurGauche);
    TexteDansCellule(s, *v, 10, 20, 1, 1);
    EXPECT_TRUE(s.Tracés().empty());

    EcritChamp(v->DonnéesCellule, 11, 20, DésignationTube(1), "DN 15");
    EcritChamp(v->DonnéesCellule, 11, 20, NomLocal, "Séjour");
    TexteDansCellule(s, *v, 11, 20, 1, 1);
    EXPECT_TRUE(s.Tracés().empty());
}

// The room name always; the temperature with "°C" and the heat loss with " W" only when they read
// as numbers above 0, else a single blank. The 0.1 cm from the left edge does not follow the zoom.
TEST_F(TextesDeCellule, UnRadiateurMontreSonLocal)
{
    struct Cas {
        std::string température, déperditions;
        std::string ligne2, ligne3;
    };
    const Cas cas[] = {
        {"20", "1500", "20°C", "1500 W"},
        {"19.5", "0", "19.5°C", " "},
        {"0", "-250", " ", " "},
        {"-5", "850.5", " ", "850.5 W"},
        {"abc", " ", " ", " "},
        {" ", "12,5", " ", "12,5 W"},  // read up to the comma: 12
        {"0.1x", ".5", "0.1x°C", ".5 W"},
    };
    for (const Pièce pièce : {Pièce::RadiateurGauche, Pièce::RadiateurDroit, Pièce::RadiateurHaut, Pièce::RadiateurBas}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(NomPièce(pièce)) + " " + c.température + " " + c.déperditions);
            Cellule(pièce, {{NomLocal, "Séjour"}, {TempératureLocal, c.température}, {DéperditionsLocal, c.déperditions}});
            s.Oublie();
            TexteDansCellule(s, *v, 10, 20, 1, 1);
            ExpectÉléments({Texte("Séjour", 0.1, 0), Texte(c.ligne2, 0.1, 0.25), Texte(c.ligne3, 0.1, 0.52)});
        }
    }

    // A blank record: the blank name, then a blank on each line; after two zoom steps, in window
    // cell (2, 1), the lines move down with the cell and stay 0.1 cm from its left edge.
    v->DonnéesCellule.EffaceTout();
    EcritChamp(v->DonnéesCellule, 10, 20, TempératureLocal, " ");
    v->LargeurCellule = v->HauteurCellule = 2.0 * 1.1 * 1.1;  // 2.42
    v->EchelleTrait = 0.1 * 1.1 * 1.1;
    s.Oublie();
    TexteDansCellule(s, *v, 10, 20, 2, 1);
    ExpectÉléments({Texte(" ", 2.52, 0), Texte(" ", 2.52, 0.3025), Texte(" ", 2.52, 0.6292)});
}

// Start values: cells of 2 cm, the supply at 1.5 and the return at 1.7. Dots have a radius of 0.05.
TEST_F(TextesDeCellule, ÉtiquettesDesTubes)
{
    const std::vector<Élément> verticale = {Texte("DN 15", 0.1, 0), Renvoi(0.1, 0.3, 1.75, 0.3), Point(1.5, 0.3),
                                            Point(1.7, 0.3)};
    const std::vector<Élément> horizontale = {Texte("DN 15", 0.1, 1.05), Renvoi(0.1, 1.35, 1, 1.35),
                                              Renvoi(1, 1.35, 1, 1.85), Point(1, 1.5), Point(1, 1.7)};
    struct Cas {
        Pièce pièce;
        std::map<int, std::string> champs;
        std::vector<Élément> attendus;
    };
    const Cas cas[] = {
        {Pièce::TubesVerticaux, {{DésignationTube(1), "DN 15"}}, verticale},
        {Pièce::TubesHorizontaux, {{DésignationTube(1), "DN 15"}}, horizontale},
        {Pièce::CoudesVersHautDroit, {{DésignationTube(1), "DN 15"}}, verticale},
        {Pièce::CoudesVersHautGauche, {{DésignationTube(1), "DN 15"}}, verticale},
        {Pièce::CoudesVersBasDroit, {{DésignationTube(1), "DN 15"}}, horizontale},
        // Its label in the right half, its leader down across the pipes near the right edge.
        {Pièce::CoudesVersBasGauche,
         {{DésignationTube(1), "DN 15"}},
         {Texte("DN 15", 1, 1.05), Renvoi(0.85, 1.35, 1.85, 1.35), Renvoi(1.85, 1.35, 1.85, 1.85), Point(1.85, 1.5),
          Point(1.85, 1.7)}},
        // Only tube 1 of a straight pipe or an elbow is labelled.
        {Pièce::TubesVerticaux, {{DésignationTube(2), "DN 20"}}, {}},
        // Blanks around a designation are kept.
        {Pièce::TubesVerticaux,
         {{DésignationTube(1), " 16x1 "}},
         {Texte(" 16x1 ", 0.1, 0), Renvoi(0.1, 0.3, 1.75, 0.3), Point(1.5, 0.3), Point(1.7, 0.3)}},
        // A blank designation: nothing on a straight pipe, its blanks alone on an elbow.
        {Pièce::TubesHorizontaux, {{DésignationTube(1), "   "}}, {}},
        {Pièce::CoudesVersHautDroit, {{DésignationTube(1), "   "}}, {Texte("   ", 0.1, 0)}},
        {Pièce::CoudesVersBasGauche, {{DésignationTube(1), " "}}, {Texte(" ", 1, 1.05)}},
        // A tee with runs 1 and 3: run 3's text lower, its leader ending in a diagonal (with its
        // fixed 0.1 cm drop) towards the dots on the lower part of the run.
        {Pièce::DeuxTubesVerticauxPiquagesDroit,
         {{DésignationTube(1), "20x1"}, {DésignationTube(3), "16x1"}},
         {Texte("20x1", 0.1, 0), Renvoi(0.1, 0.3, 1.75, 0.3), Point(1.5, 0.3), Point(1.7, 0.3), Texte("16x1", 0.1, 0.7),
          Renvoi(0.1, 1, 1, 1), Renvoi(1, 1, 1.8, 2), Point(1.5, 1.6), Point(1.7, 1.845)}},
        // The cross: the four runs in order.
        {Pièce::DeuxTubesVerticauxCroix,
         {{DésignationTube(1), "a"}, {DésignationTube(2), "b"}, {DésignationTube(3), "c"}, {DésignationTube(4), "d"}},
         {Texte("a", 0.1, 0), Renvoi(0.1, 0.3, 1.75, 0.3), Point(1.5, 0.3), Point(1.7, 0.3),
          Texte("b", 0.1, 0.35), Renvoi(0.1, 0.65, 1.85, 0.65), Renvoi(1.85, 0.65, 1.85, 1.85), Point(1.85, 1.5),
          Point(1.85, 1.7),
          Texte("c", 0.1, 0.7), Renvoi(0.1, 1, 1, 1), Renvoi(1, 1, 1.8, 2), Point(1.5, 1.6), Point(1.7, 1.845),
          Texte("d", 0.1, 1.05), Renvoi(0.1, 1.35, 1, 1.35), Renvoi(1, 1.35, 1, 1.85), Point(1, 1.5), Point(1, 1.7)}},
        // The origin takes the rule of the tees: blank designations show nothing.
        {Pièce::DeuxTubesVerticauxOrigine, {{DésignationTube(1), " "}}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(NomPièce(c.pièce)));
        v->DonnéesCellule.EffaceTout();
        Cellule(c.pièce, c.champs);
        s.Oublie();
        s.ForeColor(CouleurRouge);
        TexteDansCellule(s, *v, 10, 20, 1, 1);
        ExpectÉléments(c.attendus);
    }
}

TEST_F(TextesDeCellule, LesÉtiquettesSuiventLaCelluleEtLeZoomSaufLaChuteFixeDuRun3)
{
    v->LargeurCellule = v->HauteurCellule = 2.2;
    v->EchelleTrait = 0.11;
    Cellule(Pièce::DeuxTubesHorizontauxPiquagesBas, {{DésignationTube(3), "DN 25"}});
    TexteDansCellule(s, *v, 10, 20, 2, 3);  // corner (2.2, 4.4)
    ExpectÉléments({Texte("DN 25", 2.31, 5.17), Renvoi(2.31, 5.5, 3.3, 5.5), Renvoi(3.3, 5.5, 4.18, 4.4 + 2.09 + 0.1),
                    Point(2.2 + 1.76 - 0.11, 4.4 + 1.76), Point(2.2 + 1.76 + 0.11, 4.4 + 2.0295)});
}

// Each dot lands on the pipes it marks: the first on the supply drawn by the piece, the second on
// the return, for every run that the piece has.
TEST_F(TextesDeCellule, LesPointsMarquentLesTubesDeLaPièce)
{
    auto sur = [](const Tracé& cercle, const Tracé& trait) {
        const PointSurface p = cercle.points[0], a = trait.points[0], b = trait.points[1];
        const double croisé = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const bool entre = std::min(a.x, b.x) - Précision <= p.x && p.x <= std::max(a.x, b.x) + Précision &&
                           std::min(a.y, b.y) - Précision <= p.y && p.y <= std::max(a.y, b.y) + Précision;
        return std::abs(croisé) < Précision && entre;
    };
    for (const DescriptionPièce& d : TablePièces) {
        if (EstRadiateur(d.pièce)) {
            continue;
        }
        for (int tube = 1; tube <= 4; ++tube) {
            if (!d.PossèdeTube(tube)) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << d.Nom() << " tube " << tube);
            v->DonnéesCellule.EffaceTout();
            Cellule(d.pièce, {{DésignationTube(tube), "DN 15"}});
            s.Oublie();
            ChercheDessin(s, *v, 10, 20, 2, 2);
            const std::size_t piècesTracées = s.Tracés().size();
            TexteDansCellule(s, *v, 10, 20, 2, 2);
            std::vector<const Tracé*> points;
            for (std::size_t i = piècesTracées; i < s.Tracés().size(); ++i) {
                if (s.Tracés()[i].genre == GenreTracé::Cercle) {
                    points.push_back(&s.Tracés()[i]);
                }
            }
            ASSERT_EQ(points.size(), 2u);
            for (std::size_t k = 0; k < 2; ++k) {
                const Couleur couleur = k == 0 ? CouleurRouge : CouleurBleue;
                bool trouvé = false;
                for (std::size_t i = 0; i < piècesTracées; ++i) {
                    const Tracé& t = s.Tracés()[i];
                    trouvé = trouvé || (t.genre == GenreTracé::Trait && t.couleur == couleur && sur(*points[k], t));
                }
                EXPECT_TRUE(trouvé) << (k == 0 ? "aller" : "retour");
            }
        }
    }
}
