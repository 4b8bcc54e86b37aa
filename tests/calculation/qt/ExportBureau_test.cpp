// "Export Excel" through the desktop's own opener: where the desktop has an opener but no program
// for .xlsx, the workbook is not left in a temporary folder as if shown; the user is asked where to
// keep it. On a real X11 display (ctest runs it under xvfb-run; offscreen Qt opens no document).
#include "calculation/EnvoiExcel.h"
#include "calculation/FeuilleResultats.h"
#include "plateforme/ProgrammesQt.h"
#include "socle/Grille.h"
#include "socle/PortsFactices.h"

#include "BureauFactice.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(SurX11, LExportSansProgrammePourLeClasseurDemandeOùLeGarderEtAvecUnLOuvre)
{
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "hors d'un affichage X11";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const fs::path racine(dossier.path().toStdString());
    const fs::path temporaire = racine / "tmp";
    fs::create_directory(temporaire);
    const std::string projet = (racine / "Maison Durand.hvx").string();
    Grille feuille;
    ConstruitFeuille(feuille, 0x00C0FFFF);
    BureauFactice bureau;
    ASSERT_TRUE(bureau.Valide());
    ProgrammesQt programmes(QDir::tempPath());

    // No program for .xlsx: the message, then the save dialog; the workbook goes where the user
    // says and nothing stays in the temporary folder.
    {
        bureau.Prépare(BureauFactice::Association::Aucune);
        FauxDialogues dialogues;
        const fs::path choisi = racine / "Résultats.xlsx";
        dialogues.réponsesEnregistrement = {choisi.string()};
        EXPECT_EQ(EnvoiTableauExcel(feuille, feuille.Rows(), feuille.Cols(), dialogues, programmes, temporaire, projet),
                  choisi);
        ASSERT_EQ(dialogues.messages.size(), 1u);
        EXPECT_EQ(dialogues.messages[0].texte, MessageTableurAbsent);
        ASSERT_EQ(dialogues.fichiers.size(), 1u);
        EXPECT_EQ(dialogues.fichiers[0].demande.nomFichier, "Maison Durand.xlsx");
        EXPECT_TRUE(fs::is_regular_file(choisi));
        EXPECT_TRUE(fs::is_empty(temporaire));
        EXPECT_FALSE(bureau.Ouvert(500).has_value());
    }
    // A program for .xlsx: the opener gets the workbook, no message, no dialog.
    {
        bureau.Prépare(BureauFactice::Association::Programme);
        FauxDialogues dialogues;
        const fs::path ouvert =
            EnvoiTableauExcel(feuille, feuille.Rows(), feuille.Cols(), dialogues, programmes, temporaire, projet);
        EXPECT_EQ(ouvert.filename(), NomClasseurRésultats);
        EXPECT_EQ(ouvert.parent_path().parent_path(), temporaire);
        EXPECT_TRUE(dialogues.messages.empty());
        EXPECT_TRUE(dialogues.fichiers.empty());
        const std::optional<QString> ouvreur = bureau.Ouvert();
        ASSERT_TRUE(ouvreur.has_value());
        EXPECT_TRUE(ouvreur->contains("canalisations.xlsx")) << ouvreur->toStdString();
    }
}
