/*
 * Drives the room list as a user would: importing studies and heat-loss files, giving a room to
 * the drawing's current cell, sorting, clearing and starting the outside programs. The window is a
 * single shared instance, so the fixture installs fake ports and a fake panel before each test and
 * destroys the window afterwards. Gestures are queued with a zero timer and play inside the modal
 * loop of Affiche. A picked room travels from the clicked grid row to the cell's record and to
 * PanneauFactice, which the tests then compare with the row's hidden state.
 */
#include "mainwindow/qt/Frm_ListeLocaux.h"

#include "mainwindow/EtudesFactices.h"
#include "plateforme/GrilleWidget.h"
#include "plateforme/ProgrammesQt.h"
#include "shared/ChampsCellule.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The UTF-8 bytes of U+00A0, used as the thousands separator in "2 450".
const std::string Insécable = "\xC2\xA0";

// The main window as the room list sees it: a radiator cell (12, 7) and the panel's three texts.
class PanneauFactice : public PanneauLocaux {
public:
    VariablesCommunes v;
    Local textes;
    CelluleDessin cellule{12, 7};
    std::vector<AttributionLocal> attributions;
    // Starts as true so that the test expecting false fails if LocalAttribué is never called.
    bool listeVisibleÀLAttribution = true;

    PanneauFactice() { v.Dessin.PoseDessin(12, 7, Pièce::RadiateurDroit); }
    VariablesCommunes& Variables() override { return v; }
    Local TextesPanneau() override { return textes; }
    CelluleDessin CelluleCourante() override { return cellule; }
    // Notes whether the list is still visible at the moment of the call, then takes over the texts
    // as a panel would. The panel is therefore no longer empty, and a further pick would raise the
    // overwrite question unless the test clears textes.
    void LocalAttribué(const AttributionLocal& a) override
    {
        listeVisibleÀLAttribution = Frm_ListeLocaux::instance().isVisible();
        textes = a.panneau;
        attributions.push_back(a);
    }
};

class ListeDesLocaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ports are installed before the window is first asked for, so it finds the fakes in
        // place.
        installation = std::make_unique<InstallationPorts>(faux.ports());
        f().DéfinitPanneau(&panneau);
    }
    void TearDown() override
    {
        // The window keeps the address of panneau, so it must go while the fixture's members still
        // exist. The next test also starts with a fresh list.
        Frm_ListeLocaux::détruitInstance();
        EXPECT_TRUE(faux.Erreurs().empty());
    }

    static Frm_ListeLocaux& f() { return Frm_ListeLocaux::instance(); }
    static Grille& g() { return f().FlexGrid1->grille(); }

    // Shows the list modally, as the room-list button does, and plays the user's gestures in it;
    // the window is closed afterwards when the gestures left it open.
    static void AfficheEtFais(const std::function<void()>& gestes)
    {
        // The window is the timer's context: if it is destroyed first, the gestures are dropped.
        QTimer::singleShot(0, &f(), [gestes] {
            EXPECT_TRUE(f().isVisible());
            gestes();
            if (f().isVisible()) f().close();
        });
        f().Affiche();
    }

    // Sends a real click to the centre of a cell. The rectangle is in the coordinates of the grid
    // widget while the mouse events go to the inner view's viewport, hence the conversion. A cell
    // without a visible area fails here, as it has no centre to click.
    static void CliqueCellule(int ligne, int colonne)
    {
        GrilleWidget* w = f().FlexGrid1;
        const QRect r = w->RectangleCellule(ligne, colonne);
        ASSERT_FALSE(r.isEmpty()) << ligne << ", " << colonne;
        QTest::mouseClick(w->vue()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          w->vue()->viewport()->mapFrom(w, r.center()));
    }

    // Once loaded, Séjour is row 1 and Chambre row 2, the numbers the click tests rely on. A
    // second call writes the same file name again.
    std::string ÉtudeDeuxLocaux()
    {
        TableÉtude t;
        AjouteLocalÉtude(t, "Séjour", "20", "2" + Insécable + "450");
        AjouteLocalÉtude(t, "Chambre", "18", "900");
        return dossier.Fichier("maison.sdv", ÉtudeSdv(t)).string();
    }

    PortsFactices faux;
    std::unique_ptr<InstallationPorts> installation;
    PanneauFactice panneau;
    DossierTemporaire dossier;
};

}  // namespace

