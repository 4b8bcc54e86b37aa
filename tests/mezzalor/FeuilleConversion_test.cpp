/*
 * Checks the conversion sheet, from the unit files to the text of each cell. Choosing a quantity
 * in Combo1 loads its file, Combo2 and Combo3 choose the units to convert from and to, and Text1
 * edits column 8 of the current row. A conversion reduces the typed value to the unit row, works
 * out the target value there, then spreads both over the prefix rows in columns 8 and 10. The
 * current row is part of the state, so it must be set before a text is typed. The last group runs
 * on the data files of the source tree instead of a temporary folder.
 */
#include "mezzalor/FeuilleConversion.h"

#include "socle/Cp1252.h"
#include "socle/FormatNombres.h"
#include "socle/DossierTemporaire.h"
#include "socle/SurfaceEnregistree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A data folder of two quantities: "Essai" (u1 of factor 1, u100 of factor 100, a conventional
// unit) and "Température" (an offset unit and the kelvin).
class Conversion : public ::testing::Test {
protected:
    // The files must exist and the folder be set before ComboFormatage, which fills the lists and
    // makes the first conversion. The cells it writes need the grid built by ConstructionFeuille.
    void SetUp() override
    {
        d.Fichier("Essai.txt", Cp1252DepuisUtf8("u1§0§1§a§\r\nu100§0§100§b§\r\nconv§1§3§c§\r\n"));
        d.Fichier("Température.txt", Cp1252DepuisUtf8("degré Celsius§0§0§°C§\r\nkelvin§0§273.15§K§\r\n"));
        f.dossierDonnées = d.Chemin();
        f.ConstructionFeuille();
        f.ComboFormatage();
        f.FlexGrid1_0.SetRow(LigneUnité);
    }
    std::string Cel(int ligne, int colonne) const { return f.FlexGrid1_0.TextMatrix(ligne, colonne); }
    void Choisit(int de, int vers)
    {
        f.Combo2_Click(de);
        f.Combo3_Click(vers);
    }
    // FlexGrid1_EnterCell loads the cell into Text1, so the text is set after it. Text1_KeyUp then
    // converts whatever the editor holds, using the current row as the prefix.
    void Tape(int ligne, const std::string& texte)
    {
        f.FlexGrid1_0.SetRow(ligne);
        f.FlexGrid1_EnterCell();
        f.Text1 = texte;
        f.Text1_KeyUp();
    }

    // Declared before f, so the folder outlives the sheet. Combo1_Click reads the quantity's file
    // again, which lets tests rewrite it after SetUp.
    DossierTemporaire d;
    FeuilleConversion f;
};

TEST_F(Conversion, DémarrageSurLaPremièreQuantité)
{
    EXPECT_EQ(f.Combo1.articles, (std::vector<std::string>{"Essai", "Température"}));
    EXPECT_EQ(f.Combo1.index, 0);
    EXPECT_EQ(f.Combo2.articles, (std::vector<std::string>{"u1", "u100", "conv"}));
    EXPECT_EQ(f.Combo2.index, 0);
    EXPECT_EQ(f.Combo3.index, 0);
    EXPECT_EQ(Cel(LigneUnité, 8), " 1");
    EXPECT_EQ(Cel(LigneUnité, 10), "1");
    EXPECT_EQ(Cel(10, 6), "kilou1");
    EXPECT_EQ(Cel(10, 7), "ka");
    // The micro sign in UTF-8. The "a" is a separate literal because it is a hex digit and would
    // be read as part of the escape.
    EXPECT_EQ(Cel(17, 7), "\xC2\xB5" "a");
}

