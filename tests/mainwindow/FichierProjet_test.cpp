/*
 * Checks how a project is written to bytes, read back, refused, named and watched for changes.
 * Saving goes from the common variables, a view and the settings through OctetsFichierProjet, or
 * to disk through EnregistreFichierProjet. Reading goes through LitOctetsProjet or
 * LitFichierProjet into a ProjetLu, which AdopteProjet then moves into the common variables. The
 * constants at the top join into one valid text, and the tests alter it with Remplace, so a change
 * to a piece also shifts the line numbers expected in the error messages. Refused reads start from
 * ProjetTémoin and are compared with it afterwards by AttendTémoin.
 */
#include "mainwindow/FichierProjet.h"

#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierTemporaire.h"
#include "socle/Nombres.h"
#include "socle/Utf8.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The blank record as the file holds it (Windows-1252, "§" is the byte A7), built from what it
// is: for n = 0 to 100, "§", n with at least two digits, "-" and the value, then a closing "§";
// every value one blank but fields 10 to 13 "0;0;0;0", 33 and 35 "01", 34, 40 to 43, 50, 76
// and 77 "00".
std::string EnregistrementVierge1252()
{
    // For example n = 7 adds "§07- ", n = 12 adds "§12-0;0;0;0" and n = 100 adds "§100- "; the
    // last "§" is added after the loop. The text is built apart from the program's own constant,
    // so an error in that constant shows up as a difference.
    std::string texte;
    for (int n = 0; n <= 100; ++n) {
        const bool codeZéro = n == 34 || (n >= 40 && n <= 43) || n == 50 || n == 76 || n == 77;
        const char* valeur = n >= 10 && n <= 13 ? "0;0;0;0" : n == 33 || n == 35 ? "01" : codeZéro ? "00" : " ";
        // The separator is given as one byte: a "§" typed in a UTF-8 source would add two bytes
        // and match nothing in the file.
        texte += '\xA7';
        if (n < 10) texte += '0';
        texte.append(std::to_string(n)).append("-").append(valeur);
    }
    return texte + '\xA7';
}

// A picture box of 100 000 twips, in centimetres: what a new drawing window holds.
const double LargeurNouveauDessin = 100000.0 * 2.54 / 1440.0;

// The window of a new drawing: scroll maxima 177, view centred at 88.
const VueProjet VueNouveauDessin{177, 177, LargeurNouveauDessin, LargeurNouveauDessin, 88, 88};
// Settings are texts, not numbers: they go to the file between quotes exactly as they stand, so
// "0.7" must not turn into "0.70" or "0,7". The values repeat those of the constant Réglages
// below; change both together.
const RéglagesCalcul RéglagesParDéfaut{"60", "15", "7", "0.7"};

// The pieces of a valid file, to build good and bad ones from.
const std::string Entête = "0\r\n177\r\n177\r\n176.3889\r\n176.3889\r\n";
// Needs EnregistrementVierge1252 defined above it. Within one source file these constants are
// initialised from top to bottom, so a piece must stay above the strings built from it.
const std::string CelluleOrigine = "97,93,\"DeuxTubesVerticauxOrigine\",\"" + EnregistrementVierge1252() + "\"\r\n";
// Column 0 and row 0 mark the end of the cells; no saved cell can have them, as saved columns and
// rows start at 1.
const std::string LigneDeFin = "0,0,\"DrapeauFin-1\",\"DrapeauFin-2\"\r\n";
const std::string Réglages = "\"60\"\r\n\"15\"\r\n\"7\"\r\n\"0.7\"\r\n";
const std::string Défilement = "88\r\n88\r\n";
// Makes 13 lines: 1 to 5 the radiator count, the two maxima and the two sizes, 6 the cell, 7 the
// end of the cells, 8 to 11 the settings, 12 and 13 the scroll values. The line numbers expected
// from refused files are counted on this layout.
const std::string FichierValide = Entête + CelluleOrigine + LigneDeFin + Réglages + Défilement;

// Replaces the first occurrence only, in its own copy of the text. If the searched text is absent,
// find returns npos and replace throws std::out_of_range, so a case that no longer alters anything
// fails instead of testing an unchanged file.
std::string Remplace(std::string texte, std::string_view cherché, std::string_view par)
{
    return texte.replace(texte.find(cherché), cherché.size(), par);
}

// A project already read, which a failed read must leave as it is.
ProjetLu ProjetTémoin()
{
    // Every part is filled with something the valid file does not hold: a radiator at 5,5 instead
    // of the origin at 97,93, a count of 1 instead of 0, a view of 1 to 6 and letters as settings.
    // A read that changes just one part before failing is then noticed.
    ProjetLu p;
    p.Dessin.PoseDessin(5, 5, Pièce::RadiateurBas);
    EcritChamp(p.DonnéesCellule, 5, 5, NomLocal, "Témoin");
    p.NombreRadiateurs = 1;
    p.Vue = {1, 2, 3, 4, 5, 6};
    p.Réglages = {"a", "b", "c", "d"};
    return p;
}

