#include "calculation/CommandesCalcul.h"

#include "calculation/ControleReglages.h"
#include "calculation/Effacement.h"
#include "calculation/VerificationSaisies.h"
#include "socle/Nombres.h"

#include <algorithm>

FinCalcul::FinCalcul(VariablesCommunes& v, ÉtatCalcul& état) : v_(v), état_(état) { état_.CalculEnCours = true; }

FinCalcul::~FinCalcul()
{
    v_.ChargementEnCours = false;
    v_.ErreurCalcul = false;
    état_.CalculEnCours = false;
}

bool SaisiesVérifiées(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            if (v.Dessin(x, y) == Pièce::Aucune) continue;
            VérificationSaisies(c, x, y);
            if (!v.SaisiesValides) return false;
        }
    }
    return true;
}

bool RéglagesChangés(const VariablesCommunes& v)
{
    return v.Réglages.Textes != v.ParamètresPrécédents || v.Réglages.IndexFluide != v.FluidePrécédent ||
           v.Réglages.VitesseMaximale != v.OptionVitessePrécédente;
}

void Calculer(ContexteCalcul& c, const PasseCalcul& passe)
{
    if (c.état.CalculEnCours) return;
    VariablesCommunes& v = c.v();
    const FinCalcul fin(v, c.état);
    // The pipe series are checked on disk once for the whole command, not once a section.
    const PasseSériesTubes séries(v.SériesLues);
    v.ErreurCalcul = false;
    for (;;) {
        if (!RéglagesCalculables(c)) return;
        c.fenêtres.CacheRéglages();
        EffacementDébit(c);
        EffacementRadiateursCalculs(c.état.FeuilleRadiateurs);
        v.SaisiesValides = true;
        v.DépartAugmenté = false;

        if (RéglagesChangés(v)) {
            EffacementDébit(c);
            EffaceLignesRéglagesModifiés(c.état.FeuilleRadiateurs);
            v.RésultatsEffacés = true;
        }

        if (!SaisiesVérifiées(c)) return;

        v.CalculPossible = true;
        passe.LectureRadiateurs(c);
        if (!v.CalculPossible) return;

        v.CalculPossible = true;
        passe.LectureRéseauxRadiateurs(c);
        if (!v.CalculPossible || c.état.PassageInterrompu) {
            v.CalculPossible = true;
            return;
        }

        if (!v.DépartAugmenté) {
            v.ParamètresPrécédents = v.Réglages.Textes;
            v.FluidePrécédent = v.Réglages.IndexFluide;
            v.OptionVitessePrécédente = v.Réglages.VitesseMaximale;
            c.fenêtres.MontreFeuilleRadiateurs(true);
            return;
        }
        if (v.ErreurCalcul) return;

        v.Réglages.TempératureDépart() = FormatInvariant(LitRéglage(v.Réglages.TempératureDépart()) + 5);
        c.fenêtres.AfficheRéglages();
    }
}

void Enregistrer(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    if (v.ChargementEnCours) {
        v.ChargementEnCours = false;
        return;
    }
    EffacementDébit(c);
    c.fenêtre.AffichageVertical();
    c.fenêtres.CacheRéglages();
}
