/*
 * Checks the record of a cell: one text of fields 0 to 100, each written as « § », its number, « -
 * » and its value, closed by a last « § ». The blank text is first pinned by size and content,
 * then the round trip through DepuisTexte and its refusals. A further test follows the revision
 * number through changes, copies and moves. The grouped writes EffaceChamps and ChangeValeurs are
 * compared with a twin record changed field by field through ChangeValeur, so that simpler call
 * serves as the reference for text, fields, return value and revision.
 */
#include "shared/EnregistrementCellule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Code points of a UTF-8 text (the blank record holds only ASCII and "§").
std::vector<std::uint32_t> PointsDeCode(std::string_view utf8)
{
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        // The cast matters where char is signed: a byte such as 0xC2 would be negative and pass
        // for ASCII in the comparison below.
        const auto octet = static_cast<unsigned char>(utf8[i]);
        if (octet < 0x80) {
            points.push_back(octet);
            i += 1;
        } else {
            EXPECT_EQ(octet & 0xE0, 0xC0) << "séquence UTF-8 inattendue à l'octet " << i;
            // Five bits come from the lead byte and six from the next: « § » is C2 A7, so 0x02
            // shifted by 6 gives 0x80, and 0x27 added to it gives 0xA7.
            points.push_back(((octet & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu));
            i += 2;
        }
    }
    return points;
}

// Windows-1252 form of a text made of ASCII and U+00A0 to U+00FF, where both code pages agree.
std::optional<std::string> EnWindows1252(std::string_view utf8)
{
    std::string octets;
    for (const std::uint32_t p : PointsDeCode(utf8)) {
        // From 0x80 to 0x9F the two sets differ (byte 0x80 is « € » in Windows-1252), so a code
        // point there has no byte of the same value and the conversion gives up.
        if (p >= 0x80 && p < 0xA0) {
            return std::nullopt;
        }
        if (p > 0xFF) {
            return std::nullopt;
        }
        octets += static_cast<char>(p);
    }
    return octets;
}

}  // namespace

TEST(EnregistrementVierge, CompteCinqCentQuaranteEtUnCaractères)
{
    // The 541 add up from the layout: 100 marks of 4 characters and one of 5 for field 100, the
    // closing « § », four values "0;0;0;0" (28), ten values of two digits (20) and 87 single
    // spaces.
    EXPECT_EQ(PointsDeCode(EnregistrementVierge).size(), 541u);
    // 102 "§" of two bytes each in UTF-8.
    EXPECT_EQ(EnregistrementVierge.size(), 541u + 102u);

    // In Windows-1252 each character takes one byte, so the 643 bytes of UTF-8 come back to 541; a
    // character outside the range shared by both sets would give no text at all.
    const std::optional<std::string> fichier = EnWindows1252(EnregistrementVierge);
    ASSERT_TRUE(fichier.has_value());
    EXPECT_EQ(fichier->size(), 541u);
    EXPECT_EQ(static_cast<unsigned char>(fichier->front()), 0xA7);
    EXPECT_EQ(static_cast<unsigned char>(fichier->back()), 0xA7);
}

TEST(EnregistrementVierge, TexteDécrit)
{
    const std::string_view v = EnregistrementVierge;
    EXPECT_TRUE(v.starts_with("§00- §01- §02- "));
    EXPECT_TRUE(v.ends_with("§99- §100- §"));
    // The pieces are taken where values other than a space begin and end, so a default moved to a
    // neighbouring field breaks one of them. Field numbers have at least two digits, and field 100
    // has three.
    for (const char* morceau : {"§10-0;0;0;0§11-0;0;0;0§12-0;0;0;0§13-0;0;0;0§14- ", "§32- §33-01§34-00§35-01§36- ",
                                "§39- §40-00§41-00§42-00§43-00§44- ", "§49- §50-00§51- ", "§75- §76-00§77-00§78- "}) {
        EXPECT_NE(v.find(morceau), std::string_view::npos) << morceau;
    }
}

