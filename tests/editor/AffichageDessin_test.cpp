#include "editor/AffichageDessin.h"

#include "shared/ChampsCellule.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A view of 4 × 3 cells at the starting size, from grid cell (88, 88): a vertical pipe with its
// designation in window cell (2, 2), the origin with a designation of its own below it in (2, 3),
// the cursor on the pipe.
class AffichageDessin : public ::testing::Test {
protected:
    void SetUp() override
    {
        vue.HScroll1 = {1, 177, 88};
        vue.VScroll1 = {1, 177, 88};
        vue.LargeurZone = 8.0;
        vue.HauteurZone = 5.5;
        v->Dessin.PoseDessin(89, 89, Pièce::TubesVerticaux);
        EcritChamp(v->DonnéesCellule, 89, 89, DésignationTube(1), "20x1");
        v->Dessin.PoseDessin(89, 90, Pièce::DeuxTubesVerticauxOrigine);
        EcritChamp(v->DonnéesCellule, 89, 90, DésignationTube(1), "DN 25");
        v->ColonneCurseur = 2;
        v->LigneCurseur = 2;
        s.ScaleMode(ModeÉchelle::Centimètres);
    }

    int Nombre(GenreTracé genre, Couleur couleur) const
    {
        return static_cast<int>(std::count_if(s.Tracés().begin(), s.Tracés().end(), [&](const Tracé& t) {
            return t.genre == genre && t.couleur == couleur;
        }));
    }
    // The filled boxes of one colour over the whole of window cell (i, j).
    int Remplissages(Couleur couleur, int i, int j) const
    {
        const PointSurface coin{(i - 1) * 2.0, (j - 1) * 2.0}, autre{i * 2.0, j * 2.0};
        return static_cast<int>(std::count_if(s.Tracés().begin(), s.Tracés().end(), [&](const Tracé& t) {
            return t.genre == GenreTracé::BoîtePleine && t.couleur == couleur && t.points.size() == 2 &&
                   t.points[0] == coin && t.points[1] == autre;
        }));
    }
    bool Écrit(const std::string& texte) const
    {
        return std::any_of(s.Tracés().begin(), s.Tracés().end(),
                           [&](const Tracé& t) { return t.genre == GenreTracé::Texte && t.texte == texte; });
    }

    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    VueDessin vue;
    SurfaceEnregistrée s;
};

}  // namespace

TEST_F(AffichageDessin, LaGrilleCouvreToutLeDessin)
{
    const BordsGrille bords = TraceGrille(s, *v);
    ASSERT_FALSE(s.Tracés().empty());
    EXPECT_EQ(s.Tracés().front().genre, GenreTracé::Effacement);
    EXPECT_EQ(s.Tracés().front().couleur, CouleurSystèmeFenêtre);
    EXPECT_EQ(bords.NX, 178.0);
    EXPECT_EQ(bords.NY, 178.0);
    // Lines at 0, 2, …, 176 both ways, all light grey, 200 cm long.
    EXPECT_EQ(Nombre(GenreTracé::Trait, CouleurLignesGrille), 2 * 89);
    EXPECT_EQ(s.Tracés().back().points[1], (PointSurface{200, 176}));

    v->LargeurCellule = v->HauteurCellule = 2.2;
    s.Oublie();
    EXPECT_NEAR(TraceGrille(s, *v).NX, 178.2, 1e-9);
    EXPECT_EQ(Nombre(GenreTracé::Trait, CouleurLignesGrille), 2 * 81);
}

TEST_F(AffichageDessin, LeRedessinGénéralRepeintChaqueCelluleVisible)
{
    vue.VScrollAffiché = 88;
    v->DessinModifié = true;
    AffichageVertical(s, *v, vue);
    EXPECT_FALSE(v->DessinModifié);
    // 4 × 3 cells: the cursor cell in its fill, the eleven others in the window colour.
    EXPECT_EQ(Remplissages(v->CouleurCurseur, 2, 2), 1);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, v->CouleurCurseur), 1);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, CouleurSystèmeFenêtre), 11);
    EXPECT_EQ(Remplissages(CouleurSystèmeFenêtre, 4, 3), 1);
    // The pieces over their cells; the pipe's texts, but not the origin's.
    EXPECT_GT(Nombre(GenreTracé::Trait, CouleurRouge), 0);
    EXPECT_EQ(Nombre(GenreTracé::Cercle, CouleurRouge), 1);
    EXPECT_TRUE(Écrit("20x1"));
    EXPECT_FALSE(Écrit("DN 25"));

    // After a vertical scroll: no cursor fill (the scroll handler paints it), the new position kept.
    s.Oublie();
    vue.VScroll1.Value = 89;
    AffichageVertical(s, *v, vue);
    EXPECT_EQ(vue.VScrollAffiché, 89);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, v->CouleurCurseur), 0);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, CouleurSystèmeFenêtre), 12);
    // Everything moved up one row: the pipe is now in window cell (2, 1).
    EXPECT_TRUE(Écrit("20x1"));

    // Past the grid's last column, cells are painted empty.
    s.Oublie();
    vue.HScroll1 = {1, 1000, 999};
    AffichageVertical(s, *v, vue);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, v->CouleurCurseur), 1);
    EXPECT_EQ(Nombre(GenreTracé::Trait, CouleurRouge), 0);
}

