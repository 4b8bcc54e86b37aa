/*
 * Shows the editor of radiator, valve and outlet-fitting catalogues, leaving the work to a logic
 * object that writes into the grid of an EditeurGrille. The constructor builds menus, grid widget
 * and logic; Charge then fills them once, and Affiche shows the result. A menu command calls the
 * logic and then Suite, which brings the title, grid and window height back in line with the
 * logic's state. Price rows lead to the modal tariff window, whose list is handed back to the
 * editing, and closing is subject to the logic's consent.
 */
#include "catalogues/qt/Frm_BibliothequeRobinetsRadiateurs.h"

#include "catalogues/qt/EditeurGrille.h"
#include "catalogues/qt/Frm_Tarif.h"
#include "plateforme/GrilleWidget.h"
#include "socle/DossierSuite.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollBar>

namespace {

constexpr int LargeurInitiale = 15000;  // twips

}  // namespace

Frm_BibliothequeRobinetsRadiateurs::Frm_BibliothequeRobinetsRadiateurs(const Ports& ports)
{
    // An accepted close deletes the window and its logic, so no pointer to them may be kept past
    // it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closing this window does not count when Qt decides whether the last window has gone and the
    // application should quit.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Builds a menu item whose handler is followed by Suite, so that a command which changes the
    // caption or the layout shows at once. The handlers read logique_ when triggered, which is why
    // the menus can be built before it exists.
    const auto article = [this](QMenu* menu, const char* titre, auto gestionnaire) {
        QAction* action = menu->addAction(QString::fromUtf8(titre));
        connect(action, &QAction::triggered, this, [this, gestionnaire] {
            gestionnaire();
            Suite();
        });
        return action;
    };
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    Mnu_NouveauRad = article(fichier, "Nouveau fichier radiateurs", [this] { logique_->Mnu_NouveauRad_Click(); });
    Mnu_NouveauRob = article(fichier, "Nouveau fichier robinets", [this] { logique_->Mnu_NouveauRob_Click(); });
    Mnu_NouvRacSortie =
        article(fichier, "Nouveau fichier raccord de sortie", [this] { logique_->Mnu_NouvRacSortie_Click(); });
    Mnu_OuvrirRad = article(fichier, "Ouvrir un fichier radiateurs", [this] { logique_->Mnu_OuvrirRad_Click(); });
    Mnu_OuvrirRob = article(fichier, "Ouvrir un fichier robinets", [this] { logique_->Mnu_OuvrirRob_Click(); });
    Mnu_OuvrirRacSortie =
        article(fichier, "Ouvrir  un fichier raccord de sortie", [this] { logique_->Mnu_OuvrirRacSortie_Click(); });
    Mnu_Enregistrer = article(fichier, "Enregistrer", [this] { logique_->Mnu_Enregistrer_Click(); });
    // The window has no save-as: its item is shown greyed.
    Mnu_EnregistrerSous = fichier->addAction(QStringLiteral("Enregistrer Sous"));
    Mnu_EnregistrerSous->setEnabled(false);
    QMenu* édition = menuBar()->addMenu(QStringLiteral("Edition"));
    MnuInsérer = article(édition, "Insérer une colonne", [this] { logique_->Édition.MnuInsérer_Click(); });
    MnuSuprimer = article(édition, "Supprimer une colonne", [this] { logique_->Édition.MnuSuprimer_Click(); });
    Mnu_CopierColler =
        article(édition, "Copier/Coller  la cellule à gauche", [this] { logique_->Mnu_CopierColler_Click(); });
    Mnu_Copier =
        article(édition, "Copier la cellule en cours dans le presse papier", [this] { logique_->Mnu_Copier_Click(); });
    Mnu_Coller = article(édition, "Coller le presse papier", [this] { logique_->Mnu_Coller_Click(); });

    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    Éditeur = new EditeurGrille(centre);
    // The logic receives the grid and the window interface of Éditeur, so that widget must come
    // first; Relie then closes the loop from the widget back to the editing.
    logique_ = std::make_unique<BibliothèqueCatalogues>(Éditeur->grille(), *Éditeur, ports, DossierSuite());
    Éditeur->Relie(logique_->Édition);
    Éditeur->SurTarif = [this] { OuvreTarif(); };
    Éditeur->AspectCatalogue(AspectBoîteCatalogue, CouleurSystèmeFenêtre);
    // At 96 dpi the 15000 twips make 1000 pixels. The height of 560 is provisional: Form_Resize
    // fixes it on loading.
    resize(qRound(LargeurInitiale * logicalDpiX() / 1440.0), 560);
}

void Frm_BibliothequeRobinetsRadiateurs::Charge(VariablesCommunes* variables)
{
    // A window already loaded keeps its contents, and `variables` is then ignored: choosing the
    // menu again only brings the open window forward.
    if (chargée_) return;
    chargée_ = true;
    logique_->Form_Load(variables);
    // Form_Load comes first because the active colour is read from the logic afterwards.
    Éditeur->AspectCatalogue(AspectBoîteCatalogue, logique_->Édition.CouleurActive);
    Suite();
}

void Frm_BibliothequeRobinetsRadiateurs::Affiche(VariablesCommunes* variables)
{
    Charge(variables);
    show();
    raise();
    activateWindow();
}

void Frm_BibliothequeRobinetsRadiateurs::Suite()
{
    setWindowTitle(QString::fromStdString(logique_->Caption));
    Éditeur->FlexGrid1->Actualiser();
    Form_Resize();
}

void Frm_BibliothequeRobinetsRadiateurs::Form_Resize()
{
    const auto px = [this](int twips) { return qRound(twips * logicalDpiY() / 1440.0); };
    // The grid stops 200 twips short of the window's width, 13 pixels at 96 dpi, and std::max
    // keeps it at least one pixel wide.
    Éditeur->setGeometry(0, 0, std::max(1, width() - px(200)), px(BibliothèqueCatalogues::HauteurGrille));
    // The height counts the title bar, which the desktop draws around the client area; only the
    // width can be changed.
    const int hauteur = menuBar()->sizeHint().height() + px(logique_->HauteurFenêtre - 600);
    // This method also runs from resizeEvent, so the height is set only when it differs; otherwise
    // each pass would ask for a size the window already has.
    if (height() != hauteur) setFixedHeight(hauteur);
}

void Frm_BibliothequeRobinetsRadiateurs::resizeEvent(QResizeEvent* événement)
{
    QMainWindow::resizeEvent(événement);
    // Resizes that come before Charge are left out, since the layout depends on what the logic has
    // loaded.
    if (chargée_) Form_Resize();
}

void Frm_BibliothequeRobinetsRadiateurs::OuvreTarif()
{
    // Affiche blocks until the tariff window is closed, so the list is complete when RetourTarif
    // receives it.
    const std::string liste = Frm_Tarif::instance().Affiche(logique_->SourceTarifCourante(), this);
    logique_->Édition.RetourTarif(liste);
}

void Frm_BibliothequeRobinetsRadiateurs::closeEvent(QCloseEvent* événement)
{
    // When the logic refuses, ignoring the event keeps the window open, and WA_DeleteOnClose does
    // not take effect.
    if (!logique_->Form_QueryUnload()) {
        événement->ignore();
        return;
    }
    QMainWindow::closeEvent(événement);
}
