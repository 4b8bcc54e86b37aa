#include "calculation/CommandesCalcul.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/ControleReglages.h"
#include "calculation/Effacement.h"
#include "calculation/LecturesCellule.h"
#include "calculation/VerificationSaisies.h"
#include "socle/Nombres.h"

#include <algorithm>

FinCalcul::FinCalcul(VariablesCommunes& v, ÉtatCalcul& état) : v_(v), état_(état) { état_.CalculEnCours = true; }

FinCalcul::~FinCalcul()
{
    v_.ChargementEnCours = false;
    v_.ErreurCalcul = false;
    v_.DépartAugmenté = false;
    v_.RecalculColonne = false;
    état_.DébitsDesDéperditions = false;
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

std::vector<double> DébitsRadiateurs(const VariablesCommunes& v, bool déperditions)
{
    std::vector<double> débits;
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    for (const CelluleDessin c : d.CellulesEnregistrées()) {
        if (!EstRadiateur(v.Dessin(c.colonne, c.ligne))) continue;
        débits.push_back(déperditions ? DébitDéperditionsRadiateur(d, c.colonne, c.ligne, v.Réglages)
                                      : DébitNominalRadiateur(d, c.colonne, c.ligne, v.Réglages));
    }
    return débits;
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

// The passes that size the radiators for the water reaching them (each rebuilds the radiator
// sheet, so each radiator is sized for the supply temperatures its pass found) until the flows
// they hand on are the flows the pass started from: the supply temperatures that flows give are
// then those the radiators are sized for, and a further pass would change nothing. The first
// pass starts from the heat losses' flows.
IssueTours ToursJusquÀStabilité(ContexteCalcul& c, const PasseCalcul& passe)
{
    VariablesCommunes& v = c.v();
    std::vector<double> départ = DébitsRadiateurs(v, true);
    for (int tour = 1; tour <= ToursCalculMaxi; ++tour) {
        v.RésultatsEffacés = true;
        c.état.DébitsDesDéperditions = tour == 1;
        c.état.EnregistrementAuPassage = false;
        const bool passé = UnePasse(c, passe);
        c.état.DébitsDesDéperditions = false;
        if (!passé) return IssueTours::Échec;
        if (v.DépartAugmenté) return IssueTours::Hausse;
        std::vector<double> suivants = DébitsRadiateurs(v, false);
        if (suivants == départ) return IssueTours::Stables;
        départ = std::move(suivants);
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
