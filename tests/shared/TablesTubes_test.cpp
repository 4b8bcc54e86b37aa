/*
 * Checks how the files of pipe series and fluids become the tables the calculation works from,
 * first on small files written by the tests, then on the data shipped with the program. A cell's
 * code, read as a number, picks a name in the sorted list of series; that file fills the header,
 * the size lines and their count in the shared variables. The shipped files are checked for form,
 * geometry and physical values, with the viscosity of water set against a formula written out
 * here. The last tests compare the parsed numbers with the text, and series found within a run
 * with those found outside one.
 */
#include "shared/TablesTubes.h"

#include "shared/ChampsCellule.h"
#include "shared/FichiersTables.h"
#include "shared/Hydraulique.h"
#include "shared/SuiteEssai.h"
#include "socle/ChampsFichier.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Sizes préfixe1, préfixe2 and so on, with inner diameters from 11 mm upwards, so that both the
// name and the diameter tell which line was read.
std::vector<std::string> Tailles(int nombre, const std::string& préfixe)
{
    std::vector<std::string> lignes;
    for (int i = 1; i <= nombre; ++i) lignes.push_back(LigneTaille(préfixe + std::to_string(i), 10 + i));
    return lignes;
}

}  // namespace

TEST(ChargementSérieTubes, LeCodeLuCommeNombreArrondiAuPairChoisitLaSérieDansLOrdreDeLaListe)
{
    SuiteEssai suite;
    // The files are written out of order, and the conductivities 1, 2 and 3 tell which one was
    // loaded. The list sorts without regard to case: plain byte order would put "Bb" and "Cc"
    // before "aa".
    suite.Série("Cc", OctetsSérie({LigneTaille("c", 30)}, 3));
    suite.Série("aa", OctetsSérie({LigneTaille("a", 10)}, 1));
    suite.Série("Bb", OctetsSérie({LigneTaille("b", 20)}, 2));
    const SourcesTables sources = suite.Sources();
    ASSERT_EQ(sources.SériesTubes, (std::vector<std::string>{"aa", "Bb", "Cc"}));

    // Halves round to the even number: "0.5" gives entry 0, while "1.5" and "2.5" both give entry
    // 2, whose conductivity is 3. An empty code means "01" and is rewritten as such; a blank reads
    // as 0 and stays as it is.
    const struct {
        std::string code, codeAprès;
        double conductivité;
    } cas[] = {{"", "01", 2}, {"00", "00", 1}, {"01", "01", 2}, {"02", "02", 3}, {"1.5", "1.5", 3},
               {"2.5", "2.5", 3}, {"0.5", "0.5", 1}, {" ", " ", 1}};
    for (const auto& c : cas) {
        // The call may rewrite the code it is given, so it works on a copy.
        std::string code = c.code;
        ASSERT_TRUE(ChargementSérieTubes(*suite.variables, sources, code)) << c.code;
        EXPECT_EQ(code, c.codeAprès);
        EXPECT_EQ(suite.variables->EnTêteTubes[3], c.conductivité) << "code \"" << c.code << "\"";
        EXPECT_EQ(suite.variables->NombreTubes, 1);
    }
}

TEST(ChargementSérieTubes, LitLEnTêteEtLesLignesDeTaille)
{
    SuiteEssai suite;
    suite.Série("Essai", OctetsSérie(TaillesEssai(), 380));
    std::string code = "00";
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, suite.Sources(), code));
    const VariablesCommunes& v = *suite.variables;
    EXPECT_EQ(v.EnTêteTubes, (std::array<double, 4>{0.045, 0.0675, 0.09, 380}));
    EXPECT_EQ(v.NombreTubes, 12);
    // Size lines start at index 1. The outer diameter is 10 + 2 × 2.5 = 15 and the water content
    // 10 / 100 = 0.1.
    EXPECT_EQ(v.TableTubes[1], "A\t-\t15\t2.5\t10\t0.1\t1\t0.05\t");
    EXPECT_EQ(v.TableTubes[12], LigneTaille("L", 100, 2.5, 1));
    EXPECT_EQ(ChampTube(v.TableTubes[12], 1), "L");
    EXPECT_EQ(ChampTube(v.TableTubes[12], 5), "100");
    EXPECT_EQ(ChampTube(v.TableTubes[12], 8), "0.05");
    // A field beyond the last one reads as empty instead of failing; the last field itself needs
    // no TAB after it.
    EXPECT_EQ(ChampTube(v.TableTubes[12], 9), "");
    EXPECT_EQ(ChampTube("a\tb", 2), "b");
    EXPECT_EQ(ChampTube("a\tb", 3), "");
}

TEST(ChargementSérieTubes, UneSérieSansTailleSeChargeAvecZéroLigne)
{
    SuiteEssai suite;
    // The four header values are enough for a valid file.
    suite.Série("Vide", OctetsSérie({}, 0.35));
    std::string code = "00";
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, suite.Sources(), code));
    EXPECT_EQ(suite.variables->NombreTubes, 0);
    EXPECT_EQ(suite.variables->EnTêteTubes[3], 0.35);
}

