/*
 * Checks the project commands behind the menu: saving, the question before a modified project is
 * dropped, the choice of a file to open, and the reading of a project file. The dialogs are fakes:
 * a test queues the answers first, runs the command, then looks at the requests and messages
 * recorded. Real files are written in a temporary folder, so the tests also see what stays on disk
 * after a failure or a cancelled dialog. The last test reads a huge file under a memory limit.
 */
#include "mainwindow/CommandesProjet.h"

#include "mainwindow/MemoireEnfant.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

const VueProjet Vue{177, 177, 176.3889, 176.3889, 88, 88};

// A drawing with its origin, as a new project holds it.
VariablesCommunes NouveauProjet()
{
    VariablesCommunes v;
    v.Dessin.PoseDessin(97, 93, Pièce::DeuxTubesVerticauxOrigine);
    return v;
}

// Expects exactly one message since the fake was made, so a test that checks a second message uses
// a new FauxDialogues.
void AttendMessage(const FauxDialogues& dialogues, const std::string& texte, BoutonsMessage boutons,
                   IcôneMessage icône)
{
    ASSERT_EQ(dialogues.messages.size(), 1u);
    EXPECT_EQ(dialogues.messages[0].texte, texte);
    EXPECT_EQ(dialogues.messages[0].boutons, boutons);
    EXPECT_EQ(dialogues.messages[0].icône, icône);
    EXPECT_EQ(dialogues.messages[0].titre, "Calorvane.");
}

}  // namespace

TEST(CommandesProjet, EnregistrerSansCheminDemandeUnNomDansLeDossierDesProjets)
{
    DossierTemporaire suite;
    // The folder is made in lower case and the dialog must start in it as spelled; the opening
    // test below, whose folder has neither spelling, expects "Dossiers".
    fs::create_directories(suite.Chemin() / "dossiers");
    const struct {
        std::string nomChoisi;
        // The extension is added unless the name already ends with exactly ".hvx". The comparison
        // minds case, so "Ecole.HVX" becomes "Ecole.HVX.hvx".
        std::string fichier;
    } cas[] = {{"Ecole", "Ecole.hvx"}, {"Ecole.hvx", "Ecole.hvx"}, {"Ecole.HVX", "Ecole.HVX.hvx"}};
    for (const auto& c : cas) {
        FauxDialogues dialogues;
        const std::string choisi = (suite.Chemin() / "dossiers" / c.nomChoisi).string();
        dialogues.réponsesEnregistrement.push_back(choisi);
        VariablesCommunes v = NouveauProjet();
        EXPECT_EQ(EnregistreProjet(dialogues, v, Vue, RéglagesCalcul{}, suite.Chemin()),
                  IssueEnregistrement::Enregistré);

        ASSERT_EQ(dialogues.fichiers.size(), 1u);
        const DemandeFichier& demande = dialogues.fichiers[0].demande;
        EXPECT_TRUE(dialogues.fichiers[0].enregistrement);
        EXPECT_EQ(demande.titre, "Calorvane.");
        EXPECT_EQ(demande.dossier, (suite.Chemin() / "dossiers").string());
        EXPECT_EQ(demande.filtre, "hvx|*.hvx");
        EXPECT_EQ(demande.nomFichier, "");

        const fs::path attendu = suite.Chemin() / "dossiers" / c.fichier;
        EXPECT_EQ(v.CheminFichierProjet, attendu.string());
        // The expected bytes are built after the save, from the project as the command left it,
        // its new path included.
        EXPECT_EQ(ContenuFichier(attendu), OctetsFichierProjet(v, Vue, RéglagesCalcul{}));
        EXPECT_TRUE(dialogues.messages.empty());
        // The first two cases give the same Ecole.hvx; without this removal the second could pass
        // on the file left by the first.
        fs::remove(attendu);
    }
}

TEST(CommandesProjet, UnProjetNomméSEnregistreSansDialogueEtUnAnnuléNÉcritRien)
{
    DossierTemporaire suite;
    FauxDialogues dialogues;
    VariablesCommunes v = NouveauProjet();
    v.CheminFichierProjet = (suite.Chemin() / "Maison.hvx").string();
    EXPECT_EQ(EnregistreProjet(dialogues, v, Vue, RéglagesCalcul{}, suite.Chemin()), IssueEnregistrement::Enregistré);
    EXPECT_TRUE(dialogues.fichiers.empty());
    EXPECT_TRUE(fs::exists(v.CheminFichierProjet));

    VariablesCommunes sansChemin = NouveauProjet();
    // An answer without a value is a dialog closed by Cancel.
    dialogues.réponsesEnregistrement.push_back(std::nullopt);
    EXPECT_EQ(EnregistreProjet(dialogues, sansChemin, Vue, RéglagesCalcul{}, suite.Chemin()),
              IssueEnregistrement::Annulé);
    EXPECT_EQ(sansChemin.CheminFichierProjet, "");
    // The one entry is Maison.hvx from the first half: the cancelled save added nothing.
    EXPECT_EQ(std::distance(fs::directory_iterator(suite.Chemin()), fs::directory_iterator()), 1);
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_TRUE(dialogues.erreurs.empty());
}