TEST_F(AffichageDessin, LeRedessinHorizontalNeRepeintQuAprèsUnDéfilement)
{
    v->DessinModifié = true;
    vue.HScrollAffiché = 88;
    AffichageHorizontal(s, *v, vue);
    EXPECT_TRUE(s.Tracés().empty());

    vue.HScroll1.Value = 87;  // the pieces move one column right, into window column 3
    AffichageHorizontal(s, *v, vue);
    EXPECT_EQ(vue.HScrollAffiché, 87);
    EXPECT_TRUE(v->DessinModifié);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, v->CouleurCurseur), 0);
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, CouleurSystèmeFenêtre), 12);
    // This redraw writes the origin's texts too.
    EXPECT_TRUE(Écrit("20x1"));
    EXPECT_TRUE(Écrit("DN 25"));
}

TEST_F(AffichageDessin, LeCurseurSeDéplaceEtCerneLaCelluleQuittée)
{
    // First painting: only the cursor cell, filled, its pipes over it, without texts.
    EXPECT_FALSE(DéplaceCurseur(s, *v, vue));
    EXPECT_EQ(Nombre(GenreTracé::BoîtePleine, CouleurSystèmeFenêtre), 0);
    EXPECT_EQ(Remplissages(v->CouleurCurseur, 2, 2), 1);
    EXPECT_EQ(Nombre(GenreTracé::Trait, CouleurRouge), 1);
    EXPECT_EQ(Nombre(GenreTracé::Trait, CouleurBleue), 1);
    EXPECT_FALSE(Écrit("20x1"));
    EXPECT_EQ(v->AncienneColonneCurseur, 2);
    EXPECT_EQ(v->AncienneLigneCurseur, 2);

    // Onto the origin: the cell left gets the window colour, an outline in the cursor's colour
    // and its pipes, still without texts; the caller is told to show the origin's record.
    s.Oublie();
    v->LigneCurseur = 3;
    EXPECT_TRUE(DéplaceCurseur(s, *v, vue));
    EXPECT_EQ(Remplissages(CouleurSystèmeFenêtre, 2, 2), 1);
    EXPECT_EQ(Nombre(GenreTracé::Boîte, v->CouleurCurseur), 1);
    EXPECT_EQ(Remplissages(v->CouleurCurseur, 2, 3), 1);
    EXPECT_EQ(Nombre(GenreTracé::Cercle, CouleurRouge), 1);
    EXPECT_FALSE(Écrit("20x1"));
    EXPECT_FALSE(Écrit("DN 25"));
    EXPECT_EQ(v->AncienneLigneCurseur, 3);

    // The same position again: the same final picture, the cell repainted then filled again.
    s.Oublie();
    EXPECT_TRUE(DéplaceCurseur(s, *v, vue));
    ASSERT_FALSE(s.Tracés().empty());
    EXPECT_EQ(Remplissages(v->CouleurCurseur, 2, 3), 1);

    // After a scroll, the cell left shows the grid cell now under it: nothing at (88, 90).
    s.Oublie();
    vue.HScroll1.Value = 87;
    v->LigneCurseur = 1;
    EXPECT_FALSE(DéplaceCurseur(s, *v, vue));
    EXPECT_EQ(Remplissages(CouleurSystèmeFenêtre, 2, 3), 1);
    EXPECT_EQ(Nombre(GenreTracé::Cercle, CouleurRouge), 0);
}