TEST(ChargementSérieTubes, UneSérieCourteLaisseLesLignesSuivantesDeLaPrécédente)
{
    SuiteEssai suite;
    suite.Série("a", OctetsSérie(Tailles(12, "a")));
    suite.Série("b", OctetsSérie(Tailles(5, "b")));
    const SourcesTables sources = suite.Sources();
    std::string a = "00", b = "01";
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, sources, a));
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, sources, b));
    const VariablesCommunes& v = *suite.variables;
    EXPECT_EQ(v.NombreTubes, 5);
    EXPECT_EQ(ChampTube(v.TableTubes[5], 1), "b5");
    EXPECT_EQ(ChampTube(v.TableTubes[6], 1), "a6");
    EXPECT_EQ(ChampTube(v.TableTubes[12], 1), "a12");
}

TEST(ChargementSérieTubes, FinsDeLigneLFLignesVidesFinalesEtPlusDeCentTailles)
{
    SuiteEssai suite;
    // Blank lines at the end are not sizes: the count stays at 3, with either kind of line ending.
    suite.Série("a", OctetsSérie(Tailles(3, "x"), 50, "\n") + "\n\r\n");
    suite.Série("b", OctetsSérie(Tailles(104, "y")));
    const SourcesTables sources = suite.Sources();
    std::string a = "00", b = "01";
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, sources, a));
    EXPECT_EQ(suite.variables->NombreTubes, 3);
    EXPECT_EQ(suite.variables->TableTubes[3], LigneTaille("x3", 13));
    ASSERT_TRUE(ChargementSérieTubes(*suite.variables, sources, b));
    // The file holds 104 sizes and the table takes the first 100. The load still succeeds, so
    // nothing tells the caller that sizes were left out.
    EXPECT_EQ(suite.variables->NombreTubes, 100);
    EXPECT_EQ(ChampTube(suite.variables->TableTubes[100], 1), "y100");
}

TEST(ChargementSérieTubes, FichierManquantOuIndexHorsListeArrêteLeCalculSansGarderLaSériePrécédente)
{
    SuiteEssai suite;
    suite.Série("Bonne", OctetsSérie(TaillesEssai()));
    suite.Série("Perdue", OctetsSérie(TaillesEssai()));
    // The list is taken while "Perdue" still exists, which leaves an entry whose file is gone by
    // the time it is loaded.
    const SourcesTables sources = suite.Sources();
    fs::remove(suite.dossier.Chemin() / "Tubes" / "Perdue.txt");
    suite.Série("Courte", "\"0.1\"\r\n\"0.2\"\r\n");  // header cut short; not in the list, named below
    SourcesTables avecCourte = sources;
    avecCourte.SériesTubes.push_back("Courte");

    const fs::path tubes = suite.dossier.Chemin() / "Tubes";
    // "07" and "-1" fall outside the list of three names, so the message shows the code in place
    // of a file name, without an extension.
    const struct {
        std::string code, message;
    } cas[] = {{"01", "Fichier introuvable : " + (tubes / "Perdue.txt").string()},
               {"07", "Fichier introuvable : " + (tubes / "07").string()},
               {"-1", "Fichier introuvable : " + (tubes / "-1").string()},
               {"02", "Fichier incomplet : " + (tubes / "Courte.txt").string()}};
    for (const auto& c : cas) {
        VariablesCommunes& v = *suite.variables;
        std::string bonne = "00";
        // A good series is loaded before each case, so that the zero count and zero header below
        // prove that the failure cleared them.
        ASSERT_TRUE(ChargementSérieTubes(v, avecCourte, bonne));
        // Lowered by hand, so that the flag found raised afterwards comes from the failing call
        // and not from an earlier case.
        v.ErreurCalcul = false;
        std::string code = c.code;
        const Résultat r = ChargementSérieTubes(v, avecCourte, code);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, c.message);
        EXPECT_TRUE(v.ErreurCalcul);
        EXPECT_EQ(v.NombreTubes, 0);
        EXPECT_EQ(v.EnTêteTubes, (std::array<double, 4>{}));
    }
}

TEST(ChargementSérieTubes, UneSérieRéécriteEstRelueMêmeÀTailleÉgale)
{
    SuiteEssai suite;
    // The designations "A", "B" and "C" keep the file at the same length, so its size cannot give
    // the change away.
    suite.Série("Essai", OctetsSérie({LigneTaille("A", 10)}));
    const SourcesTables sources = suite.Sources();
    const fs::path fichier = suite.dossier.Chemin() / "Tubes" / "Essai.txt";
    VariablesCommunes& v = *suite.variables;
    std::string code = "00";
    ASSERT_TRUE(ChargementSérieTubes(v, sources, code));
    EXPECT_EQ(ChampTube(v.TableTubes[1], 1), "A");

    // Saved by the editor (a new file renamed over the old one), then edited in place.
    ASSERT_TRUE(EnregistreAtomiquement(fichier, OctetsSérie({LigneTaille("B", 10)})));
    ASSERT_TRUE(ChargementSérieTubes(v, sources, code));
    EXPECT_EQ(ChampTube(v.TableTubes[1], 1), "B");
    // The temporary stream closes at the end of this statement, so the new bytes are in the file
    // before the next load.
    std::ofstream(fichier, std::ios::binary) << OctetsSérie({LigneTaille("C", 10)});
    ASSERT_TRUE(ChargementSérieTubes(v, sources, code));
    EXPECT_EQ(ChampTube(v.TableTubes[1], 1), "C");
    fs::remove(fichier);
    // Once the file is gone, the load fails; what was read earlier must not stand in for it.
    EXPECT_FALSE(ChargementSérieTubes(v, sources, code));
}

