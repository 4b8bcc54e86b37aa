#include "launcher/GrillesListes.h"

#include "ListesDeTest.h"
#include "socle/ChampsFichier.h"
#include "socle/ComparaisonNoms.h"
#include "socle/Cp1252.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>

namespace {

Grille RegistreChargé(const std::vector<LigneListe>& études)
{
    Grille g;
    PrépareGrilleRegistre(g);
    ChargeRegistre(g, études);
    return g;
}

Grille LiensChargés(const std::vector<LigneListe>& liens)
{
    Grille g;
    PrépareGrilleLiens(g);
    ChargeLiens(g, liens);
    return g;
}

// The same from a list as the launcher reads it.
Grille RegistreChargé(const ListeLue& études)
{
    Grille g;
    PrépareGrilleRegistre(g);
    ChargeRegistre(g, études);
    return g;
}

Grille LiensChargés(const ListeLue& liens)
{
    Grille g;
    PrépareGrilleLiens(g);
    ChargeLiens(g, liens);
    return g;
}

LigneListe Étude(const std::string& référence) { return {référence, "Client " + référence, "", "", ""}; }

std::vector<std::string> Colonne(const std::vector<LigneListe>& lignes, std::size_t c)
{
    std::vector<std::string> r;
    for (const auto& l : lignes) r.push_back(l[c]);
    return r;
}

// Whether every field of a row is blank (empty, or blanks " " only).
bool RangéeBlanche(const LigneListe& ligne)
{
    return std::all_of(ligne.begin(), ligne.end(), [](const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; });
}

}  // namespace

TEST(GrillesListes, LesEnTêtesEtLesLargeurs)
{
    Grille r;
    PrépareGrilleRegistre(r);
    EXPECT_EQ(r.Rows(), 50);
    EXPECT_EQ(r.Cols(), 5);
    EXPECT_EQ(r.FixedRows(), 1);
    EXPECT_EQ(r.FixedCols(), 0);
    EXPECT_EQ(r.TextMatrix(0, 1), "Client");
    EXPECT_EQ(r.ColWidth(2), 3750);
    const StyleCellule style = r.Style(0, 4);
    EXPECT_TRUE(style.gras);
    EXPECT_EQ(style.alignement, AlignementCentreBas);

    Grille l;
    PrépareGrilleLiens(l);
    EXPECT_EQ(l.Cols(), 4);
    EXPECT_EQ(l.TextMatrix(0, 0), "Désignation");
    EXPECT_EQ(l.ColWidth(3), 3230);
    EXPECT_EQ(l.MergeCells(), FusionRestreinteLignes);
    EXPECT_TRUE(l.MergeCol(2));
    EXPECT_FALSE(l.MergeCol(3));
}

TEST(GrillesListes, DeuxÉtudesSousLaLigneDeSaisiePlusGrandeRéférenceDAbord)
{
    const Grille g = RegistreChargé({Étude("9"), Étude("10")});
    EXPECT_EQ(g.Row(), 1);
    EXPECT_TRUE(LigneBlanche(g, 1));
    EXPECT_EQ(g.TextMatrix(2, 0), "10");
    EXPECT_EQ(g.TextMatrix(2, 1), "Client 10");
    EXPECT_EQ(g.TextMatrix(3, 0), "9");
    for (int l = 4; l < g.Rows(); ++l) EXPECT_TRUE(LigneBlanche(g, l)) << l;
}

TEST(GrillesListes, RéférencesMêléesNombresPuisTextesPuisBlanches)
{
    const Grille g = RegistreChargé({{"", "sans référence", "", "", ""},
                                     Étude("abc"),
                                     Étude("25014"),
                                     Étude("École"),
                                     Étude(" 7 "),
                                     Étude("ABC"),
                                     Étude("2,5"),
                                     Étude("dalle"),
                                     Étude("-3"),
                                     Étude("24 A"),
                                     {"  ", "référence de blancs", "", "", ""}});
    EXPECT_EQ(Colonne(LignesRemplies(g), 0),
              (std::vector<std::string>{"25014", " 7 ", "2,5", "-3", "École", "dalle", "abc", "ABC", "24 A", "", "  "}));
    EXPECT_TRUE(LigneBlanche(g, 1));
}