TEST(EnregistrementVierge, ValeursDesChamps)
{
    // Fields whose blank value is not a single space; a field missing from this map is expected to
    // hold " ".
    std::map<int, std::string> particuliers;
    for (int k = 1; k <= 4; ++k) {
        particuliers[DzétaTube(k)] = "0;0;0;0";
        particuliers[DiamètreImposé(k)] = "00";
    }
    particuliers[CatégorieTube] = "01";
    particuliers[EmplacementTube] = "00";
    particuliers[AspectTube] = "01";
    particuliers[MarqueTracé] = "00";
    particuliers[RobinetChoisi] = "00";
    particuliers[RaccordChoisi] = "00";

    const EnregistrementCellule vierge;
    EXPECT_EQ(vierge.Texte(), EnregistrementVierge);
    for (int champ = PremierChamp; champ <= DernierChamp; ++champ) {
        const auto p = particuliers.find(champ);
        EXPECT_EQ(vierge.Valeur(champ), p == particuliers.end() ? " " : p->second) << "champ " << champ;
    }
    // A field number out of range reads as an empty text, which differs from the space of a blank
    // field.
    EXPECT_EQ(vierge.Valeur(-1), "");
    EXPECT_EQ(vierge.Valeur(101), "");
}

TEST(EnregistrementCellule, RelitSonTexteÀLIdentique)
{
    EnregistrementCellule e;
    // The values cover what could upset the reading: a letter of two bytes, a value with its own «
    // £ » separators, an empty value where two marks touch, and the last field, which ends at the
    // closing « § ».
    e.ChangeValeur(NomLocal, "Séjour");
    e.ChangeValeur(RadiateurChoisi, "Acier £ 600 £ 12");
    e.ChangeValeur(DébitTube(2), "");
    e.ChangeValeur(DernierChamp, "fin");

    EnregistrementCellule relu;
    const Résultat r = EnregistrementCellule::DepuisTexte(e.Texte(), relu);
    ASSERT_TRUE(r.réussi) << r.message;
    // Equality has to look at the content and not at the revision, since a record read from a text
    // takes a revision of its own.
    EXPECT_EQ(relu, e);
    EXPECT_EQ(relu.Valeur(NomLocal), "Séjour");
    EXPECT_EQ(relu.Valeur(RadiateurChoisi), "Acier £ 600 £ 12");
    EXPECT_EQ(relu.Valeur(DébitTube(2)), "");
    EXPECT_EQ(relu.Valeur(DernierChamp), "fin");
}

TEST(EnregistrementCellule, TexteIllisibleRefuséSansRienChanger)
{
    const std::string vierge(EnregistrementVierge);
    // Replaces the first occurrence only. The old text must be present in the blank record:
    // otherwise find returns npos and replace throws.
    const auto remplace = [&](std::string_view ancien, std::string_view nouveau) {
        std::string t = vierge;
        t.replace(t.find(ancien), ancien.size(), nouveau);
        return t;
    };
    struct Cas {
        std::string texte;
        std::string message;
        std::string champ;
    };
    const std::string absent = "Enregistrement de cellule illisible : le champ ";
    // The field named is the first one not found where it is expected: swapping 42 and 43 reports
    // 42. Cutting at 300 bytes leaves « §44- » without its space, which passes as an empty value,
    // so 45 is the one reported. When the closing mark is at fault, no field is named.
    const Cas cas[] = {
        {"", absent + "00 est absent ou mal placé.", "00"},
        {"texte libre", absent + "00 est absent ou mal placé.", "00"},
        {remplace("§05- ", "§5- "), absent + "05 est absent ou mal placé.", "05"},
        {remplace("§41-00", ""), absent + "41 est absent ou mal placé.", "41"},
        {remplace("§42-00§43-00", "§43-00§42-00"), absent + "42 est absent ou mal placé.", "42"},
        {remplace("§100- §", "§100- "), "Enregistrement de cellule illisible : la marque de fin « § » est absente.", ""},
        {vierge + "§", "Enregistrement de cellule illisible : du texte suit la marque de fin « § ».", ""},
        {vierge + "\r\n", "Enregistrement de cellule illisible : du texte suit la marque de fin « § ».", ""},
        {vierge.substr(0, 300), absent + "45 est absent ou mal placé.", "45"},
        // A record with an extra field 101 after field 100.
        {remplace("§100- §", "§100- §101- §"), "Enregistrement de cellule illisible : du texte suit la marque de fin « § ».", ""},
    };
    for (const Cas& c : cas) {
        EnregistrementCellule e;
        // The target starts with a value of its own, so a refusal that had reset it to blank or
        // filled it halfway would show in the comparison with the copy.
        e.ChangeValeur(NomLocal, "Cuisine");
        const EnregistrementCellule avant = e;
        const Résultat r = EnregistrementCellule::DepuisTexte(c.texte, e);
        EXPECT_FALSE(r.réussi) << c.texte;
        EXPECT_EQ(r.message, c.message) << c.texte;
        EXPECT_EQ(r.champ, c.champ) << c.texte;
        EXPECT_EQ(e, avant) << c.texte;
    }
}

