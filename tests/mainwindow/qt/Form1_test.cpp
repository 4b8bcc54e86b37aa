#include "FenetresDemarrage.h"
#include "editor/qt/Frm_Coller.h"
#include "mainwindow/EtudesFactices.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "socle/DossierTemporaire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QScrollBar>
#include <QMenu>
#include <QToolButton>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <iterator>


namespace fs = std::filesystem;

namespace {

// A suite folder of its own for one test (CALORVANE_SUITE), with a command line, and the window
// destroyed before the fakes go away.
class DémarrageForm1 {
public:
    // `dossierSuite`: the suite folder to run with, the test's own empty one when not given.
    explicit DémarrageForm1(std::string ligneCommande = {}, const fs::path& dossierSuite = {})
    {
        if (const char* ancienne = std::getenv("CALORVANE_SUITE")) ancienne_ = ancienne;
        ::setenv("CALORVANE_SUITE", (dossierSuite.empty() ? suite.Chemin() : dossierSuite).c_str(), 1);
        Form1::DéfinitLigneCommande(std::move(ligneCommande));
    }
    ~DémarrageForm1()
    {
        Form1::détruitInstance();
        Frm_ListeLocaux::détruitInstance();
        Form1::DéfinitLigneCommande({});
        if (ancienne_) ::setenv("CALORVANE_SUITE", ancienne_->c_str(), 1);
        else ::unsetenv("CALORVANE_SUITE");
    }

    Form1& Fenêtre() { return Form1::instance(); }
    // The window shown offscreen, laid out as the user first sees it.
    Form1& FenêtreMontrée()
    {
        Form1& f = Form1::instance();
        f.resize(1024, 720);
        f.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&f));
        return f;
    }

    DossierTemporaire suite;
    PortsFactices faux;

private:
    std::optional<std::string> ancienne_;
    InstallationPorts installation_{faux.ports()};
};

std::vector<bool> BoutonsActifs(const Form1& f)
{
    std::vector<bool> actifs;
    for (const QPushButton* b : f.Command1) actifs.push_back(b->isEnabled());
    return actifs;
}

std::vector<bool> ÉtatsDuMasque(std::string_view masque)
{
    std::vector<bool> états;
    for (const auto& é : DécodeMasque(masque)) états.push_back(é.value_or(true));
    return états;
}

const fs::path Exemple = fs::path(CALORVANE_SOURCE_DIR) / "data/suite/Dossiers/Exemple maison individuelle.hvx";

// The example's cell C97:L88: the tee of the first floor, with a room temperature.
void AttendExemple(Form1& f)
{
    VariablesCommunes& v = f.Variables();
    EXPECT_EQ(v.Dessin(94, 88), Pièce::RadiateurGauche);
    EXPECT_EQ(LitChamp(v.DonnéesCellule, 94, 88, NomLocal), "Chambre 1");
    EXPECT_EQ(v.NombreRadiateurs(), 5);
    EXPECT_EQ(f.Variables().Réglages, (RéglagesCalcul{"60", "15", "7", "0.7"}));
}

// How many cells of the grid hold the origin of the network.
int Origines(const VariablesCommunes& v)
{
    int n = 0;
    for (int c = 0; c <= DernierIndiceGrille; ++c)
        for (int l = 0; l <= DernierIndiceGrille; ++l)
            if (v.Dessin(c, l) == Pièce::DeuxTubesVerticauxOrigine) ++n;
    return n;
}

}  // namespace

TEST(Form1, SOuvreAvecSonTitreEtSaVersionPuisSeFerme)
{
    VérifieOuvertureEtFermeture<Form1>(" Hydravex - Installations bitube et radiateurs. : Version : 2025.01");
}

TEST(Form1, LeProgrammeFinitQuandLaFenêtreSeFerme)
{
    VérifieProgrammeFiniÀLaFermeture<Form1>("Hydravex");
}

TEST(Form1, LesNombresÉcritsParLaBibliothèqueCGardentLePointSousUneLocaleFrançaise)
{
    VérifieNombresDeLaBibliothèqueCAvecLePoint<Form1>("Hydravex");
}

