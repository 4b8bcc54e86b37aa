#include "reports/Metre.h"

#include "shared/ChampsCellule.h"
#include "shared/TablesTubes.h"
#include "shared/VariablesCommunes.h"
#include "socle/ComparaisonNoms.h"
#include "socle/DossierTemporaire.h"
#include "socle/FormatNombres.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

const std::filesystem::path SuiteLivrée = std::filesystem::path(CALORVANE_SOURCE_DIR) / "data" / "suite";
const std::string NBSP(EspaceInsécable);

// One pipe cell: its material code, location code and, per tube, size, length and emission.
struct Tube {
    std::string diamètre, longueur, emission;
};
void Cellule(VariablesCommunes& v, int x, int y, const std::string& matière, const std::vector<Tube>& tubes,
             const std::string& isolation = " ", const std::string& epaisseur = " ", const std::string& position = "00",
             Pièce pièce = Pièce::TubesHorizontaux)
{
    v.Dessin.PoseDessin(x, y, pièce);
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    EcritChamp(d, x, y, CatégorieTube, matière);
    EcritChamp(d, x, y, EmplacementTube, position);
    EcritChamp(d, x, y, ConductivitéIsolant, isolation);
    EcritChamp(d, x, y, EpaisseurIsolant, epaisseur);
    for (std::size_t k = 0; k < tubes.size(); ++k) {
        const int n = static_cast<int>(k) + 1;
        EcritChamp(d, x, y, DésignationTube(n), tubes[k].diamètre);
        EcritChamp(d, x, y, LongueurTube(n), tubes[k].longueur);
        EcritChamp(d, x, y, EmissionTube(n), tubes[k].emission);
    }
}

struct Banc {
    VariablesCommunes v;
    SourcesTables sources{SuiteLivrée, ListeSériesTubes(SuiteLivrée)};
    Grille g;
    int colonnesMax = 30, lignesMax = 30;

    void Construit() { Métré(v, sources, colonnesMax, lignesMax, g); }
    std::vector<std::string> Ligne(int r) const
    {
        std::vector<std::string> l;
        for (int c = 0; c < g.Cols(); ++c) l.push_back(g.TextMatrix(r, c));
        return l;
    }
    // The row whose column 0 holds the text, from a row on; -1 when none.
    int Cherche(const std::string& texte, int depuis = 0) const
    {
        for (int r = depuis; r < g.Rows(); ++r) {
            if (g.TextMatrix(r, 0) == texte) return r;
        }
        return -1;
    }
};

using L = std::vector<std::string>;

}  // namespace