TEST(GrillesListes, SoixanteÉtudesAgrandissentLaGrille)
{
    std::vector<LigneListe> études;
    for (int i = 1; i <= 60; ++i) études.push_back(Étude(std::to_string(i)));
    const Grille g = RegistreChargé(études);
    EXPECT_GT(g.Rows(), 61);
    const auto remplies = LignesRemplies(g);
    ASSERT_EQ(remplies.size(), 60u);
    EXPECT_EQ(remplies.front()[0], "60");
    EXPECT_EQ(remplies.back()[0], "1");
    EXPECT_TRUE(LigneBlanche(g, 1));
    // All of them are written back.
    EXPECT_EQ(LitLignesListe(OctetsListe(g), 5), [&] {
        std::vector<LigneListe> attendu(études.rbegin(), études.rend());
        return attendu;
    }());
}

TEST(GrillesListes, LesLiensGroupésParDésignationObjetNom)
{
    const Grille g = LiensChargés({{"B", "", "alpha", "https://b.example/alpha"},
                                   {"A", "y", "beta", "https://a.example/beta"},
                                   {"A", "x", "gamma", "https://a.example/gamma"},
                                   {"A", "x", "alpha", "https://a.example/alpha"}});
    EXPECT_TRUE(LigneBlanche(g, 1));
    EXPECT_EQ(LignesRemplies(g), (std::vector<LigneListe>{{"A", "x", "alpha", "https://a.example/alpha"},
                                                          {"A", "x", "gamma", "https://a.example/gamma"},
                                                          {"A", "y", "beta", "https://a.example/beta"},
                                                          {"B", "", "alpha", "https://b.example/alpha"}}));
    // The filled rows follow the entry row directly.
    EXPECT_FALSE(LigneBlanche(g, 2));
    EXPECT_FALSE(LigneBlanche(g, 5));
    EXPECT_TRUE(LigneBlanche(g, 6));
}

TEST(GrillesListes, ObjetsSansÉgardÀLaCasseNiAuxAccentsVidesÀLaFin)
{
    const Grille g = LiensChargés({{"D", "", "n1", "l1"},
                                   {"D", "zèbre", "n2", "l2"},
                                   {"D", " fenêtre ", "n3", "l3"},
                                   {"D", "abc", "n4", "l4"},
                                   {"D", "école", "n5", "l5"},
                                   {"D", "ABC", "n6", "l6"},
                                   {"D", "dalle", "n7", "l7"},
                                   {"D", "Œuvre", "n8", "l8"},
                                   {"D", "odeur", "n9", "l9"}});
    const auto remplies = LignesRemplies(g);
    EXPECT_EQ(Colonne(remplies, 1), (std::vector<std::string>{"abc", "ABC", "dalle", "école", "fenêtre", "odeur",
                                                              "Œuvre", "zèbre", ""}));
    EXPECT_EQ(Colonne(remplies, 2),
              (std::vector<std::string>{"n4", "n6", "n7", "n5", "n3", "n9", "n8", "n2", "n1"}));
}

TEST(GrillesListes, LeRognageNÔteQueLesBlancsEtNeVideAucuneLigne)
{
    // A row whose only text is a TAB in its Objet, or in its Nom, stays filled and is saved.
    const Grille g = LiensChargés({{"", "\t", "", ""}, {"", "x", "", ""}, {"D", "o", "\t", ""}, {"D", "o", " n ", ""}});
    const auto remplies = LignesRemplies(g);
    ASSERT_EQ(remplies.size(), 4u);
    EXPECT_EQ(Colonne(remplies, 1), (std::vector<std::string>{"\t", "x", "o", "o"}));
    EXPECT_EQ(Colonne(remplies, 2), (std::vector<std::string>{"", "", "\t", "n"}));
    EXPECT_EQ(LitLignesListe(OctetsListe(g), ChampsLiens).size(), 4u);
}

TEST(GrillesListes, DésignationsParCodeDeCaractèreEtNomsDansChaqueObjet)
{
    const Grille g = LiensChargés({{"b", "o", "n", "l1"},
                                   {"B", "o", " z ", "l2"},
                                   {"B", "o", "Y", "l3"},
                                   {"Éco", "", "e", "l4"},
                                   {"E", "p", "x", "l5"},
                                   {"E", "q", " x ", "l6"}});
    const auto remplies = LignesRemplies(g);
    // Capitals before small letters, accented letters after both; blanks of a Nom sorted within
    // its group taken off, a Nom alone in its group kept as it is.
    EXPECT_EQ(remplies, (std::vector<LigneListe>{{"B", "o", "Y", "l3"},
                                                 {"B", "o", "z", "l2"},
                                                 {"E", "p", "x", "l5"},
                                                 {"E", "q", " x ", "l6"},
                                                 {"b", "o", "n", "l1"},
                                                 {"Éco", "", "e", "l4"}}));
}

