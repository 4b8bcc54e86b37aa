/*
 * Checks the results sheet from its layout to its rows. ConstruitFeuille sets titles, widths,
 * styles and merging and leaves three rows; EcritRéférences then fills a row from a cell's fields
 * and keeps an empty row after the last one written. CelluleDeLaLigne and EstLigneSection go the
 * other way, from a "C97:L94" label back to a cell. Several tests compare a result with the same
 * one obtained afresh, so that texts or rows reused from earlier work cannot leak into later ones.
 */
#include "calculation/FeuilleResultats.h"

#include "shared/ChampsCellule.h"
#include "shared/VariablesCommunes.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"
#include "socle/EtatGrille.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::vector<std::string> Séries = {"Acier galvanisé", "Acier noir", "Cuivre"};
constexpr Couleur Inactive = 0x00C0FFFF;

// Each test starts from a sheet just laid out and from cells without records; Écrit fills only the
// fields a test needs, and the rest read as empty.
struct Feuille : ::testing::Test {
    std::unique_ptr<VariablesCommunes> v = std::make_unique<VariablesCommunes>();
    Grille f;
    void SetUp() override { ConstruitFeuille(f, Inactive); }
    void Écrit(int x, int y, int champ, const char* valeur) { EcritChamp(v->DonnéesCellule, x, y, champ, valeur); }
};

}  // namespace

TEST_F(Feuille, LesTitresLesTaillesEtLesColonnesMasquées)
{
    EXPECT_EQ(f.Cols(), 60);
    EXPECT_EQ(f.Rows(), 3);
    EXPECT_EQ(f.FixedRows(), 2);
    EXPECT_EQ(f.FixedCols(), 2);
    // The layout leaves redrawing off, so whoever fills the sheet has to turn it on again.
    EXPECT_FALSE(f.Redraw()) << "le passage rallume l'affichage après sa dernière écriture";
    EXPECT_EQ(f.BackColor(), Inactive);
    EXPECT_EQ(f.BackColorFixed(), Inactive);

    EXPECT_EQ(f.TextMatrix(0, 1), "");
    EXPECT_EQ(f.TextMatrix(1, 1), "Nom\r\nRepère");
    EXPECT_EQ(f.TextMatrix(1, 4), "φ");
    EXPECT_EQ(f.TextMatrix(1, 9), "θa\r\n(°C)");
    EXPECT_EQ(f.TextMatrix(1, 10), "θo dep\r\n(°C)");
    EXPECT_EQ(f.TextMatrix(1, 11), "θ dep.\r\n(°C)");
    EXPECT_EQ(f.TextMatrix(1, 12), "θo ret.\r\n(°C)");
    EXPECT_EQ(f.TextMatrix(1, 13), "θ ret.\r\n(°C)");
    EXPECT_EQ(f.TextMatrix(1, 20), "V²/2g\r\n(DaPa)");
    EXPECT_EQ(f.TextMatrix(1, 21), "ζ");
    EXPECT_EQ(f.TextMatrix(1, 22), "ζ x\r\nV²/2g");
    EXPECT_EQ(f.TextMatrix(1, 31), "ζ x\r\nV²/2g");
    for (const int c : {24, 33, 34, 37}) EXPECT_EQ(f.TextMatrix(1, c), "Σ ΔP\r\n(DaPa)") << c;
    EXPECT_EQ(f.TextMatrix(1, 38), "Equil. ΔP\r\n(DaPa)");
    EXPECT_EQ(f.TextMatrix(1, 39), "KV");
    EXPECT_EQ(f.TextMatrix(1, 23), "Rugo-\r\nsité") << "une colonne masquée garde son titre";

    const struct {
        int première, dernière;
        const char* titre;
    } groupes[] = {{2, 6, "Canalisation"}, {7, 8, "Isolation"}, {9, 15, "Thermique"},
                   {16, 24, "Hydraulique Aller, (Débit théorique)"}, {25, 33, "Hydraulique Retour, (Débit calculé)"},
                   {34, 34, "A + R"}, {35, 39, "Equilibrage"}};
    // A merged range is expected only for groups of several columns: "A + R" covers column 34
    // alone and adds none, which leaves six ranges. They are listed from left to right, as the
    // comparison depends on order.
    std::vector<PlageCellules> attendues;
    for (const auto& g : groupes) {
        for (int c = g.première; c <= g.dernière; ++c) EXPECT_EQ(f.TextMatrix(0, c), g.titre) << c;
        if (g.dernière > g.première) attendues.push_back({0, g.première, 0, g.dernière});
    }
    EXPECT_EQ(f.PlagesFusionnées({0, 0, 0, 59}), attendues) << "les titres de groupe se fondent, colonne 1 vide";

    for (int c = 2; c <= 39; ++c) {
        const StyleCellule s0 = f.Style(0, c), s1 = f.Style(1, c);
        EXPECT_TRUE(s0.gras && s1.gras) << c;
        EXPECT_EQ(s0.alignement, AlignementCentreCentre) << c;
        EXPECT_EQ(s0.taille, 10) << c;
        // The symbols stand larger than the other titles of the second row: 12 for φ in column 4,
        // 10 for ζ in columns 21 and 30, 8 elsewhere.
        EXPECT_EQ(s1.taille, c == 4 ? 12 : (c == 21 || c == 30) ? 10 : 8) << c;
    }
    EXPECT_EQ(f.RowHeight(1), static_cast<int>(std::lround(2.5 * f.HauteurLigneDéfaut())));

    // Only the exceptions are listed. Other columns are 700 wide below 40 and 0 from 40 on; a
    // width of 0 hides a column, as for 0, 23 and 32.
    const std::map<int, int> largeurs = {{0, 0}, {1, 1700}, {2, 800}, {3, 1000}, {23, 0}, {32, 0},
                                         {35, 850}, {36, 1050}, {38, 850}, {39, 850}};
    for (int c = 0; c < 60; ++c) {
        const int attendue = largeurs.contains(c) ? largeurs.at(c) : c >= 40 ? 0 : 700;
        EXPECT_EQ(f.ColWidth(c), attendue) << c;
    }
}

