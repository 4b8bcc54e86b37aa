/*
 * Drives the launcher's state object through its public calls and checks the results in two
 * in-memory grids, a fake window, fake ports and list files in a temporary folder. The fixture
 * writes the files, builds the state on those objects and runs the startup; a test then selects a
 * page, sets the current cell and sends clicks, keys or text. Text travels both ways: the state
 * loads a cell into the fake editor, and a changed editor text goes back to the state, which
 * writes it to the current cell. Grid index 0 is the registry and 1 the links.
 */
#include "launcher/Lanceur.h"

#include "ListesDeTest.h"
#include "launcher/GrillesListes.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The window as the driver sees it: every request recorded; the editors hold a text and run the
// change handler as a text box does when its text changes.
class FausseFenêtre : public FenêtreLanceur {
public:
    // Not owned, and null until the fixture has built the state, since the state itself takes the
    // window as a constructor argument. Placing an editor or changing its text needs it set.
    ÉtatLanceur* état = nullptr;
    std::vector<std::string> appels;
    std::string éditeur[2];
    bool éditeurVisible[2] = {false, false};
    // The cell each editor was last laid over (row, column).
    std::pair<int, int> celluleÉditeur[2] = {{-1, -1}, {-1, -1}};
    bool command3 = false;
    bool picture1 = true;

    void PlaceNavigateur() override { appels.push_back("navigateur"); }
    void FiltreFichiers() override { appels.push_back("filtre"); }
    void ActiveRecherche(int index) override { appels.push_back("recherche " + std::to_string(index)); }
    void MontrePicture1(bool visible) override { picture1 = visible; }
    // Takes the position and text from the grid's current cell, so the caller must move Row and
    // Col first. The text is loaded through ÉcritÉditeur, so moving from "SCI Les Aulnes" to
    // "Logements" also runs the change handler, with the text the new cell already holds.
    void PlaceÉditeur(int i) override
    {
        éditeurVisible[i] = true;
        celluleÉditeur[i] = {état->GrilleListe(i).Row(), état->GrilleListe(i).Col()};
        ÉcritÉditeur(i, état->GrilleListe(i).Text());
    }
    bool ÉditeurVisible(int i) const override { return éditeurVisible[i]; }
    void CacheÉditeur(int i) override { éditeurVisible[i] = false; }
    void ÉcritÉditeur(int i, const std::string& texte) override
    {
        // An unchanged text raises no change, which also ends the recursion when the handler
        // itself writes to the editor.
        if (éditeur[i] == texte) return;
        // Stored before the handler runs, because the handler may put the former text back through
        // this same method. Stored afterwards, the refused text would overwrite the restored one.
        éditeur[i] = texte;
        état->ÉditeurModifié(texte);
    }
    void ActiveCommand3(bool actif) override { command3 = actif; }
    void Réduit() override { appels.push_back("réduit"); }
};

// Five quoted lines make one row. The five empty fields between studies 9 and 10 form a blank row,
// which the startup has to drop.
const std::string Registre =
    "\"9\"\r\n\"Mairie\"\r\n\"Salle polyvalente\"\r\n\"Chauffage bitube\"\r\n\"02/01/2025\"\r\n"
    "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
    "\"10\"\r\n\"SCI Les Aulnes\"\r\n\"Logements\"\r\n\"Note de calcul\"\r\n\"12/03/2025\"\r\n";
// Four quoted lines make one row. The accents are single Windows-1252 bytes, as in the file, not
// the UTF-8 of this source. A hex escape runs on through any hex digit, so these work because "g"
// and "n" follow them. The last row has an empty second field but is not blank.
const std::string Liens =
    "\"R\xE9glementation\"\r\n\"Textes\"\r\n\"Journal officiel\"\r\n\"https://www.exemple.gouv.fr/jo\"\r\n"
    "\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"
    "\"\xC9nergie\"\r\n\"\"\r\n\"Agence\"\r\n\"https://agence.exemple.fr\"\r\n";

// The state works on the grids and window held here, so it is declared last and destroyed first.
// The window also points back at the state inside this object, so a copy would still point at the
// original's state.
struct Lanceur {
    DossierTemporaire dossier;
    PortsFactices faux;
    Grille registre;
    Grille liens;
    FausseFenêtre fenêtre;
    // Optional so that its construction can wait until the list files exist.
    std::optional<ÉtatLanceur> état;