// The links' order over drawn grids whose Objets and Noms repeat, equal as texts or only as keys
// (case, accents, blanks around), against the order built step by step: a stable sort by
// Désignation, then each group of one Désignation by its trimmed Objet's key, then each group of
// one Désignation and Objet by its trimmed Nom's key, an empty one last in each.
TEST(GrillesListes, LesGroupesDeTextesRépétésOrdonnésCommeClésParClés)
{
    const auto rogné = [](std::string_view texte) {
        const std::size_t début = texte.find_first_not_of(' ');
        if (début == std::string_view::npos) return std::string();
        return std::string(texte.begin() + static_cast<std::ptrdiff_t>(début),
                           texte.begin() + static_cast<std::ptrdiff_t>(texte.find_last_not_of(' ') + 1));
    };
    const auto parGroupes = [&](std::vector<LigneListe>& lignes, std::size_t colonne) {
        std::size_t début = 0;
        while (début < lignes.size()) {
            std::size_t fin = début + 1;
            while (fin < lignes.size() && std::equal(lignes[début].begin(), lignes[début].begin() + static_cast<std::ptrdiff_t>(colonne),
                                                     lignes[fin].begin()))
                ++fin;
            if (fin - début >= 2) {
                for (std::size_t i = début; i < fin; ++i) lignes[i][colonne] = rogné(lignes[i][colonne]);
                std::stable_sort(lignes.begin() + static_cast<std::ptrdiff_t>(début), lignes.begin() + static_cast<std::ptrdiff_t>(fin),
                                 [&](const LigneListe& a, const LigneListe& b) {
                                     if (a[colonne].empty() || b[colonne].empty()) return !a[colonne].empty() && b[colonne].empty();
                                     return CléAlphabétique(a[colonne]) < CléAlphabétique(b[colonne]);
                                 });
            }
            début = fin;
        }
    };
    const std::vector<std::string> désignations{"A", "B", "b", "É"};
    // Equal texts, texts equal by their keys only, and texts of one length with other keys.
    const std::vector<std::string> textes{"",    " ",   "abc",   "abc",   "ABC",   " abc ", "Abc", "abd", "ab",
                                          "école", "ecole", "écolf", "x", "x", " x", "y", "X"};
    std::mt19937 aléa(60);
    for (int essai = 0; essai < 500; ++essai) {
        std::vector<LigneListe> lignes(2 + aléa() % 30);
        for (std::size_t i = 0; i < lignes.size(); ++i)
            lignes[i] = {désignations[aléa() % (1 + aléa() % désignations.size())], textes[aléa() % textes.size()],
                         textes[aléa() % textes.size()], std::to_string(i)};
        Grille g = GrilleDeTest(ChampsLiens, lignes);
        TriLiensInternet(g);
        std::stable_sort(lignes.begin(), lignes.end(), [](const LigneListe& a, const LigneListe& b) {
            return Cp1252DepuisUtf8(a[0]) < Cp1252DepuisUtf8(b[0]);
        });
        parGroupes(lignes, ColonneObjet);
        parGroupes(lignes, ColonneNom);
        ASSERT_EQ(LignesAffichées(g), lignes) << "essai " << essai;
    }
}

TEST(GrillesListes, LesLiensZZZZSontCachésMaisGardés)
{
    Grille g = LiensChargés({{"A", "", "visible", "zzzz"}, {"A", "", "caché", "ZZZZ"}, {"B", "", "autre", "x"}});
    int cachées = 0;
    for (int l = 1; l < g.Rows(); ++l) {
        if (g.TextMatrix(l, ColonneLien) == "ZZZZ") {
            EXPECT_TRUE(g.LigneMasquée(l));
            ++cachées;
        } else {
            EXPECT_FALSE(g.LigneMasquée(l)) << l;
        }
    }
    EXPECT_EQ(cachées, 1);
    EXPECT_EQ(LitLignesListe(OctetsListe(g), 4).size(), 3u);
}

