// The button bar of the radiator sheet: print, catalogues, hydraulic balancing, heating curve,
// pump curves and video help, each but the print followed by the closing step (the valve advice
// on the results sheet). A window of a later folder that is not installed is the one case of
// "L'application n'existe pas dans le répertoire."; any other failure is told where it happens.
#include "calculation/PassageReseaux.h"
#include "calculation/qt/CalculsHydravex.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/GrilleWidget.h"
#include "radiators/CommandesFeuille.h"
#include "radiators/ImpressionFeuille.h"
#include "radiators/qt/Frm_Pagination.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "radiators/qt/ImageGrilleQt.h"

#include <QTabBar>

void Frm_RadiateursCalculs::Message(const std::string& texte, IcôneMessage icône, const std::string& titre)
{
    // The sheet stays above every window: the box comes in front of it.
    const bool dessus = isVisible();
    if (dessus) PremierPlan(false);
    m_ports.dialogues.MsgBox(texte, BoutonsMessage::OK, icône, titre);
    if (dessus) PremierPlan(true);
}

void Frm_RadiateursCalculs::ApplicationAbsente()
{
    Message(std::string(MessageApplicationAbsente), IcôneMessage::Critique, std::string(TitreApplicationAbsente));
}

void Frm_RadiateursCalculs::ÉtapeFinale()
{
    Traite([](ContexteRadiateurs& r) { ::ÉtapeFinale(r); });
}

void Frm_RadiateursCalculs::Command1_Click(int Index)
{
    if (Occupée()) return;
    switch (Index) {
    case 0: Imprime(); break;
    case 1: {
        if (!s_rappels.Catalogue) {
            ApplicationAbsente();
            return;
        }
        VersModèle();
        s_rappels.Catalogue(ModeCatalogue::Bouton);
        bool suite = false;
        Traite([&suite](ContexteRadiateurs& r) { suite = AprèsCatalogueBouton(r); });
        FlexGrid[0]->setFocus(Qt::OtherFocusReason);
        if (suite) ÉtapeFinale();
        break;
    }
    case 4: {
        bool terminée = false;
        VersModèle();
        m_traitement = true;
        const bool lancée = CalculsHydravex::instance().CommeCalculer([&](ContexteCalcul& c) {
            ContexteRadiateurs r{c, m_état};
            terminée = ÉquilibrageHydraulique(r, PasseCalculComplète()) == IssueÉquilibrage::Terminée;
        });
        m_traitement = false;
        Actualise();
        if (lancée && terminée) ÉtapeFinale();
        break;
    }
    case 5:
    case 2:
    case 6: {
        const std::function<void()>& montre =
            Index == 5 ? s_rappels.CourbeRégulation : Index == 2 ? s_rappels.CourbePompe : s_rappels.VidéoAide;
        if (!montre) {
            ApplicationAbsente();
            return;
        }
        montre();
        ÉtapeFinale();
        break;
    }
    default: break;
    }
}

void Frm_RadiateursCalculs::Imprime()
{
    if (!CalculsHydravex::instance().Attachée()) return;
    const int onglet = SSTab3Onglets->currentIndex();
    VersModèle();
    DialoguePaginationQt pagination(this);
    MoyensImpression moyens{m_ports.imprimante, pagination, ImageDeGrille,
                            CheminCompteurPages(CalculsHydravex::instance().Principale().DossierDeLaSuite()),
                            OpérationsEnregistrement::Système(), DessinDeGrille(m_ports.imprimante)};
    Résultat résultat;
    Traite([&](ContexteRadiateurs& r) { résultat = PrintFlexGrid(r, onglet, moyens); });
    if (!résultat) Message(résultat.message, IcôneMessage::Critique, {});
}
