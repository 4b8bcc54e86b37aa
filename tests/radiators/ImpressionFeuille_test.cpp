// The print of the radiator sheet and of its summary with the fake printer: the pages and the rows
// each one copies, the page numbers and the counter file, the title and footer on the page
// surface, the cancelled printer dialog, a printer failing mid-job, and the grid as it was.
#include "radiators/ImpressionFeuille.h"

#include "radiators/BancRadiateurs.h"
#include "socle/ChampsFichier.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <optional>

namespace {

// A text and a number after it (written so, GCC 12 warns wrongly on "..." + std::to_string).
std::string Marque(std::string texte, int n)
{
    texte += std::to_string(n);
    return texte;
}

class DialogueFactice : public DialoguePagination {
public:
    explicit DialogueFactice(FenêtresCalculFactices& fenêtres) : fenêtres_(fenêtres) {}

    std::deque<ChoixPagination> réponses;  // empty: "Validation" without any change
    std::vector<std::string> propositions;
    int valeursInitiales = 0;
    std::string journalPendant;  // the windows' last event while the dialog shows

    ChoixPagination Demande(const std::string& proposition) override
    {
        propositions.push_back(proposition);
        journalPendant = fenêtres_.journal.empty() ? "" : fenêtres_.journal.back();
        if (réponses.empty()) return {true, proposition};
        ChoixPagination c = réponses.front();
        réponses.pop_front();
        return c;
    }
    ChoixPagination ValeursInitiales() override
    {
        ++valeursInitiales;
        return {};
    }

private:
    FenêtresCalculFactices& fenêtres_;
};

struct ImpressionFeuille : ::testing::Test {
    BancRadiateurs banc;
    FauxImprimante& imprimante = banc.b.ports.imprimante;
    DialogueFactice dialogue{banc.b.fenêtres};
    std::vector<Grille> copies;          // the copy of each page, as painted
    std::vector<bool> dessinPendant;     // the printed grid's Redraw while each page is painted
    std::filesystem::path compteur = CheminCompteurPages(banc.r.calcul.sources.DossierSuite);
    OpérationsEnregistrement opérations = OpérationsEnregistrement::Système();
    MoyensImpression moyens{imprimante, dialogue, {}, compteur, opérations, {}};

    ImpressionFeuille()
    {
        // One pixel high, the copy's natural width: enough to follow the placing and the cut.
        moyens.image = [this](const Grille& copie) {
            copies.push_back(copie);
            dessinPendant.push_back(Imprimée().Redraw());
            int largeur = 0;
            for (int c = 0; c < copie.Cols(); ++c) largeur += copie.ColWidth(c);
            ImagePixels image;
            image.largeur = static_cast<int>(largeur / TwipsParPixelImageGrille);
            image.hauteur = 1;
            image.pixels.assign(static_cast<std::size_t>(image.largeur), 0xFFFFFFFFu);
            return image;
        };
        banc.v().CheminFichierProjet = "/home/bureau/Études 2026/Maison Aubert.hvx";
    }

    int onglet = 0;
    Grille& Imprimée() { return onglet == 0 ? banc.f() : banc.r.Récapitulation(); }

    // A sheet of `tableaux` tables (five radiators each), every grid row marked in column 1 after
    // its title so that each printed row can be traced back.
    void Feuille(int tableaux)
    {
        banc.Feuille(5 * tableaux);
        for (int r = 1; r < banc.f().Rows(); ++r)
            if (r % 20 != 0) banc.f().SetTextMatrix(r, 0, Marque("L", r));
    }
    void Compteur(const std::string& texte) { ASSERT_TRUE(EnregistreAtomiquement(compteur, texte)); }
    std::optional<std::string> LitCompteur()
    {
        std::string octets;
        if (!std::filesystem::exists(compteur) || !LitFichier(compteur, octets)) return std::nullopt;
        return octets;
    }
    Résultat Imprime(int o = 0)
    {
        onglet = o;
        imprimante.réponsesDialogue.push_back(true);
        return PrintFlexGrid(banc.r, o, moyens);
    }
    std::vector<ActionImpression> Actions(ActionImpression::Genre genre) const
    {
        std::vector<ActionImpression> a;
        for (const ActionImpression& x : imprimante.actions)
            if (x.genre == genre) a.push_back(x);
        return a;
    }
    // The texts printed at the footer's place, in order.
    std::vector<std::string> Pieds() const
    {
        std::vector<std::string> t;
        for (const ActionImpression& a : Actions(ActionImpression::Genre::Texte))
            if (a.y > 10000) t.push_back(a.texte);
        return t;
    }
    // The grid row a copy row came from (its mark in column 1 of the copy), -1 for none.
    static int LigneSource(const Grille& copie, int ligne)
    {
        const std::string t = copie.TextMatrix(ligne, 1);
        return t.size() > 1 && t[0] == 'L' ? std::stoi(t.substr(1)) : -1;
    }
};

}  // namespace