TEST(CacheSériesTubes, UnFichierStableEstReconnuÀSonIdentitéEtRéécritIlEstRelu)
{
    DossierTemporaire dossier;
    const fs::path fichier = dossier.Fichier("s.txt", OctetsSérie({LigneTaille("A", 10)}));
    // With no settling time, a file can be recognised from memory as soon as it has been written,
    // so the second reading below may do without the file's content.
    CacheSériesTubes cache(std::chrono::nanoseconds(0));
    const SérieTubes* série = nullptr;
    ASSERT_TRUE(cache.Lit(fichier, série));
    EXPECT_EQ(ChampTube(série->Lignes.at(0), 1), "A");
    ASSERT_TRUE(cache.Lit(fichier, série));
    EXPECT_EQ(ChampTube(série->Lignes.at(0), 1), "A");

    ASSERT_TRUE(EnregistreAtomiquement(fichier, OctetsSérie({LigneTaille("B", 10)})));
    ASSERT_TRUE(cache.Lit(fichier, série));
    EXPECT_EQ(ChampTube(série->Lignes.at(0), 1), "B");
    // "Cc" makes the file one byte longer. With no settling time, the length tells the two
    // contents apart even if both writes carry the same time.
    std::ofstream(fichier, std::ios::binary) << OctetsSérie({LigneTaille("Cc", 10)});
    ASSERT_TRUE(cache.Lit(fichier, série));
    EXPECT_EQ(ChampTube(série->Lignes.at(0), 1), "Cc");
    fs::remove(fichier);
    EXPECT_FALSE(cache.Lit(fichier, série));
    // A failed reading also resets the caller's pointer, which would otherwise still designate the
    // previous series.
    EXPECT_EQ(série, nullptr);
}

TEST(LitLigneTube, LaDernièreLigneDeLaDésignationGagneEtLeNumérodeLigneSuit)
{
    SuiteEssai suite;
    suite.Série("a", OctetsSérie({LigneTaille("X", 10, 1), LigneTaille("15x21", 16, 2.65), LigneTaille("Y", 30, 3),
                                  LigneTaille("15x21", 16.5, 2.7)},
                                 380));
    suite.Série("b", OctetsSérie(Tailles(7, "b")));
    const SourcesTables sources = suite.Sources();
    VariablesCommunes& v = *suite.variables;
    std::string b = "01";
    // Loading the seven sizes of "b" first shows what LitLigneTube replaces: the header and the
    // lines become those of "a", but the count stays at 7. After such a lookup, NombreTubes does
    // not describe the series in the table.
    ASSERT_TRUE(ChargementSérieTubes(v, sources, b));

    double diamètre = -1, épaisseur = -1;
    int ligne = -1;
    // ChargementSérieTubes, by contrast, takes an empty code as "01".
    ASSERT_TRUE(LitLigneTube(v, sources, "", "15x21", diamètre, épaisseur, ligne));  // "" is entry 0 here
    EXPECT_EQ(diamètre, 16.5);
    EXPECT_EQ(épaisseur, 2.7);
    EXPECT_EQ(ligne, 4);
    EXPECT_EQ(v.EnTêteTubes[3], 380);
    EXPECT_EQ(ChampTube(v.TableTubes[2], 1), "15x21");
    EXPECT_EQ(v.NombreTubes, 7);  // left from the series loaded before

    for (const char* absente : {"15X21", " 15x21", "15x2", ""}) {
        ASSERT_TRUE(LitLigneTube(v, sources, "00", absente, diamètre, épaisseur, ligne));
        EXPECT_EQ(diamètre, 16.5) << absente;
        EXPECT_EQ(épaisseur, 2.7);
        EXPECT_EQ(ligne, 0);
    }

    const Résultat r = LitLigneTube(v, sources, "05", "X", diamètre, épaisseur, ligne);
    EXPECT_FALSE(r);
    EXPECT_TRUE(v.ErreurCalcul);
    // When the series itself cannot be loaded, the diameter also keeps its earlier value; here the
    // result and the error flag tell.
    EXPECT_EQ(diamètre, 16.5);
}

