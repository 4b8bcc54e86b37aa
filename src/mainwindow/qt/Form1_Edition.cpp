// The main window's side of the editing: the requests of the editing rules answered with the
// window's controls, the status bar, and the setting up of the toolbar, the keys and the timer.
#include "editor/EditionSouris.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "mainwindow/qt/SauvegardeParDefaut.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

VariablesCommunes& EditionForm1::Variables() { return m_f.Variables(); }
VueDessin& EditionForm1::Vue() { return m_f.Vue(); }
void EditionForm1::Peint(const std::function<void(Surface&)>& dessine) { m_f.Picture1->Peint(dessine); }
void EditionForm1::AffichageVertical() { m_f.AffichageVertical(); }
void EditionForm1::DéplaceCurseur() { m_f.DéplaceCurseur(); }
void EditionForm1::RègleHScroll1(int valeur) { m_f.HScroll1->setValue(valeur); }
void EditionForm1::RègleVScroll1(int valeur) { m_f.VScroll1->setValue(valeur); }

void EditionForm1::RègleMaxima(MaximaDéfilement maxima)
{
    m_f.VScroll1->setMaximum(maxima.V);
    m_f.HScroll1->setMaximum(maxima.H);
}

void EditionForm1::PointeurParDéfaut() { m_f.Picture1->unsetCursor(); }
void EditionForm1::ÉcritBarreÉtat(const std::string& texte) { m_f.ÉcritBarreÉtat(texte); }

void EditionForm1::EcritCellule()
{
    const CelluleDessin c = m_f.Vue().CelluleCurseur(m_f.Variables());
    m_f.Frame1->EcritCellule(c.colonne, c.ligne);
}

void EditionForm1::EcrisLesEnregistrements()
{
    const CelluleDessin c = m_f.Vue().CelluleCurseur(m_f.Variables());
    m_f.Frame1->EcrisLesEnregistrements(c.colonne, c.ligne);
}

void EditionForm1::DessinPicture2() { m_f.Frame1->DessinPicture2(); }

void EditionForm1::VidePanneau()
{
    // The panel's state is set, then copied onto its controls: no handler of a user's action
    // runs, so the blank record just given to the cell stays as it is.
    ÉtatPanneau& état = m_f.Frame1->Logique().état;
    for (ÉtatTexte& t : état.Text1) {
        t.texte.clear();
    }
    for (ÉtatCase& c : état.Check1) {
        c.cochée = false;
    }
    for (int i = ComboTaille(2); i < NombreCombo1; ++i) {
        état.Combo1[static_cast<std::size_t>(i)].Sélectionne(0);
    }
    m_f.Frame1->Applique();
}

void EditionForm1::FocusNomLocal()
{
    QLineEdit* nom = m_f.Frame1->Text1[NomLocal];
    if (nom->isEnabled() && nom->isVisible()) {
        nom->setFocus(Qt::OtherFocusReason);
    }
}

void EditionForm1::ActiveCombo2(int index, bool actif)
{
    const VariablesCommunes& v = m_f.Variables();
    ÉtatListe& liste = m_f.Frame1->Logique().état.Combo2[static_cast<std::size_t>(index)];
    liste.actif = actif;
    liste.couleur = actif ? v.CouleurActive : v.CouleurInactive;
    m_f.Frame1->Applique();
}

void EditionForm1::ActiveCommand2(bool actif) { m_f.Frame1->Command2->setEnabled(actif); }

void EditionForm1::ActiveCommand3(bool actif)
{
    m_f.Frame1->Logique().état.Command3Actif = actif;
    m_f.Frame1->Applique();
}

void EditionForm1::ActiveMnuCalcul() {}

void EditionForm1::ActiveBouton(int index, bool actif)
{
    if (index >= 0 && index < static_cast<int>(m_f.Command1.size())) {
        m_f.Command1[static_cast<std::size_t>(index)]->setEnabled(actif);
    }
}

void EditionForm1::CommandeBarre(int index) { m_f.CommandeBarre(index); }

bool EditionForm1::RécapitulationOuverte(Récapitulation r)
{
    const PanneauCellule& panneau = m_f.Frame1->Logique();
    return r == Récapitulation::Tuyaux ? panneau.RécapTuyauxOuvert : panneau.RécapRobinetsOuvert;
}

// The overviews are not part of this program yet: nothing to select.
void EditionForm1::SélectionLigne1(Récapitulation) {}

Résultat EditionForm1::Enregistre() { return m_f.SauvegardeProjet ? m_f.SauvegardeProjet() : Résultat::Succès(); }

bool EditionForm1::Occupée() { return QApplication::activeModalWidget() != nullptr; }

// ---------------------------------------------------------------------------------------------

Form1::~Form1() = default;

void Form1::CréeÉdition()
{
    m_édition = std::make_unique<EditionForm1>(*this);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    m_texteBarreÉtat = new QLabel(StatusBar1);
    StatusBar1->addWidget(m_texteBarreÉtat, 1);
    connect(this, &Form1::barreEtatDemandee, this, [this] { TexteBarreÉtat(FormeBarreÉtat::Générale); });

    CréeBarreOutils();
    Picture1->KeyDown = [this](int code, int shift) { Picture1_KeyDown(code, shift); };

    SauvegardeProjet = [this] {
        const double twipsX = 1440.0 / logicalDpiX();
        const double twipsY = 1440.0 / logicalDpiY();
        return EnregistreProjetCourant(m_variables, {VScroll1->maximum(), HScroll1->maximum(),
                                                     Picture1->width() * twipsX, Picture1->height() * twipsY,
                                                     HScroll1->value(), VScroll1->value()});
    };
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntervalleMinuterieMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void Form1::ÉcritBarreÉtat(const std::string& texte)
{
    m_variables.TexteBarreÉtat = texte;
    m_texteBarreÉtat->setText(QString::fromStdString(texte));
    // Shown at once: a save that follows keeps the event loop away until it ends.
    m_texteBarreÉtat->repaint();
}

std::string Form1::TexteStatusBar1() const { return m_texteBarreÉtat->text().toStdString(); }

void Form1::TexteBarreÉtat(FormeBarreÉtat forme)
{
    ÉcritBarreÉtat(::TexteBarreÉtat(m_variables, m_vue.CelluleCurseur(m_variables), forme));
}

void Form1::SélectionneCellule(int colonne, int ligne) { ::SélectionneCellule(*m_édition, colonne, ligne); }