// Builds a fresh witness to compare with, and uses EXPECT rather than ASSERT so that one failure
// reports every part that changed.
void AttendTémoin(const ProjetLu& p)
{
    const ProjetLu témoin = ProjetTémoin();
    EXPECT_TRUE(p.Dessin == témoin.Dessin);
    EXPECT_TRUE(p.DonnéesCellule == témoin.DonnéesCellule);
    EXPECT_EQ(p.NombreRadiateurs, 1);
    EXPECT_EQ(p.Vue, témoin.Vue);
    EXPECT_EQ(p.Réglages, témoin.Réglages);
}

}  // namespace

TEST(FichierProjet, UnNouveauProjetEnregistréOctetPourOctet)
{
    DossierTemporaire d;
    // DossierProjets only names the folder: it has to be created before the save, which does not
    // create it.
    const fs::path dossier = DossierProjets(d.Chemin());
    fs::create_directory(dossier);
    VariablesCommunes v;
    // A new drawing: the origin, placed by the layout without a record.
    v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);

    const fs::path chemin = NomProjetEnregistré((dossier / "Ecole").string());
    ASSERT_TRUE(EnregistreFichierProjet(chemin, v, VueNouveauDessin, RéglagesParDéfaut));

    EXPECT_EQ(chemin, d.Chemin() / "Dossiers" / "Ecole.hvx");
    // The width 100000 x 2.54 / 1440 is 176.38888..., written with seven significant digits as
    // 176.3889. Reals take a point, lines end in CR LF, and the scroll values come last, far from
    // the maxima.
    EXPECT_EQ(ContenuFichier(chemin), "0\r\n"
                                      "177\r\n"
                                      "177\r\n"
                                      "176.3889\r\n"
                                      "176.3889\r\n"
                                      "97,93,\"DeuxTubesVerticauxOrigine\",\"" + EnregistrementVierge1252() + "\"\r\n"
                                      "0,0,\"DrapeauFin-1\",\"DrapeauFin-2\"\r\n"
                                      "\"60\"\r\n"
                                      "\"15\"\r\n"
                                      "\"7\"\r\n"
                                      "\"0.7\"\r\n"
                                      "88\r\n"
                                      "88\r\n");
    // The cell written with the blank record holds it in the grid too.
    EXPECT_EQ(v.DonnéesCellule.Texte(97, 93), EnregistrementVierge);
}

TEST(FichierProjet, UnDessinVideUnRadiateurSansEnregistrementEtDesGuillemets)
{
    // Maxima and values that differ, so that a swapped line shows; a whole real written bare.
    const VueProjet vue{30, 40, 12.5, 7, 3, 5};
    // The quote inside the third setting must come out as "$$$", and the empty fourth setting must
    // still take a line of its own, as "\"\"", or the lines after it would shift.
    const RéglagesCalcul réglages{"90", "20", "1\"5", ""};

    VariablesCommunes vide;
    // With no piece drawn, the end line follows the five header lines directly. The view is given
    // as vertical maximum, horizontal maximum, width, height, horizontal value, vertical value,
    // hence 30, 40, 12.5, 7 at the top and 3, 5 at the bottom.
    EXPECT_EQ(OctetsFichierProjet(vide, vue, réglages),
              "0\r\n30\r\n40\r\n12.5\r\n7\r\n"
              "0,0,\"DrapeauFin-1\",\"DrapeauFin-2\"\r\n"
              "\"90\"\r\n\"20\"\r\n\"1$$$5\"\r\n\"\"\r\n3\r\n5\r\n");

    VariablesCommunes v;
    // The radiator has no record yet. Saving counts it, writes a blank record for it and stores
    // that record in the grid, so writing changes the variables it is given.
    v.Dessin.PoseDessin(40, 30, Pièce::RadiateurDroit);
    EXPECT_EQ(OctetsFichierProjet(v, vue, réglages),
              "1\r\n30\r\n40\r\n12.5\r\n7\r\n"
              "40,30,\"RadiateurDroit\",\"" + EnregistrementVierge1252() + "\"\r\n"
              "0,0,\"DrapeauFin-1\",\"DrapeauFin-2\"\r\n"
              "\"90\"\r\n\"20\"\r\n\"1$$$5\"\r\n\"\"\r\n3\r\n5\r\n");
    EXPECT_EQ(v.DonnéesCellule.Texte(40, 30), EnregistrementVierge);
}