TEST_F(Conversion, ValeursEtPréfixes)
{
    for (const std::string décimal : {".", ","}) {
        f.séparateurs.décimal = décimal;
        // Puts the separator under test into an expected text. Column 10 follows it, whereas the
        // unit row of column 8 keeps the point.
        const auto r = [&](std::string t) {
            for (char& c : t)
                if (c == '.') c = décimal[0];
            return t;
        };
        Choisit(0, 1);
        Tape(LigneUnité, "2");
        // The value is multiplied by the target factor and divided by the source one: 2 × 100 / 1
        // = 200. The kilo row divides that by 1000 and the milli row multiplies the 2 by 1000.
        EXPECT_EQ(Cel(LigneUnité, 10), "200");
        EXPECT_EQ(Cel(10, 10), r("0.2"));
        EXPECT_EQ(Cel(LigneUnité, 8), " 2");
        EXPECT_EQ(Cel(16, 8), "2000");
        Tape(10, "2");
        // 2 typed on the kilo row is 2000 of the unit. A positive number has a leading space in
        // this cell, and a fraction loses its zero, as " .5" below.
        EXPECT_EQ(Cel(LigneUnité, 8), " 2000");  // the invariant form
        EXPECT_EQ(Cel(10, 8), "2");
        EXPECT_EQ(Cel(LigneUnité, 10), "200000");
        Choisit(0, 0);
        Tape(LigneUnité, "0.5");
        EXPECT_EQ(Cel(LigneUnité, 8), " .5");
        EXPECT_EQ(Cel(LigneUnité, 10), r("0.5"));
        Tape(LigneUnité, "0,5");  // a comma typed reads as a point
        EXPECT_EQ(Cel(LigneUnité, 8), " .5");
        Tape(LigneUnité, "1");
        EXPECT_EQ(Cel(3, 8), "1E-24");
        EXPECT_EQ(Cel(23, 8), "1E+24");
        EXPECT_EQ(Cel(3, 10), "1E-24");
        EXPECT_EQ(Cel(23, 10), "1E+24");
    }
}

TEST_F(Conversion, TempératuresAvecDécalage)
{
    f.Combo1_Click(1);
    Choisit(0, 1);
    Tape(LigneUnité, "20");
    // A factor of 0 on one side makes the factors offsets to add instead of ratios: 20 + 273.15 -
    // 0 = 293.15. The prefix is applied to the result, hence 0.29315 on the kilo row.
    EXPECT_EQ(Cel(LigneUnité, 10), "293.15");
    EXPECT_EQ(Cel(10, 10), "0.29315");
    Choisit(1, 0);
    Tape(LigneUnité, "293.15");
    EXPECT_EQ(Cel(LigneUnité, 10), "20");  // an offset unit: a ratio to its factor 0 would give 0
    f.séparateurs.décimal = ",";
    Choisit(0, 1);
    Tape(LigneUnité, "20");
    EXPECT_EQ(Cel(LigneUnité, 10), "293,15");
}

TEST_F(Conversion, UnitéConventionnelleSurLaLigneDeLUnité)
{
    Choisit(2, 0);
    // The same text fills six cells, which is what lets the grid show them as one merged cell.
    for (int colonne = 0; colonne <= 5; ++colonne) EXPECT_EQ(Cel(LigneUnité, colonne), "Unité conventionnelle");
    const auto fusions = f.FlexGrid1_0.PlagesFusionnées({LigneUnité, 0, LigneUnité, 14});
    ASSERT_FALSE(fusions.empty());
    EXPECT_EQ(fusions[0], (PlageCellules{LigneUnité, 0, LigneUnité, 5}));
    Choisit(0, 2);  // a conventional unit to convert to does not label the row
    // The label is replaced by a space, so nothing of the former source unit stays on the row.
    for (int colonne = 0; colonne <= 5; ++colonne) EXPECT_EQ(Cel(LigneUnité, colonne), " ");
    EXPECT_EQ(Cel(LigneUnité, 12), "c");
}

TEST_F(Conversion, NomRépétéDonneLeDernierEnregistrement)
{
    d.Fichier("Essai.txt", Cp1252DepuisUtf8("x§1§1§p§\r\ny§0§10§q§\r\nx§0§2§r§\r\n"));
    f.Combo1_Click(0);
    EXPECT_EQ(f.Combo2.articles, (std::vector<std::string>{"x", "y", "x"}));
    Choisit(0, 1);
    Tape(LigneUnité, "1");
    // Index 0 is the first "x", but the record is found by name and the last one wins: 1 × 10 / 2
    // = 5. The first record would have given 10, the symbol "p" and the conventional label.
    EXPECT_EQ(Cel(LigneUnité, 10), "5");
    EXPECT_EQ(Cel(LigneUnité, 7), "r");
    EXPECT_EQ(Cel(LigneUnité, 0), " ");
}

