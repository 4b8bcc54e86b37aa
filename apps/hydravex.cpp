#include "browser/qt/AidesHydravex.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/FeuilleRadiateursHydravex.h"
#include "calculation/qt/CalculsHydravex.h"
#include "catalogues/qt/Bibliotheques.h"
#include "colourwheel/qt/Frm_CouleurSelection.h"
#include "mainwindow/LigneCommande.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/DemarrageQt.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "reports/qt/FenetresRapports.h"
#include "shared/TitreProgramme.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Read after Qt has taken its own options out of the command line.
    Form1::DéfinitLigneCommande(LigneCommandeEntière(argc, argv));
    InstalleBibliothèques();
    InstalleCalculsHydravex();
    InstalleAidesHydravex();
    InstalleCourbeRégulation();
    InstalleRapports();
    // The radiator sheet: the pump curves are a later folder's, and the overviews and the pump
    // curve read the sheet, which their folder cannot name.
    InstalleFeuilleRadiateurs([] { MontreCourbePompe(Form1::instance(), false); });
    DéfinitFeuilleRadiateurs({
        .Feuille = []() -> Grille* {
            if (!Frm_RadiateursCalculs::existe() || !CalculsHydravex::instance().Attachée()) return nullptr;
            return &CalculsHydravex::instance().État().FeuilleRadiateurs;
        },
        .FeuilleModifiée =
            [] {
                if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().Actualise();
            },
        .QuittePremierPlan =
            [] {
                if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().PremierPlan(false);
            },
    });
    Form1::DéfinitChoixCouleur([](Form1& fenêtre, std::function<void()> colorise) {
        Frm_CouleurSelection::Affiche(fenêtre.Variables(), std::move(colorise), &fenêtre);
    });
    return ExécuteProgramme<Form1>(application, QString::fromUtf8(TitreHydravex.data(), TitreHydravex.size()));
}