TEST(FichierProjet, AllerRetourJusquALaDernièreColonneEtLaDernièreLigne)
{
    // 150 columns and 177 rows are saved.
    const VueProjet vue{177, 150, LargeurNouveauDessin, 90.5, 60, 70};
    const RéglagesCalcul réglages{"90", "20", "15", "1"};
    VariablesCommunes v;
    // The four corners of the saved range and one cell inside it. They are not placed in file
    // order, so the order of the cell lines checked below comes from the writer.
    v.Dessin.PoseDessin(150, 177, Pièce::RadiateurBas);
    v.Dessin.PoseDessin(150, 1, Pièce::RadiateurHaut);
    v.Dessin.PoseDessin(1, 177, Pièce::CoudesVersHautDroit);
    v.Dessin.PoseDessin(1, 1, Pièce::TubesVerticaux);
    v.Dessin.PoseDessin(75, 80, Pièce::DeuxTubesVerticauxCroix);
    // Quotes, a dash and an accent in one name: the quotes test the "$$$" form, the other two the
    // conversion between UTF-8 in memory and one byte each in the file (96 and E9).
    EcritChamp(v.DonnéesCellule, 150, 177, NomLocal, "Salle \"bleue\" – étage");
    EcritChamp(v.DonnéesCellule, 150, 177, DéperditionsLocal, "1250.5");
    EcritChamp(v.DonnéesCellule, 75, 80, LongueurTube(3), "2.75");
    // Outside the saved range: never written, never counted, never given a record.
    v.Dessin.PoseDessin(151, 5, Pièce::RadiateurGauche);
    v.Dessin.PoseDessin(5, 178, Pièce::TubesHorizontaux);
    v.Dessin.PoseDessin(0, 5, Pièce::TubesVerticaux);
    v.Dessin.PoseDessin(5, 0, Pièce::TubesHorizontaux);

    const std::string octets = OctetsFichierProjet(v, vue, réglages);
    EXPECT_NE(octets.find("Salle $$$bleue$$$ \x96 \xE9tage"), std::string::npos);

    // Cell lines column by column, rows ascending.
    LecteurChamps lecteur(octets);
    // Skips the radiator count, the two maxima and the two sizes, so that the next line is the
    // first cell.
    for (int i = 0; i < 5; ++i) lecteur.Ligne();
    std::vector<std::string> cellules;
    // Keeps the text before the first comma followed by a quote: a line starting
    // 75,80,"DeuxTubesVerticauxCroix" gives "75,80". The loop relies on the end line, which starts
    // with "0,0,".
    for (std::string ligne = *lecteur.Ligne(); !ligne.starts_with("0,0,"); ligne = *lecteur.Ligne())
        cellules.push_back(ligne.substr(0, ligne.find(",\"")));
    EXPECT_EQ(cellules, (std::vector<std::string>{"1,1", "1,177", "75,80", "150,1", "150,177"}));

    ProjetLu lu;
    ASSERT_TRUE(LitOctetsProjet(octets, "Ecole.hvx", lu));
    // The radiators at 150,177 and 150,1 count; the one at 151,5 does not.
    EXPECT_EQ(lu.NombreRadiateurs, 2);
    // The file leaves out the cells outside the saved range, so they are removed here too before
    // the two drawings are compared. Their records need no such step: the save gave them none,
    // while the cells it wrote all have one by now, also in the original.
    for (auto [colonne, ligne] : std::initializer_list<std::pair<int, int>>{{151, 5}, {5, 178}, {0, 5}, {5, 0}}) v.Dessin.PoseDessin(colonne, ligne, Pièce::Aucune);
    EXPECT_TRUE(lu.Dessin == v.Dessin);
    EXPECT_TRUE(lu.DonnéesCellule == v.DonnéesCellule);
    EXPECT_EQ(LitChamp(lu.DonnéesCellule, 150, 177, NomLocal), "Salle \"bleue\" – étage");
    EXPECT_EQ(lu.Réglages, réglages);
    EXPECT_EQ(lu.Vue.MaximumVertical, 177);
    EXPECT_EQ(lu.Vue.MaximumHorizontal, 150);
    // Compared as floats because the file keeps seven digits: 176.3889 is not the exact width. The
    // height 90.5 is written in full and can be compared exactly.
    EXPECT_FLOAT_EQ(static_cast<float>(lu.Vue.Largeur), static_cast<float>(LargeurNouveauDessin));
    EXPECT_EQ(lu.Vue.Hauteur, 90.5);
    EXPECT_EQ(lu.Vue.ValeurHorizontale, 60);
    EXPECT_EQ(lu.Vue.ValeurVerticale, 70);
}

TEST(FichierProjet, LesLignesArrondiesLeSontAuPairLePlusProche)
{
    // A half goes to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2. An
    // exponent and blanks around the number are accepted as well.
    const struct {
        const char* texte;
        int valeur;
    } cas[] = {{"12.5", 12}, {"13.5", 14}, {"-2.5", -2}, {"0.5", 0}, {"2.4999", 2}, {"1.5E+01", 15}, {" 7 ", 7}};
    for (const auto& c : cas) {
        std::string octets = Entête + LigneDeFin + Réglages + Défilement;
        // The same text goes into both maxima and, below, both scroll values, so the four whole
        // numbers of the view are shown to round alike. The file has no cell line, which is valid.
        octets = Remplace(octets, "0\r\n177\r\n177\r\n", std::string("0\r\n") + c.texte + "\r\n" + c.texte + "\r\n");
        octets = Remplace(octets, "88\r\n88\r\n", std::string(c.texte) + "\r\n" + c.texte + "\r\n");
        ProjetLu lu;
        ASSERT_TRUE(LitOctetsProjet(octets, "x.hvx", lu)) << c.texte;
        EXPECT_EQ(lu.Vue.MaximumVertical, c.valeur) << c.texte;
        EXPECT_EQ(lu.Vue.MaximumHorizontal, c.valeur) << c.texte;
        EXPECT_EQ(lu.Vue.ValeurHorizontale, c.valeur) << c.texte;
        EXPECT_EQ(lu.Vue.ValeurVerticale, c.valeur) << c.texte;
    }
}

