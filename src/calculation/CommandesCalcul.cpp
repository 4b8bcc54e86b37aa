#include "calculation/CommandesCalcul.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/ControleReglages.h"
#include "calculation/Effacement.h"
#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "calculation/VerificationSaisies.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

FinCalcul::FinCalcul(VariablesCommunes& v, ÉtatCalcul& état) : v_(v), état_(état) { état_.CalculEnCours = true; }

FinCalcul::~FinCalcul()
{
    v_.ChargementEnCours = false;
    v_.ErreurCalcul = false;
    v_.DépartAugmenté = false;
    v_.RecalculColonne = false;
    état_.DébitsImposés.clear();
    état_.EnregistrementAuPassage = true;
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

std::vector<double> DébitsRadiateurs(ContexteCalcul& c, bool déperditions)
{
    const VariablesCommunes& v = c.v();
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    std::vector<double> débits;
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            débits.push_back(déperditions ? DébitDéperditionsRadiateur(d, x, y, v.Réglages)
                                          : DébitNominalRadiateur(d, x, y, v.Réglages));
        }
    }
    return débits;
}

bool DébitsStables(const std::vector<double>& pris, const std::vector<double>& dimensionnés)
{
    if (pris.size() != dimensionnés.size()) return false;
    for (std::size_t i = 0; i < pris.size(); ++i)
        if (!(std::abs(pris[i] - dimensionnés[i]) <= ÉcartDébitStable)) return false;
    return true;
}