TEST_F(Conversion, FacteurNégatifGardeLaValeurEtSansNombreLesPréfixesSeVident)
{
    // From a unit of negative factor the unit row keeps its former text, and the prefix rows follow it.
    d.Fichier("Essai.txt", Cp1252DepuisUtf8("neg§0§-1§n§\r\nu§0§1§u§\r\n"));
    f.Combo1_Click(0);
    Choisit(0, 1);
    Tape(LigneUnité, "3");
    // The "1" comes from the conversion made in SetUp; the 3 typed here does not reach this
    // column.
    EXPECT_EQ(Cel(LigneUnité, 10), "1");
    EXPECT_EQ(Cel(10, 10), "0.001");
    // On a new sheet that text was never written: the prefix rows of column 10 are emptied.
    FeuilleConversion neuve;
    neuve.dossierDonnées = d.Chemin();
    neuve.ConstructionFeuille();
    neuve.FlexGrid1_0.SetRow(LigneUnité);
    neuve.ComboFormatage();
    EXPECT_EQ(neuve.FlexGrid1_0.TextMatrix(LigneUnité, 10), "");
    EXPECT_EQ(neuve.FlexGrid1_0.TextMatrix(10, 10), "");
    // Column 8 depends on the typed value alone, 1 / 1000, so it is filled even when the target
    // value is missing.
    EXPECT_EQ(neuve.FlexGrid1_0.TextMatrix(10, 8), "0.001");
}

TEST_F(Conversion, DossierOuFichierAbsentSansÉchec)
{
    FeuilleConversion vide;
    vide.ConstructionFeuille();
    vide.ComboFormatage();  // no data folder
    EXPECT_TRUE(vide.Combo1.articles.empty());
    EXPECT_TRUE(vide.Combo2.articles.empty());
    vide.Calcul();
    EXPECT_EQ(vide.FlexGrid1_0.TextMatrix(LigneUnité, 8), "");
    d.Fichier("Vide.txt", "");
    // The list was read in SetUp, before this file existed, so it is read again for "Vide" to
    // stand at index 2.
    f.Combo1.articles = ListeQuantités(d.Chemin());
    f.Combo1_Click(2);  // "Vide": no units
    EXPECT_TRUE(f.Combo2.articles.empty());
    EXPECT_EQ(Cel(LigneUnité, 8), " 1");  // the sheet as it was
}

TEST_F(Conversion, Feuille)
{
    const Grille& g = f.FlexGrid1_0;
    EXPECT_EQ(g.Rows(), 24);
    EXPECT_EQ(g.Cols(), 15);
    EXPECT_EQ(g.FixedRows(), 0);
    // Columns 1 to 5 of the rows for 10 to the -6, -12 and -18: prefix, symbol, base, exponent,
    // name in words.
    const std::vector<std::vector<std::string>> lignes = {
        {"micro", "\xC2\xB5", "10", "-6", "millionième"},
        {"pico", "p", "10", "-12", "billioniène"},
        {"atto", "a", "10", "-18", "trillonième"},
    };
    const int numéros[] = {17, 19, 21};
    for (int n = 0; n < 3; ++n)
        for (int colonne = 1; colonne <= 5; ++colonne)
            EXPECT_EQ(Cel(numéros[n], colonne), lignes[static_cast<std::size_t>(n)][static_cast<std::size_t>(colonne - 1)]);
    EXPECT_EQ(Cel(0, 0), "Catégorie :");
    EXPECT_EQ(Cel(0, 8), "Unité à convertir");
    EXPECT_EQ(Cel(2, 5), "Nombre\r\nen\r\nFrançais");
    EXPECT_EQ(Cel(5, 9), "=");
    EXPECT_TRUE(g.Style(0, 14).gras);
    EXPECT_EQ(g.Style(17, 4).taille, 8);
    EXPECT_EQ(g.Style(17, 3).alignement, AlignementDroiteBas);
    // The values' columns give room to the prefixed names and symbols; the sheet keeps its width.
    EXPECT_EQ(g.ColWidth(8), 2250);
    EXPECT_EQ(g.ColWidth(6), 2700);
    EXPECT_EQ(g.ColWidth(12), 850);
    int largeur = 0;
    for (int c = 0; c < 15; ++c) largeur += g.ColWidth(c);
    // The widths are tied together: widening one column means taking the same amount from another.
    EXPECT_EQ(largeur, 15560);
    EXPECT_TRUE(g.ColonneMasquée(13));
    EXPECT_EQ(g.RowHeight(0), 340);
    EXPECT_EQ(g.RowHeight(1), 600);
    EXPECT_EQ(g.RowHeight(2), 976);  // a line of Calibri 11.25 (315) × 3.1
    EXPECT_EQ(g.RowHeight(23), 315);
    EXPECT_EQ(g.TopRow(), 0);
    EXPECT_EQ(g.LeftCol(), 0);
    // Row 13 is the unit row, which needs merging for its conventional label; the prefix row above
    // it does not merge.
    EXPECT_TRUE(g.MergeRow(13));
    EXPECT_FALSE(g.MergeRow(12));
    const auto fusions = g.PlagesFusionnées({0, 0, 0, 14});
    ASSERT_GE(fusions.size(), 3u);
    EXPECT_EQ(fusions[0], (PlageCellules{0, 0, 0, 5}));
}