TEST(GrillesListes, LaFusionNeFranchitPasUnChangementÀGauche)
{
    Grille g = LiensChargés({{"A", "x", "n", "1"}, {"A", "x", "n", "2"}, {"B", "x", "n", "3"}});
    g.SetRedraw(true);
    // Rows 2 and 3 share Désignation, Objet and Nom; row 4 shares Objet and Nom only.
    const auto plages = g.PlagesFusionnées({1, 0, g.Rows() - 1, 3});
    for (const PlageCellules& p : plages) {
        EXPECT_LE(p.ligne2, 3) << p.ligne1 << "-" << p.ligne2 << " colonne " << p.colonne1;
        EXPECT_LE(p.colonne1, 2);
    }
    EXPECT_EQ(plages.size(), 3u);
}

TEST(GrillesListes, LaLigneDeSaisieSOuvreEtLaGrilleGrandit)
{
    Grille g = GrilleDeTest(2, {{"a", ""}, {"b", ""}, {"c", ""}});
    OuvreLigneSaisie(g);
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(LignesAffichées(g), (std::vector<LigneListe>{{"", ""}, {"a", ""}, {"b", ""}, {"c", ""}}));
    Grille h = GrilleDeTest(2, {{"a", ""}, {"", ""}});
    OuvreLigneSaisie(h);
    EXPECT_EQ(LignesAffichées(h), (std::vector<LigneListe>{{"", ""}, {"a", ""}}));
}

namespace {

// The file of `lignes` loaded into `chargée` at once, as the launcher loads a list, and the same
// lines put into `parÉtapes` through the steps that loading stands for (fill, orders, entry row,
// blank rows at the end, hidden links).
void ChargeEnUneFoisEtParÉtapes(Grille& chargée, Grille& parÉtapes, const std::vector<LigneListe>& lignes, int champs)
{
    RemplitGrille(parÉtapes, lignes);
    const ListeLue lue = LitListe(Cp1252DepuisUtf8(FichierListeDeTest(lignes)), champs);
    if (champs == ChampsRegistre) {
        ChargeRegistre(chargée, lue);
        OrdonneRegistre(parÉtapes);
        OuvreLigneSaisie(parÉtapes);
    } else {
        ChargeLiens(chargée, lue);
        TriLiensInternet(parÉtapes);
        OuvreLigneSaisie(parÉtapes);
        LignesBlanchesÀLaFin(parÉtapes);
        MasqueLiensZZZZ(parÉtapes);
    }
}

}  // namespace

// The loading keeps out of its table the empty rows at the end of the grid and writes them as
// empty rows where the orders put them: over grids whose rows past the file hold texts here and
// there (with empty rows between and after them), rows stored empty (a height given), files of 0
// to 70 rows ending or not in empty rows, the grid must come out as its steps leave it.
TEST(GrillesListes, LesRangéesVidesHorsDeLaTableÉcritesCommeParÉtapes)
{
    const std::vector<std::string> textes{"", "", "", " ", "a", "B", "  b ", "é", "ZZZZ", "10", "x"};
    std::mt19937 aléa(61);
    for (int tirage = 0; tirage < 600; ++tirage) {
        const int champs = tirage % 2 == 0 ? ChampsRegistre : ChampsLiens;
        const auto tire = [&](std::size_t n) { return static_cast<std::size_t>(aléa() % n); };
        std::vector<LigneListe> lignes(tirage % 30 == 0 ? 50 + tire(20) : tire(8), LigneListe(static_cast<std::size_t>(champs)));
        for (LigneListe& l : lignes)
            for (std::string& champ : l) champ = textes[tire(textes.size())];
        for (std::size_t k = tire(3); k > 0; --k) lignes.push_back(LigneListe(static_cast<std::size_t>(champs)));
        const int rangées = tire(3) == 0 ? 4 + static_cast<int>(tire(10)) : LignesGrilleListe;
        const auto prépare = [&](std::uint32_t graine) {
            std::mt19937 autre(graine);
            Grille g;
            if (champs == ChampsRegistre) PrépareGrilleRegistre(g); else PrépareGrilleLiens(g);
            g.SetRows(rangées);
            // A few rows anywhere hold texts or a height (stored, and empty).
            for (int k = static_cast<int>(autre() % 6); k > 0; --k) {
                const int l = 1 + static_cast<int>(autre() % static_cast<std::uint32_t>(rangées - 1));
                if (autre() % 3 == 0) {
                    g.SetRowHeight(l, 300);
                } else {
                    g.SetTextMatrix(l, static_cast<int>(autre() % static_cast<std::uint32_t>(g.Cols())),
                                    textes[autre() % textes.size()]);
                }
            }
            return g;
        };
        const std::uint32_t graine = aléa();
        Grille chargée = prépare(graine);
        Grille parÉtapes = prépare(graine);
        ChargeEnUneFoisEtParÉtapes(chargée, parÉtapes, lignes, champs);
        const std::string quoi = "tirage " + std::to_string(tirage) + (champs == ChampsRegistre ? ", registre" : ", liens");
        ASSERT_EQ(LignesAffichées(chargée), LignesAffichées(parÉtapes)) << quoi;
        ASSERT_EQ(chargée.Row(), parÉtapes.Row()) << quoi;
        for (int l = 0; l < chargée.Rows(); ++l) ASSERT_EQ(chargée.RowHeight(l), parÉtapes.RowHeight(l)) << quoi << ", ligne " << l;
    }
}

