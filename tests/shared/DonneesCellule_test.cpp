/*
 * Checks the records attached to the drawing's cells: numbered fields from 0 to 100, kept as one
 * text in which "§" opens each key. Fields are read, written and blanked through LitChamp,
 * EcritChamp and EffaceChamp, while the grid creates, replaces, removes and compares whole
 * records. The helpers at the top do the same work by plain text search, and serve as the
 * reference for the random test. A record appears at the first valid write; reading or blanking
 * never creates one.
 */
#include "shared/DonneesCellule.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Vierge() { return std::string(EnregistrementVierge); }

// The record written as text and searched from its start, field by field, as a plain text would
// be: the key "§" + the number with two digits, the value up to the next "§".
std::string Clé(int champ) { return "§" + std::string(champ < 10 ? "0" : "") + std::to_string(champ); }

// The first match is the right one because fields follow in increasing order: "§10" also begins
// "§100", but field 10 comes earlier. The "§" takes two bytes, so in "§00-Séjour§01- " the value
// of field 0 starts at 5 and ends at 12, "Séjour" being seven bytes long. The last field works
// too, as the record ends with a "§". The field must be from 0 to 100.
std::pair<std::size_t, std::size_t> BornesValeur(const std::string& texte, int champ)
{
    const std::size_t clé = texte.find(Clé(champ));
    const std::size_t début = clé + Clé(champ).size() + 1;  // after the "-"
    return {début, texte.find("§", début)};
}

std::string ValeurTexte(const std::string& texte, int champ)
{
    const auto [début, fin] = BornesValeur(texte, champ);
    return texte.substr(début, fin - début);
}

// The text is taken by value, so the caller's record is untouched. A value of another length
// shifts the fields after it, which is harmless since the bounds are searched anew at each call.
std::string AvecValeur(std::string texte, int champ, const std::string& valeur)
{
    const auto [début, fin] = BornesValeur(texte, champ);
    return texte.replace(début, fin - début, valeur);
}

}  // namespace

TEST(LitChamp, CelluleSansEnregistrementDonneLeTexteVideSansEnCréer)
{
    GrilleDonnéesCellule d;
    EXPECT_EQ(LitChamp(d, 12, 7, NomLocal), "");
    EXPECT_EQ(LitChamp(d, 12, 7, CatégorieTube), "");
    EXPECT_FALSE(d.PossèdeEnregistrement(12, 7));
    EXPECT_EQ(d.NombreEnregistrements(), 0u);
    EXPECT_EQ(d.Texte(12, 7), "");
}

TEST(EcritChamp, PremièreÉcritureCréeLEnregistrementVierge)
{
    GrilleDonnéesCellule d;
    EXPECT_TRUE(EcritChamp(d, 12, 7, NomLocal, "Séjour"));
    const std::string texte = d.Texte(12, 7);
    EXPECT_TRUE(texte.starts_with("§00-Séjour§01- "));
    EXPECT_EQ(texte, AvecValeur(Vierge(), NomLocal, "Séjour"));
    for (int k = 1; k <= 4; ++k) {
        // These fields start as four zeros, not as the single space that the temperature field
        // holds below.
        EXPECT_EQ(LitChamp(d, 12, 7, DzétaTube(k)), "0;0;0;0");
    }
    EXPECT_EQ(LitChamp(d, 12, 7, NomLocal), "Séjour");
    EXPECT_EQ(LitChamp(d, 12, 7, TempératureLocal), " ");

    // Writing what the blank record holds still gives the cell its record.
    EXPECT_TRUE(EcritChamp(d, 3, 4, NomLocal, " "));
    EXPECT_EQ(d.Texte(3, 4), Vierge());
    // The result tells whether something changed: the first write created the record, the second
    // finds the same value in place.
    EXPECT_FALSE(EcritChamp(d, 3, 4, NomLocal, " "));
}

TEST(EcritChamp, ValeurVideNeLaisseRienEntreLeTiretEtLeParagraphe)
{
    GrilleDonnéesCellule d;
    EcritChamp(d, 1, 1, LongueurTube(1), "");
    // An empty value differs from a blanked field: the key is followed at once by the next one,
    // where a blank leaves a space.
    EXPECT_NE(d.Texte(1, 1).find("§06-§07- "), std::string::npos);
    EXPECT_EQ(LitChamp(d, 1, 1, LongueurTube(1)), "");
}