TEST_F(Conversion, ÉditeurFiltreLesTouches)
{
    std::string saisi;
    for (char32_t c : std::u32string(U"1,5a+/ -x.2")) {
        if (const auto gardé = FeuilleConversion::Text1_KeyPress(c)) saisi += static_cast<char>(*gardé);
    }
    // Each character is judged alone, without the text before it: the comma becomes a point, and a
    // minus or a second point passes wherever it stands. Whether the whole is a number is decided
    // later, on conversion.
    EXPECT_EQ(saisi, "1.5-.2");
    EXPECT_EQ(FeuilleConversion::Text1_KeyPress(8), U'\b');
}

TEST_F(Conversion, ÉditeurMonteEtDescend)
{
    f.Text1 = "2";
    EXPECT_TRUE(f.Text1_KeyDown(ToucheEditeurBas));
    // Moving away stores the editor's text without converting it, so the leading space of a
    // computed value is missing.
    EXPECT_EQ(Cel(LigneUnité, 8), "2");  // stored as typed
    EXPECT_EQ(f.FlexGrid1_0.Row(), 14);
    EXPECT_EQ(f.Text1, Cel(14, 8));
    EXPECT_TRUE(f.Text1_KeyDown(ToucheEntrée));
    EXPECT_EQ(f.FlexGrid1_0.Row(), 15);

    f.FlexGrid1_0.SetRow(23);
    f.Text1 = "9";
    // There is no row below 23, so the key is declined and the cell is not written. The same holds
    // going up from row 3, the first prefix row.
    EXPECT_FALSE(f.Text1_KeyDown(ToucheEditeurBas));
    EXPECT_FALSE(f.Text1_KeyDown(ToucheEntrée));
    EXPECT_NE(Cel(23, 8), "9");
    // SetRow alone does not reload the editor, which still holds the "9"; that is what gives the
    // check on row 3 its meaning.
    f.FlexGrid1_0.SetRow(3);
    EXPECT_FALSE(f.Text1_KeyDown(ToucheEditeurHaut));
    EXPECT_NE(Cel(3, 8), "9");
    EXPECT_TRUE(f.Text1_KeyDown(ToucheEditeurBas));
    EXPECT_TRUE(f.Text1_KeyDown(ToucheEditeurHaut));
    EXPECT_EQ(f.FlexGrid1_0.Row(), 3);
}

TEST_F(Conversion, ClicSurUnEntêteChargeSaColonne8)
{
    f.FlexGrid1_0.SetRow(2);
    f.FlexGrid1_EnterCell();
    EXPECT_EQ(f.Text1, "Valeurs correspondantes");
    f.Text1 = "x";
    f.Text1_KeyDown(ToucheEditeurBas);  // leaving with Down stores into the header
    EXPECT_EQ(Cel(2, 8), "x");
}

TEST_F(Conversion, LesTouchesNeConvertissentQuUneValeurPositive)
{
    // Nothing converted, and nothing of the conversion before beside the text.
    for (const char* texte : {"", "0", "-3", ".", "-"}) {
        // Fills the cells with a real conversion first, so that the empty texts below prove a
        // clearing.
        Tape(LigneUnité, "7");
        f.Text1 = texte;
        f.Text1_KeyUp();
        EXPECT_EQ(Cel(LigneUnité, 10), "") << texte;
        EXPECT_EQ(Cel(10, 8), "") << texte;
        EXPECT_EQ(Cel(10, 10), "") << texte;
    }
    Tape(LigneUnité, "1e5");
    EXPECT_EQ(Cel(LigneUnité, 8), " 100000");
}