// The size of the drawing is saved as a single-precision real: up to its largest value it is
// kept (beyond, the reader refuses the file rather than let a save write "0").
TEST(FichierProjet, LaTailleDuDessinSeGardeJusquAuPlusGrandRéelSimple)
{
    // Both ends of the range, and a tiny value that must not collapse to "0". The texts are
    // already in the form the writer uses, so they can be searched for as they stand after the
    // round trip.
    for (const std::string taille : {"3.402823E+38", "-3.402823E+38", "1E-30"}) {
        const std::string lignes = taille + "\r\n" + taille + "\r\n";
        ProjetLu lu;
        ASSERT_TRUE(LitOctetsProjet(Remplace(FichierValide, "176.3889\r\n176.3889\r\n", lignes), "x.hvx", lu)) << taille;
        // Copied before the project is moved into the variables, since the view is passed to the
        // writer separately.
        const VueProjet vue = lu.Vue;
        VariablesCommunes variables;
        AdopteProjet(variables, std::move(lu), "x.hvx");
        // The line break put in front makes the match start at the beginning of a line, so a
        // longer number ending in the same digits does not count.
        EXPECT_NE(OctetsFichierProjet(variables, vue, RéglagesParDéfaut).find("\r\n" + lignes), std::string::npos) << taille;
    }
}