// 3 tables (62 rows) fit one page of grid rows 1 to 59; 4 tables (82 rows) take two, the second
// from row 61: the separator row 60 is never printed. The trailing new page is never sent.
TEST_F(ImpressionFeuille, PagesDeCinquanteNeufLignesLaLigneSoixanteSautée)
{
    struct Cas {
        int tableaux;
        std::vector<std::pair<int, int>> pages;  // first and last grid row of each page
    };
    for (const Cas& cas : {Cas{3, {{1, 59}}}, Cas{4, {{1, 59}, {61, 79}}}, Cas{7, {{1, 59}, {61, 119}, {121, 139}}}}) {
        SCOPED_TRACE(cas.tableaux);
        copies.clear();
        imprimante.actions.clear();
        Feuille(cas.tableaux);
        banc.f().SetTextMatrix(60, 3, "séparateur");
        ASSERT_TRUE(Imprime());
        ASSERT_EQ(copies.size(), cas.pages.size());
        for (std::size_t p = 0; p < copies.size(); ++p) {
            const Grille& c = copies[p];
            const auto [première, dernière] = cas.pages[p];
            ASSERT_EQ(c.Rows(), dernière - première + 2) << "page " << p;
            EXPECT_EQ(c.Cols(), ColonnesFeuille + 1);
            for (int l = 1; l < c.Rows(); ++l) {
                const int source = première + l - 1;
                if (source % 20 == 0) {
                    // A separator of the sheet: a band of blanks.
                    EXPECT_TRUE(c.MergeRow(l));
                    EXPECT_EQ(c.TextMatrix(l, 4), std::string(27, ' '));
                } else {
                    EXPECT_EQ(LigneSource(c, l), source);
                    EXPECT_EQ(c.TextMatrix(l, 2), banc.f().TextMatrix(source, 1));
                }
            }
            for (int l = 0; l < c.Rows(); ++l)
                for (int k = 0; k < c.Cols(); ++k) EXPECT_NE(c.TextMatrix(l, k), "séparateur");
        }
        EXPECT_EQ(Actions(ActionImpression::Genre::Image).size(), cas.pages.size());
        EXPECT_EQ(Actions(ActionImpression::Genre::NouvellePage).size(), cas.pages.size() - 1);
        ASSERT_FALSE(imprimante.actions.empty());
        EXPECT_EQ(imprimante.actions.back().genre, ActionImpression::Genre::Fin);
        EXPECT_EQ(imprimante.actions.front().orientation, OrientationPapier::Portrait);
    }
    EXPECT_TRUE(imprimante.erreurs.empty());
}