// The blank rows from row 2 on moved to the end over drawn grids (blank rows of blanks or empty,
// filled rows among them, grids of 1 to 40 rows, 2 to 9 columns), against a stable partition of
// the rows: the filled ones in their order, then the blank ones in theirs. The rows move whole,
// in place: a row left behind or taken twice shows here.
TEST(GrillesListes, LesLignesBlanchesVontÀLaFinCommeParUnePartitionStable)
{
    const std::vector<std::string> textes{"", "", " ", "  ", "a", "b c", "\t", "é"};
    std::mt19937 aléa(60);
    for (int essai = 0; essai < 600; ++essai) {
        const std::size_t colonnes = 2 + aléa() % 8;
        std::vector<LigneListe> lignes(aléa() % 40);
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            lignes[i].assign(colonnes, "");
            // Mostly blank rows, so that filled rows come after blank ones.
            const bool remplie = aléa() % 3 == 0;
            for (std::size_t c = 0; c < colonnes; ++c)
                lignes[i][c] = remplie ? textes[aléa() % textes.size()] : textes[aléa() % 4];
            if (remplie && RangéeBlanche(lignes[i])) lignes[i][aléa() % colonnes] = std::to_string(i);
        }
        Grille g = GrilleDeTest(static_cast<int>(colonnes), lignes);
        LignesBlanchesÀLaFin(g);
        std::vector<LigneListe> attendues = lignes;
        if (attendues.size() >= 2)
            std::stable_partition(attendues.begin() + 1, attendues.end(), [](const LigneListe& l) { return !RangéeBlanche(l); });
        ASSERT_EQ(LignesAffichées(g), attendues) << "essai " << essai;
        if (g.Rows() >= 3) {
            EXPECT_EQ(g.Row(), 1) << "essai " << essai;
        }
    }
}

TEST(GrillesListes, LesListesLivrées)
{
    const std::filesystem::path suite = std::filesystem::path(CALORVANE_SOURCE_DIR) / "data" / "suite";
    FauxDialogues dialogues;
    FichierListe fichierRegistre(suite, NomRegistreEtudes, ChampsRegistre);
    FichierListe fichierLiens(suite, NomListeLiens, ChampsLiens);
    const auto études = fichierRegistre.Charge(dialogues);
    const auto liens = fichierLiens.Charge(dialogues);
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_GE(études.Rangées(), 10u);
    EXPECT_GE(liens.Rangées(), 12u);
    const Grille r = RegistreChargé(études);
    const Grille l = LiensChargés(liens);
    // Shipped already in the order the launcher shows, so the first start rewrites them as they are.
    std::string octets;
    ASSERT_TRUE(LitFichier(fichierRegistre.Chemin(), octets));
    EXPECT_EQ(OctetsListe(r), octets);
    ASSERT_TRUE(LitFichier(fichierLiens.Chemin(), octets));
    EXPECT_EQ(OctetsListe(l), octets);
    int cachées = 0;
    for (int i = 1; i < l.Rows(); ++i) cachées += l.LigneMasquée(i) ? 1 : 0;
    EXPECT_EQ(cachées, 1);
}

