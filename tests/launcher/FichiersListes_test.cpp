#include "launcher/FichiersListes.h"

#include "ListesDeTest.h"
#include "socle/ChampsFichier.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>
#include <random>

TEST(FichiersListes, UneLigneParChampLesGuillemetsIntérieursGardés)
{
    struct Cas {
        std::string octets;
        std::vector<LigneListe> lignes;
    };
    const Cas cas[] = {
        {"", {}},
        {"\"a\"\r\n\"b\"\r\n\"\"\r\n\"d\"\r\n", {{"a", "b", "", "d"}}},
        // A double quote inside a field stays; the fields after it keep their places.
        {"\"le \"grand\" projet\"\r\n\"\"\"\r\n\"x\"\r\n\"y\"\r\n", {{"le \"grand\" projet", "\"", "x", "y"}}},
        // Blanks kept, LF alone, a line without quotes, a last line without its line end.
        {"\"  a \"\n sans guillemets \n\"\"\n\"fin\"", {{"  a ", " sans guillemets ", "", "fin"}}},
        // Windows-1252: accents, the euro sign and the bytes the code page leaves undefined.
        {"\"\xE9t\xE9\"\r\n\"\x80\x81\x9C\"\r\n\"\"\r\n\"\"\r\n", {{"été", "€\xC2\x81œ", "", ""}}},
        // A short last row is padded and kept.
        {"\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n\"e\"\r\n\"f\"\r\n", {{"a", "b", "c", "d"}, {"e", "f", "", ""}}},
    };
    for (const Cas& c : cas) EXPECT_EQ(LitLignesListe(c.octets, 4), c.lignes) << c.octets;
}

namespace {
// The reading line by line through the shared field reader, each line a string less one trailing
// and one leading double quote: what the list reader gave before it read the file in one piece.
std::vector<LigneListe> LignesParLeLecteurDeChamps(std::string_view octets, int champs)
{
    std::vector<LigneListe> lignes;
    LecteurChamps lecteur(octets);
    while (auto ligne = lecteur.Ligne()) {
        if (lignes.empty() || static_cast<int>(lignes.back().size()) == champs) lignes.emplace_back();
        std::string champ = std::move(*ligne);
        if (!champ.empty() && champ.back() == '"') champ.pop_back();
        if (!champ.empty() && champ.front() == '"') champ.erase(0, 1);
        lignes.back().push_back(std::move(champ));
    }
    if (!lignes.empty()) lignes.back().resize(static_cast<std::size_t>(champs));
    return lignes;
}

// A text's bytes, the line ends and the bytes above 0x7E shown as codes.
std::string Aperçu(std::string_view texte)
{
    std::string aperçu;
    for (const char c : texte) {
        const auto o = static_cast<unsigned char>(c);
        if (o >= 0x20 && o < 0x7F) {
            aperçu += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", o);
            aperçu += code;
        }
    }
    return "« " + aperçu + " »";
}
}  // namespace

// Every text of up to five bytes drawn from the line ends, the double quote, a letter and an
// accented letter of the code page, as one, four and five fields a row: the one-piece reading gives
// the rows, field for field, that the line-by-line reading gives.
TEST(FichiersListes, LaLectureDUnePièceDonneLesRangéesDeLaLectureParLignes)
{
    const std::string alphabet = "\r\n\"a\xE9";
    std::vector<std::string> textes{""};
    for (std::size_t début = 0, longueur = 0; longueur < 5; ++longueur) {
        const std::size_t fin = textes.size();
        for (std::size_t i = début; i < fin; ++i)
            for (char c : alphabet) textes.push_back(textes[i] + c);
        début = fin;
    }
    textes.push_back("\"25014\"\r\n\"SCI \"Les Tilleuls\"\"\r\n\"\"\n\r\"x\"\r\r\n sans guillemets \n\"fin");
    ASSERT_EQ(textes.size(), 3907u);
    for (const std::string& texte : textes) {
        for (int champs : {1, ChampsLiens, ChampsRegistre}) {
            const std::vector<LigneListe> attendues = LignesParLeLecteurDeChamps(texte, champs);
            const ListeLue lue = LitListe(texte, champs);
            ASSERT_EQ(lue.Champs(), champs);
            ASSERT_EQ(lue.Rangées(), attendues.size()) << Aperçu(texte);
            EXPECT_EQ(lue.Vide(), attendues.empty());
            for (std::size_t r = 0; r < attendues.size(); ++r)
                for (std::size_t c = 0; c < attendues[r].size(); ++c)
                    ASSERT_EQ(lue.Champ(r, c), attendues[r][c]) << Aperçu(texte) << ", rangée " << r << ", champ " << c;
            ASSERT_EQ(LitLignesListe(texte, champs), attendues) << Aperçu(texte);
        }
    }
}

