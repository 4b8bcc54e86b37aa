#include "mainwindow/ListeLocaux.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

const std::string Insécable = "\xC2\xA0";

std::vector<std::string> Noms(const ListeLocaux& l)
{
    std::vector<std::string> v;
    for (int r = 1; r <= l.NombreLocaux(); ++r) v.push_back(l.Ligne(r).local.nom);
    return v;
}

}  // namespace

TEST(LienCellule, QuatreChiffresParCoordonnée)
{
    EXPECT_EQ(LienCellule(12, 7), "X=0012;Y=0007");
    EXPECT_EQ(LienCellule(5, 123), "X=0005;Y=0123");
    EXPECT_EQ(LienCellule(1000, 1), "X=1000;Y=0001");
    EXPECT_EQ(LienCellule(0, 0), "X=0000;Y=0000");
}

TEST(AvantDansListeLocaux, NombresParValeurAutresTextesParCaractère)
{
    struct Cas {
        const char* a;
        const char* b;
        bool avant;
    };
    const std::string deuxMille = "2" + Insécable + "450";
    const std::vector<Cas> cas = {
        {"950", "1200", true},
        {"1200", "950", false},
        {"1200", "1200.0", false},
        {"-5", "3", true},
        {"1e3", "999", false},
        {"12,5", "12.4", false},       // "," read as a decimal point
        {deuxMille.c_str(), "990", false},  // thousands grouped by a no-break space
        {"2 450", "990", false},
        {"950 W", "1200", false},      // not a number: compared as texts, "9" after "1"
        {"", "950", true},
        {"Bureau", "Atelier", false},
        {"abc", "abd", true},
    };
    for (const Cas& c : cas) EXPECT_EQ(AvantDansListeLocaux(c.a, c.b), c.avant) << c.a << " / " << c.b;
    EXPECT_FALSE(EstNombreTri("1 2 3 4 5 ."));
    EXPECT_FALSE(EstNombreTri("."));
    EXPECT_FALSE(EstNombreTri("12 "  "a"));
    EXPECT_TRUE(EstNombreTri(" 12 "));
}

TEST(ListeLocaux, ListeFraîcheOuEffacée)
{
    ListeLocaux l;
    EXPECT_EQ(l.Rows(), 2);
    EXPECT_EQ(l.NombreLocaux(), 0);
    EXPECT_EQ(l.TextMatrix(0, 0), "Local");
    EXPECT_EQ(l.TextMatrix(0, 1), "Température");
    EXPECT_EQ(l.TextMatrix(0, 2), "Sondrivel");
    EXPECT_EQ(l.TextMatrix(0, 3), "");
    l.RemplaceParListe({{"A", "20", "5"}, {"B", "20", "6"}});
    l.DonneLigne(1, "X=0001;Y=0001");
    EXPECT_EQ(l.Rows(), 4);
    l.Efface();
    EXPECT_EQ(l.Rows(), 2);
    EXPECT_EQ(l.Ligne(1), LigneLocal{});
}