TEST_F(AffichageDessin, LeCurseurAprèsUnDéfilementMontreLaPièceSansSesTextes)
{
    vue.VScroll1.Value = 89;  // the origin now under the cursor's window cell (2, 2)
    PeintCurseur(s, *v, vue);
    EXPECT_EQ(Remplissages(v->CouleurCurseur, 2, 2), 1);
    EXPECT_EQ(Nombre(GenreTracé::Cercle, CouleurRouge), 1);
    EXPECT_FALSE(Écrit("DN 25"));
}

// A room name wider than its radiator's cell ("Chambre parents" in window cell (1, 2)) runs on
// over the pipe on its right: the general redraw writes every text after every background, and a
// repaint of the neighbour alone (cursor, scroll, Delete) writes the name again inside it only.
TEST_F(AffichageDessin, UnNomQuiDébordeResteLisibleSurLaCelluleVoisine)
{
    v->Dessin.PoseDessin(88, 89, Pièce::RadiateurGauche);
    EcritChamp(v->DonnéesCellule, 88, 89, NomLocal, "Chambre parents");
    EcritChamp(v->DonnéesCellule, 88, 89, TempératureLocal, "18");
    v->Dessin.PoseDessin(88, 88, Pièce::RadiateurGauche);
    EcritChamp(v->DonnéesCellule, 88, 88, NomLocal, "Bain");
    const auto indice = [&](auto&& critère) {
        const auto& t = s.Tracés();
        return static_cast<long>(std::find_if(t.begin(), t.end(), critère) - t.begin());
    };
    const auto dernierFond = [&] {
        const auto& t = s.Tracés();
        const auto it = std::find_if(t.rbegin(), t.rend(), [](const Tracé& x) { return x.genre == GenreTracé::BoîtePleine; });
        return static_cast<long>(t.rend() - it) - 1;
    };
    const auto texte = [](const char* quoi) {
        return [quoi](const Tracé& t) { return t.genre == GenreTracé::Texte && t.texte == quoi; };
    };

    vue.VScrollAffiché = 88;
    AffichageVertical(s, *v, vue);
    EXPECT_GT(indice(texte("Chambre parents")), dernierFond());
    EXPECT_GT(indice(texte("Bain")), dernierFond());
    for (const Tracé& t : s.Tracés()) EXPECT_FALSE(t.découpe.has_value()) << t.texte;

    // The pipe cell (2, 2) at 96 pixels an inch covers the pixels 76 to 151 both ways.
    const RectanglePixels cellule22{76, 76, 152, 152};
    const auto seulDansLaCellule = [&](const RectanglePixels& attendu) {
        int noms = 0;
        for (const Tracé& t : s.Tracés()) {
            if (t.genre != GenreTracé::Texte) continue;
            ASSERT_TRUE(t.découpe.has_value()) << t.texte;
            EXPECT_EQ(t.découpe->gauche, attendu.gauche);
            EXPECT_EQ(t.découpe->haut, attendu.haut);
            EXPECT_EQ(t.découpe->droite, attendu.droite);
            EXPECT_EQ(t.découpe->bas, attendu.bas);
            noms += t.texte == "Chambre parents" ? 1 : 0;
            // The short name above and the pipe's own designation are not written again.
            EXPECT_NE(t.texte, "Bain");
            EXPECT_NE(t.texte, "20x1");
        }
        EXPECT_EQ(noms, 1);
    };
    // The cursor painted on the pipe (as after a scroll): the name again, over the fill and the pipe.
    s.Oublie();
    PeintCurseur(s, *v, vue);
    EXPECT_GT(indice(texte("Chambre parents")), dernierFond());
    seulDansLaCellule(cellule22);
    // The cursor leaves the pipe for the cell on its right: the pipe's cell gets the name back; the
    // name does not reach the new cursor cell.
    s.Oublie();
    v->AncienneColonneCurseur = 2;
    v->AncienneLigneCurseur = 2;
    v->ColonneCurseur = 3;
    DéplaceCurseur(s, *v, vue);
    seulDansLaCellule(cellule22);
    // The texts drawn after it are whole again.
    s.Oublie();
    AffichageVertical(s, *v, vue);
    for (const Tracé& t : s.Tracés()) EXPECT_FALSE(t.découpe.has_value()) << t.texte;

    // A name that fits its cell is never written again by a neighbour's repaint.
    EcritChamp(v->DonnéesCellule, 88, 89, NomLocal, "Séjour");
    s.Oublie();
    v->ColonneCurseur = 2;
    PeintCurseur(s, *v, vue);
    EXPECT_EQ(indice(texte("Séjour")), static_cast<long>(s.Tracés().size()));
}
