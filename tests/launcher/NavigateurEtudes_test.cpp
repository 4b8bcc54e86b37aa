/*
 * Checks how the launcher lists studies and opens them. A filter option gives a pattern, the
 * pattern selects files in the starting folder, and ShellEx hands a chosen path to the programs
 * port. A failed opening is turned into a numeric code, then into a message for the dialogs port.
 * The folder tests use real temporary directories; the opening tests use fakes.
 */
#include "launcher/NavigateurEtudes.h"

#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

TEST(NavigateurEtudes, LesOptionsDeFiltre)
{
    EXPECT_EQ(LégendeOptionFiltre(0), "Ventrabel ");
    EXPECT_EQ(LégendeOptionFiltre(4), "Planchers chauffants");
    EXPECT_EQ(MotifOption(0), "*.sdv");
    EXPECT_EQ(MotifOption(1), "*.pmr");
    EXPECT_EQ(MotifOption(2), "*.hvx");
    // Options 3 and 4 have a caption but no pattern, which is distinct from an empty pattern.
    EXPECT_EQ(MotifOption(3), std::nullopt);
    EXPECT_EQ(MotifOption(4), std::nullopt);
    EXPECT_EQ(MotifOption(5), "*.sdv;*.pmr;*.hvx");
}

TEST(NavigateurEtudes, LesMotifsSansÉgardÀLaCasse)
{
    EXPECT_TRUE(CorrespondMotif("Maison.HVX", "*.hvx"));
    EXPECT_TRUE(CorrespondMotif("Étude.Pmr", "*.sdv;*.pmr;*.hvx"));
    EXPECT_FALSE(CorrespondMotif("Maison.hvx.bak", "*.hvx"));
    // The dot in the pattern must be present, while "*" may stand for nothing, as ".hvx" shows
    // next.
    EXPECT_FALSE(CorrespondMotif("hvx", "*.hvx"));
    EXPECT_TRUE(CorrespondMotif(".hvx", "*.hvx"));
    EXPECT_TRUE(CorrespondMotif("a1.sdv", "a?.sdv"));
    // "?" takes one character, not one byte: "é" is two bytes in UTF-8.
    EXPECT_TRUE(CorrespondMotif("aé.sdv", "a?.sdv"));
    EXPECT_FALSE(CorrespondMotif("a12.sdv", "a?.sdv"));
    EXPECT_FALSE(CorrespondMotif("x.sdv", ""));
}

TEST(NavigateurEtudes, LesFichiersDuDossierEtLeDossierDeDépart)
{
    DossierTemporaire d;
    d.Fichier("dossiers/b.hvx");
    d.Fichier("dossiers/A.HVX");
    d.Fichier("dossiers/c.sdv");
    d.Fichier("dossiers/notes.txt");
    // A directory whose name fits the pattern must stay out of the list.
    std::filesystem::create_directory(d.Chemin() / "dossiers" / "rep.hvx");
    EXPECT_EQ(DossierDépartNavigateur(d.Chemin()), d.Chemin() / "dossiers");
    // Sorted by name, not in order of creation: b.hvx was made first.
    EXPECT_EQ(FichiersFiltrés(d.Chemin() / "dossiers", "*.hvx"), (std::vector<std::string>{"A.HVX", "b.hvx"}));
    EXPECT_EQ(FichiersFiltrés(d.Chemin() / "dossiers", "*.sdv;*.pmr;*.hvx"),
              (std::vector<std::string>{"A.HVX", "b.hvx", "c.sdv"}));
    EXPECT_TRUE(FichiersFiltrés(d.Chemin() / "absent", "*.hvx").empty());

    DossierTemporaire sansDossiers;
    EXPECT_EQ(DossierDépartNavigateur(sansDossiers.Chemin()), sansDossiers.Chemin());
    // A plain file with the right name doesn't count as the folder, so the root is still the
    // start.
    sansDossiers.Fichier("Dossiers", "un fichier, pas un dossier");
    EXPECT_EQ(DossierDépartNavigateur(sansDossiers.Chemin()), sansDossiers.Chemin());
}

TEST(NavigateurEtudes, LesMessagesDeShellEx)
{
    const std::string chemin = "/bureau/Dossiers/Maison.hvx";
    // Lines are separated by a bare carriage return, and two spaces precede the colon; the
    // comparison is exact.
    auto message = [&](const std::string& numéro, const std::string& texte) {
        return "Error n°" + numéro + "\r" + texte + " sur ouverture  : \r" + chemin;
    };
    EXPECT_EQ(MessageShellEx(2, chemin), message("53", "Fichier non trouvé"));
    EXPECT_EQ(MessageShellEx(5, chemin), message("75", "Erreur/ accès au répertoire ou au fichier"));
    EXPECT_EQ(MessageShellEx(31, chemin), message("-2147220425", "Aucune association définie pour ce type de fichier"));
    EXPECT_EQ(MessageShellEx(11, chemin), message("-2147220445", "L'exécutable n'est pas valide ou est corrompu"));
    EXPECT_EQ(MessageShellEx(27, chemin), message("-2147220429", "Ce type de fichier est sans association valable"));
    EXPECT_EQ(MessageShellEx(0, chemin), message("7", "Dépassement de mémoire"));
    EXPECT_EQ(MessageShellEx(26, chemin), message("75", "Violation de partage !."));
    EXPECT_EQ(MessageShellEx(32, chemin), message("48", "Impossible de trouver la DLL spécifiée."));
    EXPECT_EQ(MessageShellEx(12, chemin),
              message("-2147220444", "Une erreur a surgi au moment d'essayer d'ouvrir ou d'éditer le fichier choisi."));
    // Codes above 32 mean success in the Windows ShellExecute convention, so there is no message;
    // a negative code gives none either.
    EXPECT_EQ(MessageShellEx(33, chemin), std::nullopt);
    EXPECT_EQ(MessageShellEx(-1, chemin), std::nullopt);
}

TEST(NavigateurEtudes, ShellExMontreLÉchecDuPort)
{
    PortsFactices faux;
    // The fake hands these out in order, one for each of the four openings below.
    faux.programmes.résultatsOuverture = {RésultatOuverture::Ouvert, RésultatOuverture::FichierIntrouvable,
                                          RésultatOuverture::FichierIllisible, RésultatOuverture::Échec};
    EXPECT_TRUE(ShellEx("/d/a.hvx", faux.programmes, faux.dialogues));
    EXPECT_FALSE(ShellEx("/d/b.hvx", faux.programmes, faux.dialogues));
    EXPECT_FALSE(ShellEx("/d/c.hvx", faux.programmes, faux.dialogues));
    EXPECT_FALSE(ShellEx("/d/d.xyz", faux.programmes, faux.dialogues));
    ASSERT_EQ(faux.dialogues.messages.size(), 3u);
    // MessageShellEx returns an optional, so equality also proves that the code has a message.
    EXPECT_EQ(faux.dialogues.messages[0].texte, MessageShellEx(2, "/d/b.hvx"));
    EXPECT_EQ(faux.dialogues.messages[1].texte, MessageShellEx(5, "/d/c.hvx"));
    EXPECT_EQ(faux.dialogues.messages[2].texte, MessageShellEx(31, "/d/d.xyz"));
    for (const auto& m : faux.dialogues.messages) {
        EXPECT_EQ(m.titre, "Calorvane Menu");
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
    }
    // Failed openings count too: the fake records the request, not its success.
    EXPECT_EQ(faux.programmes.documentsOuverts.size(), 4u);
}