// A reader that kept what it drew from a record takes it again while the revision is the one it
// saw: every way a record's text changes must give a revision never seen, and a revision seen
// again must mean the same text.
TEST(EnregistrementCellule, UneRévisionNeDésigneQuUnSeulTexte)
{
    std::map<std::uint64_t, std::string> vues;  // each revision met, with the text it had
    // Records the revision with its text and returns true when that revision is new. A revision
    // met before is accepted only with the same text, and 0 is never a record's revision.
    const auto note = [&](const EnregistrementCellule& e, const char* étape) {
        EXPECT_NE(e.Révision(), 0u) << étape;
        const auto [place, nouvelle] = vues.emplace(e.Révision(), e.Texte());
        if (!nouvelle) {
            EXPECT_EQ(place->second, e.Texte()) << étape << " : une révision déjà vue avec un autre texte";
        }
        return nouvelle;
    };
    EnregistrementCellule a;
    note(a, "vierge");
    EnregistrementCellule b;
    EXPECT_FALSE(note(b, "une autre vierge")) << "le même texte peut garder sa révision";

    struct Changement {
        const char* nom;
        std::function<bool(EnregistrementCellule&)> fait;  // true when the text changes
    };
    // These are applied in turn to the same record, so their order counts: field 2 goes 1500,
    // 1501, 1500, and the return to an earlier text still needs a new revision. Reading a text
    // also gives a new revision, even when the text is the one already held.
    const std::vector<Changement> changements{
        {"un champ changé", [](EnregistrementCellule& e) { return e.ChangeValeur(2, "1500"); }},
        {"un autre champ", [](EnregistrementCellule& e) { return e.ChangeValeur(53, "48"); }},
        {"le même champ changé encore", [](EnregistrementCellule& e) { return e.ChangeValeur(2, "1501"); }},
        {"revenu au texte d'avant", [](EnregistrementCellule& e) { return e.ChangeValeur(2, "1500"); }},
        {"une valeur dont les « § » sont retirés", [](EnregistrementCellule& e) { return e.ChangeValeur(0, "Sa§lon"); }},
        {"lu d'un texte", [](EnregistrementCellule& e) {
             EnregistrementCellule autre;
             autre.ChangeValeur(1, "19");
             return EnregistrementCellule::DepuisTexte(autre.Texte(), e).réussi;
         }},
        {"lu du même texte", [](EnregistrementCellule& e) { return EnregistrementCellule::DepuisTexte(e.Texte(), e).réussi; }},
    };
    for (const Changement& c : changements) {
        const std::uint64_t avant = a.Révision();
        ASSERT_TRUE(c.fait(a)) << c.nom;
        EXPECT_NE(a.Révision(), avant) << c.nom;
        EXPECT_TRUE(note(a, c.nom)) << c.nom << " : la révision a déjà servi";
    }

    // What leaves the text as it is keeps the revision; a copy keeps its original's.
    const std::uint64_t gardée = a.Révision();
    // Field 1 already holds "19" from the text read above, and field 101 does not exist: both
    // calls return false and change nothing.
    EXPECT_FALSE(a.ChangeValeur(1, "19"));
    EXPECT_FALSE(a.ChangeValeur(101, "x"));
    EnregistrementCellule refusé = a;
    EXPECT_FALSE(EnregistrementCellule::DepuisTexte("§00-", refusé).réussi);
    EXPECT_EQ(refusé.Révision(), gardée);
    EXPECT_EQ(a.Révision(), gardée);
    EnregistrementCellule copie = a;
    EXPECT_FALSE(note(copie, "une copie"));
    EXPECT_EQ(copie, a);

    // Two records drifting apart from one copy never share a revision again.
    ASSERT_TRUE(copie.ChangeValeur(5, "0.02"));
    ASSERT_TRUE(a.ChangeValeur(5, "0.03"));
    EXPECT_TRUE(note(copie, "la copie changée"));
    EXPECT_TRUE(note(a, "l'original changé"));
    EXPECT_NE(copie, a);

    // A record moved from is left with whatever text it kept, under a revision of its own.
    const std::uint64_t déplacée = a.Révision();
    // The revision travels with the text. If the source kept it too, one revision could stand for
    // two texts, and a reader would reuse what it drew from the wrong one.
    EnregistrementCellule reçu = std::move(a);
    EXPECT_EQ(reçu.Révision(), déplacée);
    EXPECT_NE(a.Révision(), déplacée);  // NOLINT(bugprone-use-after-move): what is left is the point
    EnregistrementCellule affecté;
    affecté = std::move(reçu);
    EXPECT_EQ(affecté.Révision(), déplacée);
    EXPECT_NE(reçu.Révision(), déplacée);  // NOLINT(bugprone-use-after-move)
}

