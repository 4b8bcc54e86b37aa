// The menu bar of the main window, the commands that start other programs, the topmost state of
// windows and the close of the window.
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "plateforme/PremierPlan.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// The help the "Aide" menu shows: its folder in the suite folder and its file.
constexpr const char* DossierAide = "Aide";
constexpr const char* FichierAide = "HV - Aide générale.pdf";

}  // namespace

void Form1::CréeMenus()
{
    const auto menu = [this](const char* titre) { return menuBar()->addMenu(QString::fromUtf8(titre)); };
    // An item without a handler belongs to a window that joins the program later: until then it
    // cannot be chosen.
    const auto article = [this](QMenu* parent, const char* titre, std::function<void()> gestionnaire = {}) {
        QAction* action = parent->addAction(QString::fromUtf8(titre));
        if (gestionnaire)
            connect(action, &QAction::triggered, this, std::move(gestionnaire));
        else
            action->setEnabled(false);
        return action;
    };

    QMenu* fichier = menu("Fichier");
    MnuNouveau = article(fichier, "Nouveau", [this] { MnuNouveau_Click(); });
    MnuOuvrir = article(fichier, "Ouvrir", [this] { MnuOuvrir_Click(); });
    MnuEnregistrer = article(fichier, "Enregistrer", [this] { MnuEnregistrer_Click(); });
    MnuEnregistrerSous = article(fichier, "EnregistrerSous", [this] { MnuEnregistrerSous_Click(); });
    Imprimer = article(fichier, "Imprimer", [this] { Imprimer_Click(); });

    QMenu* édition = menu("Edition");
    MnuCopier = article(édition, "Copier", [this] { MnuCopier_Click(); });
    MnuColler = article(édition, "Coller", [this] { MnuColler_Click(); });
    MnuInsérerLigne = article(édition, "Insérer Ligne", [this] { MnuInsérerLigne_Click(); });
    MnuInsérerColonne = article(édition, "InsérerColonne", [this] { MnuInsérerColonne_Click(); });
    MnuDécalageDroite = article(édition, "Décalage Droite", [this] { MnuDécalageDroite_Click(); });
    MnuDécalageBas = article(édition, "Décalage bas", [this] { MnuDécalageBas_Click(); });

    QMenu* affichage = menu("Affichage");
    MnuZoomPlus = article(affichage, "Zoom Plus", [this] { MnuZoomPlus_Click(); });
    MnuZoomMoins = article(affichage, "Zoom Moins", [this] { MnuZoomMoins_Click(); });

    MnuCalcul = menu("Calculs");
    MnuCalculs = article(MnuCalcul, "Canalisations",
                         s_calculs.MontreRéglages ? std::function<void()>([this] { MnuCalculs_Click(); })
                                                  : std::function<void()>());

    Mnu_Couleurs = article(menu("Options"), "Choix de couleur", [this] { Mnu_Couleurs_Click(); });

    QMenu* bibliothèques = menu("Bibliothèques");
    Mnu_Robinets = article(bibliothèques, "Radiateurs/Robinets/Réglages",
                           s_bibliothèques.Robinets ? std::function<void()>([this] { Mnu_Robinets_Click(); })
                                                    : std::function<void()>());
    Mnu_Tubes = article(bibliothèques, "Tubes",
                        s_bibliothèques.Tubes ? std::function<void()>([this] { Mnu_Tubes_Click(); })
                                              : std::function<void()>());

    Mnu_AideUtilisation = article(menu("Aide"), "Aide à l'utilisation", [this] { Mnu_AideUtilisation_Click(); });
}

void Form1::MnuCalculs_Click()
{
    if (s_calculs.MontreRéglages) s_calculs.MontreRéglages();
}

void Form1::Imprimer_Click()
{
    // Nothing waits for Scaldorn, and a failure to start it is not reported.
    (void)m_ports.programmes.LanceProgramme("Scaldorn");
}

void Form1::DéfinitBibliothèques(RappelsBibliothèques rappels) { s_bibliothèques = std::move(rappels); }

void Form1::Mnu_Tubes_Click()
{
    if (s_bibliothèques.Tubes) s_bibliothèques.Tubes();
}

void Form1::Mnu_Robinets_Click()
{
    if (s_bibliothèques.Robinets) s_bibliothèques.Robinets();
}

void Form1::Mnu_Couleurs_Click()
{
    if (s_choixCouleur) {
        // While the dialog previews, every move of the pointer changes the colour: the panel and
        // the drawing follow once the pending events are through, not at each move.
        s_choixCouleur(*this, [this] {
            if (m_coloriseEnAttente) return;
            m_coloriseEnAttente = true;
            QTimer::singleShot(0, this, [this] {
                m_coloriseEnAttente = false;
                Frame1->Colorise();
            });
        });
    }
    Frame1->Colorise();
}

void Form1::Mnu_AideUtilisation_Click()
{
    if (s_lecteurPDF) s_lecteurPDF(m_dossierSuite / DossierAide, FichierAide);
}

void Form1::WindowOnTop(QWidget& fenêtre) { MetAuPremierPlan(fenêtre); }
void Form1::WindowNotOnTop(QWidget& fenêtre) { RetireDuPremierPlan(fenêtre); }

void Form1::closeEvent(QCloseEvent* évènement)
{
    if (!Form_QueryUnload()) {
        évènement->ignore();
        return;
    }
    QMainWindow::closeEvent(évènement);
}

bool Form1::Form_QueryUnload()
{
    // The calculation works on this window's drawing until its end.
    if (CalculEnCours()) return false;
    return AbandonAccepté();
}