TEST_F(Feuille, NAppelsDonnentNPlusTroisLignesDontLaDernièreVide)
{
    for (int n = 1; n <= 4; ++n) EcritRéférences(f, *v, Séries, 1 + n, 97, 93 - n, 1);
    EXPECT_EQ(f.Rows(), 7);
    for (int c = 0; c < 60; ++c) EXPECT_EQ(f.TextMatrix(6, c), "") << c;
    EXPECT_EQ(f.TextMatrix(5, 1), "C97:L89");
}

TEST_F(Feuille, UneLigneDeSectionReprendLaFicheDuTube)
{
    // List fields hold an index as text: "02" picks "Caniveau" and "01" picks "Acier noir" in
    // Séries. The fields numbered 2 match the tube number passed to EcritRéférences.
    Écrit(97, 94, EmplacementTube, "02");
    Écrit(97, 94, CatégorieTube, "01");
    Écrit(97, 94, AspectTube, "01");
    Écrit(97, 94, DésignationTube(2), "20x27");
    Écrit(97, 94, LongueurTube(2), "3.456");
    Écrit(97, 94, ConductivitéIsolant, "0.040");
    Écrit(97, 94, EpaisseurIsolant, "0.02");
    Écrit(97, 94, TempératureLocal, "20.6");
    Écrit(97, 94, TempératureSortieTube(2), "59.87654");
    Écrit(97, 94, DébitTube(2), "120");
    EcritRéférences(f, *v, Séries, 2, 97, 94, 2);
    // Each column has its own rounding: the length 3.456 becomes 3.46, the room temperature 20.6
    // becomes 21 and the outlet temperature 59.87654 becomes 59.877.
    const std::vector<std::string> attendus = {"", "C97:L94", "Caniveau", "Acier noir", "20x27", "3.46", "0.0675",
                                               "0.04", "0.02", "21", "", "59.877", "", "", "", "", "120"};
    for (std::size_t c = 0; c < attendus.size(); ++c) EXPECT_EQ(f.TextMatrix(2, static_cast<int>(c)), attendus[c]) << c;
    // The roughness of column 6 is repeated in hidden column 23.
    EXPECT_EQ(f.TextMatrix(2, 23), "0.0675");

    Écrit(97, 95, CatégorieTube, "00");
    Écrit(97, 95, AspectTube, "02");
    Écrit(97, 95, ConductivitéIsolant, "0");
    // A thickness is given on purpose: with a conductivity of 0 it must stay out of column 8 as
    // well.
    Écrit(97, 95, EpaisseurIsolant, "0.03");
    Écrit(97, 95, EmplacementTube, "07");
    EcritRéférences(f, *v, Séries, 3, 97, 95, 1);
    EXPECT_EQ(f.TextMatrix(3, 6), "0.2000");
    EXPECT_EQ(f.TextMatrix(3, 7), "") << "conductivité 0 : pas d'isolation";
    EXPECT_EQ(f.TextMatrix(3, 8), "");
    // A cell that has a record gives a space for a temperature not filled in, whereas the cell
    // without a record in the next test gives an empty text.
    EXPECT_EQ(f.TextMatrix(3, 9), " ") << "une température vide reste vide";
    EXPECT_EQ(f.TextMatrix(3, 2), "") << "un emplacement hors de la liste";
}