    explicit Lanceur(bool fichiers = true)
    {
        if (fichiers) {
            dossier.Fichier("Etudes-Références.txt", Registre);
            dossier.Fichier("Liens_Internet.txt", Liens);
        }
        état.emplace(faux.ports(), dossier.Chemin(), registre, liens, fenêtre);
        // Must come before Démarrage, so that requests made during the startup find the state.
        fenêtre.état = &*état;
        état->Démarrage();
    }
    // Reads the disk again at each call, so a test can compare the file before and after an
    // action.
    std::string FichierRegistre() const { return ContenuFichier(dossier.Chemin() / "Etudes-Références.txt"); }
    std::string FichierLiens() const { return ContenuFichier(dossier.Chemin() / "Liens_Internet.txt"); }
};

}  // namespace

TEST(Lanceur, LeDémarrageRécritLesDeuxListesSansLignesBlanches)
{
    Lanceur l;
    EXPECT_EQ(l.état->Page(), PageApplications);
    EXPECT_EQ(l.état->GrilleCourante(), 0);
    EXPECT_TRUE(l.fenêtre.picture1);
    EXPECT_EQ(l.fenêtre.appels, (std::vector<std::string>{"navigateur"}));
    // The file held 9, a blank row, then 10; it now holds 10, then 9. In the grid that puts study
    // 10 on row 2 and study 9 on row 3, positions the later tests rely on.
    EXPECT_EQ(l.FichierRegistre(),
              "\"10\"\r\n\"SCI Les Aulnes\"\r\n\"Logements\"\r\n\"Note de calcul\"\r\n\"12/03/2025\"\r\n"
              "\"9\"\r\n\"Mairie\"\r\n\"Salle polyvalente\"\r\n\"Chauffage bitube\"\r\n\"02/01/2025\"\r\n");
    EXPECT_EQ(l.FichierLiens(),
              "\"R\xE9glementation\"\r\n\"Textes\"\r\n\"Journal officiel\"\r\n\"https://www.exemple.gouv.fr/jo\"\r\n"
              "\"\xC9nergie\"\r\n\"\"\r\n\"Agence\"\r\n\"https://agence.exemple.fr\"\r\n");
    // Row 1 of each grid is a blank entry row that stays out of the file.
    EXPECT_TRUE(LigneBlanche(l.registre, 1));
    EXPECT_TRUE(LigneBlanche(l.liens, 1));
    EXPECT_TRUE(l.faux.dialogues.messages.empty());
}

TEST(Lanceur, SansFichiersLesListesSontCrééesVides)
{
    Lanceur l(false);
    EXPECT_EQ(l.FichierRegistre(), "");
    EXPECT_TRUE(std::filesystem::exists(l.dossier.Chemin() / "Liens_Internet.txt"));
    EXPECT_TRUE(l.faux.dialogues.messages.empty());
}

// The flags say which files hold the edits after the change. Arriving on page 2 writes the links
// only, on page 3 the registry only, and on 0 or 1 both. The current grid changes only on arrival
// at 2 or 3: 3→1 keeps grid 1.
TEST(Lanceur, ChaqueChangementDePageÉcritLesListesQuilQuitteOuSaute)
{
    struct Cas {
        int depuis;
        int vers;
        bool registre;
        bool liens;
        int grille;
    };
    const Cas cas[] = {
        {2, 3, true, false, 1}, {3, 2, false, true, 0}, {2, 0, true, true, 0},
        {3, 1, true, true, 1},  {1, 2, false, true, 0}, {0, 3, true, false, 1},
    };
    for (const Cas& c : cas) {
        Lanceur l;
        l.état->PageChangée(c.depuis);
        // Edited after the first page change, so that only the second one can have written these
        // texts.
        l.registre.SetTextMatrix(1, 0, "nouvelle étude");
        l.liens.SetTextMatrix(1, 2, "nouveau lien");
        l.état->PageChangée(c.vers);
        // Searches for the unaccented word, whose bytes are the same in this UTF-8 source and in
        // the Windows-1252 file.
        EXPECT_EQ(l.FichierRegistre().find("nouvelle") != std::string::npos, c.registre) << c.depuis << "→" << c.vers;
        EXPECT_EQ(l.FichierLiens().find("nouveau") != std::string::npos, c.liens) << c.depuis << "→" << c.vers;
        EXPECT_EQ(l.état->GrilleCourante(), c.grille) << c.depuis << "→" << c.vers;
        EXPECT_EQ(l.fenêtre.picture1, c.vers == 0);
    }
}