// A run of fields blanked in one go leaves the record as each field blanked one by one: the text,
// each field (so where each starts), what is returned, a later change, and a new revision exactly
// when the text changed. Runs over values long, empty or already blank, at both ends of the
// record, reaching past it, or empty.
TEST(EnregistrementCellule, DesChampsEffacésEnUneFoisCommeUnParUn)
{
    EnregistrementCellule rempli;  // every field a value of its own, of lengths 1 to 7
    for (int n = PremierChamp; n <= DernierChamp; ++n) {
        // Length and letter repeat together only after 182 fields, so no two values are equal:
        // field 6 is "ggggggg", field 26 "aaaaaa". A field read from the wrong place cannot look
        // right by chance.
        rempli.ChangeValeur(n, std::string(static_cast<std::size_t>(n % 7 + 1), static_cast<char>('a' + n % 26)));
    }
    EnregistrementCellule àRésultats;  // a blank record with a few results, some fields empty
    for (const auto& [n, valeur] : std::vector<std::pair<int, std::string>>{
             {14, "123.5"}, {32, "7"}, {55, "0.3"}, {80, "12"}, {60, ""}, {61, ""}, {99, "une valeur bien plus longue"}}) {
        àRésultats.ChangeValeur(n, valeur);
    }
    const EnregistrementCellule vierge;
    // The starting record is held by reference, so it must outlive the table; each case works on
    // copies of it.
    struct Cas {
        const char* nom;
        const EnregistrementCellule& départ;
        int premier, dernier;
    };
    // Blanking means writing a space, not going back to the blank record's default: on a blank
    // record, fields 14 to 32 give no change, but 33 to 43 do, because "01" and "00" become " ".
    const Cas cas[] = {
        {"un champ", rempli, 3, 3},
        {"une suite de champs", rempli, 14, 32},
        {"tout l'enregistrement", rempli, 0, 100},
        {"le premier champ", rempli, 0, 0},
        {"le dernier champ", rempli, 100, 100},
        {"les deux derniers", rempli, 99, 100},
        {"au-delà des deux bouts", rempli, -5, 200},
        {"avant le premier", rempli, -5, -1},
        {"après le dernier", rempli, 101, 120},
        {"une suite vide", rempli, 40, 39},
        {"déjà blancs", vierge, 14, 32},
        {"des champs vierges qui ne sont pas blancs", vierge, 33, 43},
        {"quelques résultats", àRésultats, 14, 32},
        {"des champs vides", àRésultats, 55, 75},
        {"une valeur longue à la fin", àRésultats, 78, 100},
        {"blancs autour d'un résultat", àRésultats, 31, 33},
    };
    for (const Cas& c : cas) {
        EnregistrementCellule unParUn = c.départ, ensemble = c.départ;
        bool attendu = false;
        for (int n = c.premier; n <= c.dernier; ++n) {
            // The |= makes every call run; with || the fields after the first change would be left
            // as they were. Numbers outside the record return false, so they add nothing to the
            // expected result.
            attendu |= unParUn.ChangeValeur(n, " ");
        }
        const std::uint64_t avant = ensemble.Révision();
        EXPECT_EQ(ensemble.EffaceChamps(c.premier, c.dernier), attendu) << c.nom;
        EXPECT_EQ(ensemble.Texte(), unParUn.Texte()) << c.nom;
        for (int n = PremierChamp - 1; n <= DernierChamp + 1; ++n) {
            EXPECT_EQ(ensemble.Valeur(n), unParUn.Valeur(n)) << c.nom << ", champ " << n;
        }
        EXPECT_EQ(ensemble.Révision() != avant, attendu) << c.nom;
        EXPECT_EQ(ensemble.Texte() != c.départ.Texte(), attendu) << c.nom;
        EnregistrementCellule relu;
        ASSERT_TRUE(EnregistrementCellule::DepuisTexte(ensemble.Texte(), relu).réussi) << c.nom;
        // Each new value shifts the fields after it, so a field start left wrong by the grouped
        // call would send one of these writes to the wrong place, even where the text was still
        // right.
        for (const int n : {0, 20, 33, 60, 100}) {
            unParUn.ChangeValeur(n, "après");
            ensemble.ChangeValeur(n, "après");
        }
        EXPECT_EQ(ensemble.Texte(), unParUn.Texte()) << c.nom << " : un changement après";
        EXPECT_FALSE(ensemble.EffaceChamps(c.premier, c.premier - 1)) << c.nom;
    }
}