// The copy's cells: texts left-top aligned, the blank cells of a row merged into one band, the
// columns as wide as the grid's one to the left, column 0 and row 0 carrying nothing.
TEST_F(ImpressionFeuille, CelluleParCelluleLesBlancsEnBandesFusionnées)
{
    Feuille(1);
    ASSERT_TRUE(Imprime());
    ASSERT_EQ(copies.size(), 1u);
    const Grille& c = copies[0];
    // Row 1 (Local): titles in columns 0 and 1, columns 2 to 8 blank.
    EXPECT_TRUE(c.MergeRow(1));
    EXPECT_EQ(c.Style(1, 2).alignement, AlignementGaucheHaut);
    const std::vector<PlageCellules> bandes = c.PlagesFusionnées({1, 0, 1, c.Cols() - 1});
    ASSERT_EQ(bandes.size(), 1u);
    EXPECT_EQ(bandes[0], (PlageCellules{1, 3, 1, 9}));
    // Row 4 (Pertes) has its unit in column 2 of the grid: the band starts after it.
    EXPECT_EQ(c.TextMatrix(4, 3), "(W/h)");
    EXPECT_EQ(c.PlagesFusionnées({4, 0, 4, c.Cols() - 1}).at(0), (PlageCellules{4, 4, 4, 9}));
    EXPECT_EQ(c.ColWidth(0), 0);
    EXPECT_EQ(c.RowHeight(0), 30);
    EXPECT_EQ(c.ColWidth(1), 10);
    EXPECT_EQ(c.ColWidth(2), 900);
    EXPECT_EQ(c.ColWidth(4), 1866);
    EXPECT_EQ(c.MergeCells(), FusionLibre);
}

// Equal values of neighbouring radiators (the same room temperature, the same brand) each keep a
// cell of their own on paper: a row that holds two of them is not merged, blanks and all; a row
// of distinct values keeps its band of blanks.
TEST_F(ImpressionFeuille, LesValeursVoisinesÉgalesNeSeFusionnentPas)
{
    banc.Feuille(3);
    const PlaceRadiateur a = banc.Colonne(0, "1 250", "600", "60", "Ardental");
    banc.Colonne(1, "980", "450", "60", "Ardental");
    banc.Colonne(2, "700", "300", "55", "Ardental");
    ASSERT_TRUE(Imprime());
    ASSERT_EQ(copies.size(), 1u);
    const Grille& c = copies[0];
    // On the first page, copy row l holds grid row l.
    for (const int décalage : {DécalageTa, DécalageRadiateur, DécalageTo}) {
        const int l = a.ligneBase + décalage;
        EXPECT_TRUE(c.PlagesFusionnées({l, 0, l, c.Cols() - 1}).empty()) << c.TextMatrix(l, 2);
        EXPECT_EQ(c.TextMatrix(l, a.colonne + 1), c.TextMatrix(l, a.colonne + 2));
    }
    const int pertes = a.ligneBase + DécalagePertes;
    ASSERT_EQ(c.PlagesFusionnées({pertes, 0, pertes, c.Cols() - 1}).size(), 1u);
    EXPECT_EQ(c.PlagesFusionnées({pertes, 0, pertes, c.Cols() - 1})[0].colonne1, a.colonne + 4);
}

// Title, picture and footer where the page puts them: the title on the first page only, the
// picture W = 10840 twips wide centred with its 200 twips, the footer 800 twips above the paper's
// bottom edge.
TEST_F(ImpressionFeuille, TitreImageEtPiedÀLeurPlace)
{
    Feuille(4);
    Compteur("4");
    ASSERT_TRUE(Imprime());
    const auto textes = Actions(ActionImpression::Genre::Texte);
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_EQ(textes[0].texte, "Calcul des radiateurs à eau chaude.");
    EXPECT_EQ(textes[0].x, 1800);
    EXPECT_EQ(textes[0].y, 500);
    EXPECT_EQ(textes[0].taille, 12);
    for (const ActionImpression& pied : {textes[1], textes[2]}) {
        EXPECT_EQ(pied.x, 1800);
        EXPECT_EQ(pied.y, imprimante.page.hauteurPapierTwips - 800);
        EXPECT_EQ(pied.taille, 8);
    }
    EXPECT_EQ(textes[1].texte, "Maison Aubert - Page 5");
    EXPECT_EQ(textes[2].texte, "Maison Aubert - Page 6");
    // The order on the paper: title, picture, footer, new page, picture, footer, end.
    std::vector<ActionImpression::Genre> ordre;
    for (const ActionImpression& a : imprimante.actions) ordre.push_back(a.genre);
    using G = ActionImpression::Genre;
    EXPECT_EQ(ordre, (std::vector<G>{G::Début, G::Texte, G::Image, G::Texte, G::NouvellePage, G::Image, G::Texte, G::Fin}));
    for (const ActionImpression& image : Actions(G::Image)) {
        EXPECT_EQ(image.x, (imprimante.page.largeurPapierTwips - 10840 - 200) / 2);
        EXPECT_EQ(image.y, 1100);
        EXPECT_NEAR(image.largeur, 10840, TwipsParPixelImageGrille);
    }
}

