// The project commands of the main window: New, Open, Save, Save As and the open of a project
// named on the command line.
#include "editor/qt/DessinWidget.h"
#include "mainwindow/EffacementResultats.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/Frm_ListeLocaux.h"
#include "mainwindow/qt/PanneauWidget.h"
#include "shared/TablesTubes.h"

#include <QScrollBar>

#include <algorithm>
#include <utility>

IssueEnregistrement Form1::MnuEnregistrer_Click()
{
    // What the engineer has just typed is part of what he saves.
    Frame1->ValideSaisiesEnCours();
    return Enregistre(m_ports.dialogues);
}

IssueEnregistrement Form1::Enregistre(Dialogues& dialogues)
{
    // The timer and the calculation also save: a save never starts inside another (its dialog or
    // its message let the timer tick).
    if (m_enregistrementEnCours) return IssueEnregistrement::Annulé;
    m_enregistrementEnCours = true;
    const RéglagesCalcul réglages = m_variables.Réglages;
    const VueProjet vue = VueCourante();
    const IssueEnregistrement issue = EnregistreProjet(dialogues, m_variables, vue, réglages, m_dossierSuite);
    if (issue == IssueEnregistrement::Enregistré) m_suivi.MarqueEnregistré(m_variables, vue, réglages);
    m_enregistrementEnCours = false;
    return issue;
}

IssueEnregistrement Form1::MnuEnregistrerSous_Click()
{
    if (m_enregistrementEnCours) return IssueEnregistrement::Annulé;
    m_variables.CheminFichierProjet.clear();
    const IssueEnregistrement issue = MnuEnregistrer_Click();
    // The title names the file the autosave now writes, as after Open; a cancel leaves the old
    // title over a project without a path.
    if (issue == IssueEnregistrement::Enregistré) {
        setWindowTitle(QString::fromStdString(m_variables.CheminFichierProjet));
    }
    return issue;
}

bool Form1::AbandonAccepté()
{
    // A text still in its field counts among the changes the question is about.
    Frame1->ValideSaisiesEnCours();
    return AbandonProjetAccepté(m_ports.dialogues, ProjetModifié(), [this] { return MnuEnregistrer_Click(); });
}

void Form1::NouveauDossier()
{
    // The calculation works on the drawing until its end.
    if (CalculEnCours()) return;
    // The sheet shows the project being left, as on Open: it goes first.
    MasqueFeuilleRadiateurs();
    if (!AbandonAccepté()) return;
    m_variables.Dessin.EffaceTout();
    m_variables.DonnéesCellule.EffaceTout();
    m_variables.CheminFichierProjet.clear();
    setWindowTitle(QString::fromUtf8(TitreNouveauFichier.data(), static_cast<qsizetype>(TitreNouveauFichier.size())));
    Form_Load();
    DessinNeuf();
    MarqueEnregistré();
}

void Form1::OuvrirDossier()
{
    if (CalculEnCours()) return;
    // The sheet shows the project being left: it goes first, whatever the dialog's outcome.
    MasqueFeuilleRadiateurs();
    const ChoixOuverture choix = DemandeOuvertureProjet(m_ports.dialogues, m_dossierSuite, m_variables.CheminFichierProjet);
    if (choix.genre == ChoixOuverture::Genre::Annulé) return;
    if (choix.genre == ChoixOuverture::Genre::ÉtudeSdv) {
        OuvrirFichierSdv(choix.chemin);
        return;
    }
    // The question comes before the file is read, so that a project saved under the chosen name
    // is read as just saved.
    if (!AbandonAccepté()) return;
    ProjetLu projet;
    if (!LitProjetOuSignale(m_ports.dialogues, choix.chemin, projet)) return;

    m_variables.ChargementEnCours = true;
    AdopteProjetLu(std::move(projet), choix.chemin);
    m_variables.CalculPossible = false;
    EffacementDébit();
    CommandesMenu(MasqueOuverture);
    m_variables.RésultatsEffacés = true;
    SélectionneCelluleHautGauche();
    m_variables.ChargementEnCours = false;
    MarqueEnregistré();
}

void Form1::OuvreSuiteDoubleClic(const std::string& chemin)
{
    MasqueFeuilleRadiateurs();
    // A file that cannot be opened leaves a new project without a path: the next save asks for a
    // name instead of overwriting the file named on the command line.
    ProjetLu projet;
    if (!LitProjetOuSignale(m_ports.dialogues, chemin, projet)) return;
    m_variables.ChargementEnCours = true;
    AdopteProjetLu(std::move(projet), chemin);
    m_variables.CalculPossible = false;
    m_variables.ChargementEnCours = false;
    EffacementDébit();
    CommandesMenu(MasqueLigneCommande);
    m_variables.RésultatsEffacés = true;
    MarqueEnregistré();
}

