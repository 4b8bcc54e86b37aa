// The main window's side of the editing: the requests of the editing rules answered with the
// window's controls, the status bar, and the setting up of the toolbar and the keys.
#include "editor/EditionSouris.h"
#include "editor/qt/DessinWidget.h"
#include "mainwindow/qt/EditionForm1.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

// The dialogs of a save that must show nothing: its message is kept for the status bar. A save
// of a project that has its file asks for no name.
class DialoguesSilencieux final : public Dialogues {
public:
    std::string message;
    std::optional<std::string> ShowOpen(const DemandeFichier&) override { return std::nullopt; }
    std::optional<std::string> ShowSave(const DemandeFichier&) override { return std::nullopt; }

protected:
    RéponseMessage MontreMessage(const std::string& texte, BoutonsMessage boutons, IcôneMessage,
                                 const std::string&) override
    {
        message = texte;
        return RéponseSansChoix(boutons);
    }
    std::optional<std::string> DemandeSaisie(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

}  // namespace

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

void EditionForm1::FocusNomLocal() { m_f.Frame1->FocusNomLocal(); }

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

void EditionForm1::ActiveMnuCalcul() { m_f.MnuCalcul->menuAction()->setEnabled(true); }

void EditionForm1::ActiveBouton(int index, bool actif)
{
    if (index >= 0 && index < NombreBoutonsBarre) {
        if (QPushButton* bouton = m_f.Command1[static_cast<std::size_t>(index)]) bouton->setEnabled(actif);
    }
}

void EditionForm1::CommandeBarre(int index) { m_f.CommandeBarre(index); }

bool EditionForm1::RécapitulationOuverte(Récapitulation r)
{
    const PanneauCellule& panneau = m_f.Frame1->Logique();
    return r == Récapitulation::Tuyaux ? panneau.RécapTuyauxOuvert : panneau.RécapRobinetsOuvert;
}

void EditionForm1::SélectionLigne1(Récapitulation r)
{
    if (Form1::s_rapports.SélectionLigne1) Form1::s_rapports.SélectionLigne1(m_f, r);
}

Résultat EditionForm1::Enregistre()
{
    DialoguesSilencieux silencieux;
    if (m_f.Enregistre(silencieux) == IssueEnregistrement::Échoué) {
        return Résultat::Échec(silencieux.message, m_f.Variables().CheminFichierProjet);
    }
    return Résultat::Succès();
}

bool EditionForm1::ProjetModifié() { return m_f.ProjetModifié(); }

// A modal window (a dialog of a command, a message), a save or a calculation under way: the tick
// waits.
bool EditionForm1::Occupée()
{
    return QApplication::activeModalWidget() != nullptr || m_f.m_enregistrementEnCours || m_f.CalculEnCours();
}

// ---------------------------------------------------------------------------------------------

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
}

FenêtreÉdition& Form1::Édition() { return *m_édition; }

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