// The summary's title, numbered from 1 without the dialog, the counter file holding 1 before its
// first page (a printer failing at once leaves it so), then the number of each next page.
TEST_F(ImpressionFeuille, LaRécapitulationNuméroteDepuisUnSansDialogue)
{
    Compteur("41");
    Grille& récap = banc.r.Récapitulation();
    récap.SetCols(9);
    récap.SetRows(75);
    for (int r = 1; r < 75; ++r) récap.SetTextMatrix(r, 1, Marque("ligne ", r));
    imprimante.genreEnÉchec = ActionImpression::Genre::Début;
    EXPECT_FALSE(Imprime(1));
    EXPECT_EQ(LitCompteur(), "1\r\n");
    imprimante.genreEnÉchec.reset();
    ASSERT_TRUE(Imprime(1));
    EXPECT_TRUE(dialogue.propositions.empty());
    EXPECT_EQ(dialogue.valeursInitiales, 2);
    const auto textes = Actions(ActionImpression::Genre::Texte);
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes[0].texte, "Récapitulation des radiateurs à eau chaude.");
    EXPECT_EQ(Pieds(), (std::vector<std::string>{"Maison Aubert - Page 1", "Maison Aubert - Page 2"}));
    EXPECT_EQ(LitCompteur(), "2\r\n");
    // Eight columns a page: the copy's last column stays empty.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].TextMatrix(1, 2), "ligne 1");
    EXPECT_EQ(copies[1].TextMatrix(1, 2), "ligne 61");
    EXPECT_EQ(banc.fenêtre.GrilleCourante, 1);
}

