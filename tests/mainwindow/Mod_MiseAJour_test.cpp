/*
 * Runs the update check against fake ports: scripted HTTP answers, recorded messages and opened
 * documents, and settings held in memory. The path under test goes from the settings to the
 * published list, then to the question, the download with its progress window, the signature and
 * the opening of the installer. Each test scripts the answers in the order the check asks for
 * them, calls VérifierMiseAJour, and then looks at what was requested, shown, opened and left on
 * disk. The last tests cover the launch alone, an exception in the settings, and the two date
 * conversions that make dates comparable.
 */
#include "mainwindow/Mod_MiseAJour.h"

#include "mainwindow/CleDeTest.h"
#include "mainwindow/TmpdirDeTest.h"
#include "socle/ChampsFichier.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace {

const std::string Serveur = "https://maj.exemple.test:8443";
// The check builds both addresses by adding fixed paths to the server setting, so these must
// follow any change of path in it.
const std::string AdresseListe = Serveur + "/Tarif/Tarif.txt";
const std::string AdresseInstallateur = Serveur + "/Telechargement/Logiciels/Setup_HY.exe";
// Stands for the installer's bytes: the tests sign them and compare them, and nothing executes
// them.
const std::string Installateur = "MZ installateur factice de Hydravex";

// The default content type declares UTF-8, where the pound sign that separates the list's fields
// is the two bytes C2 A3. A test of another encoding must pass its own type.
RéponseHttp Réponse(int statut, std::string_view corps = {}, std::string typeContenu = "text/plain; charset=utf-8")
{
    RéponseHttp r;
    r.statut = statut;
    r.corps.assign(corps.begin(), corps.end());
    r.typeContenu = std::move(typeContenu);
    return r;
}

RéponseHttp Signature(const std::vector<std::uint8_t>& octets)
{
    RéponseHttp r = Réponse(200, {}, "application/octet-stream");
    // Set after the call because Réponse takes text. An empty vector gives an answer of status 200
    // with an empty signature.
    r.corps = octets;
    return r;
}

// A request that never reached a server: only the error text is filled, and the status keeps its
// default.
RéponseHttp SansRéponse()
{
    RéponseHttp r;
    r.erreur = "Échec de la connexion à " + AdresseListe + " (Connection refused)";
    return r;
}

// Both dates are shown as written at their source, yy-mm-dd from the settings and dd/mm/yyyy from
// the list, not in the converted form used to compare them.
std::string Question(const std::string& locale, const std::string& serveur)
{
    return "Une mise à jour du logiciel est disponible.\nVersion locale : " + locale + "\nVersion serveur : " + serveur +
           "\n\nSouhaitez-vous la télécharger et l'installer ?";
}

// The download window, recording what the check does with it in the same journal as the
// pending-events calls.
class FausseFenêtre : public AffichageTéléchargement {
public:
    std::vector<std::string> journal;
    // When true, Progression returns false, which tells the download to stop.
    bool annule = false;

    void Ouvre() override { journal.push_back("Ouvre"); }
    // The byte counts are ignored; a test sees only that progress was reported, and when.
    bool Progression(std::int64_t, std::int64_t) override
    {
        journal.push_back("Progression");
        return !annule;
    }
    void Ferme() override { journal.push_back("Ferme"); }
};

// One run of the check: the settings of a configured Hydravex, scripted answers, recordings.
struct Banc {
    PortsFactices faux;
    FausseFenêtre fenêtre;

    // Without a date, id71 is left unset, which is a different case from a date that cannot be
    // read.
    explicit Banc(const CléDeTest& clé, std::optional<std::string> dateInstallée = "25-03-07")
    {
        faux.réglages.Définit("ServeurMiseAJour", Serveur);
        faux.réglages.Définit("ClePubliqueMiseAJour", clé.Publique());
        if (dateInstallée) {
            faux.réglages.Définit("id71", *dateInstallée);
        }
        // The lambda keeps the address of this Banc, so a Banc must stay where it was built: a
        // copy or a move would leave the lambda writing into the old journal.
        faux.événements.pendant = [this] { fenêtre.journal.push_back("DoEvents"); };
    }
    void Vérifie(const std::string& code = "HY") { VérifierMiseAJour(code, faux.ports(), fenêtre); }
    std::vector<std::string> Textes() const
    {
        std::vector<std::string> textes;
        for (const MessageAffiché& m : faux.dialogues.messages) {
            textes.push_back(m.texte);
        }
        return textes;
    }
};

