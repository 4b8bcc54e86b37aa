/*
 * Shows the pipe-series editor as a modal dialog around an EditeurGrille and a logic object that
 * works on its grid. The constructor joins the three, Charge loads the logic once, and Affiche
 * runs the dialog until it is closed. The layout is computed by hand from the heights the logic
 * reports, so it is run after loading, after opening a file and on each resize of a loaded window.
 * Closing first asks the logic, which can refuse.
 */
#include "catalogues/qt/Frm_BibliothequeTubes.h"

#include "catalogues/qt/EditeurGrille.h"
#include "plateforme/GrilleWidget.h"
#include "socle/DossierSuite.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace {

// The window's width at first, in twips; the user may widen it.
constexpr int LargeurInitiale = 13500;

}  // namespace

Frm_BibliothequeTubes::Frm_BibliothequeTubes(const Ports& ports)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(TitreBibliothèqueTubes.data(), TitreBibliothèqueTubes.size()));
    // A QDialog has no menu bar of its own: this one is a plain child that Form_Resize must place,
    // with the grid beneath it.
    Barre = new QMenuBar(this);
    const auto article = [this](QMenu* menu, const char* titre, auto gestionnaire) {
        QAction* action = menu->addAction(QString::fromUtf8(titre));
        // The handler is connected as it stands: a command that changes the grid's height has to
        // call the layout itself.
        connect(action, &QAction::triggered, this, gestionnaire);
        return action;
    };
    QMenu* fichier = Barre->addMenu(QStringLiteral("Fichier"));
    Mnu_Nouveau = article(fichier, "Nouveau", [this] { logique_->Mnu_Nouveau_Click(); });
    Mnu_Ouvrir = article(fichier, "Ouvrir", [this] {
        logique_->Mnu_Ouvrir_Click();
        // Another file can bring another number of rows, and both the grid and the window take
        // their height from them.
        Form_Resize();
    });
    Mnu_Enregistrer = article(fichier, "Enregistrer", [this] { logique_->Mnu_Enregistrer_Click(); });
    Mnu_EnregistrerSous = article(fichier, "Enregistrer Sous", [this] { logique_->Mnu_EnregistrerSous_Click(); });
    QMenu* édition = Barre->addMenu(QStringLiteral("Edition"));
    MnuInsérer = article(édition, "Insérer une colonne", [this] { logique_->Édition.MnuInsérer_Click(); });
    MnuSuprimer = article(édition, "Supprimer une colonne", [this] { logique_->Édition.MnuSuprimer_Click(); });

    Éditeur = new EditeurGrille(this);
    // Éditeur must exist before the logic, which is given its grid and its window interface, and
    // the logic before Relie, which needs its editing.
    logique_ = std::make_unique<BibliothèqueTubes>(Éditeur->grille(), *Éditeur, ports, DossierSuite());
    Éditeur->Relie(logique_->Édition);
    Éditeur->AspectCatalogue(AspectBoîteCatalogue, CouleurSystèmeFenêtre);
    resize(qRound(LargeurInitiale * logicalDpiX() / 1440.0), 300);
}

void Frm_BibliothequeTubes::Charge(VariablesCommunes* variables)
{
    if (chargée_) return;
    chargée_ = true;
    logique_->Form_Load(variables);
    // The box is coloured again because the active colour is read from the logic once Form_Load
    // has run.
    Éditeur->AspectCatalogue(AspectBoîteCatalogue, logique_->Édition.CouleurActive);
    Form_Resize();
}

void Frm_BibliothequeTubes::Affiche(VariablesCommunes* variables)
{
    Charge(variables);
    // With WA_DeleteOnClose set, exec() deletes the dialog before it returns, so no member may be
    // used after this line.
    exec();
}

void Frm_BibliothequeTubes::Form_Resize()
{
    const auto px = [this](int twips) { return qRound(twips * logicalDpiY() / 1440.0); };
    const int haut = Barre->sizeHint().height();
    Barre->setGeometry(0, 0, width(), haut);
    const int hauteurGrille = px(logique_->HauteurGrille());
    Éditeur->setGeometry(0, haut, std::max(1, width() - px(200)), hauteurGrille);
    // The window's height follows the grid: only its width can be changed. Its height in twips
    // counts the title bar and the menu, which the desktop draws here around the client area.
    setFixedHeight(haut + hauteurGrille + px(logique_->HauteurFenêtre() - logique_->HauteurGrille() - 700));
}

void Frm_BibliothequeTubes::resizeEvent(QResizeEvent* événement)
{
    QDialog::resizeEvent(événement);
    if (chargée_) Form_Resize();
}

// QDialog answers Escape with reject(), which would dismiss the dialog; the key is therefore
// stopped here before the base class sees it.
void Frm_BibliothequeTubes::keyPressEvent(QKeyEvent* événement)
{
    // Escape hides the box; it never closes the window.
    if (événement->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(événement);
}

void Frm_BibliothequeTubes::closeEvent(QCloseEvent* événement)
{
    // A refusal by the logic ignores the event, so the dialog and its grid stay as they are.
    if (!logique_->Form_QueryUnload()) {
        événement->ignore();
        return;
    }
    QDialog::closeEvent(événement);
}