// A settings file whose every update key is malformed: Hydravex starts, its update check asks
// nothing and fetches no installer, even from a server that would offer a later release.
TEST(Form1, DesRéglagesMalFormésNEmpêchentPasLeDémarrage)
{
    DémarrageForm1 d;
    d.faux.réglages = RéglagesEnMémoire("ServeurMiseAJour = serveur sans schéma/Tarif\n"
                                        "ClePubliqueMiseAJour = \x01\x02 pas une clé\n"
                                        "id71 = 01/01/2025\n"
                                        "SiteFabricant = :::\n");
    RéponseHttp liste;
    liste.statut = 200;
    const std::string corps = "HY\xC2\xA3x\xC2\xA3" "01/04/2030\r\n";
    liste.corps.assign(corps.begin(), corps.end());
    d.faux.http.réponses.push_back(liste);
    Form1& f = d.FenêtreMontrée();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
    // The list was asked for at the address as written, which no client sends.
    ASSERT_EQ(d.faux.http.requêtes.size(), 1u);
    EXPECT_EQ(d.faux.http.requêtes[0].adresse, "serveur sans schéma/Tarif/Tarif/Tarif.txt");
    EXPECT_TRUE(d.faux.http.téléchargements.empty());
    EXPECT_TRUE(d.faux.programmes.documentsOuverts.empty());
}

TEST(Form1, LeDémarrageLitLaCouleurLesListesEtLanceLaMinuterie)
{
    DémarrageForm1 d;
    d.suite.Fichier("Couleur.txt", "255\r\n");
    d.suite.Fichier("RobinetsRadiateurs/B-Y.rob");
    d.suite.Fichier("RobinetsRadiateurs/A-X.rob");
    d.suite.Fichier("RéglagesRadiateurs/Coude-R.reg");
    d.suite.Fichier("Tubes/PER.txt", "\"0.007\"\r\n\"0.007\"\r\n\"0.007\"\r\n\"0.35\"\r\n\"16x2\t\t16\t\"\r\n\"20x2\t\t20\t\"\r\n");
    d.suite.Fichier("Tubes/Cuivre.txt");
    Form1& f = d.Fenêtre();

    EXPECT_EQ(f.Variables().CouleurInactive, RGB(255, 0, 0));
    EXPECT_EQ(f.Variables().CouleurActive, CouleurSystèmeFenêtre);
    // The lists in folder order, the second entry selected (the only one of a list of one).
    const ÉtatPanneau& p = f.Frame1->État();
    EXPECT_EQ(p.Combo2[0].éléments, (std::vector<std::string>{"A-X", "B-Y"}));
    EXPECT_EQ(p.Combo2[0].TexteSélectionné(), "B-Y");
    EXPECT_EQ(f.Frame1->Combo2[0]->currentText(), "B-Y");
    EXPECT_EQ(p.Combo2[1].éléments, std::vector<std::string>{"Coude-R"});
    EXPECT_EQ(p.Combo2[1].sélection, 0);
    EXPECT_EQ(p.Combo1[ComboSérie].éléments, (std::vector<std::string>{"Cuivre", "PER"}));
    EXPECT_EQ(p.Combo1[ComboSérie].TexteSélectionné(), "PER");
    // The sizes of the selected series, after "?", and "?" selected.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(p.Combo1[ComboTaille(k)].éléments, (std::vector<std::string>{"?", "16x2", "20x2"})) << k;
        EXPECT_EQ(p.Combo1[ComboTaille(k)].sélection, 0);
    }
    EXPECT_EQ(p.Combo1[ComboEmplacement].sélection, 0);
    EXPECT_EQ(p.Combo1[ComboAspect].sélection, 1);
    EXPECT_FALSE(f.Frame1->Combo2[0]->isEnabled());
    // The inactive fields take the colour of the file.
    EXPECT_EQ(p.Combo2[0].couleur, RGB(255, 0, 0));
    EXPECT_FALSE(f.Frame1->Command2->isEnabled());
    ASSERT_NE(f.Timer1, nullptr);
    EXPECT_EQ(f.Timer1->interval(), 500);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_FALSE(f.Variables().ChargementEnCours);
    EXPECT_FALSE(f.MnuCalcul->menuAction()->isEnabled());
    EXPECT_EQ(f.Variables().CheminFichierProjet, "");
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, SansFichierDeCouleurLesCasesInactivesOntLeFondDesInfoBulles)
{
    DémarrageForm1 d;
    EXPECT_EQ(d.Fenêtre().Variables().CouleurInactive, CouleurSystèmeInfoFond);
    EXPECT_TRUE(d.Fenêtre().Frame1->État().Combo2[0].éléments.empty());
    EXPECT_EQ(d.Fenêtre().Frame1->État().Combo2[0].sélection, -1);
}