TEST_F(Feuille, UneCelluleSansFicheSeLitCommeDesChampsVides)
{
    EcritRéférences(f, *v, Séries, 2, 120, 40, 3);
    // An empty list field counts as index 0, hence "Intérieure" and the first of Séries. Empty
    // numbers print as 0.00 and 0.000 in columns 5 and 11, while the roughness stays empty.
    const std::vector<std::string> attendus = {"", "C120:L40", "Intérieure", "Acier galvanisé", "", "0.00", "", "", "",
                                               "", "", "0.000", "", "", "", "", ""};
    for (std::size_t c = 0; c < attendus.size(); ++c) EXPECT_EQ(f.TextMatrix(2, static_cast<int>(c)), attendus[c]) << c;
    EXPECT_EQ(f.TextMatrix(2, 23), "");
    // Reading must not create the record, or merely showing a cell would add data to it.
    EXPECT_FALSE(v->DonnéesCellule.PossèdeEnregistrement(120, 40));
}

TEST(LigneFeuille, SeulCLigneDeChiffresNommeUneCellule)
{
    EXPECT_EQ(CelluleDeLaLigne("C97:L94"), (CelluleDessin{97, 94}));
    EXPECT_EQ(CelluleDeLaLigne("C1000:L7"), (CelluleDessin{1000, 7}));
    EXPECT_EQ(CelluleDeLaLigne("C007:L0"), (CelluleDessin{7, 0}));
    // Nine digits are the most accepted, leading zeros included; any such number fits an int of 32
    // bits. The ten-digit texts below are refused even when their value is as small as 1.
    EXPECT_EQ(CelluleDeLaLigne("C000000012:L999999999"), (CelluleDessin{12, 999999999}));
    // The whole text must match: case, colon, no sign, no space and nothing after the last digit.
    // Free text such as "Bureau:Luc" must not pass for a cell.
    for (const char* texte : {"Bureau:Luc", "Chambre C1:L2", "C12:L", "C:L3", "c1:L2", "C1:L2 ", "C1:L2x", "C1;L2", "",
                              "C1:l2", "C 1:L2", "C1234567890:L1", "C1:L0000000001", "C-1:L2", "C1:L+2"})
        EXPECT_FALSE(EstLigneSection(texte)) << texte;
}

