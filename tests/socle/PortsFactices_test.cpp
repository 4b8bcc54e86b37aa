/*
 * Checks the fakes that replace dialogs, program launches, clipboard, printer and HTTP client in
 * tests. A test queues the answers it wants, makes the calls, then reads back what the fakes
 * recorded. Answers leave their queue in order; a question, file dialog or HTTP request that finds
 * none gets a refusal or a failure, and an entry in the error list. An empty error list therefore
 * shows that the script matched the calls. The last test installs the whole set as the current
 * ports for the length of a scope.
 */
#include "socle/PortsFactices.h"
#include "socle/Surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(PortsFactices, UnMessageGardeSonTexteSonIcôneEtSonTitre)
{
    FauxDialogues d;
    EXPECT_EQ(d.MsgBox("Il n'y a pas d'émetteur", BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane"),
              RéponseMessage::OK);
    // With only a text, the other arguments take their defaults; the checks below expect no icon
    // and an empty title.
    d.MsgBox("Sans titre");

    // ASSERT ends the test here if the count is wrong, before the indexing below can read past the
    // end.
    ASSERT_EQ(d.messages.size(), 2u);
    EXPECT_EQ(d.messages[0].texte, "Il n'y a pas d'émetteur");
    EXPECT_EQ(d.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(d.messages[0].titre, "Calorvane");
    EXPECT_EQ(d.messages[0].boutons, BoutonsMessage::OK);
    // No title of its own: the program's title shows, which is not the fake's business.
    EXPECT_EQ(d.messages[1].titre, "");
    EXPECT_EQ(d.messages[1].icône, IcôneMessage::Aucune);
    EXPECT_TRUE(d.erreurs.empty());
}

TEST(PortsFactices, LesRéponsesPrévuesReviennentDansLOrdreEtLesMessagesOKNEnConsommentPas)
{
    FauxDialogues d;
    d.réponsesMessages = {RéponseMessage::Oui, RéponseMessage::Annuler};
    // In a queue, nullopt is a scripted cancellation, not a lack of answer: the call returns
    // nullopt as well, but no error is noted.
    d.réponsesSaisies = {std::string("12,5"), std::nullopt};
    d.réponsesOuverture = {std::string("/tmp/a.hvx")};
    d.réponsesEnregistrement = {std::nullopt};

    EXPECT_EQ(d.MsgBox("Première ?", BoutonsMessage::OuiNon, IcôneMessage::Question), RéponseMessage::Oui);
    // This message sits between two questions on purpose: if it consumed an answer it would take
    // Annuler, and the next question would find the queue empty.
    EXPECT_EQ(d.MsgBox("Information"), RéponseMessage::OK);
    EXPECT_EQ(d.MsgBox("Deuxième ?", BoutonsMessage::OuiNonAnnuler), RéponseMessage::Annuler);
    EXPECT_EQ(d.InputBox("Valeur :"), std::optional<std::string>("12,5"));
    EXPECT_EQ(d.InputBox("Encore :"), std::nullopt);
    EXPECT_EQ(d.ShowOpen({"Ouvrir", "/tmp", "hvx|*.hvx", 1, ""}), std::optional<std::string>("/tmp/a.hvx"));
    EXPECT_EQ(d.ShowSave({"Calorvane.", "/tmp", "hvx|*.hvx", 1, ""}), std::nullopt);

    EXPECT_TRUE(d.erreurs.empty());
    // Open and save requests share one list in call order, and enregistrement tells them apart.
    ASSERT_EQ(d.fichiers.size(), 2u);
    EXPECT_FALSE(d.fichiers[0].enregistrement);
    EXPECT_TRUE(d.fichiers[1].enregistrement);
    EXPECT_EQ(d.fichiers[1].demande.titre, "Calorvane.");
    ASSERT_EQ(d.saisies.size(), 2u);
    EXPECT_EQ(d.saisies[1].invite, "Encore :");
}

TEST(PortsFactices, UnDialogueSansRéponsePrévueEstSignaléEtAnnulé)
{
    PortsFactices f;
    // The fallback depends on the buttons, because it must be an answer they can give: Non for
    // OuiNon, Annuler for OKAnnuler.
    EXPECT_EQ(f.dialogues.MsgBox("Supprimer ?", BoutonsMessage::OuiNon, IcôneMessage::Question), RéponseMessage::Non);
    EXPECT_EQ(f.dialogues.MsgBox("Continuer ?", BoutonsMessage::OKAnnuler), RéponseMessage::Annuler);
    EXPECT_EQ(f.dialogues.InputBox("Nom :"), std::nullopt);
    EXPECT_EQ(f.dialogues.ShowOpen({}), std::nullopt);
    EXPECT_EQ(f.dialogues.ShowSave({}), std::nullopt);
    EXPECT_FALSE(f.imprimante.DialogueImpression());
    EXPECT_FALSE(f.http.Get({"https://exemple.test/Tarif/Tarif.txt", {}, 1000}).réussi());

    // Erreurs() gathers the faults of the separate fakes. The seven calls above each add one: five
    // from the dialogs, one from the printer and one from the HTTP client.
    const auto erreurs = f.Erreurs();
    ASSERT_EQ(erreurs.size(), 7u);
    EXPECT_EQ(erreurs[0], "Message sans réponse prévue : Supprimer ?");
}

TEST(PortsFactices, UneRéponseQueLesBoutonsNePeuventDonnerEstSignalée)
{
    FauxDialogues d;
    // OKAnnuler offers no Oui button, so the scripted answer is not returned. The call falls back
    // to Annuler, and the single error names the impossible answer instead of reporting a missing
    // one.
    d.réponsesMessages = {RéponseMessage::Oui};
    EXPECT_EQ(d.MsgBox("Valider ?", BoutonsMessage::OKAnnuler), RéponseMessage::Annuler);
    ASSERT_EQ(d.erreurs.size(), 1u);
    EXPECT_EQ(d.erreurs[0], "Réponse Oui impossible pour le message : Valider ?");
}

TEST(PortsFactices, LesProgrammesLancésSontNotésEtLesNomsComposésRefusés)
{
    FauxProgrammes p;
    // Names listed here behave as programs that are not installed. Case is ignored in the
    // comparison, so "VENTRABEL.EXE" below fails to start.
    p.absents = {"Ventrabel.exe"};
    EXPECT_TRUE(p.LanceProgramme("Tessivar"));
    EXPECT_TRUE(p.LanceProgramme("Mezzalor", "Convertisseur"));
    EXPECT_FALSE(p.LanceProgramme("VENTRABEL.EXE"));
    // A name or subfolder containing a path separator is refused, since it could lead outside the
    // expected folder.
    EXPECT_FALSE(p.LanceProgramme("../x"));
    EXPECT_FALSE(p.LanceProgramme("Mezzalor", "a/b"));

    // Refused and failed launches are recorded too, with démarré false, so the count covers all
    // five calls.
    ASSERT_EQ(p.lancements.size(), 5u);
    EXPECT_TRUE(p.lancements[1].démarré);
    EXPECT_EQ(p.lancements[1].sousDossier, "Convertisseur");
    EXPECT_FALSE(p.lancements[2].démarré);
    EXPECT_FALSE(p.lancements[3].démarré);

    // One result is queued for two documents: the first call takes it, and the second finds the
    // queue empty and gets Ouvert, without needing a script.
    p.résultatsOuverture = {RésultatOuverture::FichierIntrouvable};
    EXPECT_EQ(p.OuvreDocument("/d/etude.hvx"), RésultatOuverture::FichierIntrouvable);
    EXPECT_EQ(p.OuvreDocument("/d/autre.hvx"), RésultatOuverture::Ouvert);
    // The refusal depends on the address itself, not on a queued result. The link is still
    // recorded, which is why liensOuverts holds two entries.
    EXPECT_EQ(p.OuvreLien("javascript:alert(1)"), RésultatOuverture::AdresseRefusée);
    EXPECT_EQ(p.OuvreLien("https://exemple.test/"), RésultatOuverture::Ouvert);
    EXPECT_EQ(p.documentsOuverts, (std::vector<std::string>{"/d/etude.hvx", "/d/autre.hvx"}));
    EXPECT_EQ(p.liensOuverts.size(), 2u);
}

TEST(PortsFactices, LePressePapiersGardeTexteOuImage)
{
    FauxPressePapiers pp;
    pp.MetTexte("DN 20");
    EXPECT_EQ(pp.Texte(), std::optional<std::string>("DN 20"));
    // An image of 2 by 1 needs two pixel values.
    const ImagePixels image{2, 1, {0xFFFF0000u, 0xFF0000FFu}};
    pp.MetImage(image);
    EXPECT_EQ(pp.Texte(), std::nullopt);  // a picture replaces the text
    EXPECT_EQ(pp.Image(), image);
    pp.Efface();
    EXPECT_EQ(pp.Image(), std::nullopt);
}

TEST(PortsFactices, LImprimanteNoteLesActionsDuDocument)
{
    FauxImprimante imp;
    // A refused paper must leave the current one in place, as the next line checks.
    EXPECT_FALSE(imp.ChoisitPapier(70));
    EXPECT_EQ(imp.PapierCourant(), 9);
    EXPECT_TRUE(imp.ChoisitPapier(8));
    imp.ChoisitOrientation(OrientationPapier::Paysage);
    // Landscape must show in the page dimensions, not just in the stored orientation, because a
    // layout is computed from them.
    EXPECT_GT(imp.Page().largeurTwips, imp.Page().hauteurTwips);

    EXPECT_FALSE(imp.DessineImage({1, 1, {0u}}, 0, 0, 10, 10));  // outside a document
    ASSERT_TRUE(imp.DébutDocument("Capture"));
    ASSERT_TRUE(imp.DessineImage({1, 1, {0u}}, 567, 600, 1000, 800));
    ASSERT_TRUE(imp.FinDocument());

    // The image drawn before DébutDocument left an error and no action, so only the start, the
    // image and the end remain.
    ASSERT_EQ(imp.actions.size(), 3u);
    EXPECT_EQ(imp.actions[0].genre, ActionImpression::Genre::Début);
    EXPECT_EQ(imp.actions[1].genre, ActionImpression::Genre::Image);
    EXPECT_EQ(imp.actions[1].x, 567);
    // The image action carries the paper and orientation chosen before the document began, so a
    // test can check them for the drawing itself.
    EXPECT_EQ(imp.actions[1].papier, 8);
    EXPECT_EQ(imp.actions[1].orientation, OrientationPapier::Paysage);
    EXPECT_EQ(imp.actions[2].genre, ActionImpression::Genre::Fin);
    EXPECT_EQ(imp.erreurs.size(), 1u);
}

// The page surface: texts become Texte actions with their place and size, between the document's
// images and pages; outside a document they are faults. A printer made to fail mid-job fails the
// chosen action and records nothing for it.
TEST(PortsFactices, LaPageDeLImprimanteNoteSesTextesEtPeutTomberEnPanne)
{
    FauxImprimante imp;
    imp.SurfacePage().Print("avant");
    EXPECT_EQ(imp.erreurs, std::vector<std::string>{"Texte hors d'un document : avant"});
    // The failure is aimed at a kind of action and its occurrence: the first NouvellePage
    // succeeds, the second returns false.
    imp.genreEnÉchec = ActionImpression::Genre::NouvellePage;
    imp.occurrenceEnÉchec = 2;
    ASSERT_TRUE(imp.DébutDocument("Feuille"));
    // The reference is kept across the page change, so NouvellePage must not replace the surface
    // object.
    Surface& page = imp.SurfacePage();
    EXPECT_EQ(page.ScaleMode(), ModeÉchelle::Twips);
    EXPECT_EQ(page.ForeColor(), CouleurNoire);
    page.CurrentX(1800);
    page.CurrentY(500);
    page.FontSize(12);
    page.Print("Titre");
    ASSERT_TRUE(imp.NouvellePage());
    // NouvellePage keeps the surface, its font included.
    EXPECT_EQ(&imp.SurfacePage(), &page);
    page.CurrentX(1800);
    page.CurrentY(15000);
    page.Print("Pied");
    EXPECT_FALSE(imp.NouvellePage());
    imp.AbandonneDocument();

    using G = ActionImpression::Genre;
    // Start, text, new page, text, abandon: the failed second NouvellePage has left no trace.
    ASSERT_EQ(imp.actions.size(), 5u);
    EXPECT_EQ(imp.actions[1].genre, G::Texte);
    EXPECT_EQ(imp.actions[1].texte, "Titre");
    EXPECT_EQ(imp.actions[1].x, 1800);
    EXPECT_EQ(imp.actions[1].y, 500);
    EXPECT_EQ(imp.actions[1].taille, 12);
    EXPECT_EQ(imp.actions[2].genre, G::NouvellePage);
    EXPECT_EQ(imp.actions[3].texte, "Pied");
    EXPECT_EQ(imp.actions[3].y, 15000);
    EXPECT_EQ(imp.actions[3].taille, 12);
    EXPECT_EQ(imp.actions[4].genre, G::Abandon);
    // The one error is the text printed before the document. A failure requested by the test is
    // not counted as a fault.
    EXPECT_EQ(imp.erreurs.size(), 1u);
    EXPECT_EQ(imp.page.hauteurPapierTwips, 16838);
}

TEST(PortsFactices, UnTéléchargementAccepté200ÉcritLeFichierEntier)
{
    const auto dossier = std::filesystem::temp_directory_path() / "calorvane_faux_http";
    std::filesystem::create_directories(dossier);
    const std::string chemin = (dossier / "Setup_HY.exe").string();
    // A file left by an earlier run would make the checks for its absence fail.
    std::filesystem::remove(chemin);

    FauxClientHttp http;
    RéponseHttp ok;
    ok.statut = 200;
    ok.corps = {'M', 'Z', 1, 2};
    RéponseHttp introuvable;
    introuvable.statut = 404;
    introuvable.corps = {'x'};
    // The downloads take these in order: the 404, then a 200 that the callback cancels, then a 200
    // that completes. A cancelled download uses up its answer too.
    http.réponses = {introuvable, ok, ok};

    // The 404 answer has a body, which must not end up on disk as if it were the requested file.
    EXPECT_FALSE(http.Télécharge({"https://exemple.test/a.exe", {}, 1000}, chemin, {}).réussi());
    EXPECT_FALSE(std::filesystem::exists(chemin));
    // The progress callback cancels by returning false. The result then has annulé set, and no
    // partial file may remain.
    const auto annulé = http.Télécharge({"https://exemple.test/a.exe", {}, 1000}, chemin,
                                        [](std::int64_t, std::int64_t) { return false; });
    EXPECT_TRUE(annulé.annulé);
    EXPECT_FALSE(std::filesystem::exists(chemin));
    EXPECT_TRUE(http.Télécharge({"https://exemple.test/a.exe", {}, 1000}, chemin, {}).réussi());
    std::ifstream f(chemin, std::ios::binary);
    // The parentheses around the first iterator keep the line from being parsed as a function
    // declaration.
    const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(contenu, std::string("MZ\x01\x02", 4));
    // Failed and cancelled downloads are recorded along with the successful one.
    EXPECT_EQ(http.téléchargements.size(), 3u);
    // A plain http address outside the machine is refused before any scripted answer is taken.
    EXPECT_EQ(http.Get({"http://exemple.test/", {}, 1000}).erreur,
              "Adresse refusée (seul https est permis) : http://exemple.test/");
    // The refused address is reported in the answer's own erreur, so the fake's error list stays
    // empty.
    EXPECT_TRUE(http.erreurs.empty());
    std::filesystem::remove_all(dossier);
}

TEST(PortsFactices, LesPortsInstallésSontCeuxDuTest)
{
    // The fakes are declared outside the block so that they outlive the installation and can be
    // examined after it ends.
    PortsFactices f;
    {
        // The ports stay installed as long as this object lives; leaving the block removes them,
        // which the check after it confirms.
        InstallationPorts installation(f.ports());
        ASSERT_TRUE(PortsSontInstallés());
        PortsInstallés().dialogues.MsgBox("Par les ports installés");
        PortsInstallés().événements.DoEvents();
    }
    EXPECT_FALSE(PortsSontInstallés());
    // The message sent through the global access reached this very fake, so the installed ports
    // refer to f and not to copies.
    ASSERT_EQ(f.dialogues.messages.size(), 1u);
    EXPECT_EQ(f.dialogues.messages[0].texte, "Par les ports installés");
    EXPECT_EQ(f.événements.appels, 1);
}