TEST(Lanceur, LesPagesActiventLeurRecherche)
{
    Lanceur l;
    // Drops the startup's "navigateur", so the comparison below covers the four page changes alone
    // and fails on an extra or reordered request.
    l.fenêtre.appels.clear();
    l.état->PageChangée(PageDossiers);
    l.état->PageChangée(PageRéférences);
    l.état->PageChangée(PageLiens);
    l.état->PageChangée(PageApplications);
    EXPECT_EQ(l.fenêtre.appels,
              (std::vector<std::string>{"filtre", "recherche 2", "recherche 1", "recherche 3"}));
}

TEST(Lanceur, LaFermetureÉcritLesDeuxListes)
{
    Lanceur l;
    l.état->PageChangée(PageRéférences);
    l.registre.SetTextMatrix(1, 0, "25014");
    // Leaving for the links page already writes the registry; the links edit that follows is left
    // for Fermeture to save.
    l.état->PageChangée(PageLiens);
    l.liens.SetTextMatrix(1, 0, "Normes");
    l.état->Fermeture();
    // Five characters, two quotes and CR LF make the 9 bytes compared; "Normes" makes 10. Text
    // typed in the blank row 1 becomes the first row of the file.
    EXPECT_EQ(l.FichierRegistre().substr(0, 9), "\"25014\"\r\n");
    EXPECT_EQ(l.FichierLiens().substr(0, 10), "\"Normes\"\r\n");
}

TEST(Lanceur, UnClicSurUnLienRempliLOuvreSansÉditeur)
{
    Lanceur l;
    l.état->PageChangée(PageLiens);
    Grille& g = l.liens;
    g.SetRow(2);
    g.SetCol(ColonneLien);
    l.état->ClicGrille(1);
    EXPECT_EQ(l.faux.programmes.liensOuverts, (std::vector<std::string>{"https://www.exemple.gouv.fr/jo"}));
    EXPECT_FALSE(l.fenêtre.éditeurVisible[1]);
    EXPECT_FALSE(l.fenêtre.command3);

    // An empty Lien: the editor, so that an address can be typed.
    g.SetRow(1);
    l.état->ClicGrille(1);
    EXPECT_TRUE(l.fenêtre.éditeurVisible[1]);
    l.fenêtre.ÉcritÉditeur(1, "https://nouveau.exemple.fr");
    EXPECT_EQ(g.TextMatrix(1, ColonneLien), "https://nouveau.exemple.fr");

    // Command3 follows column 2.
    g.SetCol(ColonneNom);
    l.état->ClicGrille(1);
    EXPECT_TRUE(l.fenêtre.command3);
    g.SetCol(ColonneObjet);
    l.état->ClicGrille(1);
    EXPECT_FALSE(l.fenêtre.command3);

    // A Lien of blanks shows the editor too.
    g.SetTextMatrix(3, ColonneLien, "   ");
    g.SetRow(3);
    g.SetCol(ColonneLien);
    l.état->ClicGrille(1);
    // The one link is still that of the first click: the blanks were not passed on to be opened.
    EXPECT_EQ(l.faux.programmes.liensOuverts.size(), 1u);
    EXPECT_TRUE(l.faux.programmes.documentsOuverts.empty());
}

TEST(Lanceur, UneRechercheQuiTombeSurUnLienLOuvre)
{
    Lanceur l;
    l.état->PageChangée(PageLiens);
    l.état->ToucheRecherche(Touche::Autre, "agence.exemple");
    EXPECT_EQ(l.liens.Col(), ColonneLien);
    EXPECT_EQ(l.faux.programmes.liensOuverts, (std::vector<std::string>{"https://agence.exemple.fr"}));
    // The first key after a page change searches the box's initial text: no match, nothing opens.
    l.état->PageChangée(PageRéférences);
    l.état->ToucheRecherche(Touche::Autre, "Texte à rechercher");
    EXPECT_EQ(l.registre.Row(), 1);
    EXPECT_FALSE(l.fenêtre.éditeurVisible[0]);
    // The case differs from the cell's "Mairie", so the search ignores it. Study 9 is on row 3,
    // below study 10.
    l.état->ToucheRecherche(Touche::Autre, "mairie");
    EXPECT_EQ(l.registre.Row(), 3);
    EXPECT_TRUE(l.fenêtre.éditeurVisible[0]);
    EXPECT_EQ(l.registre.Col(), 1);
    EXPECT_EQ(l.fenêtre.éditeur[0], "Mairie");
}