// A cell's references are the same whatever cells were written before it: texts of equal and
// different lengths, roughnesses, room temperatures (numbers, the same number typed otherwise,
// words, blanks) and outlet temperatures, each cell's row after every other cell's row against
// its row after an unrelated one.
TEST_F(Feuille, LesRéférencesDUneCelluleNeDépendentPasDesCellulesÉcritesAvant)
{
    const struct {
        const char *longueur, *aspect, *catégorie, *local, *sortie, *conductivité;
    } fiches[] = {{"2.5", "00", "01", "19", "70.25", "0"},
                  {"2.5", "00", "01", "19", "70.25", "0.04"},
                  {"2.50", "01", "01", "19,0", "70.2500001", "0"},
                  {"-0", "02", "00", "19.4", "-0", "0"},
                  {"0", "02", "02", "Cave", "0", "0"},
                  {"1234567.891", "01", "07", " ", "1e300", "0"},
                  {"abc", "00", "00", "", "nan", "0.035"},
                  {"0.005", "00", "01", "20.5", "69.9995", "0"}};
    const int n = static_cast<int>(std::size(fiches));
    for (int i = 0; i < n; ++i) {
        const auto& c = fiches[i];
        const int x = 10 + i, y = 20;
        Écrit(x, y, LongueurTube(1), c.longueur);
        Écrit(x, y, AspectTube, c.aspect);
        Écrit(x, y, CatégorieTube, c.catégorie);
        Écrit(x, y, TempératureLocal, c.local);
        Écrit(x, y, TempératureSortieTube(1), c.sortie);
        Écrit(x, y, ConductivitéIsolant, c.conductivité);
        Écrit(x, y, EpaisseurIsolant, "0.03");
        Écrit(x, y, DésignationTube(1), "20 x 27");
        Écrit(x, y, DébitTube(1), "512.5");
    }
    // The unrelated cell: other values in every field read.
    Écrit(40, 40, LongueurTube(1), "77.77");
    Écrit(40, 40, AspectTube, "01");
    Écrit(40, 40, CatégorieTube, "03");
    Écrit(40, 40, TempératureLocal, "-12");
    Écrit(40, 40, TempératureSortieTube(1), "33.125");
    // Copies the first 30 columns into strings of their own, because the row object they are read
    // from ends with the lambda.
    const auto textes = [&](int i) {
        const TextesLigne t = TextesRéférences(*v, Séries, 10 + i, 20, 1);
        std::vector<std::string> colonnes;
        for (int c = 0; c < 30; ++c) colonnes.emplace_back(t.Texte(c));
        return colonnes;
    };
    // The reference is taken right after the unrelated cell. The row is then read again after each
    // of the eight cells, itself included, so a value kept from a neighbour with a similar text
    // would show.
    for (int i = 0; i < n; ++i) {
        TextesRéférences(*v, Séries, 40, 40, 1);
        const std::vector<std::string> seule = textes(i);
        for (int avant = 0; avant < n; ++avant) {
            textes(avant);
            EXPECT_EQ(textes(i), seule) << "cellule " << i << " après la cellule " << avant;
        }
    }
    TextesRéférences(*v, Séries, 40, 40, 1);
    // Fixed values, because the comparisons above would also hold if the texts were wrong in the
    // same way each time. The comma of "19,0" is read as a decimal mark and gives 19, while a word
    // such as "Cave" is kept as typed.
    EXPECT_EQ(textes(0)[5], "2.50");
    EXPECT_EQ(textes(2)[9], "19");
    EXPECT_EQ(textes(4)[9], "Cave");
}