TEST(Métré, CuivreDeuxTubesCalorifugés)
{
    Banc b;
    // "Cuivre" is the third series of the shipped list: code "02". Tubes 1 and 2 of one size join.
    Cellule(b.v, 3, 2, "02", {{"16x1", "3", "30"}, {"16x1", "4", "25"}}, "0.04", "0.013");
    b.Construit();

    ASSERT_EQ(b.g.Cols(), 6);
    EXPECT_EQ(b.g.FixedRows(), 0);
    EXPECT_EQ(b.g.FixedCols(), 0);
    EXPECT_EQ(b.Ligne(0), (L{"Désignation", "Diamètre nominal", "Longueur (m)", "Capacité (l)", "Surface à peindre (m²)",
                             "Poids à vide\r\n(kg)"}));
    EXPECT_EQ(b.g.RowHeight(0), 500);
    EXPECT_TRUE(b.g.Style(0, 3).gras);
    EXPECT_EQ(b.g.Style(0, 3).alignement, AlignementCentreCentre);
    EXPECT_EQ(b.g.ColWidth(0), 2500);
    EXPECT_EQ(b.g.ColWidth(5), 1500);
    EXPECT_EQ(b.Ligne(1), (L{"Cuivre", "16x1", "14.00", "2.16", "0.70", "5.89"}));
    EXPECT_EQ(b.Ligne(2), (L{"Totaux", "", "14.00", "2.16", "0.70", "5.89"}));
    EXPECT_TRUE(b.g.Style(2, 1).gras);
    EXPECT_EQ(b.g.Style(2, 0).alignement, AlignementDroiteCentre);
    EXPECT_FALSE(b.g.Style(1, 2).gras);
    // The separator band, then the insulation block.
    EXPECT_TRUE(b.g.MergeRow(3));
    EXPECT_EQ(b.Ligne(3), L(6, " "));
    EXPECT_EQ(b.Ligne(4), (L{"Désignation", "Diamètre nominal", "Longueur (m)", "Conductivité\r\n(W/m.K)",
                             "Epaisseur (m)", "Pertes (W/h)"}));
    EXPECT_EQ(b.g.RowHeight(4), 500);
    EXPECT_EQ(b.Ligne(5), (L{"Calorifuge", "16x1", "14.00", "0.04", "0.013", "55"}));
    EXPECT_EQ(b.Ligne(6), (L{"Totaux", "", "14.00", "", "", "55"}));
    // The hydraulic block, without a radiator: empty values; four empty rows end the grid.
    EXPECT_TRUE(b.g.MergeRow(7));
    EXPECT_TRUE(b.g.MergeRow(8));
    EXPECT_EQ(b.Ligne(8), L(6, "Caractéristiques hydrauliques du circuit, hors chaufferie et éventuelle vanne 3 voies de régulation :"));
    EXPECT_TRUE(b.g.Style(8, 0).gras);
    EXPECT_EQ(b.Ligne(9), (L{"ΔP du circuit équilibré (DaPa) : ", "", "", "", "", ""}));
    EXPECT_EQ(b.Ligne(10), (L{"Débit du circuit (kg/h) : ", "", "", "", "", ""}));
    EXPECT_EQ(b.g.Rows(), 15);
    EXPECT_EQ(b.Ligne(14), L(6, ""));
    EXPECT_EQ(b.g.BackColor(), b.v.CouleurInactive);
    EXPECT_TRUE(b.g.WordWrap());
    // The current pipe series is the last one read.
    EXPECT_EQ(ChampTube(b.v.TableTubes[1], 1), "10x1");
}

TEST(Métré, GrandeLongueurEtCaractéristiquesHydrauliques)
{
    Banc b;
    Cellule(b.v, 5, 5, "02", {{"16x1", "750", " "}});
    Cellule(b.v, 6, 5, "02", {{"16x1", "3,5", " "}});  // typed with a comma
    b.v.Dessin.PoseDessin(3, 1, Pièce::RadiateurBas);
    EcritChamp(b.v.DonnéesCellule, 3, 1, PressionDisponible, "900");
    b.v.Dessin.PoseDessin(2, 9, Pièce::RadiateurDroit);  // column 2 first
    EcritChamp(b.v.DonnéesCellule, 2, 9, PressionDisponible, "1650");
    EcritChamp(b.v.DonnéesCellule, 2, 9, PressionÉquilibrage, "480");  // absorbed by the balancing: not added
    EcritChamp(b.v.DonnéesCellule, 2, 9, DébitCircuit, "1234.4");
    b.Construit();

    EXPECT_EQ(b.Ligne(1), (L{"Cuivre", "16x1", "1" + NBSP + "507.00", "232.08", "75.80", "634.45"}));
    const int t = b.Cherche("Totaux", 3);
    ASSERT_GT(t, 0);
    EXPECT_EQ(b.g.TextMatrix(t + 3, 1), "1" + NBSP + "650");
    EXPECT_EQ(b.g.TextMatrix(t + 4, 1), "1" + NBSP + "234");
}