// ChangeValeurs gives consecutive fields their values from a first number on, and must match
// ChangeValeur called for each, including the values that fall outside the record.
TEST(EnregistrementCellule, DesChampsDonnésEnUneFoisCommeUnParUn)
{
    EnregistrementCellule rempli;  // every field a value of its own, of lengths 1 to 7
    for (int n = PremierChamp; n <= DernierChamp; ++n) {
        rempli.ChangeValeur(n, std::string(static_cast<std::size_t>(n % 7 + 1), static_cast<char>('a' + n % 26)));
    }
    EnregistrementCellule calculé;  // supply results already written: the same texts again
    for (int k = 0; k < 4; ++k) {
        calculé.ChangeValeur(18 + k, "74.9512");
        calculé.ChangeValeur(26 + k, "12");
    }
    const EnregistrementCellule vierge;
    const std::string déjàLà(calculé.Valeur(18));
    struct Cas {
        const char* nom;
        const EnregistrementCellule& départ;
        int premier;
        std::vector<std::string> valeurs;
    };
    // Some cases turn on bytes. Taking « § » out of "\xC2§\xA7" joins C2 and A7 into a new « § »,
    // which would stand where the mark of field 27 is expected and make the rereading below fail.
    // With three values from field 99, the third falls on 101 and is dropped; from -1, it is the
    // first that is dropped.
    const Cas cas[] = {
        {"aucune valeur", rempli, 18, {}},
        {"une valeur", vierge, 18, {"74.9512"}},
        {"quatre températures sur des blancs", vierge, 18, {"74.9512", "00.0000", "00.0000", "70.1234"}},
        {"quatre chaleurs sur des blancs", vierge, 26, {"12", "0", "0", "104"}},
        {"les mêmes textes", calculé, 18, {"74.9512", "74.9512", "74.9512", "74.9512"}},
        {"mêmes longueurs, autres chiffres", calculé, 18, {"74.9513", "74.9512", "00.0000", "74.9512"}},
        {"une seule plus longue", calculé, 26, {"12", "1234", "12", "12"}},
        {"plus courtes", rempli, 18, {"", "1", "", "2"}},
        {"des vides au milieu", calculé, 26, {"3", "", "", "4"}},
        {"le premier champ", rempli, 0, {"x", "yy"}},
        {"jusqu'au dernier", rempli, 97, {"a", "bb", "ccc", "une valeur longue du champ cent"}},
        {"autour du champ 100", rempli, 98, {"99", "100!"}},
        {"au-delà du dernier", rempli, 99, {"a", "b", "c"}},
        {"avant le premier", rempli, -1, {"a", "b", "c"}},
        {"loin au-delà", rempli, 101, {"a"}},
        {"un paragraphe à retirer", vierge, 18, {"7§4", "1", "§", "2"}},
        {"des octets qui se rejoignent", calculé, 26, {"\xC2§\xA7", "5"}},
        {"une valeur de 40 caractères", vierge, 60, {std::string(40, 'z'), "1", std::string(33, 'y')}},
        {"les valeurs d'à côté", calculé, 18, {"74.9512", déjàLà + "0"}},
    };
    for (const Cas& c : cas) {
        EnregistrementCellule unParUn = c.départ, ensemble = c.départ;
        bool attendu = false;
        for (std::size_t i = 0; i < c.valeurs.size(); ++i) {
            attendu |= unParUn.ChangeValeur(c.premier + static_cast<int>(i), c.valeurs[i]);
        }
        // The views point into the strings of the case, which stay alive and unchanged during the
        // call.
        const std::vector<std::string_view> vues(c.valeurs.begin(), c.valeurs.end());
        const std::uint64_t avant = ensemble.Révision();
        EXPECT_EQ(ensemble.ChangeValeurs(c.premier, vues), attendu) << c.nom;
        EXPECT_EQ(ensemble.Texte(), unParUn.Texte()) << c.nom;
        for (int n = PremierChamp - 1; n <= DernierChamp + 1; ++n) {
            EXPECT_EQ(ensemble.Valeur(n), unParUn.Valeur(n)) << c.nom << ", champ " << n;
        }
        EXPECT_EQ(ensemble.Révision() != avant, attendu) << c.nom;
        EnregistrementCellule relu;
        ASSERT_TRUE(EnregistrementCellule::DepuisTexte(ensemble.Texte(), relu).réussi) << c.nom;
        for (const int n : {0, 19, 27, 60, 100}) {
            unParUn.ChangeValeur(n, "après");
            ensemble.ChangeValeur(n, "après");
        }
        EXPECT_EQ(ensemble.Texte(), unParUn.Texte()) << c.nom << " : un changement après";
    }
}