// The sheet laid out again over the rows of an earlier pass (texts, looks, heights, merging,
// rows shared with a copy or with a kept row, more columns and fixed rows than the sheet has, the
// current cell and the first row shown far down) is the sheet that clearing every row before
// cutting it gives, and takes the next pass's rows the same way.
TEST_F(Feuille, LaFeuilleRefaiteSurLesLignesDUnPassageEstCelleDuPassageEffacéPuisCoupé)
{
    // Builds the reference the slow way, for comparison with a direct call to ConstruitFeuille on
    // the used sheet.
    const auto plain = [](Grille& g) {
        // As first written: every row of the sheet cleared, then the sheet cut to three rows; the
        // layout that follows then finds three cleared rows.
        g.SetRedraw(false);
        g.Clear();
        g.SetCols(ColonnesFeuilleRésultats);
        g.SetRows(3);
        ConstruitFeuille(g, Inactive);
    };
    Écrit(97, 94, CatégorieTube, "01");
    Écrit(97, 94, LongueurTube(1), "3.5");
    Écrit(97, 94, TempératureLocal, "20");
    const auto passage = [&](Grille& g, int lignes) {
        for (int n = 0; n < lignes; ++n) EcritRéférences(g, *v, Séries, 2 + n, 97, 94, 1);
    };
    for (const int variante : {0, 1, 2, 3}) {
        Grille utilisée;
        ConstruitFeuille(utilisée, Inactive);
        // Fills rows 2 to 41, which with the empty last row makes the 43 rows the copy is checked
        // for at the end.
        passage(utilisée, 40);
        utilisée.SetRowHeight(7, 500);
        utilisée.SetRowHeight(30, 0);
        utilisée.SetMergeRow(12, true);
        utilisée.SetMergeRow(2, true);
        utilisée.SetRow(9);
        utilisée.SetCol(5);
        utilisée.SetCellFontBold(true);
        utilisée.SetCellBackColor(0x00FF00u);
        utilisée.SetRow(35);
        utilisée.SetCol(44);
        utilisée.SetRowSel(38);
        utilisée.SetColSel(50);
        utilisée.SetTopRow(20);
        utilisée.SetLeftCol(30);
        // Puts the kept row 4 at 25 as well, so one row serves two places and clearing it in place
        // could touch both.
        utilisée.PoseLigne(25, utilisée.GardeLigne(4));
        // Variant 0 keeps the sheet as it is. Variant 1 has more columns and fixed rows than the
        // layout sets, with a text beyond column 59. Variant 2 has only two rows, so the layout
        // must add one. Variant 3 alters the title row and the style of a cell in row 2, both of
        // which the layout keeps in place.
        if (variante == 1) {
            utilisée.SetCols(70);
            utilisée.SetFixedRows(5);
            utilisée.SetTextMatrix(3, 65, "au-delà");
        }
        if (variante == 2) utilisée.SetRows(2);
        if (variante == 3) {
            utilisée.SetRowHeight(1, 0);
            utilisée.SetMergeRow(1, false);
            utilisée.SetRow(2);
            utilisée.SetCol(3);
            utilisée.SetCellFontItalic(true);
        }
        Grille copie = utilisée;  // shares its rows with the used sheet
        // Copied before either sheet is laid out again, so both start from the same used state.
        Grille attendue = utilisée;
        plain(attendue);
        ConstruitFeuille(utilisée, Inactive);
        EXPECT_EQ(ÉtatDe(utilisée), ÉtatDe(attendue)) << "variante " << variante;
        EXPECT_EQ(utilisée.Rows(), 3);
        // The same rows are written to both sheets, since something left over from the old rows
        // might appear only once rows are added again.
        passage(utilisée, 5);
        passage(attendue, 5);
        EXPECT_EQ(ÉtatDe(utilisée), ÉtatDe(attendue)) << "variante " << variante << ", passage suivant";
        EXPECT_EQ(copie.TexteVue(1, 1), "Nom\r\nRepère") << "la copie garde ses lignes";
        // Laying out the used sheet must not write through the rows it shares with the copy. In
        // variant 2 the copy was taken with two rows, so row 2 is outside it and reads as empty.
        EXPECT_EQ(copie.TexteVue(2, 1), variante == 2 ? "" : "C97:L94") << "la copie garde ses lignes";
        EXPECT_EQ(copie.Rows(), variante == 2 ? 2 : 43);
    }
}