namespace {

// How the passes of one run ended.
enum class IssueTours {
    Stables,     // the radiators' flows came back as the pass took them
    Hausse,      // the sizing asks for a higher supply temperature (or has refused it)
    Échec,       // a stage stopped and has reported
    Instables,   // still changing after the last pass allowed
};

// One pass: the count with the tracing, then the network pass; false when either stopped.
bool UnePasse(ContexteCalcul& c, const PasseCalcul& passe)
{
    VariablesCommunes& v = c.v();
    v.CalculPossible = true;
    passe.LectureRadiateurs(c);
    if (!v.CalculPossible) return false;
    v.CalculPossible = true;
    passe.LectureRéseauxRadiateurs(c);
    if (!v.CalculPossible || c.état.PassageInterrompu) {
        v.CalculPossible = true;
        return false;
    }
    return true;
}

// The search of one radiator's flow: the flow at which the sizing gives back the flow the pass
// took. The more water a radiator gets, the warmer it arrives and the less it asks for, so the
// gap (the flow sized against the flow taken) falls as the flow grows, steeply where a radiator
// is barely large enough: the flows taken so far that left a gap above 0 and below 0 bound the
// flow sought, and the next is found between them on the logarithms of flow and ratio (false
// position, the retained bound's gap halved when one side is kept twice: Illinois), where that
// steep fall is nearly straight. Until both bounds are known the next flow is the flow sized.
class RechercheDébit {
public:
    double Suivant(double pris, double dimensionné)
    {
        const double x = std::log(pris);
        const double f = std::log(dimensionné / pris);
        if (f > 0) {
            if (côté_ > 0 && haut_) fHaut_ /= 2;
            bas_ = true, xBas_ = x, fBas_ = f, côté_ = 1;
        } else {
            if (côté_ < 0 && bas_) fBas_ /= 2;
            haut_ = true, xHaut_ = x, fHaut_ = f, côté_ = -1;
        }
        // The radiators share the trunk: a bound the others' flows have moved is dropped.
        if (bas_ && haut_ && !(xBas_ < xHaut_)) (f > 0 ? haut_ : bas_) = false;
        if (!(bas_ && haut_) || fBas_ == fHaut_) return dimensionné;
        return std::exp((xBas_ * fHaut_ - xHaut_ * fBas_) / (fHaut_ - fBas_));
    }

private:
    bool bas_ = false;
    bool haut_ = false;
    double xBas_ = 0;
    double fBas_ = 0;
    double xHaut_ = 0;
    double fHaut_ = 0;
    int côté_ = 0;
};

// The passes that size the radiators for the water reaching them (each rebuilds the radiator
// sheet, so each radiator is sized for the supply temperatures its pass found) until the flows
// they size come back as the flows the pass took (DébitsStables). The first pass takes the heat
// losses' flows; each next one, radiator by radiator, the flow its search gives (RechercheDébit):
// a pass taking the flows sized alone would swing between two sets for ever.
IssueTours ToursJusquÀStabilité(ContexteCalcul& c, const PasseCalcul& passe)
{
    VariablesCommunes& v = c.v();
    std::vector<double> pris = DébitsRadiateurs(c, true);
    std::vector<RechercheDébit> recherches(pris.size());
    for (int tour = 1; tour <= ToursCalculMaxi; ++tour) {
        v.RésultatsEffacés = true;
        c.état.DébitsImposés = pris;
        c.état.EnregistrementAuPassage = false;
        const bool passé = UnePasse(c, passe);
        c.état.DébitsImposés.clear();
        if (!passé) return IssueTours::Échec;
        if (v.DépartAugmenté) return IssueTours::Hausse;
        const std::vector<double> dimensionnés = DébitsRadiateurs(c, false);
        if (DébitsStables(pris, dimensionnés)) return IssueTours::Stables;
        if (pris.size() != dimensionnés.size()) return IssueTours::Instables;
        bool immobiles = true;
        for (std::size_t i = 0; i < pris.size(); ++i) {
            // A flow that reads 0 (a radiator the sheet could not size) is taken as sized.
            const double suivant = pris[i] > 0 && dimensionnés[i] > 0 ? recherches[i].Suivant(pris[i], dimensionnés[i])
                                                                      : dimensionnés[i];
            immobiles &= std::abs(suivant - pris[i]) <= ÉcartDébitStable / 2;
            pris[i] = suivant;
        }
        // The search no longer moves: the flow sought lies where the sizing jumps (the sheet's
        // supply temperature goes by whole degrees, pipe sizes by steps), the flow sized on
        // either side of it.
        if (immobiles) return IssueTours::Stables;
    }
    return IssueTours::Instables;
}

// Calculer's runs; true when one was complete.
bool CalculeJusquAuBout(ContexteCalcul& c, const PasseCalcul& passe)
{
    VariablesCommunes& v = c.v();
    for (;;) {
        if (!RéglagesCalculables(c)) return false;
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

        if (!SaisiesVérifiées(c)) return false;

        switch (ToursJusquÀStabilité(c, passe)) {
        case IssueTours::Échec: return false;
        case IssueTours::Instables:
            c.dialogues.MsgBox(std::string(MessageDébitsInstables), BoutonsMessage::OK, IcôneMessage::Critique,
                               std::string(TitreErreurSaisie));
            v.ChargementEnCours = false;
            EffacementDébit(c);
            EffaceValeursCalculéesFeuille(c.état.FeuilleRadiateurs);
            c.fenêtres.MontreFeuilleRadiateurs(false);
            return false;
        case IssueTours::Hausse:
            if (v.ErreurCalcul) return false;
            v.Réglages.TempératureDépart() = FormatInvariant(LitRéglage(v.Réglages.TempératureDépart()) + 5);
            c.fenêtres.AfficheRéglages();
            continue;
        case IssueTours::Stables: break;
        }

        // Settled: the hydraulic phases on the radiators as sized, the project saved on the way.
        // A sheet that still lacks radiators (to be chosen) has none: it is shown as built.
        c.état.EnregistrementAuPassage = true;
        if (v.RésultatsEffacés) {
            c.fenêtres.EnregistreProjet();
        } else if (!UnePasse(c, passe)) {
            return false;
        }
        v.ParamètresPrécédents = v.Réglages.Textes;
        v.FluidePrécédent = v.Réglages.IndexFluide;
        v.OptionVitessePrécédente = v.Réglages.VitesseMaximale;
        c.fenêtres.MontreFeuilleRadiateurs(true);
        return true;
    }
}

}  // namespace

void Calculer(ContexteCalcul& c, const PasseCalcul& passe)
{
    if (c.état.CalculEnCours) return;
    VariablesCommunes& v = c.v();
    const FinCalcul fin(v, c.état);
    // However the run ends, its last progress is shown and the status bar's "Calculs en cours"
    // taken away.
    const FinProgression finProgression(c);
    // The pipe series are checked on disk once for the whole command, not once a section.
    const PasseSériesTubes séries(v.SériesLues);
    v.ErreurCalcul = false;
    const std::string départSaisi = v.Réglages.TempératureDépart();
    if (CalculeJusquAuBout(c, passe)) return;
    // A raise serves only the run it led to: a Calculer that ends without a complete run gives the
    // engineer back the supply temperature typed.
    if (v.Réglages.TempératureDépart() != départSaisi) {
        v.Réglages.TempératureDépart() = départSaisi;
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