TEST_F(ListeDesLocaux, ImportDUneÉtudeRemplitLaListeSansLaMontrer)
{
    TableÉtude t;
    for (int i = 1; i <= 12; ++i) AjouteLocalÉtude(t, "Pièce " + std::to_string(i), "19", std::to_string(300 + i));
    ASSERT_TRUE(f().OuvrirFichierSdv(dossier.Fichier("douze.sdv", ÉtudeSdv(t)).string()));
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(f().windowTitle(), QStringLiteral(" Calorvane : Liste des locaux."));
    // One header, twelve rooms and one empty row at the end: 1 + 12 + 1 = 14.
    EXPECT_EQ(g().Rows(), 14);
    EXPECT_EQ(g().Cols(), 4);
    EXPECT_EQ(g().FixedRows(), 1);
    EXPECT_EQ(g().FixedCols(), 0);
    EXPECT_EQ(g().TextMatrix(0, 0), "Local");
    EXPECT_EQ(g().TextMatrix(0, 1), "Température");
    EXPECT_EQ(g().TextMatrix(0, 2), "Sondrivel");
    EXPECT_TRUE(g().Style(0, 1).gras);
    EXPECT_EQ(g().Style(0, 1).alignement, AlignementCentreCentre);
    EXPECT_FALSE(g().Style(3, 0).gras);
    EXPECT_EQ(g().TextMatrix(1, 0), "Pièce 1");
    EXPECT_EQ(g().TextMatrix(12, 2), "312");
    EXPECT_EQ(g().TextMatrix(13, 0), "");
    // The zero-width column exists but is hidden; it holds the place of the cell that received the
    // room.
    EXPECT_EQ(g().ColWidth(3), 0);
    EXPECT_EQ(g().ColWidth(1), 1200);
    EXPECT_EQ(g().BackColor(), CouleurSystèmeInfoFond);
    EXPECT_TRUE(faux.dialogues.messages.empty());

    // A refused study: one critical message, the list as it was.
    const std::string coupé = ÉtudeSdv(t).substr(0, 500);
    EXPECT_FALSE(f().OuvrirFichierSdv(dossier.Fichier("coupée.sdv", coupé).string()));
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Fichier illisible ou incomplet : coupée.sdv");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(g().Rows(), 14);
    EXPECT_EQ(g().TextMatrix(12, 0), "Pièce 12");
}

TEST_F(ListeDesLocaux, UneLongueListeTientDansLÉcranEtDéfileDansSaGrille)
{
    TableÉtude t;
    for (int i = 1; i <= 200; ++i) AjouteLocalÉtude(t, "Pièce " + std::to_string(i), "19", std::to_string(300 + i));
    ASSERT_TRUE(f().OuvrirFichierSdv(dossier.Fichier("deux-cents.sdv", ÉtudeSdv(t)).string()));
    // The area left free by the desktop's own bars, which may be smaller than the screen.
    const QRect zone = f().screen()->availableGeometry();
    // Proves that the gestures ran: without it, a window that never opened would pass with no
    // check made.
    bool vu = false;
    AfficheEtFais([&] {
        vu = true;
        // The frame includes the title bar and borders, which must fit on the screen too.
        const QRect dehors = f().frameGeometry();
        EXPECT_TRUE(zone.contains(dehors)) << "fenêtre " << dehors.x() << "," << dehors.y() << " " << dehors.width() << "×"
                                            << dehors.height() << " hors de " << zone.width() << "×" << zone.height();
        for (QPushButton* bouton : f().findChildren<QPushButton*>()) {
            if (!bouton->isVisible()) continue;
            // A button's position is relative to its parent, so it is brought to screen
            // coordinates before the comparison.
            const QRect r(bouton->mapToGlobal(QPoint(0, 0)), bouton->size());
            EXPECT_TRUE(zone.contains(r)) << bouton->text().toStdString() << " hors de l'écran";
        }
        EXPECT_GT(f().FlexGrid1->vue()->verticalScrollBar()->maximum(), 0) << "la grille ne défile pas";
    });
    EXPECT_TRUE(vu);
}

