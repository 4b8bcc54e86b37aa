#include "reports/Recapitulation.h"

#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// An overview over a small drawing, with the panel's lists, a drawing whose clicks reach the
// overview as the main window's mouse-up does (not on the cursor's previous position), and a
// text measure of 100 twips a character.
struct Banc {
    VariablesCommunes v;
    PanneauCellule panneau{v, "."};
    CelluleDessin courante{1, 1};
    std::optional<CelluleDessin> précédente;
    int effacements = 0;
    int modifications = 0;
    std::unique_ptr<ÉtatRécapitulation> r;

    explicit Banc(Récapitulation genre)
    {
        panneau.DéfinitRobinets({"Therma-V10", "Therma-V15", "Régla-R2", "Soudal-K", "SansTiret"});
        panneau.DéfinitRaccords({"Raccor-A", "Raccor-B", "Raccor-C", "Omega-Long nom de raccord", "Raccor-E"});
        panneau.DéfinitSéries({"Acier noir", "Cuivre", "PER"});
        panneau.état.Combo2[0].sélection = 1;
        panneau.état.Combo2[1].sélection = 0;
        panneau.état.Combo1[ComboSérie].sélection = 1;
        panneau.état.Combo1[ComboEmplacement].sélection = 0;
        panneau.état.Combo1[ComboAspect].sélection = 1;
        ActionsRécap a;
        a.CelluleCourante = [this] { return courante; };
        a.SélectionneCellule = [this](int x, int y) {
            const CelluleDessin c{x, y};
            if (précédente && *précédente == c) return;
            courante = c;
            précédente = c;
            r->SélectionLigne1();
        };
        a.EffacementDébit = [this] { ++effacements; };
        a.EnregistrementModifié = [this] { ++modifications; };
        a.MesureTexte = [](const std::string& t) { return 100.0 * static_cast<double>(t.size()); };
        r = std::make_unique<ÉtatRécapitulation>(genre, v, panneau, a);
    }

    void Radiateur(int x, int y, const char* local, const char* robinet = "00", const char* raccord = "00")
    {
        v.Dessin.PoseDessin(x, y, Pièce::RadiateurDroit);
        EcritChamp(v.DonnéesCellule, x, y, NomLocal, local);
        EcritChamp(v.DonnéesCellule, x, y, RobinetChoisi, robinet);
        EcritChamp(v.DonnéesCellule, x, y, RaccordChoisi, raccord);
    }
    void Tuyau(int x, int y, const char* série, const char* lambda, const char* épaisseur)
    {
        v.Dessin.PoseDessin(x, y, Pièce::TubesHorizontaux);
        EcritChamp(v.DonnéesCellule, x, y, CatégorieTube, série);
        EcritChamp(v.DonnéesCellule, x, y, ConductivitéIsolant, lambda);
        EcritChamp(v.DonnéesCellule, x, y, EpaisseurIsolant, épaisseur);
    }
    std::string Champ(int x, int y, int n) const { return LitChamp(v.DonnéesCellule, x, y, n); }
    std::string Texte(int l, int c) const { return r->grille.TextMatrix(l, c); }
    void Construit() { r->Initialisation(20, 20); }
    // A release then a click in the grid.
    void ClicTitre(int colonne)
    {
        double x = 0;
        for (int c = 0; c < colonne; ++c) x += r->grille.ColWidth(c);
        r->MouseUp(x + 50, 100);
        r->Click(0);
    }
    void ClicLigne(int ligne)
    {
        r->MouseUp(10, 1000);
        r->Click(ligne);
    }
    bool LigneMarquée(int l) const
    {
        for (int c = 0; c < r->grille.Cols(); ++c)
            if (!r->Marquée(l, c)) return false;
        return true;
    }
};

}  // namespace

TEST(Récapitulation, RéférencesDesCellules)
{
    EXPECT_EQ(RéférenceCellule(7, 12), "C7:L12");
    EXPECT_EQ(RéférenceCellule(1000, 3), "C1000:L3");
    EXPECT_EQ(LitRéférence("C1000:L3"), (CelluleDessin{1000, 3}));
    EXPECT_EQ(LitRéférence("C7:L12"), (CelluleDessin{7, 12}));
    EXPECT_FALSE(LitRéférence(""));
    EXPECT_FALSE(LitRéférence("Cellule"));
    EXPECT_EQ(LitRepèreFeuille("C12/L7"), (CelluleDessin{12, 7}));
    EXPECT_FALSE(LitRepèreFeuille("C12"));
}

