/*
 * Tests the reading of unit files, the lookup of a unit by name, the conversion of values and the
 * listing of quantities in a folder. The first tests feed hand-made bytes or factors to one
 * function at a time. The last one runs the whole chain on the delivered data: list the
 * quantities, read their units, find two by name, convert, and compare with published values. A
 * factor of 0 is a valid entry throughout: it marks a unit converted by an offset instead of a
 * ratio.
 */
#include "mezzalor/FichierUnites.h"

#include "socle/Cp1252.h"
#include "socle/DossierTemporaire.h"

#include <gtest/gtest.h>

namespace {

// The reader takes Windows-1252 bytes, where § is the single byte 0xA7, while the literals here
// are UTF-8. Expected names stay in UTF-8, because the reader converts its results.
std::string Octets(std::string_view utf8) { return Cp1252DepuisUtf8(utf8); }

TEST(LitUnités, EnregistrementsDeQuatreChamps)
{
    // Each of the four fields ends with its own §, so the text after the fourth one is dropped.
    // The second field decides EstConventionnelle.
    const std::vector<Unité> u = LitUnités(Octets("pascal§0§1§Pa§\r\nbar§1§0.00001§bar§ commentaire\r\n"));
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0], (Unité{"pascal", "0", 1, "Pa"}));
    EXPECT_EQ(u[1], (Unité{"bar", "1", 0.00001, "bar"}));
    EXPECT_TRUE(EstConventionnelle(u[1]));
    EXPECT_FALSE(EstConventionnelle(u[0]));
}

TEST(LitUnités, EntréesDifficiles)
{
    struct Cas {
        const char* quoi;
        std::string octets;
        std::vector<Unité> attendu;
    };
    // In the first case the comma cuts the record into "a§0§1" and "5§x§"; neither has four §, so
    // both are skipped. Inside quotes the record stays whole and "1,5" reads as 1. An unreadable
    // factor reads as 0 and its record is kept.
    const Cas cas[] = {
        {"facteur à virgule hors guillemets: l'enregistrement est coupé et ses deux parties incomplètes",
         Octets("a§0§1,5§x§\r\nb§0§2§y§\r\n"), {{"b", "0", 2, "y"}}},
        {"enregistrement entre guillemets: la virgule en fait partie, le facteur se lit jusqu'à elle",
         Octets("\"a§0§1,5§x§\"\r\n"), {{"a", "0", 1, "x"}}},
        {"ligne vide et enregistrement sans ses quatre §", Octets("\r\na§0§1\r\nb§1§3§z§\n"), {{"b", "1", 3, "z"}}},
        {"fichier vide", "", {}},
        {"facteurs nul, négatif et illisible", Octets("a§0§0§x§\r\nb§0§-2§y§\r\nc§0§abc§z§\r\n"),
         {{"a", "0", 0, "x"}, {"b", "0", -2, "y"}, {"c", "0", 0, "z"}}},
        {"octets 0x80 à 0x9F", std::string("\x80\x9c\xA7" "0\xA7" "1\xA7\x8a\xA7\r\n"), {{"€œ", "0", 1, "Š"}}},
        {"lignes LF seules", Octets("a§0§1§x§\nb§0§2§y§\n"), {{"a", "0", 1, "x"}, {"b", "0", 2, "y"}}},
    };
    for (const Cas& c : cas) EXPECT_EQ(LitUnités(c.octets), c.attendu) << c.quoi;
}

TEST(LitUnités, CentEnregistrementsEtAuDelà)
{
    std::string octets;
    for (int i = 0; i < 150; ++i) {
        // The literal is split after \xA7 because a hex escape takes in every hex digit that
        // follows, and the "0" would become part of it.
        octets.append("u").append(std::to_string(i)).append("\xA7" "0\xA7").append(std::to_string(i + 1));
        octets.append("\xA7s\xA7\r\n");
    }
    const std::vector<Unité> u = LitUnités(octets);
    // The reader must not stop at a hundred records; the last one, u149, carries the factor 150.
    ASSERT_EQ(u.size(), 150u);
    EXPECT_EQ(u.back().facteur, 150);
}

TEST(ChercheUnité, NomExactEtDernierEnregistrement)
{
    const std::vector<Unité> u = LitUnités(Octets("bar§1§1§a§\r\nBar§0§2§b§\r\nbar§0§3§c§\r\n"));
    // Two records are named "bar" and the later one wins, with factor 3. "Bar" is a different unit
    // because case counts, so "BAR" finds nothing.
    ASSERT_NE(ChercheUnité(u, "bar"), nullptr);
    EXPECT_EQ(ChercheUnité(u, "bar")->facteur, 3);
    EXPECT_EQ(ChercheUnité(u, "bar")->symbole, "c");
    EXPECT_EQ(ChercheUnité(u, "BAR"), nullptr);
}