TEST(Lanceur, LÉditeurÉcritDansLaGrilleCouranteEtSuitLesFlèches)
{
    Lanceur l;
    l.état->PageChangée(PageRéférences);
    l.registre.SetRow(2);
    l.registre.SetCol(1);
    l.état->ClicGrille(0);
    EXPECT_EQ(l.fenêtre.éditeur[0], "SCI Les Aulnes");
    l.état->ToucheÉditeur(Touche::Droite);
    EXPECT_EQ(l.fenêtre.éditeur[0], "Logements");
    l.fenêtre.ÉcritÉditeur(0, "Logements collectifs");
    EXPECT_EQ(l.registre.TextMatrix(2, 2), "Logements collectifs");
    l.état->ToucheÉditeur(Touche::Haut);
    // The first Haut goes from row 2 to row 1; the second stays there, as row 0 is the header.
    l.état->ToucheÉditeur(Touche::Haut);
    EXPECT_EQ(l.registre.Row(), 1);
    l.état->GrilleDéfilée();
    EXPECT_FALSE(l.fenêtre.éditeurVisible[0]);
    // Moving up loaded an empty text into the editor and ran the handler; the cell it left must
    // not have been emptied by that.
    EXPECT_EQ(l.registre.TextMatrix(2, 2), "Logements collectifs");
}

TEST(Lanceur, InsérerEtSupprimerPassentParLÉditeur)
{
    Lanceur l;
    l.état->PageChangée(PageRéférences);
    l.registre.SetRow(2);
    l.registre.SetCol(3);
    l.état->ClicGrille(0);
    // The blank row takes position 2 and pushes study 10 to row 3 and study 9 to row 4. The
    // deletion below then brings them back to 2 and 3.
    l.état->InsèreLigneRegistre();
    EXPECT_EQ(l.fenêtre.éditeur[0], "");
    EXPECT_TRUE(LigneBlanche(l.registre, 2));
    EXPECT_EQ(l.registre.TextMatrix(3, 0), "10");
    l.état->SupprimeLigneRegistre();
    // The click was on column 3, but the editor now shows column 0 of the row that moved up.
    EXPECT_EQ(l.fenêtre.éditeur[0], "10");
    EXPECT_EQ(l.registre.TextMatrix(2, 0), "10");
    EXPECT_EQ(l.registre.TextMatrix(3, 0), "9");

    l.état->PageChangée(PageLiens);
    l.liens.SetRow(2);
    l.liens.SetCol(ColonneNom);
    l.état->ClicGrille(1);
    l.état->SupprimeLigneLiens();
    // Unlike the registry's deletion, the links' one hides the editor. "Agence" comes up from row
    // 3.
    EXPECT_FALSE(l.fenêtre.éditeurVisible[1]);
    EXPECT_EQ(l.liens.TextMatrix(2, ColonneNom), "Agence");
}

TEST(Lanceur, InsérerOuSupprimerUneLigneLaisseLÉditeurSurLaCelluleQuIlÉcrit)
{
    // The editor over the Client cell of a study; the buttons make column 0 current.
    for (const bool insère : {false, true}) {
        Lanceur l;
        l.état->PageChangée(PageRéférences);
        l.registre.SetRow(2);
        l.registre.SetCol(1);
        l.état->ClicGrille(0);
        ASSERT_EQ(l.fenêtre.celluleÉditeur[0], (std::pair{2, 1}));
        if (insère) l.état->InsèreLigneRegistre();
        else l.état->SupprimeLigneRegistre();
        ASSERT_EQ(l.registre.Col(), 0);
        ASSERT_TRUE(l.fenêtre.éditeurVisible[0]) << insère;
        EXPECT_EQ(l.fenêtre.celluleÉditeur[0], (std::pair{l.registre.Row(), 0})) << insère;
        // What is typed lands in the cell the editor stands over.
        const std::string client = l.registre.TextMatrix(2, 1);
        l.fenêtre.ÉcritÉditeur(0, "25020");
        EXPECT_EQ(l.registre.TextMatrix(2, 0), "25020") << insère;
        EXPECT_EQ(l.registre.TextMatrix(2, 1), client) << insère;
    }
    // A hidden editor stays hidden.
    Lanceur l;
    l.état->PageChangée(PageRéférences);
    l.registre.SetRow(2);
    l.état->SupprimeLigneRegistre();
    EXPECT_FALSE(l.fenêtre.éditeurVisible[0]);
}