TEST(FichierProjet, LesRéglagesSontLusTelsQuEcrits)
{
    // Unquoted numbers, as another writer may leave them, read as texts.
    const std::string octets = Remplace(FichierValide, Réglages, "90\r\n20\r\n15\r\n1\r\n");
    ProjetLu lu;
    ASSERT_TRUE(LitOctetsProjet(octets, "x.hvx", lu));
    EXPECT_EQ(lu.Réglages, (RéglagesCalcul{"90", "20", "15", "1"}));
    EXPECT_EQ(lu.Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(lu.DonnéesCellule.Texte(97, 93), EnregistrementVierge);
}

TEST(FichierProjet, UnFichierMauvaisEstRefuséSansRienChanger)
{
    const std::string préfixe = "Le fichier Ecole.hvx n'est pas un projet Hydravex lisible : ";
    // Two cases are less plain. Cutting 300 bytes into the cell line leaves 265 bytes of record
    // after the 35 bytes before it; field 46 would end at byte 266, so field 47 is the first one
    // missing. Without the end line, the settings "60", "15" and "7" are taken for a cell at
    // column 60, row 15, whose piece "7" is unknown.
    const struct {
        const char* quoi;
        std::string octets;
        std::string message;
        int ligne;
    } cas[] = {
        {"vide", "", "il s'arrête avant sa dernière ligne (ligne 1).", 1},
        {"tronqué après les cellules", Entête + CelluleOrigine, "la ligne de fin des cellules manque (ligne 7).", 7},
        {"tronqué dans un enregistrement", FichierValide.substr(0, Entête.size() + 300),
         "l'enregistrement de la cellule C97:L93 est illisible (le champ 47 est absent ou mal placé) (ligne 6).", 6},
        {"tronqué dans les réglages", Entête + CelluleOrigine + LigneDeFin + "\"60\"\r\n\"15\"\r\n",
         "il s'arrête avant sa dernière ligne (ligne 10).", 10},
        {"sans sa dernière ligne", FichierValide.substr(0, FichierValide.size() - 4),
         "il s'arrête avant sa dernière ligne (ligne 13).", 13},
        {"sans ligne de fin", Entête + CelluleOrigine + Réglages + Défilement,
         "la pièce « 7 » de la cellule C60:L15 est inconnue (ligne 7).", 7},
        {"colonne 1001", Remplace(FichierValide, "97,93", "1001,93"),
         "la cellule C1001:L93 est hors du dessin, dont les colonnes et les lignes vont de 1 à 1000 (ligne 6).", 6},
        {"colonne -1", Remplace(FichierValide, "97,93", "-1,93"),
         "la cellule C-1:L93 est hors du dessin, dont les colonnes et les lignes vont de 1 à 1000 (ligne 6).", 6},
        {"ligne 1001", Remplace(FichierValide, "97,93", "97,1001"),
         "la cellule C97:L1001 est hors du dessin, dont les colonnes et les lignes vont de 1 à 1000 (ligne 6).", 6},
        {"lettres dans une colonne", Remplace(FichierValide, "97,93", "9a7,93"), "« 9a7 » n'est pas un nombre (ligne 6).", 6},
        {"lettres dans un maximum", Remplace(FichierValide, "0\r\n177\r\n", "0\r\nl77\r\n"),
         "« l77 » n'est pas un nombre (ligne 2).", 2},
        {"largeur vide", Remplace(FichierValide, "176.3889\r\n176.3889", "\r\n176.3889"), "«  » n'est pas un nombre (ligne 4).", 4},
        {"lettres dans le défilement", Remplace(FichierValide, "\r\n88\r\n88\r\n", "\r\n88\r\n8B\r\n"),
         "« 8B » n'est pas un nombre (ligne 13).", 13},
        {"défilement trop grand", Remplace(FichierValide, "\r\n88\r\n88\r\n", "\r\n40000\r\n88\r\n"),
         "la valeur 40000 dépasse les limites -32768 à 32767 (ligne 12).", 12},
        {"largeur hors d'un réel simple précision", Remplace(FichierValide, "176.3889\r\n176.3889", "1E+300\r\n176.3889"),
         "la valeur 1E+300 dépasse les limites d'un réel simple précision, -3.402823E+38 à 3.402823E+38 (ligne 4).", 4},
        {"hauteur hors d'un réel simple précision", Remplace(FichierValide, "176.3889\r\n176.3889", "176.3889\r\n-3.5E+38"),
         "la valeur -3.5E+38 dépasse les limites d'un réel simple précision, -3.402823E+38 à 3.402823E+38 (ligne 5).", 5},
        {"pièce inconnue", Remplace(FichierValide, "DeuxTubesVerticauxOrigine", "Radiateur"),
         "la pièce « Radiateur » de la cellule C97:L93 est inconnue (ligne 6).", 6},
        // A quote left outside the quotes by a hand edit, after a "$": saved as "$$$$", it would
        // reopen as a quote and a "$".
        {"guillemet après un $ dans un réglage", Remplace(FichierValide, "\"0.7\"\r\n", "0.7$\"\r\n"),
         "le réglage « 0.7$\" » contient « $\" », que le fichier ne peut pas garder tel quel (ligne 11).", 11},
        {"guillemet après un $ dans un enregistrement",
         Remplace(Remplace(FichierValide, "\"\xA7" "00- ", "\xA7" "00-a$\"b"), "\xA7\"\r\n", "\xA7\r\n"),
         "l'enregistrement de la cellule C97:L93 contient « $\" », que le fichier ne peut pas garder tel quel (ligne 6).", 6},
    };
    for (const auto& c : cas) {
        // A new witness for each case, so that one failed read cannot hide or cause a difference
        // in the next.
        ProjetLu lu = ProjetTémoin();
        const Résultat r = LitOctetsProjet(c.octets, "Ecole.hvx", lu);
        ASSERT_FALSE(r) << c.quoi;
        // The file name and the line number are also returned as separate values, and must agree
        // with those in the message.
        EXPECT_EQ(r.message, préfixe + c.message) << c.quoi;
        EXPECT_EQ(r.fichier, "Ecole.hvx") << c.quoi;
        EXPECT_EQ(r.ligne, c.ligne) << c.quoi;
        AttendTémoin(lu);
    }
}

// A file that is not a project at all (random bytes, a single NUL, one line of 10 MB): one message
// that names the file, says what is wrong and on which line, and quotes at most a short,
// printable excerpt; the project read is left as it was.
TEST(FichierProjet, UnFichierBinaireOuDémesuréDonneUnMessageCourtEtLisible)
{
    const std::string préfixe = "Le fichier Ecole.hvx n'est pas un projet Hydravex lisible : ";
    // A fixed seed: the C++ standard defines the sequence of std::mt19937, so each run reads the
    // same 4096 bytes and a failure can be repeated.
    std::mt19937 aléa(49);
    std::string hasard(4096, '\0');
    for (char& o : hasard) o = static_cast<char>(aléa() & 0xFF);
    // Bytes that cannot be shown become "?", one for one, and a long text is cut with "…". Ten
    // million digits are not refused as a number: the file is reported as ending too early. The
    // NUL is built with a length, as the literal "\0" alone would convert to an empty string.
    const struct {
        const char* quoi;
        std::string octets;
        std::string message;  // after the prefix; empty: checked for its form only
        int ligne;
    } cas[] = {
        {"un seul octet nul", std::string(1, '\0'), "« ? » n'est pas un nombre (ligne 1).", 1},
        {"10 Mo sur une ligne", std::string(10'000'000, 'x'), "« xxxxxxxxxxxxxxxxxxxxxxxx… » n'est pas un nombre (ligne 1).",
         1},
        {"10 Mo de chiffres sur une ligne", std::string(10'000'000, '7'), "il s'arrête avant sa dernière ligne (ligne 1).", 1},
        {"des commandes et des octets hors UTF-8", "\x1B[2J\x81\x9D\r\n", "« ?[2J?? » n'est pas un nombre (ligne 1).", 1},
        {"octets au hasard", hasard, "", 0},
    };
    for (const auto& c : cas) {
        ProjetLu lu = ProjetTémoin();
        const Résultat r = LitOctetsProjet(c.octets, "Ecole.hvx", lu);
        ASSERT_FALSE(r) << c.quoi;
        AttendTémoin(lu);
        // An exact text is compared whole; for the random bytes only the form is checked: prefix,
        // line number, length and characters.
        if (!c.message.empty()) {
            EXPECT_EQ(r.message, préfixe + c.message) << c.quoi;
            EXPECT_EQ(r.ligne, c.ligne) << c.quoi;
            continue;
        }
        EXPECT_TRUE(r.message.starts_with(préfixe)) << r.message;
        EXPECT_TRUE(r.message.ends_with(" (ligne " + std::to_string(r.ligne) + ").")) << r.message;
        EXPECT_GE(r.ligne, 1);
        EXPECT_LT(r.message.size(), 300u) << r.message;
        std::size_t i = 0;
        char32_t caractère = 0;
        while (i < r.message.size()) {
            // An ASSERT is needed here: the loop goes forward only through the index that
            // LitPointDeCode moves, so continuing after a failed decoding could repeat it without
            // end.
            ASSERT_TRUE(LitPointDeCode(r.message, i, caractère)) << r.message;
            // Rejects the control characters below 0x20 and those from 0x7F to 0x9F, which a
            // terminal could act on instead of showing.
            EXPECT_FALSE(caractère < 0x20 || (caractère >= 0x7F && caractère <= 0x9F)) << r.message;
        }
    }
}

TEST(FichierProjet, UnFichierIntrouvableOuIllisibleEstRefuséSansRienChanger)
{
    DossierTemporaire d;
    const fs::path absent = d.Chemin() / "Absent.hvx";
    const fs::path dossier = d.Chemin() / "Dossier.hvx";
    // A folder bearing a project's name exists but has no content to read, so it must give a
    // different message from the absent file.
    fs::create_directory(dossier);
    const fs::path valide = d.Fichier("Ecole.hvx", FichierValide);

    ProjetLu lu = ProjetTémoin();
    Résultat r = LitFichierProjet(absent, lu);
    EXPECT_EQ(r.message, "Le fichier " + absent.string() + " est introuvable.");
    AttendTémoin(lu);
    r = LitFichierProjet(dossier, lu);
    EXPECT_EQ(r.message, "Le fichier " + dossier.string() + " ne peut pas être lu.");
    AttendTémoin(lu);

    ASSERT_TRUE(LitFichierProjet(valide, lu));
    EXPECT_EQ(lu.Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    // The same ProjetLu still held the witness's radiator at 5,5: a successful read replaces the
    // old drawing and does not add to it.
    EXPECT_EQ(lu.Dessin(5, 5), Pièce::Aucune);
    EXPECT_EQ(lu.Vue, VueProjet({177, 177, 176.3889, 176.3889, 88, 88}));
}

TEST(FichierProjet, UnEnregistrementQuiÉchoueGardeLAncienFichier)
{
    DossierTemporaire d;
    const std::string ancien = FichierValide;
    const fs::path chemin = d.Fichier("Dossiers/Ecole.hvx", ancien);
    VariablesCommunes v;
    // This drawing differs from the old file, so any byte of it reaching the disk during a failed
    // save is seen.
    v.Dessin.PoseDessin(40, 40, Pièce::DeuxTubesVerticauxOrigine);
    v.Dessin.PoseDessin(40, 39, Pièce::RadiateurHaut);

    // Makes a replacement for a system operation that takes any arguments, sets errno to the given
    // number and returns -1, as a failing call does.
    const auto échoue = [](int numéro) {
        return [numéro](auto...) {
            errno = numéro;
            return -1;
        };
    };
    // Starts from the real operations and changes one: everything before the rename really happens
    // on disk, and only the last step fails.
    OpérationsEnregistrement lectureSeule = OpérationsEnregistrement::Système();
    lectureSeule.renommer = échoue(EROFS);
    OpérationsEnregistrement interdit = OpérationsEnregistrement::Système();
    interdit.renommer = échoue(EACCES);
    OpérationsEnregistrement disquePlein = OpérationsEnregistrement::Système();
    // The first call writes half of the bytes and reports it, which is a legal short write; the
    // call for the rest then fails as on a full disk. The lambda is mutable because it keeps the
    // number of calls itself.
    disquePlein.écrire = [appels = 0](int fd, const void* données, std::size_t taille) mutable -> ssize_t {
        if (++appels == 1) return ::write(fd, données, taille / 2);
        errno = ENOSPC;
        return -1;
    };
    for (const OpérationsEnregistrement* opérations : {&lectureSeule, &interdit, &disquePlein}) {
        const Résultat r = EnregistreFichierProjet(chemin, v, VueNouveauDessin, RéglagesParDéfaut, *opérations);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.message, "Erreur lors de l'enregistrement de " + chemin.string() + ".");
        EXPECT_EQ(ContenuFichier(chemin), ancien);
        // The project is the only entry left in its folder: a failed save must also remove any
        // temporary file it made.
        EXPECT_EQ(std::distance(fs::directory_iterator(chemin.parent_path()), fs::directory_iterator()), 1);
    }

    const fs::path sansDossier = d.Chemin() / "Absent" / "Ecole.hvx";
    const Résultat r = EnregistreFichierProjet(sansDossier, v, VueNouveauDessin, RéglagesParDéfaut);
    EXPECT_EQ(r.message, "Erreur lors de l'enregistrement de " + sansDossier.string() + ".");
    EXPECT_FALSE(fs::exists(sansDossier.parent_path()));

    // The same variables are saved with the real operations, which shows that the failures above
    // left them usable.
    ASSERT_TRUE(EnregistreFichierProjet(chemin, v, VueNouveauDessin, RéglagesParDéfaut));
    ProjetLu lu;
    ASSERT_TRUE(LitFichierProjet(chemin, lu));
    EXPECT_EQ(lu.Dessin(40, 39), Pièce::RadiateurHaut);
}

TEST(FichierProjet, UnProjetOuvertRemplaceToutLeDessin)
{
    // The window of a fresh start has its own origin; the project's drawing takes its place whole.
    VariablesCommunes v;
    v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    EcritChamp(v.DonnéesCellule, 97, 93, NomLocal, "ancien");
    // Puts the origin in another cell than the one already drawn, so that a merge of the two
    // drawings would leave two origins.
    const std::string octets = Remplace(FichierValide, "97,93", "50,60");
    ProjetLu lu;
    ASSERT_TRUE(LitOctetsProjet(octets, "/études/Ecole.hvx", lu));
    AdopteProjet(v, std::move(lu), "/études/Ecole.hvx");
    EXPECT_EQ(v.Dessin(50, 60), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(v.Dessin(97, 93), Pièce::Aucune);
    EXPECT_FALSE(v.DonnéesCellule.PossèdeEnregistrement(97, 93));
    // Counting the records also catches a stale one in a cell where no piece is drawn any more.
    EXPECT_EQ(v.DonnéesCellule.NombreEnregistrements(), 1u);
    EXPECT_EQ(v.CheminFichierProjet, "/études/Ecole.hvx");
}

TEST(FichierProjet, NomsDeFichiers)
{
    // Only the exact lower-case ending counts: "Ecole.HVX" gets a second extension, and "hvx"
    // without a dot is an ordinary name. A study's name keeps its ".sdv" and gains ".hvx", so
    // saving does not overwrite the study.
    const struct {
        const char* choisi;
        const char* enregistré;
        bool étude;
    } noms[] = {
        {"Ecole", "Ecole.hvx", false},
        {"Ecole.hvx", "Ecole.hvx", false},
        {"Ecole.HVX", "Ecole.HVX.hvx", false},
        {"/a/Dossiers/École", "/a/Dossiers/École.hvx", false},
        {"hvx", "hvx.hvx", false},
        {"Pertes.sdv", "Pertes.sdv.hvx", true},
        {"Pertes.SDV", "Pertes.SDV.hvx", false},
    };
    for (const auto& n : noms) {
        EXPECT_EQ(NomProjetEnregistré(n.choisi), n.enregistré);
        EXPECT_EQ(EstÉtudeSdv(n.choisi), n.étude) << n.choisi;
    }

    DossierTemporaire d;
    EXPECT_EQ(DossierProjets(d.Chemin()), d.Chemin() / "Dossiers");
    // "Dossiers" is the answer when neither spelling exists; an existing "dossiers" is used as it
    // is.
    fs::create_directory(d.Chemin() / "dossiers");
    EXPECT_EQ(DossierProjets(d.Chemin()), d.Chemin() / "dossiers");
}

TEST(FichierProjet, CheminDeLaLigneDeCommande)
{
    using Arguments = std::vector<std::string>;
    // The arguments are joined with one blank, because an unquoted path holding a blank arrives in
    // pieces. Then one pair of enclosing quotes is removed, and only one: a doubled pair leaves a
    // single pair, and a lone quote stays.
    const std::pair<Arguments, std::string> cas[] = {
        {{}, ""},
        {{"/home/bureau/Dossiers/Ecole.hvx"}, "/home/bureau/Dossiers/Ecole.hvx"},
        {{"\"/home/bureau/Mes études/Ecole.hvx\""}, "/home/bureau/Mes études/Ecole.hvx"},
        {{"/home/bureau/Mes", "études/Ecole.hvx"}, "/home/bureau/Mes études/Ecole.hvx"},
        {{"\"/home/bureau/Mes", "études/Ecole.hvx\""}, "/home/bureau/Mes études/Ecole.hvx"},
        {{"\"\"x.hvx\"\""}, "\"x.hvx\""},
        {{"\""}, "\""},
    };
    for (const auto& [arguments, chemin] : cas) EXPECT_EQ(CheminLigneDeCommande(arguments), chemin);
}

TEST(FichierProjet, LeFluideEauEstChoisiParSonNom)
{
    using Liste = std::vector<std::string>;
    // The whole name must match, so "Eau glycolée 20" is passed over and index 2 is found. Case
    // does not matter; without a match the first fluid is taken, and an empty list gives -1.
    EXPECT_EQ(IndexFluideOuverture(Liste{"Eau glycolée 20", "Eau glycolée 30", "Eau"}), 2);
    EXPECT_EQ(IndexFluideOuverture(Liste{"Ethylène glycol", "eau"}), 1);
    EXPECT_EQ(IndexFluideOuverture(Liste{"Ethylène glycol", "Propylène glycol"}), 0);
    EXPECT_EQ(IndexFluideOuverture(Liste{}), -1);
}

TEST(SuiviModifications, LeDessinLesEnregistrementsEtLesRéglagesPasLaVue)
{
    VariablesCommunes v;
    v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    v.Dessin.PoseDessin(97, 92, Pièce::RadiateurHaut);
    EcritChamp(v.DonnéesCellule, 97, 92, NomLocal, "Bureau");
    RéglagesCalcul réglages = RéglagesParDéfaut;
    SuiviModifications suivi;
    // Never saved: a question is due.
    EXPECT_TRUE(suivi.Modifié(v, VueNouveauDessin, réglages));

    suivi.MarqueEnregistré(v, VueNouveauDessin, réglages);
    EXPECT_FALSE(suivi.Modifié(v, VueNouveauDessin, réglages));
    // Scrolling and a new window size change nothing the user made.
    const VueProjet défilée{177, 177, 50, 60, 10, 20};
    EXPECT_FALSE(suivi.Modifié(v, défilée, réglages));
    // Nor does a save that gives the origin its blank record.
    OctetsFichierProjet(v, VueNouveauDessin, réglages);
    EXPECT_FALSE(suivi.Modifié(v, VueNouveauDessin, réglages));

    EcritChamp(v.DonnéesCellule, 97, 92, NomLocal, "Atelier");
    EXPECT_TRUE(suivi.Modifié(v, VueNouveauDessin, réglages));
    // Putting the old name back makes the project unmodified again: the contents are compared with
    // those marked as saved, rather than a flag being raised at each edit. The drawing is tested
    // the same way below.
    EcritChamp(v.DonnéesCellule, 97, 92, NomLocal, "Bureau");
    EXPECT_FALSE(suivi.Modifié(v, VueNouveauDessin, réglages));

    v.Dessin.PoseDessin(96, 92, Pièce::TubesHorizontaux);
    EXPECT_TRUE(suivi.Modifié(v, VueNouveauDessin, réglages));
    v.Dessin.PoseDessin(96, 92, Pièce::Aucune);
    EXPECT_FALSE(suivi.Modifié(v, VueNouveauDessin, réglages));

    réglages.TempératureDépart() = "70";
    EXPECT_TRUE(suivi.Modifié(v, VueNouveauDessin, réglages));
    // Marking again makes the new setting the reference for later comparisons.
    suivi.MarqueEnregistré(v, VueNouveauDessin, réglages);
    EXPECT_FALSE(suivi.Modifié(v, VueNouveauDessin, réglages));
}

TEST(ExempleLivré, UnRéseauCompletQuiSeRelitEtSeRéécritÀLIdentique)
{
    const fs::path chemin = fs::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx";
    ProjetLu lu;
    const Résultat r = LitFichierProjet(chemin, lu);
    ASSERT_TRUE(r) << r.message;

    int origines = 0;
    int radiateurs = 0;
    // Index 0 is unused so that sides can be used directly as indices. Rows grow downwards: the
    // top neighbour of column 10, row 10 is column 10, row 9.
    constexpr int dc[] = {0, 0, 1, 0, -1};  // by side: 1 top, 2 right, 3 bottom, 4 left
    constexpr int dl[] = {0, -1, 0, 1, 0};
    for (int colonne = 1; colonne <= DernierIndiceGrille; ++colonne) {
        for (int ligne = 1; ligne <= DernierIndiceGrille; ++ligne) {
            const Pièce pièce = lu.Dessin(colonne, ligne);
            if (pièce == Pièce::Aucune) continue;
            const std::string cellule = RéférenceCellule(colonne, ligne);
            const auto champ = [&](int n) { return LitChamp(lu.DonnéesCellule, colonne, ligne, n); };
            // Every branch meets a branch of its neighbour, and only those.
            for (int côté = 1; côté <= 4; ++côté) {
                const Pièce voisin = lu.Dessin(colonne + dc[côté], ligne + dl[côté]);
                // Both must reach the shared edge or neither: the top side (1) of a cell is
                // compared with the bottom side (3) of the cell above. A tube that ends against a
                // piece not reaching back fails here.
                EXPECT_EQ(AtteintCôté(pièce, côté), AtteintCôté(voisin, CôtéOpposé(côté))) << cellule << " côté " << côté;
            }
            // The origin has its joints checked above, but the temperature and tube lengths
            // required below are not asked of it.
            if (pièce == Pièce::DeuxTubesVerticauxOrigine) {
                ++origines;
                continue;
            }
            // What the calculation's input check asks of each cell.
            EXPECT_GT(LitNombre(champ(TempératureLocal)), 0) << cellule;
            for (int tube = 1; tube <= 4; ++tube)
                if (DescriptionDe(pièce)->PossèdeTube(tube)) {
                    EXPECT_GT(LitNombre(champ(LongueurTube(tube))), 0) << cellule << " tube " << tube;
                }
            if (EstRadiateur(pièce)) {
                ++radiateurs;
                // An unfilled field holds one blank, not an empty text, so the name is compared
                // with " ".
                EXPECT_NE(champ(NomLocal), " ") << cellule;
                EXPECT_GT(LitNombre(champ(DéperditionsLocal)), 0) << cellule;
            }
        }
    }
    EXPECT_EQ(origines, 1);
    EXPECT_GE(radiateurs, 3);
    // The count stored on the file's first line must match the radiators actually drawn.
    EXPECT_EQ(radiateurs, lu.NombreRadiateurs);

    // Written by the program's own writer: saving it again gives the same bytes.
    const VueProjet vue = lu.Vue;
    // The view and the settings are copied first, because AdopteProjet is given the project by
    // move.
    const RéglagesCalcul réglages = lu.Réglages;
    VariablesCommunes v;
    AdopteProjet(v, std::move(lu), chemin.string());
    // Equality of every byte covers the order of the cells, the form of the numbers and the
    // records all at once. A change to the writer's format fails here until the example is saved
    // again.
    EXPECT_EQ(OctetsFichierProjet(v, vue, réglages), ContenuFichier(chemin));
}