TEST(Récapitulation, ConstructionRadiateurs)
{
    Banc b(Récapitulation::Robinets);
    b.Radiateur(5, 3, "Cuisine", "03", "09");  // a fitting code past the list
    b.Radiateur(2, 9, "Séjour", "01", "02");
    b.Radiateur(7, 1, "Bain");
    b.v.Dessin.PoseDessin(8, 8, Pièce::RadiateurBas);       // no record: not listed
    b.Tuyau(9, 9, "01", "0.04", "0.01");                       // a pipe: not a radiator line
    b.courante = {5, 3};
    b.Construit();

    EXPECT_TRUE(b.panneau.RécapRobinetsOuvert);
    EXPECT_FALSE(b.panneau.ChargementCatalogue);
    ASSERT_EQ(b.r->grille.Rows(), 5);  // three lines and one empty row
    EXPECT_EQ(b.Texte(1, 0), "C2:L9");  // columns before rows
    EXPECT_EQ(b.Texte(2, 0), "C5:L3");
    EXPECT_EQ(b.Texte(3, 0), "C7:L1");
    EXPECT_EQ(b.Texte(4, 0), "");
    EXPECT_EQ(b.Texte(1, 4), "Therma-V15");
    EXPECT_EQ(b.Texte(1, 5), "Raccor-C");
    EXPECT_EQ(b.Texte(2, 4), "Soudal-K");
    EXPECT_EQ(b.Texte(0, 4), "Robinet");
    EXPECT_EQ(b.r->grille.RowHeight(0), static_cast<int>(std::lround(2.5 * b.r->grille.RowHeight(1))));
    // The current cell's line is selected; the build writes no record.
    EXPECT_EQ(b.r->LigneCourante(), 2);
    EXPECT_TRUE(b.LigneMarquée(2));
    EXPECT_TRUE(b.r->LignesSélectionnées[2]);
    EXPECT_EQ(b.Texte(2, 5), "");  // a code past the list shows nothing and stays
    EXPECT_EQ(b.Champ(5, 3, RaccordChoisi), "09");
    EXPECT_EQ(b.modifications, 0);
    // Widths: the longest text + 200, column 3 measured + 150.
    EXPECT_EQ(b.r->grille.ColWidth(1), 700 + 200);
    EXPECT_EQ(b.r->grille.ColWidth(3), 100 + 150 + 200);  // §02 blank: one character, + 150
    // The panel is disabled while the overview is open.
    for (const ÉtatTexte& t : b.panneau.état.Text1) EXPECT_FALSE(t.actif);
    for (const ÉtatListe& l : b.panneau.état.Combo2) EXPECT_FALSE(l.actif);
    EXPECT_EQ(b.effacements, 0);

    // A fourth radiator: six rows.
    Banc quatre(Récapitulation::Robinets);
    for (int i = 1; i <= 4; ++i) quatre.Radiateur(i, 2, "L");
    quatre.Construit();
    EXPECT_EQ(quatre.r->grille.Rows(), 6);
}

TEST(Récapitulation, DessinVide)
{
    for (Récapitulation g : {Récapitulation::Robinets, Récapitulation::Tuyaux}) {
        Banc b(g);
        b.Construit();
        EXPECT_EQ(b.r->grille.Rows(), 5);
        for (int c = 0; c < b.r->grille.Cols(); ++c) EXPECT_EQ(b.r->grille.ColWidth(c), 200);
        EXPECT_EQ(b.r->LargeurGrille, g == Récapitulation::Robinets ? 1500 : 1700);
        EXPECT_EQ(b.r->LargeurFenêtre, b.r->LargeurGrille + 130);
        EXPECT_EQ(b.r->LigneCourante(), 0);
        if (g == Récapitulation::Tuyaux) {
            EXPECT_EQ(b.r->PlacesZone.back().largeur, 1200);  // never less
        }
        // A drawing click: nothing to select, nothing written.
        b.r->SélectionLigne1();
        EXPECT_EQ(b.modifications, 0);
    }
}