TEST_F(ListeDesLocaux, OuvrirUneListeLitUnFichierDePertes)
{
    const std::string chemin =
        dossier.Fichier("Lerune.Pc1", FichierPc1({{"Salon", "20", "1200"}, {"Chambre 1", "18", "950"}})).string();
    // One answer per click, in this order: cancelled, a good file, a file cut short.
    faux.dialogues.réponsesOuverture = {std::nullopt, chemin, dossier.Fichier("coupé.Pc1", "\"A\",20").string()};
    AfficheEtFais([&] {
        QTest::mouseClick(f().Command1, Qt::LeftButton);  // cancelled
        // An empty list still has two rows, the header and the blank last one; two rooms make it
        // four.
        EXPECT_EQ(g().Rows(), 2);
        QTest::mouseClick(f().Command1, Qt::LeftButton);
        EXPECT_EQ(g().Rows(), 4);
        // Losses are compared as numbers: as texts, "1200" would come before "950".
        EXPECT_EQ(g().TextMatrix(1, 0), "Chambre 1");  // 950 before 1200
        EXPECT_EQ(g().TextMatrix(2, 2), "1200");
        QTest::mouseClick(f().Command1, Qt::LeftButton);  // a record cut short
        EXPECT_EQ(g().Rows(), 4);
    });
    ASSERT_EQ(faux.dialogues.fichiers.size(), 3u);
    EXPECT_EQ(faux.dialogues.fichiers[0].demande.filtre, "Pertes de chaleur (*.Pc1)| *.Pc1");
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(faux.dialogues.messages[0].texte, "Fichier illisible ou incomplet : coupé.Pc1");
    EXPECT_EQ(faux.dialogues.messages[0].icône, IcôneMessage::Critique);
}

TEST_F(ListeDesLocaux, UnClicDonneLaPièceAuRadiateur)
{
    ASSERT_TRUE(f().OuvrirFichierSdv(ÉtudeDeuxLocaux()));
    // Gives the radiator a result beforehand, so that its clearing after the pick can be seen.
    EcritChamp(panneau.v.DonnéesCellule, 12, 7, DébitRadiateur, "61");
    AfficheEtFais([] { CliqueCellule(1, 1); });

    // No question with an empty panel; the record and the panel get the heat loss without its
    // no-break space; the list hides the row and keeps its text.
    EXPECT_TRUE(faux.dialogues.messages.empty());
    ASSERT_EQ(panneau.attributions.size(), 1u);
    EXPECT_FALSE(panneau.listeVisibleÀLAttribution);
    EXPECT_FALSE(f().isVisible());
    EXPECT_EQ(panneau.textes, (Local{"Séjour", "20", "2450"}));
    EXPECT_EQ(LitChamp(panneau.v.DonnéesCellule, 12, 7, NomLocal), "Séjour");
    EXPECT_EQ(LitChamp(panneau.v.DonnéesCellule, 12, 7, DéperditionsLocal), "2450");
    EXPECT_EQ(LitChamp(panneau.v.DonnéesCellule, 12, 7, DébitRadiateur), " ");  // results cleared
    EXPECT_TRUE(panneau.v.DessinModifié);
    // A given room keeps its row in the grid, with height 0; row numbers therefore do not shift.
    EXPECT_EQ(g().RowHeight(1), 0);
    EXPECT_EQ(g().TextMatrix(1, 2), "2" + Insécable + "450");
    // The cell's place, each number padded to four digits: (12, 7) becomes X=0012;Y=0007.
    // Comparing it with the current cell decides whether a given row is shown again.
    EXPECT_EQ(g().TextMatrix(1, 3), "X=0012;Y=0007");

    // Opened again for the same cell, the list shows the cell's room again.
    AfficheEtFais([] { EXPECT_GT(g().RowHeight(1), 0); });
    // A row given to another cell stays hidden for this one.
    ASSERT_TRUE(f().OuvrirFichierSdv(ÉtudeDeuxLocaux()));
    // The reload above made both rooms free again. Another cell now takes row 1; the panel is
    // emptied because the first pick filled it, and the overwrite question would otherwise come
    // up.
    panneau.cellule = {30, 8};
    panneau.textes = {};
    AfficheEtFais([] { CliqueCellule(1, 0); });
    // Back on the first cell, row 1 carries the place of (30, 8), which does not match.
    panneau.cellule = {12, 7};
    AfficheEtFais([] { EXPECT_EQ(g().RowHeight(1), 0); });
}