TEST(ChargementSérieTubes, UneVirguleDécimaleSeLitCommeUnPointDansLEnTêteEtLesTailles)
{
    // A series saved by an editor that kept numbers as typed.
    SuiteEssai suite;
    suite.Série("Virgules", "\"0,001\"\r\n\"0,0015\"\r\n\"0,002\"\r\n\"380,5\"\r\n"
                            "\"12x1\t-\t14\t1\t12\t0,113\t0,37\t0,044\t\"\r\n"
                            "\"16x1\t-\t18\t1,2\t13,6\t0,145\t0,5\t0,057\t\"\r\n");
    const SourcesTables sources = suite.Sources();
    VariablesCommunes& v = *suite.variables;
    std::string code = "00";
    ASSERT_TRUE(ChargementSérieTubes(v, sources, code));
    EXPECT_EQ(v.EnTêteTubes, (std::array<double, 4>{0.001, 0.0015, 0.002, 380.5}));

    double diamètre = -1, épaisseur = -1;
    int ligne = 0;
    ASSERT_TRUE(LitLigneTube(v, sources, "00", "16x1", diamètre, épaisseur, ligne));
    EXPECT_EQ(diamètre, 13.6);
    EXPECT_EQ(épaisseur, 1.2);

    // The sizing takes 13.6 mm, not 13: the velocity and the water content follow.
    RéglagesCalcul réglages;
    // The order is departure temperature, temperature drop, maximum pressure loss and maximum
    // velocity.
    réglages.Textes = {"70", "15", "100", "5"};
    réglages.VitesseMaximale = true;
    SectionTube section;
    section.Débit = "100";
    section.Code = "00";
    // The second size, "16x1", whose inner diameter and water content are both written with a
    // comma.
    section.Ligne = "02";
    section.Rugosité = 0.045;
    ASSERT_TRUE(PerteChargeTubeImposé(v, sources, réglages, section));
    EXPECT_EQ(section.Diamètre, 13.6);
    EXPECT_EQ(section.Contenance, 0.145);
    EXPECT_EQ(NombreSérieTubes(" 13,6 "), 13.6);
    // The first comma counts as the decimal point and the second ends the number.
    EXPECT_EQ(NombreSérieTubes("1,5,2"), 1.5);
}

TEST(ChargementFluide, LaLigneIEstLeFluideÀIMoinsUnDegré)
{
    SuiteEssai suite;
    std::string octets = "\"Essai\",\"en-tête\"\r\n";
    // Each line carries its own temperature in its viscosity, 1000 + t, which makes the row it
    // lands in easy to check: 20 °C gives 1020 in row 21. The heading line before them is skipped,
    // and the 115 lines are more than the table takes.
    for (int t = 0; t < 115; ++t) octets += LigneFluide(1000 + t, 100000) + "\r\n";
    suite.dossier.Fichier("Fluides/Glycol 30.txt", octets);
    VariablesCommunes& v = *suite.variables;

    // The name is asked for in lower case although the file begins with a capital.
    ASSERT_TRUE(ChargementFluide(v, suite.dossier.Chemin(), "glycol 30"));
    EXPECT_EQ(v.TableFluide[0], "");
    EXPECT_EQ(v.TableFluide[1], "1000100000");
    EXPECT_EQ(v.TableFluide[21], "1020100000");
    EXPECT_EQ(v.TableFluide[110], "1109100000");  // the table stops at 109 °C

    const Résultat r = ChargementFluide(v, suite.dossier.Chemin(), "Eau");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Fichier introuvable : " + (suite.dossier.Chemin() / "Fluides" / "Eau.txt").string());
    EXPECT_TRUE(v.ErreurCalcul);
    // A fluid that cannot be loaded empties the whole table, so no calculation can go on with the
    // glycol loaded before.
    for (const std::string& ligne : v.TableFluide) EXPECT_EQ(ligne, "");

    suite.dossier.Fichier("Fluides/Court.txt", "\"Court\"\r\n");
    EXPECT_EQ(ChargementFluide(v, suite.dossier.Chemin(), "Court").message,
              "Fichier incomplet : " + (suite.dossier.Chemin() / "Fluides" / "Court.txt").string());
    // The file exists at that place and the name is refused all the same, because it holds a path
    // instead of a plain name.
    EXPECT_FALSE(ChargementFluide(v, suite.dossier.Chemin(), "../Fluides/Court"));
}

TEST(SignaleÉchecTables, MessageCritiqueTitréCalorvanePoint)
{
    SuiteEssai suite;
    FauxDialogues dialogues;
    SignaleÉchecTables(dialogues, ChargementFluide(*suite.variables, suite.dossier.Chemin(), "Eau"));
    // A success shows nothing, hence the single message expected from the two calls.
    SignaleÉchecTables(dialogues, Résultat::Succès());
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte,
              "Fichier introuvable : " + (suite.dossier.Chemin() / "Fluides" / "Eau.txt").string());
    EXPECT_EQ(dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(dialogues.messages[0].titre, "Calorvane.");
    EXPECT_EQ(dialogues.messages[0].boutons, BoutonsMessage::OK);
}

TEST(NomMatière, LeChampCatégorieTubeIndexeLaListeDesSéries)
{
    VariablesCommunes v;
    const std::vector<std::string> séries = {"Acier galvanisé", "Acier noir", "Cuivre"};
    // A cell where nothing has been written has no material, whereas a field holding a blank reads
    // as 0 and names the first series.
    EXPECT_EQ(NomMatière(v, séries, 3, 4), "");
    // The code is rounded as when a series is loaded, "0.5" to 0 and "1.5" to 2. A code outside
    // the list gives an empty name.
    const struct {
        const char* code;
        const char* nom;
    } cas[] = {{"00", "Acier galvanisé"}, {"01", "Acier noir"}, {"2", "Cuivre"}, {"1.5", "Cuivre"},
               {"0.5", "Acier galvanisé"}, {" ", "Acier galvanisé"}, {"03", ""}, {"-1", ""}};
    for (const auto& c : cas) {
        EcritChamp(v.DonnéesCellule, 3, 4, CatégorieTube, c.code);
        EXPECT_EQ(NomMatière(v, séries, 3, 4), c.nom) << c.code;
    }
}