TEST(ConvertitValeur, FacteursEtDécalages)
{
    struct Cas {
        double v;
        std::optional<double> de, vers, attendu;
    };
    const Cas cas[] = {
        {2, 1, 100, 200},            // v ÷ de × vers
        {20, 0, 273.15, 293.15},     // from an offset unit: v + vers
        {293.15, 273.15, 0, 20},     // to an offset unit: v − de
        {293.15, 273.15, 273.15, 293.15},
        {5, std::nullopt, 3, 8},     // no unit counts as an offset of 0
        {5, -1, 3, std::nullopt},    // a negative factor converts nothing
    };
    for (const Cas& c : cas) {
        const std::optional<double> r = ConvertitValeur(c.v, c.de, c.vers);
        // Stops here when only one side has a value, so the dereferences below are reached only
        // when both have one.
        ASSERT_EQ(r.has_value(), c.attendu.has_value()) << c.v;
        if (r) {
            EXPECT_NEAR(*r, *c.attendu, 1e-9) << c.v;
        }
    }
}

TEST(ListeQuantités, FichiersTexteSaufLesDeuxPagesTriésSansExtension)
{
    DossierTemporaire d;
    for (const char* nom : {"Pression.txt", "débit.TXT", "Energie.txt", "Sigles-1.txt",
                            "Vocabulaire de la construction.txt", "sigles-1.txt", "SI.rtf", ".cache.txt"})
        d.Fichier(nom, "a§0§1§a§\r\n");
    // "débit" comes before "Energie", so sorting ignores case. Leaving out the two pages does not:
    // "Sigles-1" is dropped and "sigles-1" stays, which needs a file system that keeps both names
    // apart. The .rtf file and the dot file are not listed either.
    EXPECT_EQ(ListeQuantités(d.Chemin()),
              (std::vector<std::string>{"débit", "Energie", "Pression", "sigles-1"}));
    EXPECT_TRUE(ListeQuantités(d.Chemin() / "absent").empty());
}

TEST(FichiersLivrés, ToutesLesUnitésSeLisentEtDonnentLesValeursPubliées)
{
    const std::filesystem::path data = std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Convertisseur/Data";
    const std::vector<std::string> quantités = ListeQuantités(data);
    // Guards the loop below, which would pass without checking anything if the folder were not
    // found.
    ASSERT_GE(quantités.size(), 8u);
    for (const std::string& q : quantités) {
        const std::vector<Unité> unités = UnitésDeQuantité(data, q);
        EXPECT_GE(unités.size(), 2u) << q;
        for (const Unité& u : unités) {
            EXPECT_FALSE(u.nom.empty()) << q;
            EXPECT_FALSE(u.symbole.empty()) << q << " " << u.nom;
            // Zero is allowed, since offset units carry it; a negative factor would convert
            // nothing.
            EXPECT_GE(u.facteur, 0) << q << " " << u.nom;
        }
    }
    const auto valeur = [&](std::string_view quantité, std::string_view de, std::string_view vers, double v) {
        const std::vector<Unité> u = UnitésDeQuantité(data, quantité);
        const Unité* a = ChercheUnité(u, de);
        const Unité* b = ChercheUnité(u, vers);
        // A missing unit or a refused conversion gives −1, which matches none of the expected
        // values, as they are all positive.
        if (a == nullptr || b == nullptr) return -1.0;
        return ConvertitValeur(v, a->facteur, b->facteur).value_or(-1);
    };
    // Exact to the digits published, on the 15 digits the sheet shows.
    EXPECT_NEAR(valeur("Pression", "bar", "pascal", 1), 100000, 1e-9);
    EXPECT_NEAR(valeur("Energie", "wattheure", "joule", 1000), 3.6e6, 1e-6);
    EXPECT_NEAR(valeur("Puissance", "cheval-vapeur", "watt", 1), 735.49875, 1e-10);
    EXPECT_NEAR(valeur("Pression", "mètre de colonne d'eau", "pascal", 1), 9806.65, 1e-9);
    EXPECT_NEAR(valeur("Pression", "atmosphère", "pascal", 1), 101325, 1e-8);
    // A thousand calories of 4.1868 J per hour make 4186.8 / 3600 = 1.163 W.
    EXPECT_NEAR(valeur("Puissance", "calorie par heure", "watt", 1000), 1.163, 1e-12);
    EXPECT_NEAR(valeur("Température", "degré Celsius", "kelvin", 20), 293.15, 1e-12);
    EXPECT_NEAR(valeur("Température", "kelvin", "degré Celsius", 293.15), 20, 1e-12);
    EXPECT_NEAR(valeur("Longueur", "pouce", "mètre", 1), 0.0254, 1e-15);
}

}  // namespace