TEST(Récapitulation, ListeSurLignesSélectionnées)
{
    Banc b(Récapitulation::Robinets);
    for (int i = 1; i <= 6; ++i) b.Radiateur(i, 4, "Local", "00", "01");
    b.courante = {20, 20};  // no line
    b.Construit();
    b.ClicLigne(2);
    b.ClicLigne(5);
    EXPECT_TRUE(b.r->LignesSélectionnées[2]);
    EXPECT_TRUE(b.r->LignesSélectionnées[5]);
    const int avant = b.effacements;
    b.r->Combo_Click(2, 3);  // the fourth fitting
    EXPECT_EQ(b.effacements, avant + 1);
    EXPECT_EQ(b.Champ(2, 4, RaccordChoisi), "03");
    EXPECT_EQ(b.Champ(5, 4, RaccordChoisi), "03");
    EXPECT_EQ(b.Texte(2, 5), "Omega-Long nom de raccord");
    EXPECT_EQ(b.Champ(3, 4, RaccordChoisi), "01");  // line 3 untouched
    EXPECT_EQ(b.Texte(3, 5), "Raccor-B");
    // The long name widens its column, the grid and the window; the panel follows the choice.
    EXPECT_EQ(b.r->grille.ColWidth(5), 2500 + 200);
    EXPECT_EQ(b.r->LargeurFenêtre, b.r->LargeurGrille + 130);
    EXPECT_EQ(b.panneau.état.Combo2[1].sélection, 3);
    EXPECT_FALSE(b.v.ErreurCalcul);

    // No line marked in the valve column: nothing written, the results cleared all the same.
    Banc rien(Récapitulation::Robinets);
    rien.Radiateur(1, 1, "A", "00");
    rien.courante = {9, 9};
    rien.Construit();
    rien.r->Combo_Click(1, 2);
    EXPECT_EQ(rien.Champ(1, 1, RobinetChoisi), "00");
    EXPECT_EQ(rien.effacements, 1);
}

TEST(Récapitulation, ColonnesEtClicsDeTitre)
{
    Banc b(Récapitulation::Robinets);
    for (int i = 1; i <= 3; ++i) b.Radiateur(i, 4, "Local", "00", "00");
    b.courante = {2, 4};
    b.Construit();
    ASSERT_TRUE(b.r->LignesSélectionnées[2]);

    // Two title clicks on "Robinet": selected (every line gets the zone's valve), then not.
    b.ClicTitre(4);
    EXPECT_TRUE(b.r->ColonnesSélectionnées[4]);
    EXPECT_FALSE(b.r->LignesSélectionnées[2]);  // selected lines are deselected
    EXPECT_FALSE(b.r->Marquée(2, 0));
    for (int l = 1; l <= 4; ++l) EXPECT_TRUE(b.r->Marquée(l, 4)) << l;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.Champ(i, 4, RobinetChoisi), "01");
    b.ClicTitre(4);
    EXPECT_FALSE(b.r->ColonnesSélectionnées[4]);
    for (int l = 1; l <= 4; ++l) EXPECT_FALSE(b.r->Marquée(l, 4));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(b.Champ(i, 4, RobinetChoisi), "01");

    // A line click with columns 4 and 5 selected: both deselected, then the line toggled.
    b.ClicTitre(4);
    b.ClicTitre(5);
    ASSERT_TRUE(b.r->ColonnesSélectionnées[4] && b.r->ColonnesSélectionnées[5]);
    b.ClicLigne(3);
    EXPECT_FALSE(b.r->ColonnesSélectionnées[4]);
    EXPECT_FALSE(b.r->ColonnesSélectionnées[5]);
    EXPECT_FALSE(b.r->Marquée(1, 4));
    EXPECT_FALSE(b.r->Marquée(1, 5));
    EXPECT_TRUE(b.LigneMarquée(3));
    EXPECT_TRUE(b.r->LignesSélectionnées[3]);
    EXPECT_EQ(b.courante, (CelluleDessin{3, 4}));  // the line's own cell is selected on the drawing

    // A release over "Local" swallows the next click: nothing happens, results not cleared.
    const int effacements = b.effacements;
    b.r->MouseUp(b.r->grille.ColWidth(0) + 20, 100);
    EXPECT_TRUE(b.r->ClicIgnoré);
    b.r->Click(1);
    EXPECT_FALSE(b.r->ClicIgnoré);
    EXPECT_EQ(b.effacements, effacements);
    EXPECT_FALSE(b.r->LignesSélectionnées[1]);
    // A release on a column's left edge or right of the last column sets nothing.
    double gauche5 = 0;
    for (int c = 0; c < 5; ++c) gauche5 += b.r->grille.ColWidth(c);
    b.r->MouseUp(gauche5, 100);
    b.r->MouseUp(gauche5 + b.r->grille.ColWidth(5) + 10, 100);
    EXPECT_EQ(b.r->ColonneTitreCliquée, 0);
    EXPECT_FALSE(b.r->ClicIgnoré);
}