TEST(EcritChamp, Champ10NestPasLeDébutDuChamp100)
{
    GrilleDonnéesCellule d;
    // Field 100 is filled first, so that a write to field 10 that took "§100" for its own key
    // would spoil "cent".
    EcritChamp(d, 5, 5, DernierChamp, "cent");
    EcritChamp(d, 5, 5, DzétaTube(1), "2;1;3.5;1");
    EXPECT_EQ(LitChamp(d, 5, 5, DzétaTube(1)), "2;1;3.5;1");
    EXPECT_EQ(LitChamp(d, 5, 5, DernierChamp), "cent");
    EXPECT_TRUE(d.Texte(5, 5).ends_with("§99- §100-cent§"));

    EcritChamp(d, 5, 5, DernierChamp, "");
    // The closing "§" stays even when the last value is empty, since it marks the end of that
    // value.
    EXPECT_TRUE(d.Texte(5, 5).ends_with("§99- §100-§"));
    EXPECT_EQ(LitChamp(d, 5, 5, DernierChamp), "");
    EXPECT_EQ(LitChamp(d, 5, 5, DzétaTube(1)), "2;1;3.5;1");
}

TEST(EcritChamp, LaLivreEstGardéeLeParagrapheRetiré)
{
    GrilleDonnéesCellule d;
    EcritChamp(d, 8, 2, RadiateurChoisi, "Acier £ 600 £ 12");
    // In UTF-8 "£" and "§" share their first byte, C2, so the removal must look at both bytes and
    // not drop every C2.
    EXPECT_EQ(LitChamp(d, 8, 2, RadiateurChoisi), "Acier £ 600 £ 12");

    // A "§" would split the record: it is left out, and every field stays where it was, also
    // when its two bytes meet once another one is gone (text that is not UTF-8).
    const struct {
        // In the second case the bytes are x C2 C2 A7 A7 y: taking out the inner C2 A7 brings the
        // outer two together as a new "§", which must go too, leaving "xy". A C2 and an A7 that
        // are kept apart, or come in the reverse order, are not a "§" and stay.
        const char* valeur;
        const char* lue;
    } cas[] = {
        {"§Salle§ de bains §12-x§", "Salle de bains 12-x"},
        {"x\xC2§\xA7y", "xy"},
        {"\xC2\xC2§\xA7\xA7§", ""},
        {"§§§", ""},
        {"a\xC2\xC2" "§" "\xA7\xA7" "b", "ab"},
        {"a\xC2" "b\xA7", "a\xC2" "b\xA7"},
        {"\xA7\xC2", "\xA7\xC2"},
        {"§", ""},
        {"Salle de bains du deuxième étage, côté cour§", "Salle de bains du deuxième étage, côté cour"},
        {"Salle de bains du deuxième étage, côté cour x\xC2§\xA7", "Salle de bains du deuxième étage, côté cour x"},
        {"Salle de bains du deuxième étage, côté cour \xA7\xC2", "Salle de bains du deuxième étage, côté cour \xA7\xC2"},
    };
    for (const auto& c : cas) {
        EcritChamp(d, 8, 2, NomLocal, c.valeur);
        EXPECT_EQ(LitChamp(d, 8, 2, NomLocal), c.lue) << c.valeur;
        // Another field is read after each write: had a "§" slipped into the name, the search for
        // later keys could stop inside it. The text must also still be accepted as a record.
        EXPECT_EQ(LitChamp(d, 8, 2, DzétaTube(3)), "0;0;0;0") << c.valeur;
        EnregistrementCellule relu;
        EXPECT_TRUE(EnregistrementCellule::DepuisTexte(d.Texte(8, 2), relu).réussi) << c.valeur;
    }
}

TEST(EffaceChamp, LaisseUnSeulBlanc)
{
    GrilleDonnéesCellule d;
    EcritChamp(d, 4, 9, DébitTube(2), "123.5");
    EXPECT_TRUE(EffaceChamp(d, 4, 9, DébitTube(2)));
    // Blanking puts one space in the field, so the next key comes right after it. Doing it again
    // changes nothing and returns false.
    EXPECT_NE(d.Texte(4, 9).find("§15- §16- "), std::string::npos);
    EXPECT_EQ(LitChamp(d, 4, 9, DébitTube(2)), " ");
    EXPECT_FALSE(EffaceChamp(d, 4, 9, DébitTube(2)));

    // A cell without a record keeps none.
    EXPECT_FALSE(EffaceChamp(d, 4, 10, DébitTube(2)));
    EXPECT_FALSE(d.PossèdeEnregistrement(4, 10));
}

