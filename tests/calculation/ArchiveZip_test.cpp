/*
 * Builds zip archives and xlsx workbooks in memory, then checks both the bytes produced and the
 * cases where none may be produced. A member is either added whole with Ajoute or opened with
 * Commence, fed through Écrit and closed with Termine, before Ferme hands over the bytes. On
 * refusal, Ferme and ClasseurXlsx return false and leave the output string empty.
 */
#include "calculation/ArchiveZip.h"
#include "calculation/ClasseurXlsx.h"

#include "socle/DossierTemporaire.h"

#include "OutilUnzip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

}  // namespace

// Members empty, small, and larger than the buffers deflate is given (written in pieces), taken
// back whole by an independent tool, their check sums right.
TEST(ArchiveZip, LesMembresRelusParUnzip)
{
    DossierTemporaire dossier;
    std::string grand;
    // The multiplier and the modulus share no factor, so the numbers repeat only after 10007
    // cells, some 240 kB, well beyond deflate's 32 kB window.
    for (int i = 0; grand.size() < (3u << 20); ++i) grand += "<c t=\"s\"><v>" + std::to_string(i * 7919 % 10007) + "</v></c>";
    ArchiveZip zip(1);
    zip.Ajoute("vide.txt", "");
    zip.Ajoute("dossier/petit.xml", "<a>é</a>");
    zip.Commence("grand.xml");
    for (std::size_t i = 0; i < grand.size(); i += 100000) zip.Écrit(std::string_view(grand).substr(i, 100000));
    zip.Termine();
    std::string octets;
    ASSERT_TRUE(zip.Ferme(octets));
    const fs::path chemin = dossier.Chemin() / "a.zip";
    // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
    // closed before unzip opens it.
    std::ofstream(chemin, std::ios::binary) << octets;
    EXPECT_EQ(UnzipTest(chemin), 0);
    EXPECT_EQ(MembreParUnzip(chemin, "vide.txt"), "");
    EXPECT_EQ(MembreParUnzip(chemin, "dossier/petit.xml"), "<a>é</a>");
    EXPECT_EQ(MembreParUnzip(chemin, "grand.xml"), grand);
    EXPECT_LT(octets.size(), grand.size() / 3) << "compressé";
}

TEST(ArchiveZip, UnMembreInachevéNeFaitPasDArchive)
{
    ArchiveZip zip(1);
    zip.Commence("ouvert.xml");
    zip.Écrit("<a/>");
    // Filled beforehand, so that an empty string afterwards proves Ferme cleared it.
    std::string octets = "x";
    EXPECT_FALSE(zip.Ferme(octets));
    EXPECT_TRUE(octets.empty());
}

// A sheet a worksheet cannot hold gives no workbook, rather than one a spreadsheet program refuses.
TEST(ClasseurXlsx, UneFeuilleHorsDesLimitesNeDonneRien)
{
    const auto cellule = [](std::uint32_t l, int c, std::uint32_t chaîne = CelluleXlsx::Vide) {
        return CelluleXlsx{l, static_cast<std::uint16_t>(c), StyleXlsx::Aucun, chaîne};
    };
    // Cells must rise by row, then by column; gaps are allowed, as from column 1 to 3 in the valid
    // case.
    const struct {
        const char* cas;
        std::vector<CelluleXlsx> cellules;
        std::vector<FeuilleXlsx::Plage> fusions;
        bool valable;
    } cas[] = {
        {"en ordre", {cellule(1, 1, 0), cellule(1, 3), cellule(2, 1, 0)}, {{1, 1, 1, 2}}, true},
        {"lignes à rebours", {cellule(2, 1), cellule(1, 1)}, {}, false},
        {"colonnes à rebours", {cellule(1, 2), cellule(1, 1)}, {}, false},
        {"une cellule deux fois", {cellule(1, 1), cellule(1, 1)}, {}, false},
        {"ligne 0", {cellule(0, 1)}, {}, false},
        {"au-delà de la dernière ligne", {cellule(FeuilleXlsx::LignesMaxi + 1, 1)}, {}, false},
        {"au-delà de la dernière colonne", {cellule(1, FeuilleXlsx::ColonnesMaxi + 1)}, {}, false},
        {"chaîne inconnue", {cellule(1, 1, 1)}, {}, false},
        {"fusion à rebours", {}, {{1, 3, 1, 2}}, false},
    };
    for (const auto& c : cas) {
        FeuilleXlsx f;
        // One string, so index 0 is known and index 1 is not.
        f.chaînes = {"a"};
        f.cellules = c.cellules;
        f.fusions = c.fusions;
        std::string octets = "x";
        EXPECT_EQ(ClasseurXlsx(f, octets), c.valable) << c.cas;
        EXPECT_EQ(octets.empty(), !c.valable) << c.cas;
    }
}

TEST(ClasseurXlsx, LettresDesColonnes)
{
    // Base 26 without a zero digit: 702 = 26*26 + 26 gives ZZ, and 16384 = 24*676 + 6*26 + 4 gives
    // XFD.
    for (const auto& [colonne, lettres] : std::vector<std::pair<int, std::string>>{
             {1, "A"}, {26, "Z"}, {27, "AA"}, {39, "AM"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}})
        EXPECT_EQ(LettresColonne(colonne), lettres) << colonne;
}