TEST(Form1, LesMenusPortentLeursLégendes)
{
    DémarrageForm1 d;
    std::vector<std::pair<QString, QStringList>> menus;
    for (QAction* a : d.Fenêtre().menuBar()->actions()) {
        QStringList articles;
        for (QAction* b : a->menu()->actions()) articles << b->text();
        menus.emplace_back(a->text(), articles);
    }
    const std::vector<std::pair<QString, QStringList>> attendus = {
        {"Fichier", {"Nouveau", "Ouvrir", "Enregistrer", "EnregistrerSous", "Imprimer"}},
        {"Edition", {"Copier", "Coller", "Insérer Ligne", "InsérerColonne", "Décalage Droite", "Décalage bas"}},
        {"Affichage", {"Zoom Plus", "Zoom Moins"}},
        {"Calculs", {"Canalisations"}},
        {"Options", {"Choix de couleur"}},
        {"Bibliothèques", {"Radiateurs/Robinets/Réglages", "Tubes"}},
        {"Aide", {"Aide à l'utilisation"}},
    };
    EXPECT_EQ(menus, attendus);
}

TEST(Form1, CommandesMenuNeToucheQueLesBoutonsQuiExistent)
{
    DémarrageForm1 d;
    Form1& f = d.Fenêtre();
    // Button 4, enabled by the opening mask and disabled by the start mask, is taken out of the bar.
    f.CommandesMenu(MasqueOuverture);
    QPushButton* const bouton4 = f.Command1[4];
    f.Command1[4] = nullptr;
    f.CommandesMenu(MasqueDépart);
    for (int k = 0; k < NombreBoutonsBarre; ++k)
        if (k != 4) {
            EXPECT_EQ(f.Command1[k]->isEnabled(), *DécodeMasque(MasqueDépart)[k]) << k;
        }
    EXPECT_TRUE(bouton4->isEnabled());
    f.Command1[4] = bouton4;
}