TEST(Accesseurs, HorsDeLaGrilleOuHorsDesChampsRienNeChange)
{
    GrilleDonnéesCellule d;
    // Indices run from 0 to 1000 included, so this corner is inside. It holds the only record,
    // which the refused calls below must neither change nor add to.
    EcritChamp(d, 1000, 1000, NomLocal, "coin");
    const struct {
        int colonne, ligne, champ;
    } cas[] = {{1001, 5, NomLocal}, {5, -1, NomLocal}, {-1, 0, NomLocal}, {0, 1001, NomLocal},
               {1000, 1000, -1}, {1000, 1000, 101}, {3, 3, 101}};
    for (const auto& c : cas) {
        EXPECT_FALSE(EcritChamp(d, c.colonne, c.ligne, c.champ, "x"));
        EXPECT_FALSE(EffaceChamp(d, c.colonne, c.ligne, c.champ));
        EXPECT_EQ(LitChamp(d, c.colonne, c.ligne, c.champ), "");
    }
    // The last case has a valid cell and a wrong field number: it must be refused before a blank
    // record is created at (3, 3).
    EXPECT_EQ(d.NombreEnregistrements(), 1u);
    EXPECT_EQ(LitChamp(d, 1000, 1000, NomLocal), "coin");
    EXPECT_EQ(LitChamp(d, 0, 0, NomLocal), "");
}

TEST(GrilleDonnéesCellule, PoseTexte)
{
    GrilleDonnéesCellule d;
    const std::string texte = AvecValeur(Vierge(), NomLocal, "Chambre 1");
    EXPECT_TRUE(d.PoseTexte(0, 0, texte).réussi);
    EXPECT_EQ(d.Texte(0, 0), texte);
    EXPECT_EQ(LitChamp(d, 0, 0, NomLocal), "Chambre 1");

    // A text that is no record leaves the cell as it was.
    const Résultat r = d.PoseTexte(0, 0, texte.substr(0, 100));
    // A text cut short is refused as a whole; the fields that could be read from its beginning are
    // not applied.
    EXPECT_FALSE(r.réussi);
    EXPECT_EQ(d.Texte(0, 0), texte);

    const Résultat hors = d.PoseTexte(1001, 3, texte);
    EXPECT_FALSE(hors.réussi);
    EXPECT_EQ(hors.message, "La cellule C1001:L3 est hors du dessin.");

    // An empty text removes the record and counts as a success. It matches Texte, which gives an
    // empty text for a cell without a record, so a cell's text can always be put back.
    EXPECT_TRUE(d.PoseTexte(0, 0, "").réussi);
    EXPECT_FALSE(d.PossèdeEnregistrement(0, 0));
}

TEST(GrilleDonnéesCellule, RetirerUnEnregistrementLaisseLesAutresÀLeurPlace)
{
    GrilleDonnéesCellule d;
    for (int i = 0; i < 5; ++i) {
        EcritChamp(d, i, 2 * i, NomLocal, "Local " + std::to_string(i));
    }
    // One record is taken from the middle of the order of creation, then the last one created. The
    // cells that remain are read again to show that each still leads to its own record.
    EXPECT_TRUE(d.EffaceEnregistrement(1, 2));
    EXPECT_FALSE(d.EffaceEnregistrement(1, 2));
    EXPECT_TRUE(d.EffaceEnregistrement(4, 8));
    EXPECT_EQ(d.NombreEnregistrements(), 3u);
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(LitChamp(d, i, 2 * i, NomLocal), "Local " + std::to_string(i));
    }
    EXPECT_FALSE(d.PossèdeEnregistrement(1, 2));
    EXPECT_FALSE(d.PossèdeEnregistrement(4, 8));

    d.EffaceTout();
    EXPECT_EQ(d.NombreEnregistrements(), 0u);
    EXPECT_FALSE(d.PossèdeEnregistrement(0, 0));
    EXPECT_EQ(LitChamp(d, 3, 6, NomLocal), "");
}

TEST(GrilleDonnéesCellule, ÉgalitéSansÉgardÀLOrdreDeCréation)
{
    GrilleDonnéesCellule a;
    GrilleDonnéesCellule b;
    EcritChamp(a, 1, 1, NomLocal, "A");
    EcritChamp(a, 2, 2, NomLocal, "B");
    EcritChamp(b, 2, 2, NomLocal, "B");
    EcritChamp(b, 1, 1, NomLocal, "A");
    EXPECT_TRUE(a == b);
    // A value that differs only in case makes the grids unequal, and so does a record more, once
    // that value is put back.
    EcritChamp(b, 1, 1, NomLocal, "a");
    EXPECT_FALSE(a == b);
    EcritChamp(b, 1, 1, NomLocal, "A");
    EcritChamp(b, 3, 3, NomLocal, "A");
    EXPECT_FALSE(a == b);
}