// Longer texts of lines ended by CR LF or LF, now and then a CR alone (at a line's end, inside a
// line, at the very end) after many lines: the reading by LF alone, up to the first lone CR, then
// by CR or LF, gives the rows of the line-by-line reading.
TEST(FichiersListes, LesLignesFiniesParLFJusquAuPremierCRSeulCommeLaLectureParLignes)
{
    const std::string morceaux[] = {"\"a\"", "\"\"", "x\"y", " ", "\xE9", "\"", "abcdefghijk"};
    const std::string fins[] = {"\r\n", "\r\n", "\r\n", "\n", "\n", "\r", ""};
    std::mt19937 aléa(60);
    for (int essai = 0; essai < 3000; ++essai) {
        std::string texte;
        const int lignes = static_cast<int>(aléa() % 14);
        // Mostly CR LF and LF alone, a lone CR or a line without its end in one text of four.
        const bool crSeul = aléa() % 4 == 0;
        for (int l = 0; l < lignes; ++l) {
            const int n = static_cast<int>(aléa() % 3);
            for (int k = 0; k < n; ++k) texte += morceaux[aléa() % std::size(morceaux)];
            texte += fins[aléa() % (crSeul ? std::size(fins) : 5)];
        }
        if (aléa() % 5 == 0) texte += crSeul ? "\r" : "\"fin\"";
        for (int champs : {1, ChampsLiens, ChampsRegistre}) {
            const std::vector<LigneListe> attendues = LignesParLeLecteurDeChamps(texte, champs);
            ASSERT_EQ(LitLignesListe(texte, champs), attendues) << Aperçu(texte) << ", " << champs << " champs";
        }
    }
}

TEST(FichiersListes, LesOctetsRelusPuisRécritsSontLesMêmes)
{
    const std::string octets =
        "\"25014\"\r\n\"SCI \"Les Tilleuls\"\"\r\n\"  Groupe scolaire \xE9largi \"\r\n\"Note \x80 \x81\x8D\x8F\x90\x9D\"\r\n"
        "\"12/03/2025\"\r\n"
        "\"\"\r\n\"\"\"\"\r\n\"\"\r\n\"\"\r\n\" \"\r\n";
    const auto lignes = LitLignesListe(octets, 5);
    ASSERT_EQ(lignes.size(), 2u);
    const Grille g = GrilleDeTest(5, lignes);
    EXPECT_EQ(OctetsListe(g), octets);
}

namespace {
// The list's bytes as they were written before the lines went straight into the file: each line
// built apart (line breaks as blanks, between double quotes), then converted whole by the writer.
std::string OctetsParLignesConverties(const Grille& grille)
{
    ÉcrivainChamps écrivain;
    for (int l = 1; l < grille.Rows(); ++l) {
        if (LigneBlanche(grille, l)) continue;
        for (int c = 0; c < grille.Cols(); ++c) {
            std::string ligne = "\"";
            const std::string_view texte = grille.TexteVue(l, c);
            for (std::size_t i = 0; i < texte.size(); ++i) {
                if (texte[i] == '\r' || texte[i] == '\n') {
                    ligne += ' ';
                    if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
                } else {
                    ligne += texte[i];
                }
            }
            écrivain.Ligne(ligne + "\"");
        }
    }
    return écrivain.Octets();
}
}  // namespace