// Every run downloads into the test's own temporary folder, which must be empty again after a
// run that starts nothing.
class MiseAJour : public ::testing::Test {
protected:
    bool TemporaireVide() const { return m_temporaire.EstVide(); }
    const std::filesystem::path& Temporaire() const { return m_temporaire.Chemin(); }

    const TmpdirDeTest m_temporaire;
    // One key for the whole test: Banc puts its public half in the settings, and the test signs
    // with the same object.
    const CléDeTest clé;
};

}  // namespace

TEST_F(MiseAJour, LaQuestionNEstPoséeQueSiLaListePublieUneDatePlusRécente)
{
    struct Cas {
        const char* nom;
        std::optional<std::string> dateInstallée;
        RéponseHttp liste;
        // Also decides the script: an answer to the question is queued only where one is expected.
        std::optional<std::string> question;  // the text asked, nothing when no question
    };
    // Three fields: code, a text, date. The literal is cut before the date because its digits
    // would otherwise be taken into the hexadecimal escape.
    const std::string ligne = "HY\xC2\xA3x\xC2\xA3" "01/04/2025";
    // A line counts only if it ends with CR LF, has at least three fields and carries the code
    // exactly; blanks around fields are dropped and the first such line decides. The dates are
    // compared as yyyymmdd: 25-03-07 is 20250307 and 01/04/2025 is 20250401, which is later, so
    // the question is asked. Equal dates ask nothing. A published date that cannot be read counts
    // as 19000101 and is never later; an installed one that is absent or unreadable counts as very
    // old, so the update is offered.
    const std::vector<Cas> cas{
        {"ligne finie par CR LF", "25-03-07", Réponse(200, ligne + "\r\n"), Question("25-03-07", "01/04/2025")},
        {"dernière ligne sans CR LF", "25-03-07", Réponse(200, ligne), std::nullopt},
        {"code en minuscules", "25-03-07", Réponse(200, "hy\xC2\xA3x\xC2\xA3" "01/04/2030\r\n"), std::nullopt},
        {"ligne de deux champs sautée", "25-03-07",
         Réponse(200, "HY\xC2\xA3" "01/04/2030\r\n" + ligne + "\r\n"), Question("25-03-07", "01/04/2025")},
        {"dates égales", "25-04-01", Réponse(200, ligne + "\r\n"), std::nullopt},
        {"version installée plus récente", "25-05-01", Réponse(200, ligne + "\r\n"), std::nullopt},
        {"la première ligne du code compte", "25-03-07",
         Réponse(200, "HY\xC2\xA3x\xC2\xA3" "01/01/2020\r\n" + ligne + "\r\n"), std::nullopt},
        {"lignes vides, blancs et champs en plus", "25-03-07",
         Réponse(200, "\r\n   \r\nVNPA\xC2\xA3x\xC2\xA3" "01/01/2031\r\n  HY  \xC2\xA3 Hydravex \xC2\xA3 01/04/2025  "
                      "\xC2\xA3 notes\r\n"),
         Question("25-03-07", "01/04/2025")},
        {"liste en Windows-1252", "25-03-07",
         Réponse(200, "HY\xA3x\xA3" "01/04/2025\r\n", "text/plain; charset=windows-1252"),
         Question("25-03-07", "01/04/2025")},
        {"produit absent de la liste", "25-03-07", Réponse(200, "BR\xC2\xA3x\xC2\xA3" "01/04/2030\r\n"),
         std::nullopt},
        {"date publiée qui n'est pas une date", "25-03-07", Réponse(200, "HY\xC2\xA3x\xC2\xA3prochainement\r\n"),
         std::nullopt},
        {"date publiée hors du calendrier", "25-03-07", Réponse(200, "HY\xC2\xA3x\xC2\xA3" "30/02/2026\r\n"),
         std::nullopt},
        {"liste absente (404)", "25-03-07", Réponse(404, "absent"), std::nullopt},
        {"serveur injoignable", "25-03-07", SansRéponse(), std::nullopt},
        {"date installée absente", std::nullopt, Réponse(200, ligne + "\r\n"), Question("00-00-00", "01/04/2025")},
        {"date installée illisible", "inconnue", Réponse(200, ligne + "\r\n"), Question("inconnue", "01/04/2025")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc(clé, c.dateInstallée);
        banc.faux.http.réponses.push_back(c.liste);
        if (c.question) {
            // Answering no ends the run after the question, which is why one request is expected
            // in every case.
            banc.faux.dialogues.réponsesMessages.push_back(RéponseMessage::Non);
        }
        banc.Vérifie();

        ASSERT_EQ(banc.faux.http.requêtes.size(), 1u);
        const RequêteHttp& requête = banc.faux.http.requêtes[0];
        EXPECT_EQ(requête.adresse, AdresseListe);
        EXPECT_TRUE(requête.entêtes.empty());
        // The request must carry a time limit, and one of ten seconds at most, so that a silent
        // server cannot hold the program for long.
        EXPECT_GT(requête.délaiMs, 0);
        EXPECT_LE(requête.délaiMs, 10000);
        if (c.question) {
            ASSERT_EQ(banc.faux.dialogues.messages.size(), 1u);
            const MessageAffiché& m = banc.faux.dialogues.messages[0];
            EXPECT_EQ(m.texte, *c.question);
            EXPECT_EQ(m.boutons, BoutonsMessage::OuiNon);
            EXPECT_EQ(m.icône, IcôneMessage::Question);
            EXPECT_EQ(m.titre, "Mise à jour disponible");
        } else {
            EXPECT_TRUE(banc.faux.dialogues.messages.empty());
        }
        // The download window opens only after a yes, so it must not have been touched here.
        EXPECT_TRUE(banc.fenêtre.journal.empty());
        EXPECT_TRUE(banc.faux.Erreurs().empty());
    }
    EXPECT_TRUE(TemporaireVide());
}

TEST_F(MiseAJour, SansServeurOuPourUnCodeInconnuRienNeSePasse)
{
    Banc sansServeur(clé);
    // An empty server setting turns the check off before any request is made.
    sansServeur.faux.réglages.Définit("ServeurMiseAJour", "");
    sansServeur.Vérifie();
    Banc codeInconnu(clé);
    // A code that is not a known product stops the check just as early: the list is not even
    // fetched.
    codeInconnu.Vérifie("XY");
    for (const Banc* banc : {&sansServeur, &codeInconnu}) {
        EXPECT_TRUE(banc->faux.http.requêtes.empty());
        EXPECT_TRUE(banc->faux.dialogues.messages.empty());
    }
}

TEST_F(MiseAJour, LeCodeSeCherchePartoutSansCasseMaisLaListeLeVeutTelQuel)
{
    Banc banc(clé);
    // The slash at the end must not be doubled: the address requested below is the same as without
    // it.
    banc.faux.réglages.Définit("ServeurMiseAJour", Serveur + "/");
    banc.faux.http.réponses.push_back(Réponse(200, "hy\xC2\xA3x\xC2\xA3" "01/04/2030\r\n"));
    banc.faux.dialogues.réponsesMessages.push_back(RéponseMessage::Non);
    // The product is recognised in either case, but the code is then looked up in the list as
    // given: "hy" matches the hy line here, while "HY" finds nothing in such a list in the test
    // above.
    banc.Vérifie("hy");
    ASSERT_EQ(banc.faux.http.requêtes.size(), 1u);
    EXPECT_EQ(banc.faux.http.requêtes[0].adresse, AdresseListe);
    EXPECT_EQ(banc.Textes(), std::vector<std::string>{Question("25-03-07", "01/04/2030")});
}

TEST_F(MiseAJour, UnInstallateurBienSignéEstOuvertDepuisUnDossierPrivé)
{
    // Both kinds of key must verify with the same settings and the same steps.
    for (const char* genre : {"ED25519", "RSA"}) {
        SCOPED_TRACE(genre);
        const CléDeTest cléÉditeur(genre);
        Banc banc(cléÉditeur);
        // Used up in order: the list, the installer, then its signature.
        banc.faux.http.réponses = {Réponse(200, "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n"),
                                   Réponse(200, Installateur, "application/octet-stream"),
                                   Signature(cléÉditeur.Signe(Installateur))};
        banc.faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
        banc.Vérifie();

        EXPECT_EQ(banc.Textes(), (std::vector<std::string>{
                                     Question("25-03-07", "01/04/2025"),
                                     "Téléchargement terminé. L'Installation va démarrer.",
                                     "Installation lancée avec succès !\nVeuillez suivre les instructions de "
                                     "l'installateur."}));
        ASSERT_EQ(banc.faux.dialogues.messages.size(), 3u);
        // Message 0 is the question; the two after it are plain information with no title.
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(banc.faux.dialogues.messages[i].icône, IcôneMessage::Information);
            EXPECT_EQ(banc.faux.dialogues.messages[i].titre, "");
        }
        // The pending events are handled between the opening and the first progress report, which
        // gives the window a chance to be drawn before the download occupies the program.
        EXPECT_EQ(banc.fenêtre.journal, (std::vector<std::string>{"Ouvre", "DoEvents", "Progression", "Ferme"}));

        ASSERT_EQ(banc.faux.http.requêtes.size(), 3u);
        EXPECT_EQ(banc.faux.http.requêtes[1].adresse, AdresseInstallateur);
        // The signature lies beside the installer, at the same address with .sig added.
        EXPECT_EQ(banc.faux.http.requêtes[2].adresse, AdresseInstallateur + ".sig");
        for (std::size_t i : {1u, 2u}) {
            using Entête = std::pair<std::string, std::string>;
            // The two downloads name the program in a header; the list request sends none.
            EXPECT_EQ(banc.faux.http.requêtes[i].entêtes, (std::vector<Entête>{{"User-Agent", "ZR4-UpdateChecker/1.0"}}));
        }

        ASSERT_EQ(banc.faux.programmes.documentsOuverts.size(), 1u);
        const std::filesystem::path ouvert = banc.faux.programmes.documentsOuverts[0];
        EXPECT_EQ(ouvert.filename(), "Setup_HY.exe");
        // The installer lies in a folder of its own, directly under the temporary one.
        EXPECT_EQ(ouvert.parent_path().parent_path(), Temporaire());
        // Only the owner may enter the folder, so another account cannot replace the file between
        // its verification and its opening.
        EXPECT_EQ(std::filesystem::status(ouvert.parent_path()).permissions(), std::filesystem::perms::owner_all);
        EXPECT_EQ(ContenuFichier(ouvert), Installateur);
        EXPECT_TRUE(banc.faux.Erreurs().empty());
        // The check leaves the installer in place, since the program it has just opened still
        // needs it; the test clears it away itself.
        std::filesystem::remove_all(ouvert.parent_path());
    }
}