// Random writes, blanks and removals over a few cells, checked against the records kept as plain
// texts and searched from their start.
TEST(Accesseurs, ConformesÀLaRechercheDansLeTexte)
{
    // The fixed seed makes the sequence the same from one run to the next, so the turn number in a
    // failure can be found again.
    std::mt19937 aléa(20250101);
    std::uniform_int_distribution<int> cellule(0, 3);
    // The range goes one beyond each end, so that some calls carry a field number that must be
    // refused.
    std::uniform_int_distribution<int> champ(-1, 101);
    std::uniform_int_distribution<int> action(0, 19);
    const std::string valeurs[] = {"", " ", "0", "12.5", "Séjour", "0;1;2.5;1", "A £ B £ C", "un long texte de local"};
    std::uniform_int_distribution<std::size_t> valeur(0, std::size(valeurs) - 1);

    GrilleDonnéesCellule d;
    std::map<std::pair<int, int>, std::string> attendu;
    for (int tour = 0; tour < 20000; ++tour) {
        // With four columns and four rows only sixteen cells are used, so that writes, blanks and
        // removals often meet on the same one.
        const int c = cellule(aléa) * 333;  // 0, 333, 666, 999
        const int l = cellule(aléa) * 250;
        const int n = champ(aléa);
        const bool champValide = n >= 0 && n <= 100;
        const auto clé = std::make_pair(c, l);
        const int a = action(aléa);
        // Out of twenty draws, twelve write, six blank a field, one removes the record and one
        // reads the whole cell.
        if (a < 12) {
            const std::string& v = valeurs[valeur(aléa)];
            EcritChamp(d, c, l, n, v);
            if (champValide) {
                // try_emplace puts in a blank record only if the cell has none, as the first write
                // does in the grid. The blanking branch looks the cell up first, because it must
                // not create one.
                auto [it, nouveau] = attendu.try_emplace(clé, Vierge());
                it->second = AvecValeur(it->second, n, v);
            }
        } else if (a < 18) {
            EffaceChamp(d, c, l, n);
            if (champValide && attendu.count(clé)) {
                attendu[clé] = AvecValeur(attendu[clé], n, " ");
            }
        } else if (a < 19) {
            d.EffaceEnregistrement(c, l);
            attendu.erase(clé);
        } else {
            const auto it = attendu.find(clé);
            for (int m = 0; m <= 100; ++m) {
                // A cell without a record must give an empty text for each of the 101 fields.
                ASSERT_EQ(LitChamp(d, c, l, m), it == attendu.end() ? "" : ValeurTexte(it->second, m))
                    << "tour " << tour << ", champ " << m;
            }
        }
    }
    EXPECT_EQ(d.NombreEnregistrements(), attendu.size());
    for (const auto& [clé, texte] : attendu) {
        EXPECT_EQ(d.Texte(clé.first, clé.second), texte);
    }
}

// Thousands of cells marked in a random order, some of them twice, some unmarked or removed since,
// the grid's corners among them: the cells to clear come once each, row by row from the top and
// left to right within a row, and again after more marks.
TEST(GrilleDonnéesCellule, BeaucoupDeCellulesÀEffacerRangéesParLignes)
{
    std::mt19937 hasard(1001);
    GrilleDonnéesCellule g;
    // The row comes first in the pair because the set sorts by it, then by column: its own order
    // is the one expected from CellulesÀEffacer, and a cell marked twice stays single.
    std::set<std::pair<int, int>> attendues;  // (row, column) of the cells marked now
    const auto marque = [&](int colonne, int ligne) {
        EcritChamp(g, colonne, ligne, MarquePassage, std::to_string(hasard() % 100));
        attendues.insert({ligne, colonne});
    };
    const auto vérifie = [&](const char* étape) {
        std::vector<CelluleDessin> rangées;
        for (const auto& [ligne, colonne] : attendues) rangées.push_back({colonne, ligne});
        EXPECT_EQ(g.CellulesÀEffacer(), rangées) << étape;
    };
    for (const auto& [colonne, ligne] : std::vector<std::pair<int, int>>{
             {0, 0}, {DernierIndiceGrille, 0}, {0, DernierIndiceGrille}, {DernierIndiceGrille, DernierIndiceGrille}})
        marque(colonne, ligne);
    // The marks cover the full width but few rows, so many cells share a row and their order by
    // column is put to the test.
    for (int i = 0; i < 6000; ++i) marque(static_cast<int>(hasard() % TailleGrille), static_cast<int>(hasard() % 60));
    vérifie("premières marques");
    int retirées = 0, démarquées = 0;
    for (auto it = attendues.begin(); it != attendues.end();) {
        const auto [ligne, colonne] = *it;
        const unsigned tirage = hasard() % 4;
        if (tirage == 0) {
            g.EffaceEnregistrement(colonne, ligne);
            ++retirées;
        } else if (tirage == 1) {
            // The cell must leave the list of cells to clear just as a removed one does.
            g.MarqueSansRésultats(colonne, ligne);
            ++démarquées;
        } else {
            ++it;
            continue;
        }
        // Only the cells removed or unmarked get here. erase returns the next element, so the loop
        // must not advance by itself; the cells kept move on through the branch above.
        it = attendues.erase(it);
    }
    // With about one cell in four for each, these floors make sure that both ways of leaving the
    // list were really used.
    ASSERT_GT(retirées, 500);
    ASSERT_GT(démarquées, 500);
    vérifie("des fiches retirées ou sans résultats");
    // This time the columns are few and the rows span the whole grid, so new cells fall between
    // those already listed and the order must be made again.
    for (int i = 0; i < 3000; ++i) marque(static_cast<int>(hasard() % 80), static_cast<int>(hasard() % TailleGrille));
    vérifie("d'autres marques");
}