TEST(Récapitulation, LigneCliquéeDeuxFois)
{
    Banc b(Récapitulation::Robinets);
    b.Radiateur(1, 1, "A", "00", "00");
    b.Radiateur(2, 1, "B", "00", "00");
    b.courante = {9, 9};
    b.Construit();
    b.r->Combo_Click(1, 2);  // nothing marked yet
    b.ClicLigne(2);
    EXPECT_EQ(b.Champ(2, 1, RobinetChoisi), "02");
    EXPECT_TRUE(b.LigneMarquée(2));
    b.précédente.reset();
    b.ClicLigne(2);
    EXPECT_FALSE(b.r->LignesSélectionnées[2]);
    EXPECT_FALSE(b.r->Marquée(2, 0));
    EXPECT_EQ(b.Champ(2, 1, RobinetChoisi), "02");
    EXPECT_EQ(b.Texte(2, 4), "Régla-R2");
}

TEST(Récapitulation, TuyauxOuvertureEtBoîtes)
{
    Banc b(Récapitulation::Tuyaux);
    b.Tuyau(1, 1, "00", "0.035", "0.009");
    b.Tuyau(1, 2, "02", "0.04", "0.013");
    b.Tuyau(3, 3, "07", " ", " ");  // a series code past the list
    b.Radiateur(4, 4, "Séjour");    // listed too
    b.v.Dessin.PoseDessin(2, 2, Pièce::DeuxTubesVerticauxOrigine);
    EcritChamp(b.v.DonnéesCellule, 2, 2, NomLocal, "Chaufferie");
    b.courante = {1, 1};
    const GrilleDonnéesCellule avant = b.v.DonnéesCellule;
    b.Construit();
    EXPECT_TRUE(b.v.DonnéesCellule == avant);  // byte for byte
    EXPECT_TRUE(b.panneau.RécapTuyauxOuvert);
    EXPECT_EQ(b.r->grille.Rows(), 7);  // five lines, the origin's and the radiator's included
    EXPECT_EQ(b.Texte(3, 0), "C2:L2");
    EXPECT_EQ(b.Texte(4, 2), "");  // past the list
    EXPECT_EQ(b.Texte(2, 2), "PER");
    // The boxes show the current cell's insulation, not the last line's.
    EXPECT_EQ(b.r->Text1, "0.035");
    EXPECT_EQ(b.r->Text2, "0.009");
    EXPECT_EQ(b.r->grille.ColWidth(4), 1100 + 200);  // " Isolation "
    EXPECT_EQ(b.r->PlacesZone.size(), 5u);
    EXPECT_EQ(b.r->PlacesZone[1].gauche, 100 + 2000 + 20);

    // Lines 2 and 5 selected by clicks; line 3 marked only as the clicked cell's line.
    b.ClicLigne(1);  // deselects the current line
    b.ClicLigne(2);
    b.ClicLigne(5);
    b.courante = {2, 2};
    b.précédente = b.courante;  // the drawing's click made it the cursor's position
    b.r->SélectionLigne1();
    EXPECT_TRUE(b.LigneMarquée(3));
    EXPECT_FALSE(b.r->LignesSélectionnées[3]);
    b.r->ChangeTexte(1, "0,04");
    const int effacements = b.effacements;
    EXPECT_FALSE(b.r->Texte_Entrée(1));
    EXPECT_EQ(b.effacements, effacements + 1);
    EXPECT_EQ(b.Champ(1, 2, ConductivitéIsolant), "0,04");  // as typed
    EXPECT_EQ(b.Champ(4, 4, ConductivitéIsolant), "0,04");
    EXPECT_EQ(b.Texte(2, 4), "0,04");
    EXPECT_EQ(b.Champ(2, 2, ConductivitéIsolant), "0.035");  // marked by the drawing click (the zone then), not selected
    EXPECT_EQ(b.Champ(1, 1, ConductivitéIsolant), "0.035");
    // A refused character: the message, nothing written.
    b.r->ChangeTexte(2, "0§1");
    EXPECT_EQ(b.r->Texte_Entrée(2), std::string(MessageCaractèresRefusés));
    EXPECT_EQ(b.Champ(1, 2, EpaisseurIsolant), "0.009");  // the zone's, from the line click

    // Closing gives the panel back.
    b.r->Fermeture(nullptr);
    EXPECT_FALSE(b.panneau.RécapTuyauxOuvert);
}