// Every value of the sheet is computed from the typed one, or shows "Erreur" when a double
// cannot hold it: never 0 or another number in its place. Typed digit by digit up to 320 "9"s,
// and as exponents beyond either end.
TEST_F(Conversion, UneValeurQuiNePeutÊtreCalculéeMontreErreur)
{
    // The factor of 100 makes the two columns reach the limits of a double at different rows.
    Choisit(0, 1);  // u1 to u100: the value times 100
    // Recomputes every prefix row from the typed value and compares. horsLimites says that the
    // value itself is unusable, in which case all the cells checked must read "Erreur".
    const auto vérifie = [&](const std::string& texte, double valeur, bool horsLimites) {
        for (int r = PremièreLignePréfixe; r <= DernièreLignePréfixe; ++r) {
            // Column 4 holds the exponent of the prefix. The unit row has none there, so its 0 is
            // given by hand.
            const double e = r == LigneUnité ? 0 : TexteEnNombre(Cel(r, 4));
            const double de = valeur * std::pow(10.0, -e);
            const double vers = de * 100;
            for (const auto& [colonne, attendue] : {std::pair{8, de}, std::pair{10, vers}}) {
                if (r == LigneUnité && colonne == 8) continue;  // under the editor
                const std::string cel = Cel(r, colonne);
                // Three ways to fail: the typed value is out of range, the result overflows to
                // infinity, or a value other than 0 shrinks to 0.
                if (horsLimites || !std::isfinite(attendue) || (attendue == 0 && valeur != 0)) {
                    EXPECT_EQ(cel, "Erreur") << texte.size() << " " << r << " " << colonne;
                } else {
                    const std::optional<double> lue = NombreTapé(cel);
                    ASSERT_TRUE(lue) << texte.size() << " " << r << " " << colonne << " " << cel;
                    // Compared as a ratio, because the cells span hundreds of powers of ten. The
                    // divisor cannot be 0 here: a typed value of 0 comes with horsLimites set, and
                    // a result shrunk to 0 went to the branch above.
                    EXPECT_NEAR(*lue / attendue, 1, 1e-12) << texte.size() << " " << r << " " << colonne;
                }
            }
        }
    };
    f.FlexGrid1_0.SetRow(LigneUnité);
    f.FlexGrid1_EnterCell();
    f.Text1.clear();
    // The cells fail one after another as the text grows. With 285 digits the value is about 1e285
    // and the yocto row would need 1e309, while the unit row still holds; with 309 digits the
    // value itself is too large.
    for (int n = 1; n <= 320; ++n) {
        f.Text1 += '9';
        f.Text1_KeyUp();
        const double valeur = LitNombre(f.Text1);
        // A run of nines is never 0, so a 0 from LitNombre means that the text could not be read
        // as a double.
        vérifie(f.Text1, valeur, valeur == 0);
    }
    // 9e307 fits a double but 100 times as much does not: the unit row fails in column 10, while
    // the kilo row still shows a number.
    for (const char* texte : {"1e400", "1e-400", "-1e400", "9e307"}) {
        Tape(LigneUnité, texte);
        const double valeur = LitNombre(texte);
        vérifie(texte, valeur, valeur == 0 || valeur < 0);
    }
    // Beyond the range once the row's prefix is applied: 1e300 yotta is 1e324 of the unit,
    // 1e-300 yocto 1e-324.
    for (const auto& [ligne, texte] : {std::pair{3, "1e300"}, std::pair{23, "1e-300"}}) {
        Tape(ligne, texte);
        for (int r = PremièreLignePréfixe; r <= DernièreLignePréfixe; ++r) {
            // The typed row keeps its own text in column 8, so only its converted value is
            // checked.
            if (r != ligne) {
                EXPECT_EQ(Cel(r, 8), "Erreur") << texte << " " << r;
            }
            EXPECT_EQ(Cel(r, 10), "Erreur") << texte << " " << r;
        }
    }
}

// A value below 0: as typed on a scale with an offset (degrees Celsius), elsewhere nothing
// computed; in no case the conversion of the value before.
TEST_F(Conversion, ValeursNégatives)
{
    struct Cas {
        int quantité, de, vers;
        std::string texte;
        std::string attendue;  // the unit row's converted value; "" when nothing is computed
    };
    const std::string moinsTypographique = "\xE2\x88\x92" "10";
    // From degrees Celsius the offset is added to the signed value: -10 + 273.15 = 263.15, and -0
    // counts as a number. A lone sign does not, and a negative value from the kelvin or from a
    // unit with a plain factor gives nothing.
    const Cas cas[] = {
        {1, 0, 1, "-10", "263.15"},     {1, 0, 1, moinsTypographique, "263.15"},
        {1, 0, 1, "-0", "273.15"},      {1, 0, 1, "-", ""},
        {1, 0, 1, "-300", "-26.85"},    {1, 1, 0, "-10", ""},
        {0, 0, 1, "-10", ""},           {0, 0, 1, moinsTypographique, ""},
        {0, 0, 1, "-0", ""},            {0, 0, 1, "-", ""},
    };
    for (const Cas& c : cas) {
        f.Combo1_Click(c.quantité);
        Choisit(c.de, c.vers);
        // Leaves a converted value on the row, so an empty result afterwards cannot be a cell that
        // was never filled.
        Tape(LigneUnité, "7");
        ASSERT_NE(Cel(LigneUnité, 10), "");
        Tape(LigneUnité, c.texte);
        EXPECT_EQ(Cel(LigneUnité, 10), c.attendue) << c.quantité << " " << c.texte;
        if (c.attendue.empty()) {
            EXPECT_EQ(Cel(10, 8), "") << c.texte;
            EXPECT_EQ(Cel(10, 10), "") << c.texte;
        }
        // Choosing the unit again converts the same way.
        f.Combo3_Click(c.vers);
        EXPECT_EQ(Cel(LigneUnité, 10), c.attendue) << c.quantité << " " << c.texte;
    }
    // The typographic minus typed in the editor is the minus sign.
    EXPECT_EQ(FeuilleConversion::Text1_KeyPress(U'\u2212'), U'-');
}

