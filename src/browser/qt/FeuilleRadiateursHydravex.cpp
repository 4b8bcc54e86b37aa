#include "browser/qt/FeuilleRadiateursHydravex.h"

#include "browser/FeuilleRadiateursCatalogue.h"
#include "browser/qt/AidesHydravex.h"
#include "browser/qt/FenetresCourbe.h"
#include "browser/qt/Frm_RadiateurFichierAcces.h"
#include "calculation/qt/CalculsHydravex.h"
#include "mainwindow/qt/Form1.h"
#include "radiators/CalculRadiateurs.h"
#include "radiators/qt/FenetreSelection.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"

#include <memory>

namespace {

// The sheet as the browser sees it, for one opening. It outlives the call when the browser is
// shown without modality; the next opening replaces it once that one has closed the previous
// browser.
struct LienCatalogue {
    explicit LienCatalogue(Frm_RadiateursCalculs& fenêtre)
        : contexte(fenêtre),
          feuille(contexte.r, {
                                  .CalculRadiateurs =
                                      [this, &fenêtre] {
                                          ::CalculRadiateurs(contexte.r);
                                          fenêtre.Actualise();
                                      },
                                  .Place =
                                      [&fenêtre] {
                                          const QRect place = fenêtre.PlaceTwips();
                                          return PlaceFeuille{double(place.x()), double(place.y()), double(place.width())};
                                      },
                                  .Actualise = [&fenêtre] { fenêtre.Actualise(); },
                              })
    {
    }
    Frm_RadiateursCalculs::Contexte contexte;
    FeuilleRadiateursCatalogue feuille;
};

std::unique_ptr<LienCatalogue>& LienCourant()
{
    static std::unique_ptr<LienCatalogue> lien;
    return lien;
}

void OuvreCatalogue(ModeCatalogue mode)
{
    Frm_RadiateursCalculs& fenêtre = Frm_RadiateursCalculs::instance();
    auto lien = std::make_unique<LienCatalogue>(fenêtre);
    const Couleur inactive = lien->contexte.r.v().CouleurInactive;
    FeuilleRadiateursCatalogue& feuille = lien->feuille;
    std::unique_ptr<LienCatalogue> précédent = std::move(LienCourant());
    LienCourant() = std::move(lien);
    switch (mode) {
    case ModeCatalogue::Bouton: Frm_RadiateurFichierAcces::OuvreParBouton(feuille, inactive, &fenêtre); break;
    case ModeCatalogue::ClicDroit: Frm_RadiateurFichierAcces::OuvreParClicDroit(feuille, inactive, &fenêtre); break;
    case ModeCatalogue::SansModalité:
        Frm_RadiateurFichierAcces::OuvreSansModalité(feuille, inactive, &fenêtre);
        // The previous browser was closed as this one loaded: its sheet may go; this one stays.
        return;
    }
    // A modal browser has closed: nothing refers to its sheet any more.
    LienCourant().reset();
}

// The model selection of the open browser's brand and series, within the size it was given, on
// the sheet the browser was opened for; modal. Its pick closes the browser, writes and sizes the
// radiator; what it leaves shown is the count the browser reads back.
int MontreSélection()
{
    Frm_RadiateurFichierAcces* navigateur = Frm_RadiateurFichierAcces::Instance();
    if (navigateur == nullptr || !LienCourant() || !Frm_RadiateursCalculs::existe()) return 0;
    Frm_RadiateursCalculs& fenêtre = Frm_RadiateursCalculs::instance();
    ContexteRadiateurs& r = LienCourant()->contexte.r;
    const CatalogueBrowserModel& modèle = navigateur->Modèle();
    FenetreSelection sélection(r, modèle.Marque(), modèle.Série(), modèle.Text2[0], modèle.Text2[1], navigateur);
    sélection.fermeNavigateur = [] { Frm_RadiateurFichierAcces::Ferme(); };
    sélection.exec();
    fenêtre.Actualise();
    return r.v().AppelDepuisSélection;
}

}  // namespace

void InstalleFeuilleRadiateurs(std::function<void()> courbePompe)
{
    InstalleFeuilleRadiateursCalculs();
    Frm_RadiateursCalculs::DéfinitRappels({
        .Catalogue = OuvreCatalogue,
        .CourbeRégulation = [] { MontreCourbeRégulation(Form1::instance(), false); },
        .CourbePompe = std::move(courbePompe),
        .VidéoAide = [] { AfficheAideVidéoHydravex(0); },
        .ChargementCatalogue =
            [] {
                Frm_RadiateurFichierAcces* navigateur = Frm_RadiateurFichierAcces::Instance();
                return navigateur != nullptr && navigateur->Modèle().ChargementCatalogue == 1;
            },
    });
    Frm_RadiateurFichierAcces::DéfinitSélection({
        .Montre = MontreSélection,
        // The window is the caller's and is gone once it returns.
        .Décharge = [] {},
    });
    DéfinitFeuilleCourbe({
        .Feuille = []() -> const Grille* {
            if (!Frm_RadiateursCalculs::existe() || !CalculsHydravex::instance().Attachée()) return nullptr;
            return &CalculsHydravex::instance().État().FeuilleRadiateurs;
        },
        .QuittePremierPlan =
            [] {
                if (Frm_RadiateursCalculs::existe()) Frm_RadiateursCalculs::instance().PremierPlan(false);
            },
    });
}