TEST(ListeSériesTubes, LesFichiersTxtDuDossierTubesSansExtensionDansLOrdreDeLaListe)
{
    DossierTemporaire dossier;
    // Folder and extension are recognised whatever their case. A name ending in ".txt.tmp" is left
    // out, since its extension is ".tmp".
    dossier.Fichier("tubes/PER.TXT");
    dossier.Fichier("tubes/acier noir.txt");
    dossier.Fichier("tubes/Notes.doc");
    dossier.Fichier("tubes/.Cuivre.txt.tmp");
    EXPECT_EQ(ListeSériesTubes(dossier.Chemin()), (std::vector<std::string>{"acier noir", "PER"}));
    // A missing folder counts as a folder without series.
    EXPECT_TRUE(ListeSériesTubes(dossier.Chemin() / "absent").empty());
}

// --- The shipped data ---

namespace {

const fs::path SuiteLivrée = fs::path(CALORVANE_SOURCE_DIR) / "data" / "suite";

}  // namespace

TEST(DonnéesLivrées, LesSériesSeChargentEtLeursCodesSuiventLaTableDesRugosités)
{
    const SourcesTables sources{SuiteLivrée, ListeSériesTubes(SuiteLivrée)};
    ASSERT_EQ(sources.SériesTubes,
              (std::vector<std::string>{"Acier galvanisé", "Acier noir", "Cuivre", "Multicouche", "PER"}));
    const double conductivités[] = {50, 50, 380, 0.43, 0.35};
    auto v = std::make_unique<VariablesCommunes>();
    for (int i = 0; i < 5; ++i) {
        // The code is simply the position in the sorted list. Shipping a series whose name sorts
        // before an existing one would shift the codes after it, and with them the roughness rows
        // compared below.
        std::string code = Format(i, "00");
        ASSERT_TRUE(ChargementSérieTubes(*v, sources, code)) << code;
        EXPECT_EQ(v->EnTêteTubes[3], conductivités[i]) << code;

        // The header's roughness is the series' row of the roughness table, aspects "00" to "02".
        for (int aspect = 0; aspect < 3; ++aspect) {
            EcritChamp(v->DonnéesCellule, 1, 1, CatégorieTube, code);
            EcritChamp(v->DonnéesCellule, 1, 1, AspectTube, Format(aspect, "00"));
            // Exact equality: a roughness changed in a series file has to be changed in the
            // roughness table too, and the other way round.
            EXPECT_EQ(RugositéTube(v->DonnéesCellule, 1, 1), v->EnTêteTubes[static_cast<std::size_t>(aspect)]) << code;
        }

        // Sizes in increasing order, each with its eight fields and a sound geometry.
        ASSERT_GE(v->NombreTubes, 8) << code;
        double précédent = 0;
        for (int n = 1; n <= v->NombreTubes; ++n) {
            const std::string& ligne = v->TableTubes[static_cast<std::size_t>(n)];
            EXPECT_EQ(std::count(ligne.begin(), ligne.end(), '\t'), 8) << ligne;
            const double extérieur = LitNombre(ChampTube(ligne, 3)), paroi = LitNombre(ChampTube(ligne, 4)),
                         intérieur = LitNombre(ChampTube(ligne, 5));
            // Inner diameters must strictly increase within a series; starting from 0 also
            // requires the first one to be positive.
            EXPECT_GT(intérieur, précédent) << ligne;
            EXPECT_NEAR(extérieur - 2 * paroi, intérieur, 1e-9) << ligne;
            // The section in mm² divided by 1000 gives litres per metre: 16 mm gives 3.1416 × 256
            // / 4000 = 0.201. The margin leaves room for a value rounded to three decimals.
            EXPECT_NEAR(LitNombre(ChampTube(ligne, 6)), 3.14159265 * intérieur * intérieur / 4000, 0.0006) << ligne;
            // The outer surface in m² per metre of pipe: 21.3 mm gives 0.0669. The margin fits a
            // value rounded to four decimals.
            EXPECT_NEAR(LitNombre(ChampTube(ligne, 8)), 3.14159265 * extérieur / 1000, 0.00006) << ligne;
            EXPECT_GT(LitNombre(ChampTube(ligne, 7)), 0) << ligne;
            précédent = intérieur;
        }
    }

    std::string noir = "01";
    ASSERT_TRUE(ChargementSérieTubes(*v, sources, noir));
    // Up to the 219.1 mm tube, so that the trunk of a large building finds a size.
    const char* acier[] = {"12x17", "15x21", "20x27", "26x34", "33x42",   "40x49",  "50x60",
                           "66x76", "80x90", "102x114", "125x140", "150x168", "200x219"};
    ASSERT_EQ(v->NombreTubes, 13);
    for (int n = 1; n <= 13; ++n) EXPECT_EQ(ChampTube(v->TableTubes[static_cast<std::size_t>(n)], 1), acier[n - 1]);
    EXPECT_EQ(ChampTube(v->TableTubes[13], ChampDiamètreExtérieurTube), "219.1");
    std::string cuivre = "02";
    ASSERT_TRUE(ChargementSérieTubes(*v, sources, cuivre));
    EXPECT_EQ(ChampTube(v->TableTubes[1], 1), "10x1");
    EXPECT_EQ(ChampTube(v->TableTubes[static_cast<std::size_t>(v->NombreTubes)], 1), "54x2");
}