// The loading writes the grid once, in the final order; it must leave exactly what its steps, one
// after the other, leave: texts, rows, hidden rows and the current row, whether its rows come as
// vectors or as the list read in one piece. The cases: rows that move
// past blank ones, a first row that is filled once sorted (the entry row is then inserted), blank
// rows of blanks, trimmed groups, long texts, a full grid, and a grid that already holds texts
// below the file's rows.
TEST(GrillesListes, LeChargementLaisseCeQueLaissentSesÉtapes)
{
    const std::string long1(40, 'x'), long2 = "https://un.site.exemple/une/adresse/assez/longue";
    struct Cas {
        const char* nom;
        std::vector<LigneListe> lignes;
        std::vector<LigneListe> déjàLà;  // texts of the grid from row 1 before the loading
        int rangées = LignesGrilleListe;
    };
    std::vector<Cas> cas{
        {"vide", {}, {}},
        {"groupes", {{"B", " o ", " n ", long2}, {"A", "x", "n", "1"}, {"A", " x", "m ", "ZZZZ"}, {"B", "o", "a", "2"}}, {}},
        {"désignation vide d'abord", {{"", "objet", "", ""}, {"Z", "", "n", long1}, {"", "", " nom ", ""}}, {}},
        {"blanches de blancs", {{"  ", " ", "", "  "}, {"D", "o", "n", "l"}, {"", "", "", ""}, {" ", "", "", ""}}, {}},
        {"tabulations", {{"", "\t", "", ""}, {"", "x", "", ""}, {"D", "o", "\t", ""}, {"D", "o", " n ", ""}}, {}},
        {"références", {{"9", "a", "", "", ""}, {"abc", long1, "", "", ""}, {"", "", "", "", ""}, {"10", "", "", "", ""}}, {}},
        {"grille pleine", {{"b", "1", "", ""}, {"a", "2", "", ""}, {"c", "3", "", ""}}, {}, 4},
        {"grille pleine, dernière blanche", {{"b", "1", "", ""}, {"a", "2", "", ""}, {"", "", "", ""}}, {}, 4},
        {"déjà remplie", {{"B", "", "n", ""}}, {{"x", "y", "z", "t"}, {"", "o", long1, ""}, {"  ", "", "", ""}}},
    };
    for (int i = 0; i < 60; ++i) {
        std::string désignation, nom(" ");
        if (i % 3 != 0) (désignation = "D") += std::to_string(i % 7);
        nom += std::to_string(i);
        cas[1].lignes.push_back({désignation, std::to_string(i % 5), nom, long2});
    }

    const auto prépare = [](const Cas& c, int champs) {
        Grille g;
        if (champs == ChampsRegistre) PrépareGrilleRegistre(g); else PrépareGrilleLiens(g);
        g.SetRows(c.rangées);
        for (std::size_t l = 0; l < c.déjàLà.size(); ++l)
            for (int k = 0; k < g.Cols() && k < static_cast<int>(c.déjàLà[l].size()); ++k)
                g.SetTextMatrix(static_cast<int>(l) + 1, k, c.déjàLà[l][static_cast<std::size_t>(k)]);
        return g;
    };
    const auto compare = [](const Grille& chargée, const Grille& parÉtapes, const std::string& quoi) {
        EXPECT_EQ(LignesAffichées(chargée), LignesAffichées(parÉtapes)) << quoi;
        EXPECT_EQ(chargée.Rows(), parÉtapes.Rows()) << quoi;
        EXPECT_EQ(chargée.Row(), parÉtapes.Row()) << quoi;
        for (int l = 0; l < chargée.Rows() && l < parÉtapes.Rows(); ++l)
            EXPECT_EQ(chargée.LigneMasquée(l), parÉtapes.LigneMasquée(l)) << quoi << ", ligne " << l;
    };
    for (const Cas& c : cas) {
        for (int champs : {ChampsRegistre, ChampsLiens}) {
            std::vector<LigneListe> lignes = c.lignes;
            for (LigneListe& l : lignes) l.resize(static_cast<std::size_t>(champs));
            Grille chargée = prépare(c, champs);
            Grille parÉtapes = prépare(c, champs);
            // The same rows as the launcher reads them from their file, in one piece.
            const ListeLue lue = LitListe(FichierListeDeTest(lignes), champs);
            Grille chargéeLue = prépare(c, champs);
            RemplitGrille(parÉtapes, lignes);
            if (champs == ChampsRegistre) {
                ChargeRegistre(chargée, lignes);
                ChargeRegistre(chargéeLue, lue);
                OrdonneRegistre(parÉtapes);
                OuvreLigneSaisie(parÉtapes);
                compare(chargée, parÉtapes, std::string(c.nom) + ", registre");
                compare(chargéeLue, parÉtapes, std::string(c.nom) + ", registre lu d'une pièce");
            } else {
                ChargeLiens(chargée, lignes);
                ChargeLiens(chargéeLue, lue);
                TriLiensInternet(parÉtapes);
                OuvreLigneSaisie(parÉtapes);
                LignesBlanchesÀLaFin(parÉtapes);
                MasqueLiensZZZZ(parÉtapes);
                compare(chargée, parÉtapes, std::string(c.nom) + ", liens");
                compare(chargéeLue, parÉtapes, std::string(c.nom) + ", liens lus d'une pièce");
            }
        }
    }
}