TEST(ListeLocaux, TriParDéperditionsStable)
{
    const auto trie = [](const std::vector<const char*>& clés) {
        std::vector<Local> locaux;
        for (std::size_t i = 0; i < clés.size(); ++i)
            locaux.push_back({std::string(1, 'L').append(std::to_string(i)), "20", clés[i]});
        ListeLocaux l;
        l.RemplaceParListe(locaux);
        EXPECT_EQ(l.Ligne(l.Rows() - 1), LigneLocal{});
        return Noms(l);
    };
    // Equal heat losses keep the file's order.
    EXPECT_EQ(trie({"1200", "950", "1200.0", "320", "950", "1e3"}),
              (std::vector<std::string>{"L3", "L1", "L4", "L5", "L0", "L2"}));
    // Mixed numbers and texts make no consistent order ("9" < "10" < "10a" < "9"): the sort
    // still ends and keeps every row.
    std::vector<std::string> noms = trie({"10a", "9", "10", "", "9", "x", "10", "1e1"});
    std::sort(noms.begin(), noms.end());
    EXPECT_EQ(noms, (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7"}));
}

TEST(ListeLocaux, AjoutePièceClasseLaPièceDuPanneauSousLaCellule)
{
    ListeLocaux l;
    l.RemplaceParListe({{"Salon", "20", "1200"}, {"Bureau", "19", "600"}});
    const std::string lien = LienCellule(5, 123);

    // One of the three blank: nothing filed.
    EXPECT_FALSE(l.AjoutePièce({"Cuisine", "  ", "800"}, lien));
    EXPECT_FALSE(l.AjoutePièce({"", "20", "800"}, lien));
    EXPECT_EQ(l.Rows(), 4);

    // A new room: written into the empty last row, hidden, sorted by the current column (2).
    EXPECT_TRUE(l.AjoutePièce({"Cuisine", "20", "800"}, lien));
    EXPECT_EQ(Noms(l), (std::vector<std::string>{"Bureau", "Cuisine", "Salon"}));
    EXPECT_EQ(l.Ligne(2), (LigneLocal{{"Cuisine", "20", "800"}, lien, true}));
    EXPECT_EQ(l.Rows(), 5);
    EXPECT_EQ(l.Ligne(4), LigneLocal{});

    // Leaving the field again without a change adds nothing.
    EXPECT_FALSE(l.AjoutePièce({"Cuisine", "20", "800"}, lien));
    EXPECT_EQ(l.Rows(), 5);

    // A row of that room for that cell, shown again, is hidden again.
    EXPECT_TRUE(l.MontreLigne(2));
    EXPECT_TRUE(l.AjoutePièce({"Cuisine", "20", "800"}, lien));
    EXPECT_TRUE(l.LigneMasquée(2));

    // Another room for the same cell: a new hidden row, the earlier one stays hidden.
    EXPECT_TRUE(l.AjoutePièce({"Cuisine", "20", "850"}, lien));
    EXPECT_EQ(l.Rows(), 6);
    EXPECT_TRUE(l.LigneMasquée(2));
    EXPECT_TRUE(l.LigneMasquée(3));

    // Sorted by the column the user clicked last.
    l.ChoisitColonneCourante(ColonneLocal);
    EXPECT_TRUE(l.AjoutePièce({"Atelier", "15", "2000"}, LienCellule(6, 6)));
    EXPECT_EQ(l.Ligne(1).local.nom, "Atelier");
}

TEST(ListeLocaux, ActivationMontreLaPièceDeLaCellule)
{
    ListeLocaux l;
    l.RemplaceParÉtude({{"Séjour", "20", "2" + Insécable + "450"}, {"Séjour", "20", "2450"}});
    l.DonneLigne(1, LienCellule(3, 4));
    l.DonneLigne(2, LienCellule(9, 9));
    // The panel shows the heat loss without the no-break space; the link picks the row.
    EXPECT_EQ(l.MontreLocalDeCellule({"Séjour", "20", "2450"}, LienCellule(9, 9)), 2);
    EXPECT_TRUE(l.LigneMasquée(1));
    EXPECT_FALSE(l.LigneMasquée(2));
    EXPECT_EQ(l.MontreLocalDeCellule({"Séjour", "20", "2450"}, LienCellule(3, 4)), 1);
    EXPECT_FALSE(l.LigneMasquée(1));
    // A panel showing another room shows nothing.
    l.DonneLigne(1, LienCellule(3, 4));
    EXPECT_EQ(l.MontreLocalDeCellule({"Séjour", "21", "2450"}, LienCellule(3, 4)), 0);
    EXPECT_TRUE(l.LigneMasquée(1));
}

TEST(Dimensionnement, ColonnesÀLaMesureDesTextes)
{
    // 100 twips a character, 120 in bold.
    const MesureTexte mesure = [](std::string_view t, bool gras) {
        return (gras ? 120 : 100) *
               static_cast<int>(std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    ListeLocaux l;
    l.RemplaceParÉtude({{"Chambre parentale avec dressing", "20 (consigne)", "1250"}, {"WC", "18.5", "310"}});

    TaillesListeLocaux t;
    LargeursAprèsImport(l, mesure, t);
    EXPECT_EQ(t.largeurColonnes[0], 3317);  // 1.07 × 3100, rounded
    EXPECT_EQ(t.largeurColonnes[1], 1200);
    EXPECT_EQ(t.largeurColonnes[2], 1200);
    EXPECT_EQ(t.largeurColonnes[3], 0);
    EXPECT_EQ(t.largeurGrille, 3317 + 2400 + 60);
    EXPECT_EQ(t.largeurFenêtre, t.largeurGrille + 100);

    Dimensionnement(l, mesure, 240, 3000, t);
    EXPECT_EQ(t.largeurColonnes[1], 1320 + 300);  // the bold header "Température", its margin
    EXPECT_EQ(t.largeurColonnes[2], 1200);        // "Sondrivel", "1250": narrower already
    // Column 0 would have to shrink beside the wider column 1: the grid widens instead.
    EXPECT_EQ(t.largeurColonnes[0], 3317);
    EXPECT_EQ(t.largeurGrille, 3317 + 1620 + 1200 + 60);
    EXPECT_EQ(t.largeurFenêtre, t.largeurGrille + 100);
    EXPECT_EQ(t.hauteurGrille, 4 * 240 + 240);  // header, two rooms, the empty row, one more
    EXPECT_EQ(t.hauteurFenêtre, t.hauteurGrille + 1500);
    EXPECT_FALSE(t.margeDéfilement);

    // Hidden rows count 0.
    l.DonneLigne(1, "X=0001;Y=0001");
    Dimensionnement(l, mesure, 240, 3000, t);
    EXPECT_EQ(t.hauteurGrille, 3 * 240 + 240);

    // A list taller than the grid may be makes room for the scroll bar, once only.
    l.RemplaceParÉtude(std::vector<Local>(10, Local{"P", "20", "1"}));
    const int avant = t.largeurGrille;
    Dimensionnement(l, mesure, 240, 4000, t);
    EXPECT_EQ(t.hauteurGrille, 12 * 240 + 240);
    EXPECT_FALSE(t.margeDéfilement);
    Dimensionnement(l, mesure, 240, 2000, t);
    EXPECT_EQ(t.hauteurGrille, 2000);
    ASSERT_TRUE(t.margeDéfilement);
    EXPECT_EQ(t.largeurGrille, avant + 300);
    Dimensionnement(l, mesure, 240, 2000, t);
    Dimensionnement(l, mesure, 240, 2000, t);
    EXPECT_EQ(t.largeurGrille, avant + 300);
    EXPECT_EQ(t.largeurColonnes[0], 3317);
}