TEST(EcritChamps, CommeEcritChampDeChaqueChamp)
{
    // A cell with a record, one without (it receives the blank one), one outside the grid, and
    // field numbers outside 0 to 100.
    struct Cas {
        const char* nom;
        int colonne, ligne, premier;
        std::vector<std::string> valeurs;
    };
    // In the case that starts at -2, the values aim at fields -2, -1 and 0: the first two are
    // refused, and the "3" must still reach field 0 and give the cell its record.
    const Cas cas[] = {
        {"avec un enregistrement", 3, 4, 18, {"74.9512", "00.0000", "", "70.1"}},
        {"les mêmes valeurs", 3, 4, 26, {"0", " ", "0", " "}},
        {"sans enregistrement", 5, 6, 26, {"12", "0", "0", "3"}},
        {"sans enregistrement, rien de neuf", 7, 6, 26, {" ", " "}},
        {"hors de la grille", -1, 6, 18, {"1", "2"}},
        {"avant le premier champ", 8, 2, -2, {"1", "2", "3"}},
        {"après le dernier champ", 9, 2, 101, {"1"}},
        {"sans valeur", 9, 3, 18, {}},
    };
    for (const Cas& c : cas) {
        GrilleDonnéesCellule unParUn, ensemble;
        // Both grids start with the same record at (3, 4), so the first two cases meet a record
        // where field 26 is already "0".
        for (GrilleDonnéesCellule* g : {&unParUn, &ensemble}) {
            EcritChamp(*g, 3, 4, 26, "0");
        }
        bool attendu = false;
        for (std::size_t i = 0; i < c.valeurs.size(); ++i) {
            // The |= on a bool always makes the call, so the writes go on after the first one that
            // changes something. The expected result is true as soon as one of them did.
            attendu |= EcritChamp(unParUn, c.colonne, c.ligne, c.premier + static_cast<int>(i), c.valeurs[i]);
        }
        // The views point into the strings of the case, which outlive the call.
        const std::vector<std::string_view> vues(c.valeurs.begin(), c.valeurs.end());
        EXPECT_EQ(EcritChamps(ensemble, c.colonne, c.ligne, c.premier, vues), attendu) << c.nom;
        EXPECT_EQ(ensemble.PossèdeEnregistrement(c.colonne, c.ligne), unParUn.PossèdeEnregistrement(c.colonne, c.ligne))
            << c.nom;
        EXPECT_EQ(LitChamp(ensemble, c.colonne, c.ligne, 0) + std::string(VueChamp(ensemble, c.colonne, c.ligne, 18)),
                  LitChamp(unParUn, c.colonne, c.ligne, 0) + std::string(VueChamp(unParUn, c.colonne, c.ligne, 18)))
            << c.nom;
        const EnregistrementCellule* a = std::as_const(ensemble).Enregistrement(c.colonne, c.ligne);
        const EnregistrementCellule* b = std::as_const(unParUn).Enregistrement(c.colonne, c.ligne);
        // Both pointers must be null or neither, so the test on a below is enough before reading
        // b.
        ASSERT_EQ(a == nullptr, b == nullptr) << c.nom;
        if (a != nullptr) {
            EXPECT_EQ(a->Texte(), b->Texte()) << c.nom;
        }
    }
}