TEST(Lanceur, UnCaractèreQueLaListeNePeutGarderEstRefuséÀLaFrappe)
{
    // Windows-1252 lacks these, and a line break would split the field: refused as they are typed,
    // with the words of Hydravex's panel; the cell and the editor keep what they held.
    const std::string refusés[] = {"Résidence Ω", "日本", "Документы", "Chaufferie 🔥", "Bât. A\r\nBât. B",
                                   "Lot\n2", "ligne\rsuivante", "\xC3"};
    for (const int grille : {0, 1}) {
        for (const std::string& texte : refusés) {
            // A new launcher for each text, so that the message count starts from zero.
            Lanceur l;
            l.état->PageChangée(grille == 0 ? PageRéférences : PageLiens);
            Grille& g = l.état->GrilleListe(grille);
            g.SetRow(2);
            g.SetCol(grille == 0 ? 2 : ColonneNom);
            l.état->ClicGrille(grille);
            const std::string avant = g.Text();
            // Read after the page change, which may itself have written the lists, so a later
            // difference can only come from the typing or the closing.
            const std::string fichier = grille == 0 ? l.FichierRegistre() : l.FichierLiens();
            l.fenêtre.ÉcritÉditeur(grille, avant + texte);
            EXPECT_EQ(g.Text(), avant) << texte;
            EXPECT_EQ(l.fenêtre.éditeur[grille], avant) << texte;
            // Putting the old text back runs the handler a second time; exactly one message shows
            // that this second pass is accepted silently.
            ASSERT_EQ(l.faux.dialogues.messages.size(), 1u) << texte;
            const MessageAffiché& m = l.faux.dialogues.messages[0];
            EXPECT_EQ(m.texte, "Les caractères §, £ et \" ne sont pas autorisés dans cette saisie.");
            EXPECT_EQ(m.icône, IcôneMessage::Exclamation);
            EXPECT_EQ(m.titre, " Calorvane.");
            l.état->Fermeture();
            EXPECT_EQ(grille == 0 ? l.FichierRegistre() : l.FichierLiens(), fichier) << texte;
        }
    }
    // What the file keeps is taken as typed and read back the same: accents, "€", "§", a double
    // quote, a TAB.
    Lanceur l;
    l.état->PageChangée(PageRéférences);
    l.registre.SetRow(1);
    l.registre.SetCol(1);
    l.état->ClicGrille(0);
    const std::string gardé = "Société \"Éole\" § 12 € œ\tfin";
    l.fenêtre.ÉcritÉditeur(0, gardé);
    EXPECT_EQ(l.registre.TextMatrix(1, 1), gardé);
    EXPECT_TRUE(l.faux.dialogues.messages.empty());
    l.état->Fermeture();
    const auto relues = LitLignesListe(l.FichierRegistre(), ChampsRegistre);
    ASSERT_FALSE(relues.empty());
    EXPECT_EQ(relues[0][1], gardé);
    // None of the texts in this registry contains "?", so one found here would be a replacement
    // for a character that could not be encoded.
    EXPECT_EQ(l.FichierRegistre().find('?'), std::string::npos);
}

TEST(Lanceur, LesImagesEtLesÉtudes)
{
    Lanceur l;
    l.état->ClicImage(1);
    EXPECT_EQ(l.fenêtre.appels.back(), "réduit");
    ASSERT_EQ(l.faux.programmes.lancements.size(), 1u);
    EXPECT_EQ(l.faux.programmes.lancements[0].nom, "Hydravex.exe");

    // A study opens only from the browser's page.
    l.état->OuvreÉtude(l.dossier.Chemin() / "Dossiers", "Maison.hvx");
    EXPECT_TRUE(l.faux.programmes.documentsOuverts.empty());
    l.état->PageChangée(PageDossiers);
    // Results for the next two openings, in order: the first succeeds, the second does not find
    // its file.
    l.faux.programmes.résultatsOuverture = {RésultatOuverture::Ouvert, RésultatOuverture::FichierIntrouvable};
    l.état->OuvreÉtude(l.dossier.Chemin() / "Dossiers", "Maison.hvx");
    l.état->OuvreÉtude(l.dossier.Chemin() / "Dossiers", "Disparue.hvx");
    // The failed opening is recorded too, so both full paths appear, while only the failure shows
    // a message.
    EXPECT_EQ(l.faux.programmes.documentsOuverts,
              (std::vector<std::string>{(l.dossier.Chemin() / "Dossiers" / "Maison.hvx").string(),
                                        (l.dossier.Chemin() / "Dossiers" / "Disparue.hvx").string()}));
    ASSERT_EQ(l.faux.dialogues.messages.size(), 1u);
    // rfind from position 0 tests the prefix only; the rest of the message is left free.
    EXPECT_EQ(l.faux.dialogues.messages[0].texte.rfind("Error n°53\r", 0), 0u);
}