TEST(CommandesProjet, UnEnregistrementQuiÉchoueLeDitEtGardeLAncienFichier)
{
    DossierTemporaire suite;
    const fs::path chemin = suite.Fichier("Dossiers/Maison.hvx", "ancien contenu");
    // Only the file is read only. Its folder stays writable, so replacing the file by a rename
    // would still be possible, and the save has to fail because of the file's own mode.
    fs::permissions(chemin, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    FauxDialogues dialogues;
    VariablesCommunes v = NouveauProjet();
    v.CheminFichierProjet = chemin.string();
    EXPECT_EQ(EnregistreProjet(dialogues, v, Vue, RéglagesCalcul{}, suite.Chemin()), IssueEnregistrement::Échoué);
    AttendMessage(dialogues, "Erreur lors de l'enregistrement de " + chemin.string() + ".", BoutonsMessage::OK,
                  IcôneMessage::Critique);
    EXPECT_EQ(ContenuFichier(chemin), "ancien contenu");
    // The old file is alone in its folder, so the failed save left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(chemin.parent_path()), fs::directory_iterator()), 1);
    EXPECT_EQ(v.CheminFichierProjet, chemin.string());

    // A folder that does not exist, chosen in the dialog: the path is kept for the next save.
    FauxDialogues autres;
    VariablesCommunes nouveau = NouveauProjet();
    const fs::path absent = suite.Chemin() / "Absent" / "Ecole";
    autres.réponsesEnregistrement.push_back(absent.string());
    EXPECT_EQ(EnregistreProjet(autres, nouveau, Vue, RéglagesCalcul{}, suite.Chemin()), IssueEnregistrement::Échoué);
    AttendMessage(autres, "Erreur lors de l'enregistrement de " + absent.string() + ".hvx.", BoutonsMessage::OK,
                  IcôneMessage::Critique);
    // The extension is added before the write is tried, and the path stays even though the write
    // failed. The next save therefore goes straight to this path without a dialog, as for any
    // named project.
    EXPECT_EQ(nouveau.CheminFichierProjet, absent.string() + ".hvx");
}

TEST(CommandesProjet, LaQuestionAvantDAbandonnerUnProjetModifié)
{
    struct Cas {
        bool modifié;
        std::optional<RéponseMessage> réponse;  // none: no question
        IssueEnregistrement enregistrement;
        bool enregistré;  // whether the save ran
        bool accepté;
    };
    // The save result in the third column matters only in the rows that answer Oui; elsewhere the
    // callback does not run and the value is a filler. After Oui, the project may be dropped only
    // if the save succeeded: a cancelled or failed save keeps it open.
    const Cas cas[] = {
        {false, std::nullopt, IssueEnregistrement::Enregistré, false, true},
        {true, RéponseMessage::Non, IssueEnregistrement::Enregistré, false, true},
        {true, RéponseMessage::Annuler, IssueEnregistrement::Enregistré, false, false},
        {true, RéponseMessage::Oui, IssueEnregistrement::Enregistré, true, true},
        {true, RéponseMessage::Oui, IssueEnregistrement::Annulé, true, false},
        {true, RéponseMessage::Oui, IssueEnregistrement::Échoué, true, false},
    };
    for (const Cas& c : cas) {
        FauxDialogues dialogues;
        if (c.réponse) dialogues.réponsesMessages.push_back(*c.réponse);
        bool enregistré = false;
        // The callback notes that it ran, which tells Non, accepted without saving, from Oui,
        // accepted after saving.
        const bool accepté = AbandonProjetAccepté(dialogues, c.modifié, [&] {
            enregistré = true;
            return c.enregistrement;
        });
        EXPECT_EQ(accepté, c.accepté);
        EXPECT_EQ(enregistré, c.enregistré);
        if (c.réponse) {
            AttendMessage(dialogues, "Enregistrer les modifications ?", BoutonsMessage::OuiNonAnnuler,
                          IcôneMessage::Question);
        } else {
            EXPECT_TRUE(dialogues.messages.empty());
        }
        EXPECT_TRUE(dialogues.erreurs.empty());
    }
}

TEST(CommandesProjet, LeDialogueDOuvertureDistingueLesÉtudesParLeurExtensionExacte)
{
    // Only the exact ending ".sdv" selects a study; ".SDV" and a name without extension are taken
    // as projects. An empty path counts as a cancelled dialog, like no answer.
    const struct {
        std::optional<std::string> réponse;
        ChoixOuverture::Genre genre;
    } cas[] = {
        {std::nullopt, ChoixOuverture::Genre::Annulé},
        {"", ChoixOuverture::Genre::Annulé},
        {"/d/Maison.hvx", ChoixOuverture::Genre::Projet},
        {"/d/Maison", ChoixOuverture::Genre::Projet},
        {"/d/Etude Dupont.sdv", ChoixOuverture::Genre::ÉtudeSdv},
        {"/d/Etude Dupont.SDV", ChoixOuverture::Genre::Projet},
    };
    for (const auto& c : cas) {
        FauxDialogues dialogues;
        dialogues.réponsesOuverture.push_back(c.réponse);
        const ChoixOuverture choix = DemandeOuvertureProjet(dialogues, "/suite", "");
        EXPECT_EQ(choix.genre, c.genre) << c.réponse.value_or("(annulé)");
        if (c.genre != ChoixOuverture::Genre::Annulé) {
            EXPECT_EQ(choix.chemin, *c.réponse);
        }
        ASSERT_EQ(dialogues.fichiers.size(), 1u);
        EXPECT_FALSE(dialogues.fichiers[0].enregistrement);
        EXPECT_EQ(dialogues.fichiers[0].demande.filtre, "Hydravex (*.hvx)| *.hvx");
        EXPECT_EQ(dialogues.fichiers[0].demande.indexFiltre, 1);
    }
}

TEST(CommandesProjet, LeDialogueDOuvertureCommenceDansLeDossierDuProjetOuDansDossiers)
{
    DossierTemporaire d;
    const fs::path projet = d.Fichier("Chantiers/Maison.hvx", "");
    // The first expected folder is taken from the save request, so both dialogs must start in the
    // same place when the project has no path yet.
    const struct {
        std::string cheminProjet;
        std::string dossier;
    } cas[] = {
        {"", DemandeEnregistrementProjet(d.Chemin()).dossier},
        {projet.string(), (d.Chemin() / "Chantiers").string()},
        // A project whose folder has gone since: the suite's projects again.
        {(d.Chemin() / "Parti" / "Maison.hvx").string(), (d.Chemin() / "Dossiers").string()},
    };
    for (const auto& c : cas) {
        FauxDialogues dialogues;
        // The dialog is cancelled, as only the folder it was asked to start in matters here.
        dialogues.réponsesOuverture.push_back(std::nullopt);
        DemandeOuvertureProjet(dialogues, d.Chemin(), c.cheminProjet);
        ASSERT_EQ(dialogues.fichiers.size(), 1u);
        EXPECT_EQ(dialogues.fichiers[0].demande.dossier, c.dossier) << c.cheminProjet;
    }
}

TEST(CommandesProjet, UnFichierMauvaisEstSignaléEtNeChangeRien)
{
    DossierTemporaire d;
    // The file stops after three lines, before the two 176.3889 values that the large file of the
    // last test has in its header.
    const fs::path tronqué = d.Fichier("Tronqué.hvx", "0\r\n177\r\n177\r\n");
    FauxDialogues dialogues;
    ProjetLu projet;
    // Recognisable settings, so that a reader which filled the project before finding the error
    // would be caught by the comparison below.
    projet.Réglages = {"a", "b", "c", "d"};
    EXPECT_FALSE(LitProjetOuSignale(dialogues, tronqué, projet));
    ASSERT_EQ(dialogues.messages.size(), 1u);
    // Only the start of the message is fixed; the rest, which states the reason, is left open.
    EXPECT_TRUE(dialogues.messages[0].texte.starts_with("Le fichier " + tronqué.string() + " "));
    EXPECT_EQ(dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(dialogues.messages[0].titre, "Calorvane.");
    EXPECT_EQ(projet.Réglages, (RéglagesCalcul{"a", "b", "c", "d"}));

    FauxDialogues autres;
    const fs::path absent = d.Chemin() / "Absent.hvx";
    EXPECT_FALSE(LitProjetOuSignale(autres, absent, projet));
    AttendMessage(autres, "Le fichier " + absent.string() + " est introuvable.", BoutonsMessage::OK,
                  IcôneMessage::Critique);
}

TEST(CommandesProjet, UnProjetTropGrandPourLaMémoireEstRefuséEtLeProgrammeContinue)
{
    // 24 MB of cell lines, with less memory left than the file takes.
    DossierTemporaire d;
    std::string octets = "0\r\n177\r\n177\r\n176.3889\r\n176.3889\r\n";
    while (octets.size() < 24'000'000) octets += "1,1,\"TubesHorizontaux\",\"\"\r\n";
    const fs::path chemin = d.Fichier("Immense.hvx", octets);
    // Swapping with an empty text gives the buffer back, where clear() would keep its capacity.
    // The 24 MB are then no longer held when the limited run starts.
    std::string().swap(octets);
    // The limit is half the file's size, 12 000 004 here, so the content cannot fit in memory
    // whole. The lambda puts the result and the messages into one text, and a single comparison
    // then checks both the refusal and that one message was shown.
    const IssueEnfant issue = DansUnEnfant(fs::file_size(chemin) / 2, [&] {
        FauxDialogues dialogues;
        ProjetLu projet;
        const bool lu = LitProjetOuSignale(dialogues, chemin, projet);
        std::string issue = lu ? "lu" : "refusé";
        for (const auto& m : dialogues.messages) issue += " ; " + m.texte;
        return issue;
    });
    // Checked first, since the text means something only if the run reached its end instead of
    // dying for lack of memory.
    ASSERT_TRUE(issue.finNormale);
    EXPECT_EQ(issue.message,
              "refusé ; Le fichier " + chemin.string() + " est trop volumineux pour la mémoire disponible.");
}