// The page numbers and the counter file: the proposal is the file's number plus one; each page
// another page follows writes that next page's number; a one-page print leaves the file; "Non"
// numbers nothing and leaves the file; letters number from 0; a missing file proposes 1 and is
// created.
TEST_F(ImpressionFeuille, NumérosDePageEtFichierCompteur)
{
    struct Cas {
        const char* nom;
        std::optional<std::string> fichier;  // nullopt: no counter file
        int tableaux;
        std::optional<ChoixPagination> choix;  // nullopt: "Validation" without any change
        std::string proposition;
        std::vector<std::string> pieds;
        std::string fichierAprès;
    };
    const std::string n = "Maison Aubert";
    const Cas cas[] = {
        {"proposition gardée, 7 tableaux", "4", 7, std::nullopt, "5",
         {n + " - Page 5", n + " - Page 6", n + " - Page 7"}, "7\r\n"},
        {"une page laisse le fichier", "4", 3, ChoixPagination{true, "12"}, "5", {n + " - Page 12"}, "4"},
        {"Non", "4", 7, ChoixPagination{false, "5"}, "5", {n, n, n}, "4"},
        {"des lettres comptent pour 0", "4", 4, ChoixPagination{true, "abc"}, "5",
         {n + " - Page 0", n + " - Page 1"}, "1\r\n"},
        {"un numéro négatif", "4", 4, ChoixPagination{true, "-3"}, "5",
         {n + " - Page-3", n + " - Page-2"}, "-2\r\n"},
        {"moitiés au pair", "4", 3, ChoixPagination{true, " 2.5"}, "5", {n + " - Page 2"}, "4"},
        {"fichier absent", std::nullopt, 3, std::nullopt, "1", {n + " - Page 1"}, "0\r\n"},
        {"le nombre au début du fichier", "  17 pages\r\n", 3, std::nullopt, "18", {n + " - Page 18"},
         "  17 pages\r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        imprimante.actions.clear();
        dialogue.propositions.clear();
        std::filesystem::remove(compteur);
        if (c.fichier) Compteur(*c.fichier);
        if (c.choix) dialogue.réponses.push_back(*c.choix);
        Feuille(c.tableaux);
        ASSERT_TRUE(Imprime());
        EXPECT_EQ(dialogue.propositions, std::vector<std::string>{c.proposition});
        EXPECT_EQ(Pieds(), c.pieds);
        EXPECT_EQ(LitCompteur(), c.fichierAprès);
    }
    // The dialog shows while the sheet is released from the top, which it gets back afterwards.
    EXPECT_EQ(dialogue.journalPendant, "FeuilleLibérée");
    EXPECT_EQ(banc.b.fenêtres.journal.back(), "FeuilleDessus");
}

TEST_F(ImpressionFeuille, NomDuProjetEtTexteDuPied)
{
    const std::pair<const char*, const char*> noms[] = {
        {"/home/bureau/Études 2026/Maison Aubert.hvx", "Maison Aubert"},
        {"Villa.hvx", "Villa"},
        {"C:\\Projets\\Lot 3.v2.hvx", "Lot 3.v2"},
        {"/home/bureau/sans extension", "sans extension"},
        {"", ""},
    };
    for (const auto& [chemin, nom] : noms) EXPECT_EQ(NomProjetPiedDePage(chemin), nom) << chemin;
    EXPECT_EQ(TextePiedDePage("Villa", true, 5), "Villa - Page 5");
    EXPECT_EQ(TextePiedDePage("Villa", true, -7), "Villa - Page-7");
    EXPECT_EQ(TextePiedDePage("Villa", false, 5), "Villa");
    EXPECT_EQ(TextePiedDePage("", true, 2147483647), " - Page 2147483647");

    // An unsaved project prints an empty name.
    banc.v().CheminFichierProjet.clear();
    Feuille(1);
    ASSERT_TRUE(Imprime());
    EXPECT_EQ(Pieds(), std::vector<std::string>{" - Page 1"});
}

// A sheet without any radiator: one page with the title alone.
TEST_F(ImpressionFeuille, FeuilleSansRadiateurLeTitreSeul)
{
    Feuille(0);
    ASSERT_EQ(banc.f().Rows(), 1);
    ASSERT_TRUE(Imprime());
    using G = ActionImpression::Genre;
    std::vector<G> ordre;
    for (const ActionImpression& a : imprimante.actions) ordre.push_back(a.genre);
    EXPECT_EQ(ordre, (std::vector<G>{G::Début, G::Texte, G::Fin}));
    EXPECT_TRUE(copies.empty());
}

// The printer-setup dialog cancelled: nothing printed, read or written, no page-numbering dialog,
// the grid as it was; the tab printed becomes the grid in use.
TEST_F(ImpressionFeuille, DialogueImprimanteAnnuléRienNeChange)
{
    Feuille(4);
    banc.f().SetTopRow(21);
    banc.f().SetRow(27);
    banc.f().SetCol(5);
    banc.fenêtre.LigneEdition = 6;
    banc.fenêtre.GrilleCourante = 1;
    const std::uint64_t version = banc.f().Version();
    imprimante.réponsesDialogue.push_back(false);
    ASSERT_TRUE(PrintFlexGrid(banc.r, 0, moyens));
    EXPECT_TRUE(imprimante.actions.empty());
    EXPECT_TRUE(dialogue.propositions.empty());
    EXPECT_FALSE(std::filesystem::exists(compteur));
    EXPECT_EQ(banc.f().Version(), version);
    EXPECT_EQ(banc.fenêtre.GrilleCourante, 0);
    EXPECT_EQ(banc.fenêtre.LigneEdition, 6);
    EXPECT_TRUE(banc.b.fenêtres.journal.empty());
}

// The printed grid's top row, current cell and drawing come back after a print and after every
// failure; its drawing is off while the pages are painted; LigneEdition/ColonneEdition hold its
// current cell.
TEST_F(ImpressionFeuille, LaGrilleRetrouveSonÉtatSurChaqueIssue)
{
    struct Cas {
        const char* nom;
        std::optional<ActionImpression::Genre> échec;
        int occurrence;
        bool réussi;
    };
    using G = ActionImpression::Genre;
    for (const Cas& c : {Cas{"imprimée", std::nullopt, 1, true}, Cas{"deuxième image", G::Image, 2, false},
                         Cas{"nouvelle page", G::NouvellePage, 1, false}, Cas{"fin", G::Fin, 1, false}}) {
        SCOPED_TRACE(c.nom);
        FauxImprimante neuve;
        MoyensImpression m{neuve, dialogue, moyens.image, compteur, opérations, {}};
        std::filesystem::remove(compteur);
        Compteur("4");
        dessinPendant.clear();
        Feuille(7);
        banc.f().SetTopRow(41);
        banc.f().SetRow(45);
        banc.f().SetCol(4);
        neuve.genreEnÉchec = c.échec;
        neuve.occurrenceEnÉchec = c.occurrence;
        neuve.réponsesDialogue.push_back(true);
        const Résultat résultat = PrintFlexGrid(banc.r, 0, m);
        EXPECT_EQ(résultat.réussi, c.réussi) << résultat.message;
        EXPECT_EQ(banc.f().TopRow(), 41);
        EXPECT_EQ(banc.f().Row(), 45);
        EXPECT_EQ(banc.f().Col(), 4);
        EXPECT_TRUE(banc.f().Redraw());
        EXPECT_EQ(banc.fenêtre.LigneEdition, 45);
        EXPECT_EQ(banc.fenêtre.ColonneEdition, 4);
        EXPECT_EQ(banc.fenêtre.GrilleCourante, 0);
        ASSERT_FALSE(dessinPendant.empty());
        for (const bool dessin : dessinPendant) EXPECT_FALSE(dessin);
        ASSERT_FALSE(neuve.actions.empty());
        EXPECT_EQ(neuve.actions.back().genre, c.réussi ? G::Fin : G::Abandon);
        EXPECT_TRUE(neuve.erreurs.empty());
    }
}

// A printer failing mid-job: the document abandoned, the printer's message returned; the counter
// keeps what the printed pages wrote.
TEST_F(ImpressionFeuille, ImprimanteEnPanneEnCoursDImpression)
{
    Feuille(7);
    Compteur("4");
    imprimante.genreEnÉchec = ActionImpression::Genre::Image;
    imprimante.occurrenceEnÉchec = 2;
    const Résultat r = Imprime();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message, "L'imprimante Imprimante factice ne répond plus.");
    EXPECT_EQ(imprimante.actions.back().genre, ActionImpression::Genre::Abandon);
    EXPECT_EQ(Actions(ActionImpression::Genre::Fin).size(), 0u);
    EXPECT_EQ(LitCompteur(), "6\r\n");
}