TEST(Form1, ImprimerLanceScaldornEtLAideOuvreSonPdf)
{
    DémarrageForm1 d;
    Form1& f = d.Fenêtre();
    f.Imprimer->trigger();
    ASSERT_EQ(d.faux.programmes.lancements.size(), 1u);
    EXPECT_EQ(d.faux.programmes.lancements[0].nom, "Scaldorn");
    EXPECT_TRUE(d.faux.programmes.lancements[0].arguments.empty());

    // Without a viewer given by the program the item does nothing; with one, the item hands it
    // the help's folder and file, and nothing else happens.
    f.Mnu_AideUtilisation->trigger();
    std::vector<std::pair<fs::path, std::string>> chargés;
    Form1::DéfinitLecteurPDF([&](const fs::path& dossier, const std::string& fichier) {
        chargés.emplace_back(dossier, fichier);
    });
    f.Mnu_AideUtilisation->trigger();
    Form1::DéfinitLecteurPDF({});
    ASSERT_EQ(chargés.size(), 1u);
    EXPECT_EQ(chargés[0].first, fs::path(d.suite.Chemin()) / "Aide");
    EXPECT_EQ(chargés[0].second, "HV - Aide générale.pdf");
    EXPECT_TRUE(d.faux.programmes.documentsOuverts.empty());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, LaFenêtreMiseAuPremierPlanPuisRelâchéeResteÀSaPlace)
{
    DémarrageForm1 d;
    QWidget fenêtre;
    fenêtre.setGeometry(100, 120, 300, 200);
    fenêtre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenêtre));
    const QRect avant = fenêtre.geometry();
    Form1::WindowOnTop(fenêtre);
    EXPECT_TRUE(fenêtre.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(fenêtre.isVisible());
    EXPECT_EQ(fenêtre.geometry(), avant);
    Form1::WindowNotOnTop(fenêtre);
    EXPECT_FALSE(fenêtre.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(fenêtre.isVisible());
    EXPECT_EQ(fenêtre.geometry(), avant);
}

TEST(Form1, UnProjetSurLaLigneDeCommandeEstOuvertAuDémarrage)
{
    // The desktop may quote the path: one pair of quotes is removed.
    DémarrageForm1 d("\"" + Exemple.string() + "\"");
    Form1& f = d.FenêtreMontrée();
    EXPECT_EQ(f.Variables().CheminFichierProjet, Exemple.string());
    EXPECT_EQ(f.windowTitle(), QString::fromStdString(Exemple.string()) + " : Version : 2025.01");
    AttendExemple(f);
    // The open moves nothing; the layout that follows it starts the view: the middle of the
    // range, the cursor on window cell (10, 6), shown in the panel and the status bar. No origin
    // of a new drawing beside the project's own.
    EXPECT_EQ(f.HScroll1->value(), 88);
    EXPECT_EQ(f.VScroll1->value(), 88);
    EXPECT_EQ(f.HScroll1->maximum(), 177);
    EXPECT_EQ(f.VScroll1->maximum(), 177);
    VariablesCommunes& v = f.Variables();
    EXPECT_EQ(v.ColonneCurseur, 10);
    EXPECT_EQ(v.LigneCurseur, 6);
    EXPECT_EQ(v.AncienneColonneCurseur, 10);
    EXPECT_EQ(v.AncienneLigneCurseur, 6);
    EXPECT_EQ(f.Frame1->Logique().Cellule(), (CelluleDessin{97, 93}));
    EXPECT_TRUE(f.TexteStatusBar1().starts_with("X = 97 : Y = 93")) << f.TexteStatusBar1();
    EXPECT_EQ(Origines(f.Variables()), 1);
    EXPECT_EQ(f.Variables().Dessin(97, 93), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_TRUE(f.Variables().RésultatsEffacés);
    EXPECT_FALSE(f.Variables().CalculPossible);
    EXPECT_FALSE(f.Variables().ChargementEnCours);
    EXPECT_FALSE(f.ProjetModifié());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
    // Unchanged, it closes without a question.
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

// The button bar after start-up: the start mask without a project, the command-line mask (printing
// off) with one.
TEST(Form1, LaBarreDeBoutonsSuitLeMasqueDuDémarrage)
{
    const struct {
        std::string ligneCommande;
        std::string_view masque;
    } cas[] = {{"", MasqueDépart}, {Exemple.string(), MasqueLigneCommande}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligneCommande);
        DémarrageForm1 d(c.ligneCommande);
        Form1& f = d.FenêtreMontrée();
        EXPECT_EQ(f.Variables().CheminFichierProjet, c.ligneCommande);
        EXPECT_EQ(BoutonsActifs(f), ÉtatsDuMasque(c.masque));
    }
}

TEST(Form1, UnNouveauProjetAUneOrigineEtSeFermeSansQuestion)
{
    DémarrageForm1 d;
    Form1& f = d.FenêtreMontrée();
    EXPECT_EQ(Origines(f.Variables()), 1);
    EXPECT_EQ(f.Variables().Dessin(f.HScroll1->value() + 9, f.VScroll1->value() + 5), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_FALSE(f.ProjetModifié());
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, UnProjetIllisibleSurLaLigneDeCommandeLaisseUnNouveauProjetSansChemin)
{
    DémarrageForm1 d("/absent/Maison Dupont.hvx");
    Form1& f = d.Fenêtre();
    ASSERT_EQ(d.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(d.faux.dialogues.messages[0].texte, "Le fichier /absent/Maison Dupont.hvx est introuvable.");
    EXPECT_EQ(d.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(f.Variables().CheminFichierProjet, "");
    EXPECT_EQ(f.windowTitle(), " Hydravex - Installations bitube et radiateurs. : Version : 2025.01");
}

TEST(Form1, NouveauVideLeDessinAprèsLaQuestionEtRemetLeMasqueDeDépart)
{
    DémarrageForm1 d(Exemple.string());
    d.suite.Fichier("RobinetsRadiateurs/A-X.rob");
    d.suite.Fichier("RobinetsRadiateurs/B-Y.rob");
    Form1& f = d.FenêtreMontrée();
    EXPECT_NE(BoutonsActifs(f), ÉtatsDuMasque(MasqueDépart));

    // Annuler keeps everything.
    f.Variables().Dessin.PoseDessin(3, 3, Pièce::TubesVerticaux);
    d.faux.dialogues.réponsesMessages = {RéponseMessage::Annuler};
    f.MnuNouveau->trigger();
    EXPECT_EQ(f.Variables().CheminFichierProjet, Exemple.string());
    EXPECT_EQ(f.Variables().Dessin(3, 3), Pièce::TubesVerticaux);

    d.faux.dialogues.réponsesMessages = {RéponseMessage::Non};
    f.MnuNouveau->trigger();
    ASSERT_EQ(d.faux.dialogues.messages.size(), 2u);
    EXPECT_EQ(d.faux.dialogues.messages[1].texte, "Enregistrer les modifications ?");
    EXPECT_EQ(f.Variables().CheminFichierProjet, "");
    EXPECT_EQ(f.Variables().Dessin(94, 88), Pièce::Aucune);
    EXPECT_EQ(f.Variables().Dessin(3, 3), Pièce::Aucune);
    EXPECT_EQ(f.windowTitle(), " Nouveau fichier. : Version : 2025.01");
    EXPECT_EQ(BoutonsActifs(f), ÉtatsDuMasque(MasqueDépart));
    // The lists filled again hold each file once.
    EXPECT_EQ(f.Frame1->État().Combo2[0].éléments, (std::vector<std::string>{"A-X", "B-Y"}));
    // The new drawing's origin, under the cursor.
    EXPECT_EQ(Origines(f.Variables()), 1);
    EXPECT_EQ(f.Vue().CelluleCurseur(f.Variables()).colonne, f.HScroll1->value() + 9);
    EXPECT_EQ(f.Variables().Dessin(f.HScroll1->value() + 9, f.VScroll1->value() + 5), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_FALSE(f.ProjetModifié());

    // Nothing changed since: no question.
    f.MnuNouveau->trigger();
    EXPECT_EQ(d.faux.dialogues.messages.size(), 2u);
    EXPECT_TRUE(d.faux.dialogues.erreurs.empty());
}

TEST(Form1, OuvrirRemplaceLeProjetEtAppliqueLeMasqueDOuverture)
{
    DémarrageForm1 d;
    Form1& f = d.FenêtreMontrée();
    d.faux.dialogues.réponsesOuverture = {Exemple.string()};
    f.MnuOuvrir->trigger();
    EXPECT_EQ(f.Variables().CheminFichierProjet, Exemple.string());
    EXPECT_EQ(f.windowTitle(), QString::fromStdString(Exemple.string()));
    AttendExemple(f);
    EXPECT_EQ(Origines(f.Variables()), 1);
    EXPECT_EQ(f.HScroll1->value(), 88);
    EXPECT_EQ(f.VScroll1->value(), 84);
    // The top-left visible cell is the cursor cell, shown in the panel.
    EXPECT_EQ(f.Vue().CelluleCurseur(f.Variables()), (CelluleDessin{88, 84}));
    EXPECT_EQ(f.Frame1->Logique().Cellule(), (CelluleDessin{88, 84}));
    EXPECT_EQ(BoutonsActifs(f), ÉtatsDuMasque(MasqueOuverture));
    EXPECT_FALSE(f.Variables().ChargementEnCours);
    EXPECT_TRUE(f.Variables().RésultatsEffacés);
    EXPECT_FALSE(f.ProjetModifié());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, UnFichierMauvaisOuUneÉtudeNeChangentPasLeProjetOuvert)
{
    DémarrageForm1 d(Exemple.string());
    Form1& f = d.Fenêtre();
    const fs::path tronqué = d.suite.Fichier("Dossiers/Tronqué.hvx", "5\r\n177\r\n177\r\n");
    TableÉtude étude;
    AjouteLocalÉtude(étude, "Bureau", "19", "640");
    const fs::path sdv = d.suite.Fichier("Dossiers/Etude Dupont.sdv", ÉtudeSdv(étude));
    d.faux.dialogues.réponsesOuverture = {tronqué.string(), sdv.string(), std::nullopt};

    f.MnuOuvrir->trigger();
    ASSERT_EQ(d.faux.dialogues.messages.size(), 1u);
    EXPECT_TRUE(d.faux.dialogues.messages[0].texte.starts_with("Le fichier " + tronqué.string() + " "));
    EXPECT_EQ(d.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(d.faux.dialogues.messages[0].titre, "Calorvane.");
    // The study's rooms go to the room list.
    f.MnuOuvrir->trigger();
    ASSERT_EQ(Frm_ListeLocaux::instance().Liste().NombreLocaux(), 1);
    EXPECT_EQ(Frm_ListeLocaux::instance().Liste().Ligne(1).local.nom, "Bureau");
    f.MnuOuvrir->trigger();

    EXPECT_EQ(d.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(f.Variables().CheminFichierProjet, Exemple.string());
    EXPECT_EQ(f.windowTitle(), QString::fromStdString(Exemple.string()) + " : Version : 2025.01");
    AttendExemple(f);
    EXPECT_FALSE(f.ProjetModifié());
    EXPECT_TRUE(d.faux.dialogues.erreurs.empty());
}

TEST(Form1, LaFermetureDemandeSIlFautEnregistrerLesModifications)
{
    DémarrageForm1 d;
    Form1& f = d.FenêtreMontrée();
    f.Variables().Dessin.PoseDessin(40, 40, Pièce::DeuxTubesVerticauxOrigine);
    f.Variables().Dessin.PoseDessin(40, 39, Pièce::RadiateurHaut);

    // Annuler, and Oui with a cancelled Save dialog, keep the window open.
    d.faux.dialogues.réponsesMessages = {RéponseMessage::Annuler, RéponseMessage::Oui};
    d.faux.dialogues.réponsesEnregistrement = {std::nullopt};
    EXPECT_FALSE(f.close());
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());

    // Oui with a name saves, then closes.
    d.faux.dialogues.réponsesMessages = {RéponseMessage::Oui};
    fs::create_directories(d.suite.Chemin() / "Dossiers");
    d.faux.dialogues.réponsesEnregistrement = {(d.suite.Chemin() / "Dossiers" / "Ecole").string()};
    EXPECT_TRUE(f.close());
    ProjetLu lu;
    ASSERT_TRUE(LitFichierProjet(d.suite.Chemin() / "Dossiers" / "Ecole.hvx", lu));
    EXPECT_EQ(lu.Dessin(40, 39), Pièce::RadiateurHaut);
    EXPECT_EQ(d.faux.dialogues.messages.size(), 3u);
    EXPECT_TRUE(d.faux.dialogues.erreurs.empty());
}

TEST(Form1, UnEnregistrementQuiÉchoueLeDit)
{
    DémarrageForm1 d;
    Form1& f = d.Fenêtre();
    const fs::path chemin = d.suite.Fichier("Dossiers/Maison.hvx", "ancien");
    fs::permissions(chemin, fs::perms::owner_read);
    f.Variables().CheminFichierProjet = chemin.string();
    EXPECT_EQ(f.MnuEnregistrer_Click(), IssueEnregistrement::Échoué);
    ASSERT_EQ(d.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(d.faux.dialogues.messages[0].texte, "Erreur lors de l'enregistrement de " + chemin.string() + ".");
    EXPECT_EQ(d.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(d.faux.dialogues.messages[0].titre, "Calorvane.");
    EXPECT_EQ(ContenuFichier(chemin), "ancien");

    // Save As asks for a name; a cancel leaves the project without a path.
    d.faux.dialogues.réponsesEnregistrement = {std::nullopt};
    f.MnuEnregistrerSous->trigger();
    EXPECT_EQ(f.Variables().CheminFichierProjet, "");
    EXPECT_EQ(d.faux.dialogues.fichiers.size(), 1u);
}

TEST(Form1, CopierActiveCollerEtLesInsertionsFontDeLaPlace)
{
    DémarrageForm1 d;
    Form1& f = d.FenêtreMontrée();
    f.CommandesMenu(MasqueDépart);
    VariablesCommunes& v = f.Variables();
    const CelluleDessin origine = f.Vue().CelluleCurseur(v);
    ASSERT_EQ(v.Dessin(origine.colonne, origine.ligne), Pièce::DeuxTubesVerticauxOrigine);
    v.Dessin.PoseDessin(origine.colonne, origine.ligne - 1, Pièce::TubesVerticaux);

    EXPECT_FALSE(f.Command1[7]->isEnabled());
    f.MnuCopier->trigger();
    EXPECT_TRUE(f.Command1[7]->isEnabled());

    // A row inserted at the cursor: the origin moves down, the pipe above is lengthened.
    f.MnuInsérerLigne->trigger();
    EXPECT_EQ(v.Dessin(origine.colonne, origine.ligne + 1), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_EQ(v.Dessin(origine.colonne, origine.ligne), Pièce::TubesVerticaux);
    EXPECT_TRUE(f.ProjetModifié());

    // The shift right moves the whole drawing one column.
    f.MnuDécalageDroite->trigger();
    EXPECT_EQ(v.Dessin(origine.colonne + 1, origine.ligne + 1), Pièce::DeuxTubesVerticauxOrigine);
    EXPECT_TRUE(d.faux.dialogues.messages.empty());

    // A drawn cell in the last column of the range: the shift is refused and nothing moves.
    v.Dessin.PoseDessin(f.HScroll1->maximum(), 3, Pièce::TubesHorizontaux);
    f.MnuDécalageDroite->trigger();
    ASSERT_EQ(d.faux.dialogues.messages.size(), 1u);
    EXPECT_EQ(d.faux.dialogues.messages[0].icône, IcôneMessage::Critique);
    EXPECT_EQ(d.faux.dialogues.messages[0].titre, "Calorvane.");
    EXPECT_EQ(v.Dessin(origine.colonne + 1, origine.ligne + 1), Pièce::DeuxTubesVerticauxOrigine);
}

TEST(Form1, LExempleLivréOuvertAuDémarrage)
{
    // The shipped suite folder, the example named on the command line as the desktop gives it.
    const fs::path suite = CALORVANE_SUITE_DIR;
    const fs::path exemple = suite / "Dossiers" / "Exemple maison individuelle.hvx";
    ASSERT_TRUE(fs::exists(exemple));
    DémarrageForm1 d(exemple.string(), suite);
    Form1& f = d.Fenêtre();
    // Tall enough to show the whole network down to its origin.
    f.resize(1100, 960);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.Variables().CheminFichierProjet, exemple.string());
    EXPECT_FALSE(f.Frame1->État().Combo1[ComboSérie].éléments.empty());
    EXPECT_EQ(Origines(f.Variables()), 1);
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
    // A picture of the window for the eye, when asked for.
    if (const char* dossier = std::getenv("CALORVANE_CAPTURES")) {
        const QString chemin = QDir(QString::fromUtf8(dossier)).filePath(QStringLiteral("hydravex-exemple.png"));
        EXPECT_TRUE(f.grab().save(chemin));
    }
}

TEST(Form1, CollerPorteLesChoixDuDialogueDansLaCelluleDuCurseur)
{
    DémarrageForm1 d;
    Form1& f = d.FenêtreMontrée();
    VariablesCommunes& v = f.Variables();
    const auto clic = [&](int colonne, int ligne) {
        f.Picture1_MouseUp(1, 0, (colonne - 0.5) * v.LargeurCellule, (ligne - 0.5) * v.HauteurCellule);
        return f.Vue().CelluleCurseur(v);
    };
    const CelluleDessin source = clic(12, 6);
    v.Dessin.PoseDessin(source.colonne, source.ligne, Pièce::RadiateurGauche);
    EcritChamp(v.DonnéesCellule, source.colonne, source.ligne, NomLocal, "Bureau");
    f.MnuCopier->trigger();
    const CelluleDessin cible = clic(12, 3);

    // The room name ticked in the dialog, then "Valider".
    Frm_Coller& dialogue = Frm_Coller::instance();
    QTimer::singleShot(0, &dialogue, [&dialogue] {
        dialogue.Check1[1]->setChecked(true);
        dialogue.Command1->click();
    });
    f.MnuColler->trigger();
    EXPECT_EQ(LitChamp(v.DonnéesCellule, cible.colonne, cible.ligne, NomLocal), "Bureau");
    EXPECT_EQ(f.Frame1->Text1[NomLocal]->text(), "Bureau");
    EXPECT_TRUE(f.ProjetModifié());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, OuvrirUnProjetNÉcritRienDansSonFichier)
{
    // The shipped example holds blanks where an open's clearing of results writes codes: opened,
    // laid out, clicked, scrolled and ticked, its file stays byte for byte as it was.
    DémarrageForm1 d;
    const fs::path copie = d.suite.Chemin() / "Exemple.hvx";
    fs::copy_file(Exemple, copie);
    const auto octets = [&] {
        std::ifstream f(copie, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    const std::string avant = octets();
    const auto manipule = [&](Form1& f) {
        f.Timer1->stop();
        f.Timer1_Timer();
        f.Picture1_MouseUp(1, 0, 3.0, 3.0);
        f.HScroll1->setValue(f.HScroll1->value() + 2);
        f.resize(f.width() + 40, f.height());
        QTest::qWait(20);
        f.Timer1_Timer();
        f.Timer1_Timer();
        EXPECT_FALSE(f.ProjetModifié());
        EXPECT_EQ(octets(), avant);
    };
    {
        // From the command line.
        Form1::DéfinitLigneCommande(copie.string());
        Form1& f = d.FenêtreMontrée();
        ASSERT_EQ(f.Variables().CheminFichierProjet, copie.string());
        manipule(f);
        Form1::détruitInstance();
        Form1::DéfinitLigneCommande({});
    }
    // From the Open dialog; then a change is saved by the next tick.
    Form1& f = d.FenêtreMontrée();
    d.faux.dialogues.réponsesOuverture = {copie.string()};
    f.MnuOuvrir->trigger();
    ASSERT_EQ(f.Variables().CheminFichierProjet, copie.string());
    manipule(f);
    EcritChamp(f.Variables().DonnéesCellule, 94, 88, NomLocal, "Chaufferie");
    f.Picture1_MouseUp(1, 0, 5.0, 3.0);
    f.Timer1_Timer();
    EXPECT_NE(octets(), avant);
    EXPECT_NE(octets().find("Chaufferie"), std::string::npos);
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}

TEST(Form1, UnProjetOuvertEstÀRecalculer)
{
    // A project saved after a calculation: a radiator with its flow and the flow of its branch.
    DémarrageForm1 d;
    VariablesCommunes calculé;
    calculé.Dessin.PoseDessin(40, 40, Pièce::DeuxTubesVerticauxOrigine);
    calculé.Dessin.PoseDessin(40, 39, Pièce::RadiateurHaut);
    EcritChamp(calculé.DonnéesCellule, 40, 39, NomLocal, "Bureau");
    EcritChamp(calculé.DonnéesCellule, 40, 39, DébitRadiateur, "52.4");
    EcritChamp(calculé.DonnéesCellule, 40, 39, DébitTube(3), "52.4");
    const fs::path chemin = d.suite.Chemin() / "Bureau.hvx";
    ASSERT_TRUE(EnregistreFichierProjet(chemin, calculé, {60, 60, 176.3889, 176.3889, 30, 30}, RéglagesCalcul{}));

    const auto attendÀRecalculer = [](VariablesCommunes& v) {
        EXPECT_EQ(LitChamp(v.DonnéesCellule, 40, 39, NomLocal), "Bureau");
        EXPECT_EQ(LitChamp(v.DonnéesCellule, 40, 39, DébitRadiateur), " ");
        EXPECT_EQ(LitChamp(v.DonnéesCellule, 40, 39, DébitTube(3)), " ");
    };
    {
        Form1& f = d.FenêtreMontrée();
        d.faux.dialogues.réponsesOuverture = {chemin.string()};
        f.MnuOuvrir->trigger();
        attendÀRecalculer(f.Variables());
        EXPECT_FALSE(f.ProjetModifié());
        Form1::détruitInstance();
    }
    Form1::DéfinitLigneCommande(chemin.string());
    Form1& f = d.FenêtreMontrée();
    attendÀRecalculer(f.Variables());
    EXPECT_TRUE(d.faux.dialogues.messages.empty());
}