TEST(EnregistrementCellule, DesValeursLuesDansLeMêmeEnregistrementSontDonnéesCommeUneÀUne)
{
    // Values read in place from the record they are given to: the rewrite must not read a byte it
    // has already overwritten.
    EnregistrementCellule départ;
    for (int n = 14; n <= 32; ++n) {
        // Each value has five digits, such as 14014 or 30030, so a value taken from the wrong
        // field or partly overwritten is easily told apart.
        départ.ChangeValeur(n, std::to_string(n * 1001));
    }
    EnregistrementCellule unParUn = départ, ensemble = départ;
    // Room in the text for the longer values, so that the rewrite shifts the text in place (a new
    // buffer would leave the old bytes readable and hide the fault).
    ensemble.ChangeValeur(99, std::string(300, 'x'));
    ensemble.ChangeValeur(99, " ");
    // The reference record is given strings of its own, so its writes cannot disturb what remains
    // to be read.
    const std::vector<std::string> copies{std::string(départ.Valeur(30)), std::string(départ.Valeur(14)),
                                          std::string(départ.Valeur(20)), "plus long que les autres"};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        unParUn.ChangeValeur(18 + static_cast<int>(i), copies[i]);
    }
    // Taken after the changes to field 99, since those may move the text and leave earlier views
    // dangling. The sources lie after, before and inside the fields written, 18 to 21. Field 21
    // grows from 5 to 24 bytes, so what follows it, field 30 included, shifts by 19 bytes while
    // its old place is still being read.
    const std::string_view vues[] = {ensemble.Valeur(30), ensemble.Valeur(14), ensemble.Valeur(20),
                                     "plus long que les autres"};
    EXPECT_TRUE(ensemble.ChangeValeurs(18, vues));
    EXPECT_EQ(ensemble.Texte(), unParUn.Texte());
}