// The loading orders the empty rows at the end of its rows (the grid's rows past the file's) as one
// row, given back their number afterwards: the grid must come out as its steps, which order every
// row, leave it. Rows drawn from texts that sort before, among and after an empty row (an empty
// Désignation or Objet ties with it, " " and "  b " are blank or trimmed, numbers and texts split
// the register, an accent), files ending in empty rows, grids of 4 to 50 rows, some holding texts already,
// and files longer than the grid.
TEST(GrillesListes, LesRangéesVidesOrdonnéesEnUneFoisCommeParÉtapes)
{
    const std::vector<std::string> textes{"", "", "", " ", "a", "A", "  b ", "é", "ZZZZ", "10", "9", "x"};
    std::uint32_t graine = 12345;
    const auto tire = [&](std::uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 8) % n;
    };
    for (int tirage = 0; tirage < 400; ++tirage) {
        const int champs = tirage % 2 == 0 ? ChampsRegistre : ChampsLiens;
        const std::size_t nombre = tirage % 40 == 0 ? 55 + tire(20) : tire(9);
        std::vector<LigneListe> lignes(nombre, LigneListe(static_cast<std::size_t>(champs)));
        for (LigneListe& l : lignes)
            for (std::string& champ : l) champ = textes[tire(static_cast<std::uint32_t>(textes.size()))];
        // Some files end in rows of empty fields, which are alike with the grid's rows past them.
        for (std::size_t k = tire(3); k > 0 && !lignes.empty(); --k)
            lignes.push_back(LigneListe(static_cast<std::size_t>(champs)));
        const int rangées = tire(4) == 0 ? 4 + static_cast<int>(tire(4)) : LignesGrilleListe;
        std::vector<LigneListe> déjàLà(tire(3) == 0 ? tire(6) : 0, LigneListe(static_cast<std::size_t>(champs)));
        for (LigneListe& l : déjàLà)
            for (std::string& champ : l) champ = textes[tire(static_cast<std::uint32_t>(textes.size()))];

        const auto prépare = [&] {
            Grille g;
            if (champs == ChampsRegistre) PrépareGrilleRegistre(g); else PrépareGrilleLiens(g);
            g.SetRows(std::max(rangées, static_cast<int>(déjàLà.size()) + 1));
            for (std::size_t l = 0; l < déjàLà.size(); ++l)
                for (int k = 0; k < g.Cols(); ++k)
                    g.SetTextMatrix(static_cast<int>(l) + 1, k, déjàLà[l][static_cast<std::size_t>(k)]);
            return g;
        };
        Grille chargée = prépare();
        Grille parÉtapes = prépare();
        ChargeEnUneFoisEtParÉtapes(chargée, parÉtapes, lignes, champs);
        const std::string quoi = "tirage " + std::to_string(tirage) + (champs == ChampsRegistre ? ", registre" : ", liens");
        ASSERT_EQ(LignesAffichées(chargée), LignesAffichées(parÉtapes)) << quoi;
        ASSERT_EQ(chargée.Row(), parÉtapes.Row()) << quoi;
        for (int l = 0; l < chargée.Rows(); ++l) ASSERT_EQ(chargée.LigneMasquée(l), parÉtapes.LigneMasquée(l)) << quoi;
    }
}
