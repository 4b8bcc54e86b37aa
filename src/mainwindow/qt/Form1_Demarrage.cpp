// The start-up of the main window (`Form_Load`), run when the window is made and again by New.
#include "mainwindow/ListesDemarrage.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/FrmTelechargement.h"
#include "shared/TablesTubes.h"
#include "socle/FichierCouleur.h"

#include <QMenu>
#include <QPushButton>
#include <QTimer>

void Form1::Form_Load()
{
    m_variables.CouleurInactive = LitFichierCouleur(m_dossierSuite);
    m_variables.CouleurActive = CouleurSystèmeFenêtre;
    VérificationMiseÀJour();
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
    m_variables.ChargementEnCours = false;
    MnuCalcul->menuAction()->setEnabled(false);
    m_variables.ErreurCalcul = false;

    // Only the first start takes the command line: after New the project stays without a path.
    if (m_premierChargement) {
        m_premierChargement = false;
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
    m_robinets = NomsCatalogues(m_dossierSuite, TypeCatalogue::Robinets);
    m_raccords = NomsCatalogues(m_dossierSuite, TypeCatalogue::Réglages);
    m_séries = ListeSériesTubes(m_dossierSuite);
}

void Form1::CommandesMenu(std::string_view masque)
{
    const ÉtatsBoutons états = DécodeMasque(masque);
    for (int k = 0; k < NombreBoutonsBarre; ++k)
        if (Command1[k] != nullptr && états[k]) Command1[k]->setEnabled(*états[k]);
}