// Page numbers are 32-bit: a first number beyond prints nothing; the last number reached stops
// the print before it would wrap.
TEST_F(ImpressionFeuille, NumérosHorsDePortée)
{
    Feuille(4);
    Compteur("4");
    dialogue.réponses.push_back({true, "99999999999"});
    Résultat r = Imprime();
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message, "Le numéro de la première page \"99999999999\" est trop grand.");
    EXPECT_TRUE(imprimante.actions.empty());
    EXPECT_EQ(banc.fenêtre.GrilleCourante, 0);

    Compteur("2147483646");
    r = Imprime();
    ASSERT_FALSE(r);
    EXPECT_EQ(dialogue.propositions.back(), "2147483647");
    EXPECT_EQ(r.message, "Le numéro de page ne peut pas dépasser 2147483647.");
    EXPECT_EQ(Pieds(), std::vector<std::string>{"Maison Aubert - Page 2147483647"});
    EXPECT_EQ(imprimante.actions.back().genre, ActionImpression::Genre::Abandon);
    EXPECT_EQ(LitCompteur(), "2147483646");
}

// The counter file cannot be written: the failure is returned and nothing is printed.
TEST_F(ImpressionFeuille, CompteurImpossibleÀCréer)
{
    Feuille(1);
    opérations.renommer = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    const Résultat r = Imprime();
    ASSERT_FALSE(r);
    EXPECT_NE(r.message.find("Enregistrement impossible"), std::string::npos) << r.message;
    EXPECT_TRUE(imprimante.actions.empty());
    EXPECT_TRUE(dialogue.propositions.empty());
}