TEST_F(ListeDesLocaux, LaQuestionProtègeLaPièceDuPanneau)
{
    ASSERT_TRUE(f().OuvrirFichierSdv(ÉtudeDeuxLocaux()));
    panneau.textes = {"Bureau", "19", "640"};
    // Consumed in order: the first click on the row is refused, the second accepted, hence two
    // messages but one attribution.
    faux.dialogues.réponsesMessages = {RéponseMessage::Non, RéponseMessage::Oui};
    AfficheEtFais([] {
        CliqueCellule(2, 0);
        EXPECT_TRUE(f().isVisible());  // No: the window stays open, nothing changes
        EXPECT_GT(g().RowHeight(2), 0);
        CliqueCellule(2, 0);
    });
    ASSERT_EQ(faux.dialogues.messages.size(), 2u);
    const MessageAffiché& m = faux.dialogues.messages[0];
    EXPECT_EQ(m.texte, "Attention, effacement du conténu des trois premières cellule de saisie.");
    EXPECT_EQ(m.boutons, BoutonsMessage::OuiNon);
    EXPECT_EQ(m.icône, IcôneMessage::Aucune);
    EXPECT_EQ(m.titre, "Calorvane.");
    ASSERT_EQ(panneau.attributions.size(), 1u);
    EXPECT_EQ(LitChamp(panneau.v.DonnéesCellule, 12, 7, NomLocal), "Chambre");
    EXPECT_EQ(g().RowHeight(2), 0);
}

TEST_F(ListeDesLocaux, ClicSurLEnTêteChoisitLaColonneDeTriSansRienDonner)
{
    ASSERT_TRUE(f().OuvrirFichierSdv(ÉtudeDeuxLocaux()));
    AfficheEtFais([] {
        // Row 0 is the header: the click sets the current column and neither gives a room nor
        // closes the window.
        CliqueCellule(0, 0);
        EXPECT_TRUE(f().isVisible());
    });
    EXPECT_TRUE(panneau.attributions.empty());
    EXPECT_EQ(f().Liste().ColonneCourante(), ColonneLocal);

    // The panel's rooms are then filed in the order of the room names.
    panneau.textes = {"Atelier", "15", "1800"};
    f().AjoutePièce();
    // Header, two rooms, the added one and the blank row. Atelier comes first by name; by heat
    // loss its 1800 would fall between 900 and 2450.
    EXPECT_EQ(g().Rows(), 5);
    EXPECT_EQ(g().TextMatrix(1, 0), "Atelier");
    // Hidden from the start, since the panel's room already belongs to the current cell.
    EXPECT_EQ(g().RowHeight(1), 0);
    EXPECT_EQ(g().TextMatrix(1, 3), "X=0012;Y=0007");
}