TEST(DonnéesLivrées, LesFichiersSontEnWindows1252AvecCRLFEtSansGuillemetDansUnChamp)
{
    std::vector<fs::path> fichiers;
    for (const char* dossier : {"Tubes", "Fluides"})
        for (const auto& entrée : fs::directory_iterator(SuiteLivrée / dossier)) fichiers.push_back(entrée.path());
    // Five series and one fluid. Adding a file to either folder means changing this count.
    ASSERT_EQ(fichiers.size(), 6u);
    for (const fs::path& fichier : fichiers) {
        std::string octets;
        ASSERT_TRUE(LitFichier(fichier, octets));
        std::size_t début = 0;
        // The text is cut at CR LF pairs, so a lone LF stays inside a line and is caught below.
        // The loop ends normally only if the last line is closed by CR LF too.
        while (début < octets.size()) {
            const std::size_t fin = octets.find("\r\n", début);
            ASSERT_NE(fin, std::string::npos) << fichier << " : dernière ligne sans CR LF";
            const std::string ligne = octets.substr(début, fin - début);
            EXPECT_EQ(ligne.find('\n'), std::string::npos) << fichier;
            const auto guillemets = std::count(ligne.begin(), ligne.end(), '"');
            // A line has either no quote or one pair around the whole of it; a quote inside a
            // field would break the count or the positions.
            EXPECT_TRUE(guillemets == 0 || (guillemets == 2 && ligne.front() == '"' && ligne.back() == '"'))
                << fichier << " : " << ligne;
            début = fin + 2;
        }
    }
    std::string eau;
    ASSERT_TRUE(LitFichier(SuiteLivrée / "Fluides" / "Eau.txt", eau));
    EXPECT_NE(eau.find("Viscosit\xE9"), std::string::npos);  // "é" as its one Windows-1252 byte
}

TEST(DonnéesLivrées, LaTableDeLEauRedonneLesValeursPubliées)
{
    auto v = std::make_unique<VariablesCommunes>();
    ASSERT_TRUE(ChargementFluide(*v, SuiteLivrée, "Eau"));
    // Row t + 1 holds t °C. Its first four digits are the viscosity times 1000 and the next six
    // the density times 100: "1792" reads as 1.792 mm²/s and "099984" as 999.84 kg/m³.
    const auto viscosité = [&](int t) { return LitNombre(v->TableFluide[static_cast<std::size_t>(t + 1)].substr(0, 4)) / 1000; };
    const auto densité = [&](int t) { return LitNombre(v->TableFluide[static_cast<std::size_t>(t + 1)].substr(4, 6)) / 100; };
    for (int t = 0; t < 110; ++t) {
        const std::string& ligne = v->TableFluide[static_cast<std::size_t>(t + 1)];
        ASSERT_EQ(ligne.size(), 10u) << t;
        EXPECT_EQ(ligne.find_first_not_of("0123456789"), std::string::npos) << ligne;
        if (t > 0) {
            EXPECT_LT(viscosité(t), viscosité(t - 1)) << t;
        }
        if (t > 4) {
            EXPECT_LT(densité(t), densité(t - 1)) << t;  // water is densest at 4 °C
        }
    }

    // Published values at 101.325 kPa: density 999.84 (0 °C), 999.97 (4 °C), 998.21 (20 °C),
    // 983.20 (60 °C), 971.80 (80 °C), 958.35 (100 °C) kg/m³; kinematic viscosity 1.792 (0 °C),
    // 1.004 (20 °C), 0.658 (40 °C), 0.365 (80 °C), 0.294 (100 °C) mm²/s.
    const struct {
        int t;
        double densité, viscosité;
    } publiées[] = {{0, 999.84, 1.792}, {4, 999.97, 1.567}, {20, 998.21, 1.004}, {40, 992.22, 0.658},
                    {60, 983.20, 0.475}, {80, 971.80, 0.365}, {100, 958.35, 0.294}};
    for (const auto& p : publiées) {
        EXPECT_NEAR(densité(p.t), p.densité, 0.05) << p.t << " °C";
        EXPECT_NEAR(viscosité(p.t), p.viscosité, 0.006) << p.t << " °C";
    }
    // IAPWS 2008 at 20 °C and 0.1 MPa: 1.0016 mPa.s, so 1.0034 mm²/s at 998.21 kg/m³.
    EXPECT_NEAR(viscosité(20), 1.0034, 0.0005);
    EXPECT_NEAR(densité(20), 998.2, 0.015);
}