TEST(ÉtiquettesVerticales, LesCinqTextesMontent)
{
    ASSERT_EQ(ÉtiquettesVerticales().size(), 5u);
    SurfaceEnregistrée p(19, 187);
    DessineÉtiquetteVerticale(p, 4);
    // The label is one text turned by 90 degrees, not a letter per line, so a single trace is
    // recorded.
    ASSERT_EQ(p.Tracés().size(), 1u);
    EXPECT_EQ(p.Tracés()[0].texte, "S o u s - M u l t i p l e");
    EXPECT_EQ(p.Tracés()[0].angle, 90);
    EXPECT_EQ(p.Tracés()[0].points[0], (PointSurface{15, 2400}));
    EXPECT_EQ(p.Tracés()[0].police.taille, 10);
}

}  // namespace

namespace {

TEST(FeuilleLivrée, ValeursPubliéesÀLÉcran)
{
    FeuilleConversion f;
    // The root of the source tree comes from a macro set by the build, so the test does not depend
    // on the directory it is run from.
    f.dossierDonnées = std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Convertisseur/Data";
    f.ConstructionFeuille();
    f.FlexGrid1_0.SetRow(LigneUnité);
    f.ComboFormatage();
    ASSERT_FALSE(f.Combo1.articles.empty());
    EXPECT_EQ(f.Combo1.articles.front(), "Débit");
    // Finds an entry by its text, so the cases do not depend on the order of the files' lines. A
    // text that is absent gives the size of the list, one past its last index.
    const auto index = [](const ListeChoix& l, std::string_view texte) {
        return static_cast<int>(std::find(l.articles.begin(), l.articles.end(), texte) - l.articles.begin());
    };
    struct Cas {
        const char *quantité, *de, *vers;
        // The row typed on and the row read may differ, which checks two prefixes at once: 1 on
        // the kilo row of watt-hours is 3600000 joules, read as 3.6 on the mega row.
        int ligneSaisie, ligneLue;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Pression", "bar", "pascal", LigneUnité, LigneUnité, "100000"},
        {"Pression", "mètre de colonne d'eau", "pascal", LigneUnité, LigneUnité, "9806.65"},
        {"Pression", "mètre de colonne d'eau", "pascal", 16, 16, "9806.65"},  // 1 mmCE = 9.80665 Pa … per milli
        {"Energie", "wattheure", "joule", 10, 9, "3.6"},                       // 1 kWh = 3.6 MJ
        {"Puissance", "cheval-vapeur", "watt", LigneUnité, LigneUnité, "735.49875"},
        {"Température", "kelvin", "degré Celsius", LigneUnité, LigneUnité, "0"},
    };
    for (const Cas& c : cas) {
        f.Combo1_Click(index(f.Combo1, c.quantité));
        f.Combo2_Click(index(f.Combo2, c.de));
        f.Combo3_Click(index(f.Combo3, c.vers));
        f.FlexGrid1_0.SetRow(c.ligneSaisie);
        // 273.15 kelvins is the value that must come out as exactly 0 degrees Celsius, and as the
        // text "0" instead of an empty cell.
        f.Text1 = std::string(c.quantité) == "Température" ? "273.15" : "1";
        f.Text1_KeyUp();
        EXPECT_EQ(f.FlexGrid1_0.TextMatrix(c.ligneLue, 10), c.attendu) << c.de << " → " << c.vers;
    }
}

}  // namespace