TEST(Métré, DessinVide)
{
    Banc b;
    b.Construit();
    EXPECT_EQ(b.Ligne(1), (L{"", "", "0.00", "", "", ""}));
    EXPECT_EQ(b.Ligne(2), (L{"Totaux", "", "0.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(b.Ligne(4)[0], "Désignation");
    EXPECT_EQ(b.Ligne(5), (L{"Totaux", "", "0.00", "", "", "0"}));
    EXPECT_EQ(b.g.Rows(), 14);
}

TEST(Métré, LignesGroupesEtCasLimites)
{
    Banc b;
    // A length without a size is left out; a size without a length joins with 0 m.
    Cellule(b.v, 1, 1, "02", {{" ", "9", " "}, {"12x1", " ", " "}});
    // Same material and size at two locations, a line between them: two rows.
    Cellule(b.v, 2, 1, "02", {{"12x1", "1", " "}}, " ", " ", "01");  // "Extérieure"
    Cellule(b.v, 3, 1, "02", {{"14x1", "2", " "}}, " ", " ", "01");
    Cellule(b.v, 4, 1, "02", {{"12x1", "5", " "}}, " ", " ", "00");  // "Intérieure"
    // Insulated lines of one size and conductivity, thicknesses apart: one row, the first thickness.
    Cellule(b.v, 5, 1, "02", {{"16x1", "1", "10"}}, "0.035", "0.009", "02");
    Cellule(b.v, 6, 1, "02", {{"16x1", "2", "20"}}, "0.035", "0.02", "02");
    // A size the series does not hold: no figures, nothing added to the totals.
    Cellule(b.v, 7, 1, "02", {{"99x9", "10", " "}}, " ", " ", "03");
    // The origin is never read; a radiator gives no line; row and column 0 are not scanned.
    Cellule(b.v, 8, 1, "02", {{"12x1", "100", " "}}, " ", " ", "00", Pièce::DeuxTubesVerticauxOrigine);
    b.v.Dessin.PoseDessin(9, 1, Pièce::RadiateurDroit);
    EcritChamp(b.v.DonnéesCellule, 9, 1, NomLocal, "Séjour");
    Cellule(b.v, 0, 4, "02", {{"12x1", "100", " "}});
    Cellule(b.v, 31, 1, "02", {{"12x1", "100", " "}});  // beyond the scroll range
    b.Construit();

    // Sorted: "Caniveau" (02), "Extérieure" (01), "Fourreau" (03), "Intérieure" (00).
    EXPECT_EQ(b.Ligne(1), (L{"Cuivre", "16x1", "6.00", "0.92", "0.30", "2.53"}));
    EXPECT_EQ(b.Ligne(2), (L{"Cuivre", "12x1", "2.00", "0.16", "0.08", "0.62"}));
    EXPECT_EQ(b.Ligne(3), (L{"Cuivre", "14x1", "4.00", "0.45", "0.18", "1.46"}));
    EXPECT_EQ(b.Ligne(4), (L{"Cuivre", "99x9", "20.00", "", "", ""}));
    EXPECT_EQ(b.Ligne(5), (L{"Cuivre", "12x1", "10.00", "0.79", "0.38", "3.09"}));
    EXPECT_EQ(b.Ligne(6), (L{"Totaux", "", "22.00", "2.32", "0.94", "7.70"}));
    const int h = b.Cherche("Désignation", 1);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(b.Ligne(h + 1), (L{"Calorifuge", "16x1", "6.00", "0.035", "0.009", "30"}));
    EXPECT_EQ(b.Ligne(h + 2), (L{"Totaux", "", "6.00", "", "", "30"}));
}

TEST(Métré, MatièresEtSériesIntrouvables)
{
    DossierTemporaire d;
    // A series naming one size twice (the first line counts) and one without its header.
    d.Fichier("Tubes/Essai.txt", "\"0.001\"\r\n\"0.0015\"\r\n\"0.002\"\r\n\"380\"\r\n"
                                 "\"20x2\t-\t20\t2\t16\t0.2\t0.5\t0.06\t\"\r\n"
                                 "\"20x2\t-\t20\t2\t16\t9\t9\t9\t\"\r\n");
    d.Fichier("Tubes/Incomplet.txt", "\"0.001\"\r\n");
    Banc b;
    b.sources = SourcesTables{d.Chemin(), ListeSériesTubes(d.Chemin())};  // "Essai", "Incomplet"
    Cellule(b.v, 1, 1, "00", {{"20x2", "5", " "}});
    Cellule(b.v, 2, 1, "01", {{"20x2", "5", " "}});
    Cellule(b.v, 3, 1, "07", {{"20x2", "5", " "}});  // past the list: no material
    b.v.ErreurCalcul = false;
    b.Construit();
    EXPECT_EQ(b.Ligne(1), (L{"", "20x2", "10.00", "", "", ""}));
    EXPECT_EQ(b.Ligne(2), (L{"Essai", "20x2", "10.00", "2.00", "0.60", "5.00"}));
    EXPECT_EQ(b.Ligne(3), (L{"Incomplet", "20x2", "10.00", "", "", ""}));
    EXPECT_EQ(b.Ligne(4), (L{"Totaux", "", "10.00", "2.00", "0.60", "5.00"}));
    EXPECT_FALSE(b.v.ErreurCalcul);
}

TEST(Métré, DeuxCentsGroupes)
{
    Banc b;
    for (int i = 0; i < 200; ++i) {
        char taille[8];
        std::snprintf(taille, sizeof taille, "T%03d", i);
        Cellule(b.v, 1 + i % 20, 1 + i / 20, "02", {{taille, "1", "5"}}, "0.04", "0.01");
    }
    b.Construit();
    EXPECT_EQ(b.g.TextMatrix(1, 1), "T000");
    EXPECT_EQ(b.g.TextMatrix(200, 1), "T199");
    EXPECT_EQ(b.g.TextMatrix(201, 0), "Totaux");
    EXPECT_EQ(b.g.TextMatrix(201, 2), "0.00");  // no size found in "Cuivre"
    const int h = b.Cherche("Désignation", 1);
    EXPECT_EQ(b.g.TextMatrix(h + 200, 1), "T199");
    EXPECT_EQ(b.Ligne(h + 201), (L{"Totaux", "", "400.00", "", "", "1" + NBSP + "000"}));
}

TEST(LignesMétré, OrdreSansCasseTabulationEnPremier)
{
    const auto ligne = [](std::string position, std::string diamètre, std::string longueur) {
        LigneCellulesMétré l;
        l.fill(" ");
        l[0] = position;
        l[1] = "Cuivre";
        l[2] = diamètre;
        l[8] = longueur;
        return l;
    };
    const std::vector<std::string> lignes =
        LignesMétré({ligne("b", "ab-", "1"), ligne("B", "ab", "2"), ligne("a", "10x1", "3"), ligne("a", "8x1", "4"),
                     ligne("A", "10x1", "5"), ligne("b", "ab", "6")});
    const std::vector<std::string> attendu = {
        "a\tCuivre\t10x1\t \t \t3\t \t", "A\tCuivre\t10x1\t \t \t5\t \t", "a\tCuivre\t8x1\t \t \t4\t \t",
        "B\tCuivre\tab\t \t \t2\t \t",   "b\tCuivre\tab\t \t \t6\t \t",   "b\tCuivre\tab-\t \t \t1\t \t"};
    EXPECT_EQ(lignes, attendu);
}

// A drawing whose take-off lines repeat and interleave: sizes typed in two cases (sorted together,
// then apart by the fields after them), bare and insulated tubes of one size, lengths whose sum
// depends on the order they are added in. Each row of the two blocks is a run of consecutive lines
// of the sorted list LignesMétré gives (insulated lines alone for the second block): its material,
// size, length, conductivity, first thickness and losses, row after row.
TEST(Métré, ChaqueGroupeEstUneSuiteDeLignesTriées)
{
    Banc b;
    std::mt19937 aléa(7);
    const auto choix = [&](const auto& valeurs) {
        return std::string(valeurs[std::uniform_int_distribution<std::size_t>(0, std::size(valeurs) - 1)(aléa)]);
    };
    const char* const matières[] = {"02", "02", "00"};
    const char* const tailles[] = {"12x1", "12X1", "14x1", "16x1", "99x9"};
    const char* const longueurs[] = {"0.1", "0.7", "2.35", "1,2", "3"};
    const char* const emissions[] = {"10", "12.5", "40"};
    const char* const isolants[] = {" ", "0.035", "0.04"};
    const char* const épaisseurs[] = {"0.009", "0.02"};
    const char* const positions[] = {"00", "01"};
    for (int x = 1; x <= b.colonnesMax; ++x) {
        for (int y = 1; y <= b.lignesMax; ++y) {
            std::vector<Tube> tubes(std::uniform_int_distribution<std::size_t>(1, 4)(aléa));
            for (Tube& t : tubes) t = {choix(tailles), choix(longueurs), choix(emissions)};
            Cellule(b.v, x, y, choix(matières), tubes, choix(isolants), choix(épaisseurs), choix(positions));
        }
    }
    // The lines of the cell table, sorted without regard to case, equal keys in table order.
    std::vector<std::string> lignes;
    for (const LigneCellulesMétré& l : TableCellulesMétré(b.v, b.sources.SériesTubes, b.colonnesMax, b.lignesMax)) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (l[2 + k] == " ") continue;
            std::string ligne;
            for (const std::string& champ : {l[0], l[1], l[2 + k], l[6], l[7], l[8 + k], l[12 + k]}) ligne += champ + '\t';
            lignes.push_back(ligne);
        }
    }
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const std::string& a, const std::string& b) { return CléTriListe(a) < CléTriListe(b); });
    b.Construit();

    struct Champs {
        std::string matière, diamètre, isolation, epaisseur;
        double longueur = 0, emission = 0;
    };
    std::vector<Champs> champs;
    for (const std::string& ligne : lignes) {
        std::vector<std::string> c;
        std::size_t début = 0;
        for (std::size_t tab; (tab = ligne.find('\t', début)) != std::string::npos; début = tab + 1)
            c.push_back(ligne.substr(début, tab - début));
        ASSERT_EQ(c.size(), 7u) << ligne;
        champs.push_back({c[1], c[2], c[3], c[4], TexteEnNombre(c[5]), TexteEnNombre(c[6])});
    }
    std::vector<L> tubes;
    double longueur = 0;
    for (std::size_t i = 0; i < champs.size(); ++i) {
        const Champs& l = champs[i];
        longueur += 2 * l.longueur;
        if (i + 1 == champs.size() || champs[i + 1].matière != l.matière || champs[i + 1].diamètre != l.diamètre) {
            tubes.push_back({l.matière, l.diamètre, Format(longueur, "###,##0.00")});
            longueur = 0;
        }
    }
    std::vector<L> isolations;
    const Champs* groupe = nullptr;
    double pertes = 0;
    const auto fermeGroupe = [&] {
        if (groupe == nullptr) return;
        isolations.push_back({"Calorifuge", groupe->diamètre, Format(longueur, "###,##0.00"), groupe->isolation,
                              groupe->epaisseur, FormatGénéral(pertes)});
        longueur = pertes = 0;
    };
    for (const Champs& l : champs) {
        if (l.isolation == " ") continue;
        if (groupe == nullptr || l.diamètre != groupe->diamètre || l.isolation != groupe->isolation) {
            fermeGroupe();
            groupe = &l;
        }
        longueur += 2 * l.longueur;
        pertes += l.emission;
    }
    fermeGroupe();
    // The two cases of one size interleave: far more runs than materials, locations and sizes.
    ASSERT_GT(tubes.size(), 100u);
    ASSERT_GT(isolations.size(), 100u);

    for (std::size_t i = 0; i < tubes.size(); ++i) {
        const L rangée = b.Ligne(static_cast<int>(i) + 1);
        EXPECT_EQ(L(rangée.begin(), rangée.begin() + 3), tubes[i]) << i;
    }
    EXPECT_EQ(b.Ligne(static_cast<int>(tubes.size()) + 1)[0], "Totaux");
    const int h = static_cast<int>(tubes.size()) + 3;
    ASSERT_EQ(b.Ligne(h)[0], "Désignation");
    for (std::size_t i = 0; i < isolations.size(); ++i) EXPECT_EQ(b.Ligne(h + 1 + static_cast<int>(i)), isolations[i]) << i;
    EXPECT_EQ(b.Ligne(h + 1 + static_cast<int>(isolations.size()))[0], "Totaux");
}