namespace {

// The dynamic viscosity of ordinary water, µPa.s, at `kelvins` and `densité` kg/m³, by the IAPWS
// 2008 formulation: the dilute-gas term times the residual term; the critical enhancement, which
// matters only near the critical point, is taken as 1 (the release's own choice for industrial use).
double ViscositéIAPWS2008(double kelvins, double densité)
{
    // Dividing by these reference values makes the temperature and density dimensionless, as the
    // coefficients below expect.
    constexpr double TÉtoile = 647.096, ρÉtoile = 322.0;  // K, kg/m³; µ* = 1 µPa.s
    constexpr double H0[4] = {1.67752, 2.20462, 0.6366564, -0.241605};
    // Hij: i the power of (1/T̄ − 1), j the power of (ρ̄ − 1).
    constexpr double H[6][7] = {
        {5.20094e-1, 2.22531e-1, -2.81378e-1, 1.61913e-1, -3.25372e-2, 0, 0},
        {8.50895e-2, 9.99115e-1, -9.06851e-1, 2.57399e-1, 0, 0, 0},
        {-1.08374, 1.88797, -7.72479e-1, 0, 0, 0, 0},
        {-2.89555e-1, 1.26613, -4.89837e-1, 0, 6.98452e-2, 0, -4.35673e-3},
        {0, 0, -2.57040e-1, 0, 0, 8.72102e-3, 0},
        {0, 1.20573e-1, 0, 0, 0, 0, -5.93264e-4},
    };
    const double t = kelvins / TÉtoile;
    const double ρ = densité / ρÉtoile;
    double dénominateur = 0;
    // Successive powers of the inverse reduced temperature. This first factor depends on
    // temperature alone; density comes in with the double sum.
    for (int i = 0; i < 4; ++i) dénominateur += H0[i] / std::pow(t, i);
    const double µ0 = 100 * std::sqrt(t) / dénominateur;
    double somme = 0;
    for (int i = 0; i < 6; ++i) {
        double intérieure = 0;
        for (int j = 0; j < 7; ++j) intérieure += H[i][j] * std::pow(ρ - 1, j);
        somme += std::pow(1 / t - 1, i) * intérieure;
    }
    // At 298.15 K, µ0 is about 9.71; at 998 kg/m³ the exponential multiplies it by about 91.6,
    // which gives the 889.735 µPa.s checked below.
    return µ0 * std::exp(ρ * somme);
}

}  // namespace

TEST(DonnéesLivrées, LaViscositéDeLEauEstCelleDeLaFormulationIAPWS2008)
{
    // The formula first, on the release's own check values (µ̄2 = 1), to a millionth of a µPa.s.
    const struct {
        double kelvins, densité, viscosité;
    } contrôle[] = {{298.15, 998, 889.735100},   {298.15, 1200, 1437.649467}, {373.15, 1000, 307.883622},
                    {433.15, 1, 14.538324},      {433.15, 1000, 217.685358},  {873.15, 1, 32.619287},
                    {873.15, 100, 35.802262},    {873.15, 600, 77.430195},    {1173.15, 1, 44.217245},
                    {1173.15, 100, 47.640433},   {1173.15, 400, 64.154608}};
    for (const auto& c : contrôle)
        EXPECT_NEAR(ViscositéIAPWS2008(c.kelvins, c.densité), c.viscosité, 1e-6) << c.kelvins << " K, " << c.densité;

    // Every line of the shipped table: the kinematic viscosity (mm²/s × 1000) is the formula's at
    // the line's temperature and the density the line writes, to its last digit.
    auto v = std::make_unique<VariablesCommunes>();
    ASSERT_TRUE(ChargementFluide(*v, SuiteLivrée, "Eau"));
    for (int t = 0; t < 110; ++t) {
        const std::string& ligne = v->TableFluide[static_cast<std::size_t>(t + 1)];
        ASSERT_EQ(ligne.size(), 10u) << t;
        const double écrite = LitNombre(ligne.substr(0, 4));
        // The density comes from the line itself, so changing it in the table may require a new
        // viscosity on the same line.
        const double densité = LitNombre(ligne.substr(4, 6)) / 100;
        // µPa.s over kg/m³ gives mm²/s.
        const double calculée = ViscositéIAPWS2008(t + 273.15, densité) / densité * 1000;
        // Half a unit is the most that rounding to a whole number can take away; the 1e-9 absorbs
        // floating-point noise. At 20 °C, 1001.6 / 998.21 × 1000 gives about 1003.4, written 1003.
        EXPECT_LE(std::abs(écrite - calculée), 0.5 + 1e-9) << t << " °C : " << ligne << " pour " << calculée;
    }
}