// A list field's index is its text read as a number, rounded halves to even: every text of up to
// three characters among digits, signs, separators, blanks, letters and the bytes around the
// digits.
TEST(IndexListe, CeluiDuTexteLuCommeNombreArrondiAuPair)
{
    // '/' and ':' stand just before '0' and just after '9', and \xb2 is the byte of '2' with its
    // high bit set; a loose digit test would let them in. The null is added apart because it would
    // end the literal.
    const std::string alphabet = std::string("0123456789 .,-+eE/:a\xb2") + '\0';
    std::vector<std::string> textes = {""};
    for (std::size_t longueur = 1; longueur <= 3; ++longueur) {
        // The size is fixed before the loop because the list grows inside it. Each length extends
        // the texts one character shorter by 22 characters, giving 1 + 22 + 484 + 10648 = 11155
        // texts. Indexes stay valid when push_back moves the storage, which iterators would not.
        const std::size_t avant = textes.size();
        for (std::size_t i = 0; i < avant; ++i)
            if (textes[i].size() == longueur - 1)
                for (const char c : alphabet) textes.push_back(textes[i] + c);
    }
    // Adds forms longer than three characters and the limits: "1.5" and "2.5" both round to 2, and
    // 2147483648 is one above the largest 32-bit int.
    for (const char* t : {"07", " 07", "07 ", "1.5", "2.5", "99", "100", "0x1", "-0", "1e1", "2147483648", "4.49999"})
        textes.emplace_back(t);
    for (const std::string& t : textes) EXPECT_EQ(IndexListe(t), EntierPair(LitNombre(t))) << '"' << t << '"';
    // Two plain values, so that both readings cannot be wrong together unnoticed.
    EXPECT_EQ(IndexListe("07"), 7);
    EXPECT_EQ(IndexListe("99"), 99);
}

// The room temperatures of many rooms taken in turns (more than are kept at once, so that each
// comes back after others took its place) give each row the text its room gives on its own.
TEST_F(Feuille, LesTempératuresDeNombreuxLocauxEnAlternanceGardentChacuneSonTexte)
{
    const char* locaux[] = {"19", "20", "21", "19,0", "20.5", "21.5", "Cave", " ", "", "-3", "18.49", "22 ", " 22",
                            "1e1", "x"};
    const int n = static_cast<int>(std::size(locaux));
    for (int i = 0; i < n; ++i) Écrit(10 + i, 30, TempératureLocal, locaux[i]);
    Écrit(60, 60, TempératureLocal, "35");
    // The text is copied into a string within the same expression, before the temporary row it
    // comes from is destroyed.
    const auto ambiante = [&](int i) { return std::string(TextesRéférences(*v, Séries, 10 + i, 30, 1).Texte(9)); };
    std::vector<std::string> seules;
    for (int i = 0; i < n; ++i) {
        // The room at 35, found nowhere in the list, comes before each reading so that the
        // reference owes nothing to the previous room.
        TextesRéférences(*v, Séries, 60, 60, 1);
        seules.push_back(ambiante(i));
    }
    for (int tour = 1; tour <= 4; ++tour)
        for (int k = 0; k < 3 * n; ++k) {
            // The step changes with the turn, and so does the order of the rooms. Turn 1 goes 0,
            // 7, 14, 6, 13 and reaches all 15 rooms, as do turns 2 and 4; turn 3 steps by 21 and
            // keeps to the five rooms 0, 6, 12, 3 and 9, which come back sooner.
            const int i = (k * tour * 7) % n;
            EXPECT_EQ(ambiante(i), seules[static_cast<std::size_t>(i)]) << "local " << i << " au tour " << tour;
        }
    EXPECT_EQ(seules[0], "19");
    EXPECT_EQ(seules[3], "19");
    EXPECT_EQ(seules[6], "Cave");
    EXPECT_EQ(seules[7], " ");
}