// Every text of up to three pieces drawn from the line ends, the double quote, letters, a combining
// accent, broken UTF-8 (a lead byte alone, a continuation byte alone) and characters in and out of
// the code page, next to a cell ending with a letter and one starting with an accent: each cell
// converted part by part gives the bytes of the whole line converted at once.
TEST(FichiersListes, LesLignesÉcritesDirectementSontCellesDeLaLigneConvertieEntière)
{
    const std::vector<std::string> morceaux{"\r", "\n", "\"", "a", "e", "\xCC\x81", "\xC3", "\xA9", "\xC3\xA9",
                                            "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    std::vector<std::string> textes{""};
    for (std::size_t début = 0, longueur = 0; longueur < 3; ++longueur) {
        const std::size_t fin = textes.size();
        for (std::size_t i = début; i < fin; ++i)
            for (const std::string& m : morceaux) textes.push_back(textes[i] + m);
        début = fin;
    }
    ASSERT_EQ(textes.size(), 1464u);
    for (const std::string& texte : textes) {
        const Grille g = GrilleDeTest(3, {{texte, "e", texte}, {"\xCC\x81", texte, "x"}});
        ASSERT_EQ(OctetsListe(g), OctetsParLignesConverties(g)) << Aperçu(texte);
    }
}

TEST(FichiersListes, LesLignesBlanchesNeSontPasÉcritesEtUnSautDeLigneDevientUnBlanc)
{
    const Grille g = GrilleDeTest(4, {{"", "", "", ""},
                                      {"  ", " ", "", "   "},
                                      {"a\r\nb", "c\nd", "e\rf", " "},
                                      {"", "", "", ""}});
    EXPECT_EQ(OctetsListe(g), "\"a b\"\r\n\"c d\"\r\n\"e f\"\r\n\" \"\r\n");
    EXPECT_TRUE(EstBlanc("   "));
    EXPECT_FALSE(EstBlanc(" \t "));
}

namespace {
struct Session {
    DossierTemporaire dossier;
    FauxDialogues dialogues;
    FichierListe fichier{dossier.Chemin(), NomRegistreEtudes, ChampsRegistre};
};
}  // namespace

TEST(FichiersListes, UnFichierAbsentEstCrééParLepremierEnregistrement)
{
    Session s;
    EXPECT_TRUE(s.fichier.Charge(s.dialogues).Vide());
    s.fichier.Enregistre(GrilleDeTest(5, {{"1", "a", "b", "c", "d"}}), s.dialogues);
    EXPECT_EQ(ContenuFichier(s.dossier.Chemin() / "Etudes-Références.txt"), "\"1\"\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n\"d\"\r\n");
    EXPECT_TRUE(s.dialogues.messages.empty());
}

TEST(FichiersListes, UnFichierÀLaCasseDifférenteEstLuEtRemplacé)
{
    Session s;
    const auto chemin = s.dossier.Fichier("ETUDES-RÉFÉRENCES.TXT", "\"7\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    ASSERT_EQ(s.fichier.Charge(s.dialogues).Rangées(), 1u);
    s.fichier.Enregistre(GrilleDeTest(5, {{"8", "", "", "", ""}}), s.dialogues);
    EXPECT_EQ(ContenuFichier(chemin), "\"8\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(s.dossier.Chemin() / "Etudes-Références.txt"));
}

TEST(FichiersListes, UnFichierIllisibleDonneUnMessageEtNestJamaisÉcrit)
{
    Session s;
    // A folder where the file should be: it exists and cannot be read.
    std::filesystem::create_directory(s.dossier.Chemin() / "Etudes-Références.txt");
    std::filesystem::path témoin = s.dossier.Fichier("Etudes-Références.txt/garde", "x");
    EXPECT_TRUE(s.fichier.Charge(s.dialogues).Vide());
    EXPECT_TRUE(s.fichier.Illisible());
    ASSERT_EQ(s.dialogues.messages.size(), 1u);
    EXPECT_EQ(s.dialogues.messages[0].texte, "Fichier illisible ou incomplet : Etudes-Références.txt");
    EXPECT_EQ(s.dialogues.messages[0].titre, "Calorvane");
    EXPECT_EQ(s.dialogues.messages[0].icône, IcôneMessage::Critique);
    s.fichier.Enregistre(GrilleDeTest(5, {{"1", "a", "b", "c", "d"}}), s.dialogues);
    s.fichier.Enregistre(GrilleDeTest(5, {{"1", "a", "b", "c", "d"}}), s.dialogues);
    EXPECT_TRUE(std::filesystem::is_directory(s.dossier.Chemin() / "Etudes-Références.txt"));
    EXPECT_EQ(ContenuFichier(témoin), "x");
    EXPECT_EQ(s.dialogues.messages.size(), 1u);
}

TEST(FichiersListes, UnÉchecDEnregistrementEstSignaléUneFoisEtLeFichierReste)
{
    Session s;
    const auto chemin = s.dossier.Fichier("Etudes-Références.txt", "\"ancien\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
    std::filesystem::permissions(chemin, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    ASSERT_EQ(s.fichier.Charge(s.dialogues).Rangées(), 1u);
    const Grille g = GrilleDeTest(5, {{"nouveau", "", "", "", ""}});
    s.fichier.Enregistre(g, s.dialogues);
    s.fichier.Enregistre(g, s.dialogues);
    ASSERT_EQ(s.dialogues.messages.size(), 1u);
    EXPECT_EQ(s.dialogues.messages[0].texte, "Erreur lors de l'enregistrement de Etudes-Références.txt.");
    EXPECT_EQ(s.dialogues.messages[0].titre, "Calorvane");
    EXPECT_EQ(ContenuFichier(chemin), "\"ancien\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n");
}