// The numbers and the designation the calculation takes from a size line come read with the
// series, as the plain reading of the line's fields gives them: full lines, decimal commas,
// missing and extra fields, empty and unreadable fields, a line without TAB, an empty designation.
TEST(LitSérieTubes, LesNombresDeChaqueTailleSontCeuxDesChampsDeSaLigne)
{
    const std::vector<std::string> lignes = {LigneTaille("A", 16.1, 2.35, 0.2),
                                             "B\t-\t26,9\t2,65\t21,6\t0,366\t1,7\t0,084\t",
                                             "C\t-\t30\t3\t24",
                                             "D\t-\t30\t3\t\t\t",
                                             "E\t-\t30\tx\t1e1\t.5\t\t\textra\t",
                                             "F seul",
                                             "G\t\t\t\t  18 \t 0,25",
                                             "\t-\t30\t3\t24\t",
                                             "20 x 27 long nom de taille\t3/4\t"};
    SérieTubes série;
    ASSERT_TRUE(LitSérieTubes(OctetsSérie(lignes), "Essai.txt", série));
    // The lines are kept exactly as written, commas and blanks included; only the numbers beside
    // them are converted.
    ASSERT_EQ(série.Lignes, lignes);
    ASSERT_EQ(série.Tailles.size(), lignes.size());
    // Indexes start at 0 in the parsed series, unlike the shared table, whose sizes start at 1.
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const TailleSérieTubes& t = série.Tailles[i];
        EXPECT_EQ(t.Epaisseur, NombreSérieTubes(ChampTube(lignes[i], ChampEpaisseurTube))) << lignes[i];
        EXPECT_EQ(t.DiamètreIntérieur, NombreSérieTubes(ChampTube(lignes[i], ChampDiamètreIntérieurTube))) << lignes[i];
        EXPECT_EQ(t.Contenance, NombreSérieTubes(ChampTube(lignes[i], ChampContenanceTube))) << lignes[i];
        EXPECT_EQ(DésignationTaille(série, i), ChampTube(lignes[i], ChampDésignationTube)) << lignes[i];
    }
    // The loop compares two readings with each other. These fixed values make sure both are right:
    // a line without TAB is all designation, and a line starting with TAB has an empty one.
    EXPECT_EQ(DésignationTaille(série, 5), "F seul");
    EXPECT_EQ(DésignationTaille(série, 7), "");
    EXPECT_EQ(série.Tailles[1].DiamètreIntérieur, 21.6);
    EXPECT_EQ(série.Tailles[1].Epaisseur, 2.65);
    EXPECT_EQ(série.Tailles[1].Contenance, 0.366);
}

// In a run, the series of a code is found again from the code as it was first found: codes of two
// digits (the cells' own), of other lengths, with blanks, decimals and letters, inside and outside
// the list, asked in turns, give in the run what each gives on its own outside a run.
TEST(ChargementSérieTubes, ChaqueCodeDonneEnPasseLaSérieQuIlDonneHorsPasse)
{
    SuiteEssai suite;
    suite.Série("aa", OctetsSérie({LigneTaille("a", 10)}, 1));
    // The series hold one, two and three sizes, so a mix-up shows in the count and the lines as
    // well as in the conductivity.
    suite.Série("Bb", OctetsSérie({LigneTaille("b", 20), LigneTaille("b2", 25)}, 2));
    suite.Série("Cc", OctetsSérie({LigneTaille("c", 30), LigneTaille("c2", 35), LigneTaille("c3", 38)}, 3));
    const SourcesTables sources = suite.Sources();
    // The characters "/" and ":" stand just before "0" and just after "9" in the character table,
    // so ":0", "/9" and "0:" catch a digit test that is off by one. The last literal is split
    // because "1" would otherwise be taken as part of the hexadecimal escape.
    const std::vector<std::string> codes = {"00", "01", "02", "10", "11", "12", "20", "21", "99", "0", "1", "2", "001",
                                            " 1", "1 ", "1.5", "2.5", "0x", "a1", "1a", ":0", "/9", "0:", "", " ", "-1",
                                            "2e0", "\xb2" "1"};
    // Puts into one text all that a load leaves behind: failure message, code after the call,
    // count, conductivity and size lines. Comparing two loads is then a single comparison. The
    // lines stop at the count, since those beyond it may remain from an earlier series.
    const auto lu = [&](VariablesCommunes& v, const std::string& code) {
        std::string c = code;
        const Résultat r = ChargementSérieTubes(v, sources, c);
        std::string texte = (r ? "" : "échec " + r.message + " ") + c + " " + std::to_string(v.NombreTubes) + " " +
                            FormatGénéral(v.EnTêteTubes[3]);
        for (int i = 1; i <= v.NombreTubes; ++i) texte += " " + v.TableTubes[static_cast<std::size_t>(i)];
        return texte;
    };
    std::vector<std::string> seuls;
    // The expected texts are collected before any run is opened.
    for (const std::string& code : codes) seuls.push_back(lu(*suite.variables, code));
    EXPECT_NE(seuls[0], seuls[1]);
    EXPECT_NE(seuls[3], seuls[0]) << "10 est hors de la liste";
    // The text begins with the code itself, so its two characters or its one are removed before
    // comparing.
    EXPECT_EQ(seuls[1].substr(2), seuls[10].substr(1)) << "01 et 1 nomment la même série";
    VariablesCommunes& v = *suite.variables;
    for (int tour = 0; tour < 3; ++tour) {
        // One run per round, lasting until the end of the loop body. The rounds differ in
        // direction and in spacing: the first pairs all codes, the second goes backwards with
        // every other code in between, the third with every third.
        PasseSériesTubes passe(v.SériesLues);
        for (std::size_t k = 0; k < codes.size(); ++k) {
            // Each code after every other, in the order of the list and then from its end.
            const std::size_t i = tour == 1 ? codes.size() - 1 - k : k;
            for (std::size_t j = 0; j < codes.size(); j += tour + 1) {
                // Another code is loaded first, so the tables hold a different series, or the
                // remains of a failure, when the code under test is asked for. Finding the series
                // again is not enough; its content must be put back in the tables.
                lu(v, codes[j]);
                EXPECT_EQ(lu(v, codes[i]), seuls[i]) << "code \"" << codes[i] << "\" après \"" << codes[j] << "\"";
            }
        }
    }
}