TEST_F(MiseAJour, UnInstallateurQuiNePassePasLaVérificationEstSuppriméEtJamaisOuvert)
{
    const CléDeTest autreClé;
    struct Cas {
        const char* nom;
        // As many answers as the check should ask for, so their number is also the expected number
        // of downloads.
        std::vector<RéponseHttp> réponses;  // after the list
        // Nothing here keeps the good key that Banc sets; a text, even an empty one, replaces it.
        std::optional<std::string> cléPublique;
    };
    // The check stops at the first step that fails. A missing installer ends it before the
    // signature is requested, and a key that is absent or unreadable ends it before anything is
    // downloaded. One added blank is enough to make the signature wrong.
    const std::vector<Cas> cas{
        {"installateur absent (404)", {Réponse(404, "absent")}, std::nullopt},
        {"signature absente (404)", {Réponse(200, Installateur), Réponse(404, "absent")}, std::nullopt},
        {"signature d'une autre clé", {Réponse(200, Installateur), Signature(autreClé.Signe(Installateur))},
         std::nullopt},
        {"installateur modifié", {Réponse(200, Installateur + " "), Signature(clé.Signe(Installateur))},
         std::nullopt},
        {"signature vide", {Réponse(200, Installateur), Signature({})}, std::nullopt},
        {"aucune clé réglée: rien n'est téléchargé", {}, ""},
        {"clé illisible: rien n'est téléchargé", {}, "pas une clé"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc(clé);
        if (c.cléPublique) {
            banc.faux.réglages.Définit("ClePubliqueMiseAJour", *c.cléPublique);
        }
        banc.faux.http.réponses.push_back(Réponse(200, "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n"));
        banc.faux.http.réponses.insert(banc.faux.http.réponses.end(), c.réponses.begin(), c.réponses.end());
        banc.faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
        banc.Vérifie();

        EXPECT_EQ(banc.faux.http.requêtes.size(), 1 + c.réponses.size());
        // The question and then one error text, the same for every cause.
        ASSERT_EQ(banc.faux.dialogues.messages.size(), 2u);
        const MessageAffiché& erreur = banc.faux.dialogues.messages[1];
        EXPECT_EQ(erreur.texte, "Erreur lors du téléchargement.");
        EXPECT_EQ(erreur.icône, IcôneMessage::Critique);
        EXPECT_EQ(erreur.titre, "");
        EXPECT_TRUE(banc.faux.programmes.documentsOuverts.empty());
        // Only the two ends of the journal are compared, because what lies between depends on the
        // case: the window must be closed even when the run fails before downloading.
        EXPECT_EQ(banc.fenêtre.journal.front(), "Ouvre");
        EXPECT_EQ(banc.fenêtre.journal.back(), "Ferme");
        // An installer that was downloaded but not accepted must be gone, together with its
        // folder.
        EXPECT_TRUE(TemporaireVide());
        EXPECT_TRUE(banc.faux.Erreurs().empty());
    }
}

TEST_F(MiseAJour, UnTéléchargementAnnuléNeSignaleRienEtNeLaisseRien)
{
    Banc banc(clé);
    banc.fenêtre.annule = true;
    // No signature is scripted: the cancelled download must end the run before it is requested.
    banc.faux.http.réponses = {Réponse(200, "HY\xC2\xA3x\xC2\xA3" "01/04/2025\r\n"), Réponse(200, Installateur)};
    banc.faux.dialogues.réponsesMessages.push_back(RéponseMessage::Oui);
    banc.Vérifie();
    // The question alone: the user chose to cancel, so no error is shown.
    EXPECT_EQ(banc.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(banc.faux.http.requêtes.size(), 2u);
    EXPECT_TRUE(banc.faux.programmes.documentsOuverts.empty());
    EXPECT_EQ(banc.fenêtre.journal.back(), "Ferme");
    EXPECT_TRUE(TemporaireVide());
}

// The shipped settings template documents the update keys with examples in comments: a user who
// follows it (removes the "# " of an example) gets what the template says.
TEST_F(MiseAJour, LesExemplesDuModèleDeRéglagesSeLisentCommeIlLeDit)
{
    std::string modèle;
    ASSERT_TRUE(LitFichier(std::filesystem::path(CALORVANE_SOURCE_DIR) / "data/suite/Calorvane.ini", modèle));
    std::string suivi;
    std::istringstream lignes(modèle);
    for (std::string ligne; std::getline(lignes, ligne);) {
        // The loop's clé is a setting name and hides the fixture's key, which this test does not
        // use.
        for (const char* clé : {"ServeurMiseAJour", "ClePubliqueMiseAJour", "id71"}) {
            // rfind with position 0 asks whether the line begins with the text. Only a line of the
            // exact form "# id71 = ..." loses its first two characters; ordinary comments stay
            // comments.
            if (ligne.rfind(std::string("# ") + clé + " = ", 0) == 0) ligne.erase(0, 2);
        }
        suivi += ligne + "\n";
    }
    RéglagesEnMémoire réglages(suivi);
    const std::string serveur = réglages.LitOuDéfaut("ServeurMiseAJour", {});
    const std::string date = réglages.LitOuDéfaut("id71", {});
    // The server: https, host and port, nothing after; the date: yy-mm-dd.
    EXPECT_TRUE(std::regex_match(serveur, std::regex("https://[a-z0-9.-]+:[0-9]+"))) << serveur;
    std::smatch aammjj;
    ASSERT_TRUE(std::regex_match(date, aammjj, std::regex("([0-9]{2})-([0-9]{2})-([0-9]{2})"))) << date;
    EXPECT_EQ(DateEnAAAAMMJJ(date), "20" + aammjj.str(1) + aammjj.str(2) + aammjj.str(3));
    // SiteFabricant is not among the uncommented keys, so the template must set it outright.
    EXPECT_EQ(réglages.LitOuDéfaut("SiteFabricant", {}).rfind("https://", 0), 0u);

    // The same day published: nothing to offer; a year later: the offer, with the installed date
    // as written.
    const std::string jour = aammjj.str(3) + "/" + aammjj.str(2) + "/20";
    const int année = std::stoi(aammjj.str(1));
    for (const int publiée : {année, année + 1}) {
        SCOPED_TRACE(publiée);
        PortsFactices faux;
        faux.réglages = réglages;
        FausseFenêtre fenêtre;
        // The year went through an integer, so a value under 10 needs its leading zero back: 7
        // becomes "07".
        const std::string datePubliée = jour + (publiée < 10 ? "0" : "") + std::to_string(publiée);
        faux.http.réponses.push_back(Réponse(200, "HY\xC2\xA3x\xC2\xA3" + datePubliée + "\r\n"));
        if (publiée > année) faux.dialogues.réponsesMessages.push_back(RéponseMessage::Non);
        VérifierMiseAJour("HY", faux.ports(), fenêtre);
        ASSERT_EQ(faux.http.requêtes.size(), 1u);
        EXPECT_EQ(faux.http.requêtes[0].adresse, serveur + "/Tarif/Tarif.txt");
        if (publiée > année) {
            ASSERT_EQ(faux.dialogues.messages.size(), 1u);
            EXPECT_EQ(faux.dialogues.messages[0].texte, Question(date, datePubliée));
        } else {
            EXPECT_TRUE(faux.dialogues.messages.empty());
        }
        EXPECT_TRUE(faux.Erreurs().empty());
    }
}

// Every key of the update check set to something that is not what it should be: the check asks
// nothing, downloads nothing and opens nothing, even when a list publishes a later date.
TEST_F(MiseAJour, DesRéglagesMalFormésNOffrentRien)
{
    // In turn: no scheme, a scheme other than https, no host, no host before a path, and plain
    // http. Each must be turned down although it is not empty.
    const char* const serveurs[] = {"pas une adresse", "ftp://maj.calorvane.example", "https://", "https:///Tarif",
                                    "http://maj.calorvane.example:8443"};
    for (const char* serveur : serveurs) {
        SCOPED_TRACE(serveur);
        PortsFactices faux;
        faux.réglages = RéglagesEnMémoire(std::string("ServeurMiseAJour = ") + serveur +
                                          "\nClePubliqueMiseAJour = -----BEGIN nimporte quoi\nid71 = 1er janvier\n"
                                          "SiteFabricant = \x01\xFF\n");
        // A later date is ready to be served, so the silence expected below cannot come from a
        // lack of anything to offer.
        faux.http.réponses.push_back(Réponse(200, "HY\xC2\xA3x\xC2\xA3" "01/04/2030\r\n"));
        FausseFenêtre fenêtre;
        VérifierMiseAJour("HY", faux.ports(), fenêtre);
        EXPECT_TRUE(faux.dialogues.messages.empty());
        EXPECT_TRUE(faux.http.téléchargements.empty());
        EXPECT_TRUE(faux.programmes.documentsOuverts.empty());
        EXPECT_TRUE(fenêtre.journal.empty());
    }
    EXPECT_TRUE(TemporaireVide());
}

TEST_F(MiseAJour, LancerInstallateurDitCeQuiEstArrivé)
{
    PortsFactices faux;
    // Only a path, with no file behind it: the launch must notice that before it tries to open
    // anything.
    const auto absent = Temporaire() / "Setup_HY.exe";
    LancerInstallateur(faux.ports(), absent);

    const DossierTemporaire présent;
    const auto fichier = présent.Fichier("Setup_HY.exe", Installateur);
    // The file exists for these two launches and the opening itself fails: Échec is shown as 31
    // and FichierIntrouvable as 2.
    faux.programmes.résultatsOuverture = {RésultatOuverture::Échec, RésultatOuverture::FichierIntrouvable};
    LancerInstallateur(faux.ports(), fichier);
    LancerInstallateur(faux.ports(), fichier);

    ASSERT_EQ(faux.dialogues.messages.size(), 3u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Fichier d'installation introuvable: " + absent.string());
    EXPECT_EQ(faux.dialogues.messages[1].texte, "Erreur lancement installateur: 31");
    EXPECT_EQ(faux.dialogues.messages[2].texte, "Erreur lancement installateur: 2");
    for (const MessageAffiché& m : faux.dialogues.messages) {
        EXPECT_EQ(m.icône, IcôneMessage::Critique);
        EXPECT_EQ(m.titre, "");
    }
    // Two entries for three launches: the missing file was never handed over to be opened.
    EXPECT_EQ(faux.programmes.documentsOuverts, (std::vector<std::string>{fichier.string(), fichier.string()}));
}

TEST_F(MiseAJour, UnePanneInattendueNArrêtePasLeDémarrage)
{
    // Throws on every reading, so the check fails as soon as it looks at a setting.
    struct RéglagesEnPanne : Réglages {
        std::optional<std::string> Lit(const std::string&) override { throw std::runtime_error("panne"); }
    } enPanne;
    PortsFactices faux;
    FausseFenêtre fenêtre;
    Ports ports = faux.ports();
    // The same ports with the settings alone replaced. The values are given by position, so they
    // must follow the order of the members of Ports.
    const Ports avecPanne{ports.dialogues, ports.programmes, ports.pressePapiers, ports.imprimante,
                          ports.captureÉcran, ports.http, enPanne, ports.événements};
    // The exception must be caught inside the check, and nothing is shown to the user about it.
    EXPECT_NO_THROW(VérifierMiseAJour("HY", avecPanne, fenêtre));
    EXPECT_TRUE(faux.dialogues.messages.empty());
}

TEST(DatesMiseAJour, DateEnAAAAMMJJ)
{
    // The digits are taken at fixed character positions and 20 is put before the year; the
    // separators are not compared and what follows the eighth character is ignored. A blank in the
    // tens place counts as 0, so " 5-03-07" gives 2005, but a sign or a letter does not pass.
    // There is no calendar check: 00-00-00 becomes 20000000, older than any real date of the
    // century. Whatever cannot be read gives 19000101.
    const std::vector<std::pair<std::string, std::string>> cas{
        {"25-03-07", "20250307"},
        {"00-00-00", "20000000"},
        {"25/03/07", "20250307"},
        {"25-03-07 12:00", "20250307"},
        {"25\xE2\x80\x93" "03\xE2\x80\x93" "07", "20250307"},  // en dashes: characters, not bytes
        {" 5-03-07", "20050307"},
        {"25-03-0", "19000101"},
        {"", "19000101"},
        {"inconnue", "19000101"},
        {"25-03-x7", "19000101"},
        {"-1-03-07", "19000101"},
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(DateEnAAAAMMJJ(texte), attendu) << texte;
    }
}

TEST(DatesMiseAJour, FormatAAAAMMJJ)
{
    // Stricter than the installed date: day, month and a year of four digits, with the same
    // separator twice and nothing more, and the day must exist. 29/02 passes in 2024, a leap year,
    // and not in 2025. One-digit days and months are padded, so every result has eight digits and
    // comparing two of them as texts orders them by date.
    const std::vector<std::pair<std::string, std::string>> cas{
        {"01/04/2025", "20250401"},
        {"1/4/2025", "20250401"},
        {"01-04-2025", "20250401"},
        {"01.04.2025", "20250401"},
        {" 31/12/2025 ", "20251231"},
        {"29/02/2024", "20240229"},
        {"29/02/2025", "19000101"},
        {"31/04/2025", "19000101"},
        {"01/13/2025", "19000101"},
        {"00/04/2025", "19000101"},
        {"01/04/25", "19000101"},
        {"01/04-2025", "19000101"},
        {"2025/04/01", "19000101"},
        {"01/04/2025/1", "19000101"},
        {"", "19000101"},
        {"   ", "19000101"},
        {"prochainement", "19000101"},
    };
    for (const auto& [texte, attendu] : cas) {
        EXPECT_EQ(FormatAAAAMMJJ(texte), attendu) << texte;
    }
}