void Form1::AdopteProjetLu(ProjetLu&& projet, const std::string& chemin)
{
    const VueProjet vue = projet.Vue;
    const TextesRéglages textes = projet.Réglages.Textes;
    AdopteProjet(m_variables, std::move(projet), chemin);
    AppliqueVue(vue);
    RestaureRéglagesCalcul(textes);
    setWindowTitle(QString::fromStdString(chemin));
    Frame1->Logique().état.ÉquilibrageVisible = false;
    Frame1->Applique();
}

void Form1::RestaureRéglagesCalcul(const TextesRéglages& textes)
{
    // The fluid is not kept in the file: an opened project is calculated with water. The settings
    // count as those of the last run, so that the first Calculer clears only what an open cleared.
    RéglagesCalcul& r = m_variables.Réglages;
    r.Textes = textes;
    const std::vector<std::string> fluides = ListeFluides(m_dossierSuite);
    const int fluide = IndexFluideOuverture(fluides);
    if (fluide >= 0) {
        r.Fluide = fluides[static_cast<std::size_t>(fluide)];
        r.IndexFluide = fluide;
    }
    m_variables.ParamètresPrécédents = r.Textes;
    m_variables.FluidePrécédent = r.IndexFluide;
    if (s_calculs.RéglagesOuverts) s_calculs.RéglagesOuverts();
}

void Form1::EffacementDébit()
{
    // An opened project is always calculated again: its computed fields are cleared even while the
    // open holds ChargementEnCours, which would make the clearing a no-op.
    const bool chargement = std::exchange(m_variables.ChargementEnCours, false);
    const bool effacé = !EffaceRésultatsDessin(m_variables).empty();
    m_variables.ChargementEnCours = chargement;
    if (effacé) AffichageVertical();
}

void Form1::EffacementDébitSaisie()
{
    if (s_calculs.EffacementDébit) {
        s_calculs.EffacementDébit();
        return;
    }
    if (!m_variables.ChargementEnCours) EffacementDébit();
}

void Form1::OuvrirFichierSdv(const std::string& chemin)
{
    // The rooms go to the room list; the drawing, the path and the title stay as they are.
    if (!ListeDesLocaux().OuvrirFichierSdv(chemin)) return;
    Frame1->Logique().état.ÉquilibrageVisible = false;
    Frame1->Applique();
}

VueProjet Form1::VueCourante() const
{
    // The drawing's picture has one size whatever the window: the file keeps it as it stands.
    return {VScroll1->maximum(), HScroll1->maximum(), CôtéPicture1, CôtéPicture1, HScroll1->value(), VScroll1->value()};
}

void Form1::AppliqueVue(const VueProjet& vue)
{
    // The project's own range and positions (until the next layout starts the view again); the
    // layout places no origin in it.
    m_vue.NouveauDessin = false;
    VScroll1->setMaximum(std::clamp(vue.MaximumVertical, 1, DernierIndiceGrille));
    HScroll1->setMaximum(std::clamp(vue.MaximumHorizontal, 1, DernierIndiceGrille));
    // Every drawn cell stays inside the range, or the next save would leave it out.
    const MaximaDéfilement bornés = m_vue.MaximaBornés(m_variables.Dessin, m_variables.LargeurCellule,
                                                       m_variables.HauteurCellule);
    VScroll1->setMaximum(bornés.V);
    HScroll1->setMaximum(bornés.H);
    HScroll1->setValue(vue.ValeurHorizontale);
    VScroll1->setValue(vue.ValeurVerticale);
    AffichageVertical();
}

void Form1::DessinNeuf()
{
    m_vue.NouveauDessin = true;
    Form_Resize();
}

void Form1::SélectionneCelluleHautGauche()
{
    Picture1_MouseUp(1, 0, 0, 0);
    // The cell may have been the cursor cell already: the panel shows what the project holds there.
    const CelluleDessin c = m_vue.CelluleCurseur(m_variables);
    Frame1->EcrisLesEnregistrements(c.colonne, c.ligne);
}

bool Form1::ProjetModifié() const { return m_suivi.Modifié(m_variables, VueCourante(), m_variables.Réglages); }

void Form1::MarqueEnregistré() { m_suivi.MarqueEnregistré(m_variables, VueCourante(), m_variables.Réglages); }
