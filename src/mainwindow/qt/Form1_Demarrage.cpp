// The start-up of the main window (`Form_Load`), run when the window is made and again by New.
#include "mainwindow/ListesDemarrage.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/FrmTelechargement.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "shared/TablesTubes.h"
#include "socle/FichierCouleur.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

void Form1::Form_Load()
{
    m_variables.CouleurInactive = LitFichierCouleur(m_dossierSuite);
    m_variables.CouleurActive = CouleurSystèmeFenêtre;
    VérificationMiseÀJour();
    Frame1->Label2->hide();
    Frame1->PictureAide->hide();
    Paramétrage();
    m_variables.ChargementEnCours = true;
    if (Timer1 == nullptr) {
        Timer1 = new QTimer(this);
        Timer1->setInterval(500);
        Timer1->start();
    }
    RemplitListes();
    CommandesMenu(MasqueDépart);
    if (QPushButton* pompe = Command1[NombreBoutonsBarre - 1]) pompe->setVisible(true);
    Frame1->Command2->setEnabled(false);
    m_variables.ChargementEnCours = false;
    MnuCalcul->menuAction()->setEnabled(false);
    Frame1->Colorise();
    m_variables.ErreurCalcul = false;
    // Until a project is opened, the drawing is a new one: the next layout gives it its origin.
    m_vue.NouveauDessin = true;

    // Only the first start takes the command line: after New the project stays without a path.
    if (m_premierChargement) {
        m_premierChargement = false;
        if (s_calculs.Charge) s_calculs.Charge(*this);
        const std::string chemin = CheminLigneDeCommande({s_ligneCommande});
        if (!chemin.empty()) OuvreSuiteDoubleClic(chemin);
    }
    setWindowTitle(windowTitle() + QString::fromUtf8(TexteVersion));
}

void Form1::Paramétrage()
{
    m_variables.EpaisseurTrait = 2;
    m_variables.LargeurCellule = 2.0;
    m_variables.HauteurCellule = 2.0;
    m_variables.EchelleTrait = 0.1;
}

void Form1::VérificationMiseÀJour()
{
    VérifierMiseAJour("HY", m_ports);
}

void Form1::RemplitListes()
{
    std::vector<std::string> séries = ListeSériesTubes(m_dossierSuite);
    std::vector<std::string> robinets = NomsCatalogues(m_dossierSuite, TypeCatalogue::Robinets);
    std::vector<std::string> raccords = NomsCatalogues(m_dossierSuite, TypeCatalogue::Réglages);
    const int série = SélectionDépart(séries.size());
    const int robinet = SélectionDépart(robinets.size());
    const int raccord = SélectionDépart(raccords.size());
    Frame1->DéfinitListes(std::move(séries), std::move(robinets), std::move(raccords));
    Frame1->SélectionneCombo2(0, robinet);
    Frame1->SélectionneCombo2(1, raccord);
    Frame1->SélectionneCombo1(ComboSérie, série);
    // A series that cannot be read leaves the size lists with "?" alone: the start-up goes on.
    (void)Frame1->ChargeTailles(std::string(TailleInconnue));
    Frame1->SélectionneCombo1(ComboEmplacement, 0);
    Frame1->SélectionneCombo1(ComboAspect, 1);
    for (int k = 1; k <= 4; ++k) Frame1->SélectionneCombo1(ComboTaille(k), 0);
}

void Form1::CommandesMenu(std::string_view masque)
{
    const ÉtatsBoutons états = DécodeMasque(masque);
    for (int k = 0; k < NombreBoutonsBarre; ++k)
        if (Command1[k] != nullptr && états[k]) Command1[k]->setEnabled(*états[k]);
}