TEST(Récapitulation, FermetureRadiateursEtFeuille)
{
    Banc b(Récapitulation::Robinets);
    b.Radiateur(2, 9, "A", "00", "03");
    b.Radiateur(3, 9, "B", "04", "07");  // an item without "-", a fitting past the list
    b.Radiateur(4, 9, "C", "01", "01");
    b.courante = {9, 9};
    b.Construit();
    Grille feuille;
    feuille.SetRows(41);
    feuille.SetCols(8);
    for (int r = 1; r < 41; ++r)
        for (int c = 3; c <= 7; ++c) feuille.SetTextMatrix(r, c, "x");
    feuille.SetTextMatrix(2, 3, "C2/L9");
    feuille.SetTextMatrix(2, 4, "C3/L9");
    feuille.SetTextMatrix(2, 5, " ");  // empty Repère: skipped
    feuille.SetTextMatrix(2, 6, "");
    feuille.SetTextMatrix(2, 7, "");
    feuille.SetTextMatrix(22, 3, "C4/L9");
    for (int c = 4; c <= 7; ++c) feuille.SetTextMatrix(22, c, "");
    b.v.FeuilleRadiateursChargée = true;
    const int effacements = b.effacements;
    b.r->Fermeture(&feuille);

    EXPECT_EQ(feuille.TextMatrix(12, 3), "Therma");
    EXPECT_EQ(feuille.TextMatrix(13, 3), "V10");
    EXPECT_EQ(feuille.TextMatrix(15, 3), "Omega");
    EXPECT_EQ(feuille.TextMatrix(16, 3), "Long nom de raccord");
    EXPECT_EQ(feuille.TextMatrix(18, 3), "");
    EXPECT_EQ(feuille.TextMatrix(19, 3), "");
    EXPECT_EQ(feuille.TextMatrix(12, 4), "SansTiret");
    EXPECT_EQ(feuille.TextMatrix(13, 4), "");
    EXPECT_EQ(feuille.TextMatrix(15, 4), "");
    EXPECT_EQ(feuille.TextMatrix(16, 4), "");
    EXPECT_EQ(feuille.TextMatrix(12, 5), "x");  // skipped
    EXPECT_EQ(feuille.TextMatrix(32, 3), "Therma");
    EXPECT_EQ(feuille.TextMatrix(33, 3), "V15");
    EXPECT_EQ(feuille.TextMatrix(35, 3), "Raccor");
    EXPECT_EQ(feuille.TextMatrix(36, 3), "B");
    EXPECT_EQ(feuille.TextMatrix(38, 3), "");
    EXPECT_EQ(feuille.TextMatrix(39, 3), "");
    EXPECT_EQ(feuille.TextMatrix(14, 3), "x");  // other rows untouched
    EXPECT_EQ(b.effacements, effacements + 1);
    EXPECT_FALSE(b.v.FeuilleRadiateursChargée);
    EXPECT_FALSE(b.panneau.RécapRobinetsOuvert);
}

TEST(Récapitulation, TextesAide)
{
    Banc r(Récapitulation::Robinets), t(Récapitulation::Tuyaux);
    const std::string a = r.r->TexteAide(), b = t.r->TexteAide();
    EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 6);
    EXPECT_EQ(a.substr(0, 20), "La ligne sélectionn");
    EXPECT_NE(a.find("dans les listes déroulantes au dessous"), std::string::npos);
    EXPECT_NE(b.find("dans les listes déroulantes et les fenêtres au dessous"), std::string::npos);
    EXPECT_NE(b.find("listes déroulantes ou les fenêtres de la zone"), std::string::npos);
    EXPECT_EQ(a.substr(a.size() - 20), b.substr(b.size() - 20));
    EXPECT_EQ(TitreRécapitulation(Récapitulation::Robinets), "Vue d'ensemble des saisises \"Radiateurs\".");
    EXPECT_EQ(TitreCadreRécapitulation(Récapitulation::Tuyaux), "Sélection : ");
}
