#include "launcher/Recherches.h"

#include "ListesDeTest.h"

#include <gtest/gtest.h>

namespace {

// Rows 1 (entry) to 6 of a register-like grid, plus a blank last row.
Grille GrilleRecherche()
{
    return GrilleDeTest(3, {{"", "", ""},
                            {"Bâtiment", "Ville", "x"},
                            {"Mairie", "ÉCOLE", "y"},
                            {"Gymnase", "Stade", "Abri"},
                            {"Crèche", "école maternelle", "z"},
                            {"Piscine", "Bassin", "w"},
                            {"", "", ""}});
}

}  // namespace

TEST(Recherches, ContientSansÉgardAuxCapitales)
{
    EXPECT_TRUE(ContientSansCasse("Groupe SCOLAIRE", "scol"));
    EXPECT_TRUE(ContientSansCasse("ÉCOLE", "éco"));
    EXPECT_FALSE(ContientSansCasse("ÉCOLE", "eco"));
    EXPECT_EQ(NombreCaractères("é"), 1u);
    EXPECT_EQ(NombreCaractères("ab"), 2u);
}

TEST(Recherches, DansLaGrilleDepuisLaLigneCourante)
{
    struct Cas {
        Touche touche;
        int départ;
        std::string texte;
        bool trouvé;
        int ligne;
        int colonne;
    };
    const Cas cas[] = {
        // Any other key: a new search from the current row.
        {Touche::Autre, 1, "", false, 1, 0},       // empty box: nothing
        {Touche::Autre, 1, "a", true, 3, 0},       // "Bâtiment" holds no plain "a"
        {Touche::Autre, 4, "A", true, 3, 0},       // one character: from row 1 again
        {Touche::Autre, 3, "école", true, 3, 1},   // capitals ignored, accents kept
        {Touche::Autre, 4, "école", true, 5, 1},   // from the current row on
        {Touche::Autre, 5, "stade", false, 5, 0},  // no match further down: the row stays
        {Touche::Autre, 1, "bri", true, 4, 2},
        // The arrows go on from the current row.
        {Touche::Bas, 1, "école", false, 1, 0},  // inert on the entry row
        {Touche::Bas, 2, "", false, 3, 0},       // the move alone
        {Touche::Bas, 2, "école", true, 3, 1},
        {Touche::Bas, 3, "é", true, 3, 1},       // one character: from row 1
        {Touche::Bas, 5, "école", false, 6, 0},  // moved, no match below
        {Touche::Bas, 6, "a", false, 6, 0},      // two rows must follow
        {Touche::Haut, 1, "a", false, 1, 0},
        {Touche::Haut, 5, "école", true, 3, 1},
        {Touche::Haut, 3, "a", true, 6, 1},      // one character: from the last row up
        {Touche::Haut, 2, "zzz", false, 1, 0},
    };
    for (const Cas& c : cas) {
        Grille g = GrilleRecherche();
        g.SetRow(c.départ);
        EXPECT_EQ(RechercheGrille(g, c.texte, c.touche), c.trouvé) << c.départ << " " << c.texte;
        EXPECT_EQ(g.Row(), c.ligne) << c.départ << " " << c.texte;
        EXPECT_EQ(g.Col(), c.colonne) << c.départ << " " << c.texte;
        if (c.trouvé) {
            EXPECT_EQ(g.TopRow(), c.ligne) << c.texte;
        }
    }
}

TEST(Recherches, LaRechercheDeFichiers)
{
    const std::vector<std::string> noms = {"Atelier.hvx", "bureau.HVX", "Crèche.hvx", "Salle des fêtes.hvx",
                                           "Atelier 2.hvx"};
    struct Cas {
        Touche touche;
        int sélection;
        std::string texte;
        int attendue;
        int visible;  // -1: no scroll
    };
    const Cas cas[] = {
        {Touche::Autre, -1, "", -1, -1},              // empty box: nothing
        {Touche::Autre, -1, "a", 0, 0},               // from the first entry when none is selected
        {Touche::Autre, 2, "ATELIER", 4, 4},          // from the selected entry on
        {Touche::Autre, 3, "zz", 3, -1},
        {Touche::Bas, 0, "a", 0, -1},                 // inert on entry 0
        {Touche::Bas, 4, "a", 4, -1},                 // inert on the last entry
        {Touche::Bas, 1, "", 2, -1},
        {Touche::Bas, 1, "salle", 3, 3},
        {Touche::Bas, 3, "a", 1, 1},                  // one character: from entry 1
        {Touche::Bas, 2, "bureau", 3, -1},            // moved, no match below
        {Touche::Haut, 0, "a", 0, -1},
        {Touche::Haut, 3, "", 2, -1},
        {Touche::Haut, 2, "atelier", 4, 4},           // the last match of the list
        {Touche::Haut, 1, "atelier", 4, 4},
        {Touche::Haut, 2, "BUREAU", 1, 1},
        {Touche::Haut, 2, "hvx", 4, 4},               // never entry 0
        {Touche::Haut, 1, "atel ier", 0, -1},
    };
    for (const Cas& c : cas) {
        const SélectionFichier r = RechercheFichier(noms, c.sélection, c.texte, c.touche);
        EXPECT_EQ(r.sélection, c.attendue) << c.sélection << " " << c.texte;
        EXPECT_EQ(r.premièreVisible.value_or(-1), c.visible) << c.sélection << " " << c.texte;
    }
}
