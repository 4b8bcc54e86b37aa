/*
 * Exercises EnvoiTableauExcel through fake ports that replay queued answers and record what was
 * asked, so no real dialog or spreadsheet program is involved. The fixture supplies a temporary
 * folder and a filled sheet, and each call gets a new PortsFactices, so its records hold that call
 * alone. Answers must be queued before the call, and the records are read after it. The tests
 * follow three paths: the workbook opens, the opening fails and the user picks a place, or the
 * temporary folder is unusable and the user is asked straight away.
 */
#include "calculation/EnvoiExcel.h"

#include "calculation/FeuilleResultats.h"
#include "socle/DossierTemporaire.h"
#include "socle/Grille.h"
#include "socle/PortsFactices.h"

#include "OutilUnzip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Export : ::testing::Test {
    DossierTemporaire dossier;
    Grille f;
    // The sheet is filled before each test body, which is what lets the tests pass f.Rows() and
    // f.Cols() as the exported size.
    void SetUp() override { ConstruitFeuille(f, 0x00C0FFFF); }
};

}  // namespace

// The workbook's cells, layout and package are read back in tests/calculation/qt/ClasseurRelu_test.cpp,
// by a reader of its own; here, where the export puts it and what it asks.

TEST_F(Export, LeClasseurSOuvreDansUnDossierPrivé)
{
    PortsFactices ports;
    const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, dossier.Chemin());
    ASSERT_EQ(ports.programmes.documentsOuverts, std::vector<std::string>{chemin.string()});
    EXPECT_EQ(chemin.filename(), "Calcul des canalisations.xlsx");
    // Two levels up is the given folder: the workbook sits in a subfolder of its own, whose rights
    // are checked next.
    EXPECT_EQ(chemin.parent_path().parent_path(), dossier.Chemin());
    struct stat s {};
    // Fatal, since a failed stat would leave the mode at zero and make the next check meaningless.
    ASSERT_EQ(::stat(chemin.parent_path().c_str(), &s), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner alone.
    EXPECT_EQ(s.st_mode & 0777, 0700u);
    EXPECT_TRUE(ports.dialogues.messages.empty());
}

TEST_F(Export, SansProgrammeLeMessagePuisLeClasseurEnregistréOùLUtilisateurLeDit)
{
    // Kept apart from the folder the user saves in, so that its being empty at the end of a case
    // shows nothing was left behind.
    const fs::path temporaire = dossier.Chemin() / "tmp";
    fs::create_directory(temporaire);
    const fs::path projets = dossier.Chemin() / "Chantiers";
    fs::create_directory(projets);
    const std::string projet = (projets / "Maison Durand.hvx").string();
    // A place no one can write into, root included: a "folder" that is a file.
    const fs::path bloqué = dossier.Fichier("Fichier", "x") / "Maison Durand.xlsx";
    const struct {
        const char* cas;
        // nullopt is a cancelled dialog. The number of answers is also the number of dialogs
        // expected, so two answers mean the dialog came twice.
        std::vector<std::optional<std::string>> réponses;  // the save dialog's answers
        // Each case that saves uses a different name, so a file from an earlier case cannot
        // satisfy a later one.
        fs::path attendu;                                  // where the workbook is kept ("" none)
        std::vector<std::string> messages;                 // after the one that no program opened it
    } cas[] = {
        {"choisi", {(projets / "Résultats.xlsx").string()}, projets / "Résultats.xlsx", {}},
        {"sans extension", {(projets / "Résultats bis").string()}, projets / "Résultats bis.xlsx", {}},
        {"annulé", {std::nullopt}, "", {}},
        // A place the workbook cannot be written: the save's message names the file, and the
        // dialog comes again.
        {"lecture seule", {bloqué.string(), (projets / "Ailleurs.xlsx").string()}, projets / "Ailleurs.xlsx",
         {"Enregistrement impossible : " + bloqué.string()}},
    };
    for (const auto& c : cas) {
        PortsFactices ports;
        ports.programmes.résultatsOuverture = {RésultatOuverture::Échec};
        ports.dialogues.réponsesEnregistrement.assign(c.réponses.begin(), c.réponses.end());
        const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, temporaire, projet);
        EXPECT_EQ(chemin, c.attendu) << c.cas;
        ASSERT_GE(ports.dialogues.messages.size(), 1u) << c.cas;
        EXPECT_EQ(ports.dialogues.messages[0].texte,
                  "Une erreur est survenue lors de la tentative d'ouverture d 'Excel.\r\n\r\n"
                  "Microsoft Excel n'est peut-être pas installé sur votre machine.");
        EXPECT_EQ(ports.dialogues.messages[0].icône, IcôneMessage::Critique);
        EXPECT_EQ(ports.dialogues.messages[0].titre, "");
        // Guards the indexing below: with one extra message expected, exactly two must be
        // recorded.
        ASSERT_EQ(ports.dialogues.messages.size(), 1 + c.messages.size()) << c.cas;
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(ports.dialogues.messages[i + 1].texte.starts_with(c.messages[i])) << ports.dialogues.messages[i + 1].texte;
        // The dialog proposes the project's folder and name.
        ASSERT_EQ(ports.dialogues.fichiers.size(), c.réponses.size()) << c.cas;
        EXPECT_TRUE(ports.dialogues.fichiers[0].enregistrement);
        // Folder and name derive from the project path, its .hvx extension giving way to .xlsx.
        EXPECT_EQ(ports.dialogues.fichiers[0].demande.dossier, projets.string());
        EXPECT_EQ(ports.dialogues.fichiers[0].demande.nomFichier, "Maison Durand.xlsx");
        // A cancelled save returns an empty path, so there is no archive to read.
        if (!c.attendu.empty()) {
            EXPECT_NE(MembreParUnzip(c.attendu, "xl/worksheets/sheet1.xml").find("<sheetData"), std::string::npos) << c.cas;
        }
        EXPECT_TRUE(fs::is_empty(temporaire)) << c.cas << " : un dossier temporaire reste";
    }
}

TEST_F(Export, UnDossierTemporaireImpossibleNommeLeClasseurEtDemandeOùLEnregistrer)
{
    // A temporary folder that cannot hold a folder (root included).
    PortsFactices ports;
    const fs::path fermé = dossier.Fichier("pas-un-dossier", "x");
    const fs::path cible = dossier.Chemin() / "Calcul.xlsx";
    ports.dialogues.réponsesEnregistrement = {cible.string()};
    // No project path is passed here, so the dialog falls back to the default workbook name.
    const fs::path chemin = EnvoiTableauExcel(f, f.Rows(), f.Cols(), ports.dialogues, ports.programmes, fermé);
    EXPECT_EQ(chemin, cible);
    ASSERT_EQ(ports.dialogues.messages.size(), 1u);
    EXPECT_EQ(ports.dialogues.messages[0].texte, "Erreur lors de l'enregistrement de Calcul des canalisations.xlsx.");
    EXPECT_EQ(ports.dialogues.messages[0].titre, "Calorvane.");
    // The workbook saved at the chosen place is not opened afterwards.
    EXPECT_TRUE(ports.programmes.documentsOuverts.empty());
    ASSERT_EQ(ports.dialogues.fichiers.size(), 1u);
    EXPECT_EQ(ports.dialogues.fichiers[0].demande.nomFichier, "Calcul des canalisations.xlsx");
    EXPECT_NE(MembreParUnzip(cible, "xl/worksheets/sheet1.xml").find("<sheetData"), std::string::npos);
}