TEST_F(ListeDesLocaux, EffacerLaListe)
{
    ASSERT_TRUE(f().OuvrirFichierSdv(ÉtudeDeuxLocaux()));
    AfficheEtFais([] { QTest::mouseClick(f().Command2, Qt::LeftButton); });
    // Clearing brings back the smallest grid, a header and one blank row, and not zero rows.
    EXPECT_EQ(g().Rows(), 2);
    EXPECT_EQ(g().TextMatrix(0, 0), "Local");
    EXPECT_EQ(g().TextMatrix(1, 0), "");
}

TEST_F(ListeDesLocaux, ProgrammesDePertesAbsentsDonnentLeurMessage)
{
    // One of the two programs is missing, so the same run covers a failed start and a successful
    // one.
    faux.programmes.absents = {"Ventrabel.exe"};
    // The message quotes this setting; the last test leaves it unset and gets a default site.
    faux.réglages.Définit("SiteFabricant", "https://www.fabricant.example/pertes");
    AfficheEtFais([] {
        QTest::mouseClick(f().Command3, Qt::LeftButton);
        QTest::mouseClick(f().Command4, Qt::LeftButton);
    });
    ASSERT_EQ(faux.programmes.lancements.size(), 2u);
    EXPECT_EQ(faux.programmes.lancements[0].nom, "Ventrabel.exe");
    EXPECT_TRUE(faux.programmes.lancements[0].arguments.empty());
    EXPECT_TRUE(faux.programmes.lancements[1].démarré);  // Pomerast started: no message
    ASSERT_EQ(faux.dialogues.messages.size(), 1u);
    const MessageAffiché& m = faux.dialogues.messages[0];
    EXPECT_EQ(m.texte, "L'application \"Ventrabel\" n'est pas installée.\r\n"
                       "Veuillez consulter https://www.fabricant.example/pertes");
    EXPECT_EQ(m.icône, IcôneMessage::Critique);
    EXPECT_EQ(m.titre, "Calorvane");
    EXPECT_EQ(m.boutons, BoutonsMessage::OK);
}

TEST(Frm_ListeLocaux, SurCetteSuiteVentrabelEtPomerastNeSontPasInstallés)
{
    // The real way of starting programs, in a suite folder that holds neither program.
    DossierTemporaire suite;
    ProgrammesQt programmes(QString::fromStdString(suite.Chemin().string()));
    PortsFactices faux;
    Ports ports = faux.ports();
    // The fakes again, except for the second place, which takes the real program launcher. The
    // order is that of the members of Ports.
    Ports réels{ports.dialogues, programmes,       ports.pressePapiers, ports.imprimante,
                ports.captureÉcran, ports.http, ports.réglages,      ports.événements};
    InstallationPorts installation(réels);
    Frm_ListeLocaux& f = Frm_ListeLocaux::instance();
    QTimer::singleShot(0, &f, [&f] {
        // Command4 is clicked first, so the Pomerast message comes before the Ventrabel one.
        QTest::mouseClick(f.Command4, Qt::LeftButton);
        QTest::mouseClick(f.Command3, Qt::LeftButton);
        f.close();
    });
    f.Affiche();
    // There is no fixture here to do it: the shared window must be destroyed before the local
    // ports leave scope, and before another test asks for the instance.
    Frm_ListeLocaux::détruitInstance();
    ASSERT_EQ(faux.dialogues.messages.size(), 2u);
    EXPECT_EQ(faux.dialogues.messages[0].texte,
              "L'application \"Pomerast\" n'est pas installée.\r\nVeuillez consulter https://www.calorvane.example");
    EXPECT_EQ(faux.dialogues.messages[1].texte,
              "L'application \"Ventrabel\" n'est pas installée.\r\nVeuillez consulter https://www.calorvane.example");
}
