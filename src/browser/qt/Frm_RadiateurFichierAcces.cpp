/*
 * Hosts the catalogue panel in a dialog and links its buttons to the model, the PDF viewer and the
 * model selection. The three openers go through Charge, which closes an open window, builds a new
 * one, loads the model, copies it to the panel and places the window. The catalogue memory, the
 * current instance and the selection hooks are static, so they outlast each window. Closing
 * deletes the window, so code that runs after a close or a nested modal loop must not touch its
 * members.
 */
#include "browser/qt/Frm_RadiateurFichierAcces.h"

#include "browser/qt/Frm_LecteurPDF.h"
#include "browser/qt/PanneauCatalogue.h"
#include "plateforme/PremierPlan.h"
#include "plateforme/Twips.h"
#include "socle/DossierSuite.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The window's own icon: a small radiator.
QIcon IcôneRadiateur()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 95), 1));
    // Six bars 4 wide at a step of 4.4: the last runs from 25 to 29, inside the 32-pixel image.
    // The gradient is in image coordinates, so each bar needs its own.
    for (int i = 0; i < 6; ++i) {
        QLinearGradient g(3 + i * 4.4, 0, 7 + i * 4.4, 0);
        g.setColorAt(0, QColor(200, 200, 205));
        g.setColorAt(0.5, QColor(255, 255, 255));
        g.setColorAt(1, QColor(170, 170, 175));
        p.setBrush(g);
        p.drawRoundedRect(QRectF(3 + i * 4.4, 5, 4, 20), 2, 2);
    }
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(1, 24, 4, 6));
    p.setBrush(QColor(40, 70, 220));
    p.drawRect(QRectF(27, 24, 4, 6));
    // The painter has to release the pixmap before the icon takes its copy.
    p.end();
    return QIcon(image);
}

}  // namespace

// The model is built in the initialiser list, hence the lambda called on the spot to fill its
// options. It works on the static memory, which the next window receives too. The sheet is held by
// reference and must outlive the window.
Frm_RadiateurFichierAcces::Frm_RadiateurFichierAcces(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_feuille(feuille),
      m_modèle(DossierSuite(), feuille.Tampon(), s_mémoire, [&feuille] {
          CatalogueBrowserModel::Options options;
          options.feuille = &feuille;
          return options;
      }())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QString::fromUtf8(Titre));
    setWindowIcon(IcôneRadiateur());
    Panneau = new PanneauCatalogue(m_modèle, {true, inactive}, this);
    Panneau->move(0, 0);
    setFixedSize(TailleDepuisTwips(4470, 8925));
    Panneau->SurCommand8 = [this] { Command8_Click(); };
    Panneau->SurSélectionner = [this] { CommandSélectionner_Click(); };
    Panneau->SurAnnuler = [this] { Command6_Click(); };
}

// Runs before the base destructor deletes the children, so the viewer is handed to this window's
// parent in time.
Frm_RadiateurFichierAcces::~Frm_RadiateurFichierAcces()
{
    // A technical sheet opened from here stays open after the pick.
    Frm_LecteurPDF::QuittePropriétaire(this, parentWidget());
}

Frm_RadiateurFichierAcces& Frm_RadiateurFichierAcces::Charge(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent)
{
    // A window left open without modality goes first: one browser at a time.
    if (s_instance) s_instance->close();
    // The former window may still await its deletion here. The pointer already follows the new
    // one, so that late deletion does not clear it.
    s_instance = new Frm_RadiateurFichierAcces(feuille, inactive, parent);
    // The model is loaded first, as Applique only copies its state into the controls.
    s_instance->m_modèle.Form_Load();
    s_instance->Panneau->Applique();
    s_instance->Place(false);
    return *s_instance;
}

Frm_RadiateurFichierAcces* Frm_RadiateurFichierAcces::Instance() { return s_instance.data(); }

void Frm_RadiateurFichierAcces::Ferme()
{
    if (s_instance) s_instance->close();
}

void Frm_RadiateurFichierAcces::OuvreParBouton(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent)
{
    // exec() deletes a dialog marked to be deleted on close before it returns, so the reference
    // must not be used afterwards.
    Charge(feuille, inactive, parent).exec();
}

void Frm_RadiateurFichierAcces::OuvreParClicDroit(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent)
{
    Frm_RadiateurFichierAcces& f = Charge(feuille, inactive, parent);
    // Charge has placed the window with the gap. This call also records the flush choice, which
    // showEvent uses again.
    f.Place(true);
    f.exec();
}

void Frm_RadiateurFichierAcces::OuvreSansModalité(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent)
{
    Charge(feuille, inactive, parent).show();
}

double Frm_RadiateurFichierAcces::LargeurTwips() const
{
    const int cadre = frameGeometry().width() - width();
    // Without a measured frame, 2 pixels stand for the two borders: a client width of 298 pixels
    // counts as 300.
    return (width() + (cadre > 0 ? cadre : 2)) * double(TwipsParPixel);
}

void Frm_RadiateurFichierAcces::showEvent(QShowEvent* évènement)
{
    QDialog::showEvent(évènement);
    Place(m_collé);
}

void Frm_RadiateurFichierAcces::Place(bool collé)
{
    m_collé = collé;
    const PositionNavigateur p = PlaceNavigateur(m_feuille.Place(), LargeurTwips(), collé);
    move(PixelsArrondisDepuisTwips(static_cast<int>(std::lround(p.Left))),
         PixelsArrondisDepuisTwips(static_cast<int>(std::lround(p.Top))));
}

void Frm_RadiateurFichierAcces::Command8_Click()
{
    // The technical sheet in the viewer, which takes input while this window is modal.
    if (const auto cahier = m_modèle.CahierTechnique()) {
        // The owner goes first, because ChargeFichier reads it to choose the viewer's parent.
        Frm_LecteurPDF::DéfinitPropriétaire(this);
        Frm_LecteurPDF::instance().ChargeFichier(cahier->dossier, cahier->fichier);
    }
}

void Frm_RadiateurFichierAcces::CommandSélectionner_Click()
{
    if (m_modèle.CommandSélectionner_Click() == SuiteSélection::Fermer) {
        close();
        return;
    }
    // Done before the selection opens, while this window certainly still exists.
    RetireDuPremierPlan(*this);
    // The selection's pick may unload this window while its modal loop runs: what follows uses
    // only the sheet and the selection.
    FeuilleCatalogue& feuille = m_feuille;
    // With no hook installed the result is 0, the value that also leads to the unloading below.
    const int appel = s_sélection.Montre ? s_sélection.Montre() : 0;
    CatalogueBrowserModel::AprèsSélection(feuille, appel);
    if (appel == 0 && s_sélection.Décharge) s_sélection.Décharge();
}

void Frm_RadiateurFichierAcces::Command6_Click()
{
    // The model handles the cancel before close() starts the window's deletion.
    m_modèle.Command6_Click();
    close();
}
