#include "calculation/PassageReseaux.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CheminsRadiateurs.h"
#include "calculation/DepartsChaleur.h"
#include "calculation/DepartsSections.h"
#include "calculation/Effacement.h"
#include "calculation/EquilibrageCircuits.h"
#include "calculation/LecturesCellule.h"
#include "calculation/PertesSections.h"
#include "calculation/Progression.h"
#include "calculation/RetoursJonctions.h"
#include "calculation/TraceRadiateurs.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

namespace {

class GardePassage {
public:
    explicit GardePassage(ÉtatCalcul& état) : état_(état) { état_.PassageEnCours = true; }
    ~GardePassage() { état_.PassageEnCours = false; }
    GardePassage(const GardePassage&) = delete;
    GardePassage& operator=(const GardePassage&) = delete;

private:
    ÉtatCalcul& état_;
};

bool Lance(const std::function<bool(ContexteCalcul&, ÉtatPassage&)>& phase, ContexteCalcul& c, ÉtatPassage& é)
{
    return !phase || phase(c, é);
}

// The set-up: the paths emptied, the strip of the radiator sheet ready (the sheet shown unless the
// results were cleared), the drawn cells counted for the bound of the walks.
void Prépare(ContexteCalcul& c, ÉtatPassage& é)
{
    ÉtatCalcul& état = c.état;
    VariablesCommunes& v = c.v();
    état.CheminsRadiateurs.assign(static_cast<std::size_t>(état.NombreRadiateurs) + 1, std::string());
    état.NuméroRéseau = 0;
    const bool visible = c.fenêtres.FeuilleRadiateursVisible();
    PrépareProgression(c, AfficheurProgression::Feuille, LargeurBandeau(état.NombreRadiateurs));
    if (!visible && !v.RésultatsEffacés) c.fenêtres.MontreFeuilleRadiateurs(true);
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y)
        for (int x = 1; x <= dernièreColonne; ++x) é.CellulesDessinées += v.Dessin(x, y) != Pièce::Aucune;
}

// Phase 5's end after a change: the radiator sheet rebuilt from the cells.
void FinReconstruction(ContexteCalcul& c)
{
    VariablesCommunes& v = c.v();
    c.fenêtres.MontreFeuilleRadiateurs(false);
    c.fenêtres.ConstruitFeuilleRadiateurs();
    // The pass has reached its end: a sheet that failed is Calculer's to judge (a supply raise
    // runs it again, a stop leaves the settings unremembered).
    c.état.PassageInterrompu = false;
    if (v.ErreurFeuilleRadiateurs) {
        CacheProgression(c, AfficheurProgression::Principal);
        return;
    }
    // Calculer's passes toward settled flows leave the sheet hidden: Calculer shows it settled.
    if (c.état.DébitsImposés.empty()) c.fenêtres.MontreFeuilleRadiateurs(true);
    for (const int bouton : {23, 24, 26, 27, 28, 29}) c.fenêtre.ActiveBouton(bouton, true);
    c.fenêtre.ActiveBouton(25, false);
    v.CalculPossible = true;
    v.RésultatsEffacés = false;
    c.état.PassageInterrompu = false;
}

// Phase 10: everything shown again. The sheet is complete: a section's row, laid again on every
// path through it, is kept once from here on (the window, the export and the save walk far fewer
// blocks, and the sheet holds a fraction of the memory); nothing it shows changes.
void FinHydraulique(ContexteCalcul& c)
{
    c.état.FeuilleRésultats.PartageLignesÉgales();
    c.état.FeuilleRésultats.SetRedraw(true);
    for (int bouton = 23; bouton <= 29; ++bouton) c.fenêtre.ActiveBouton(bouton, true);
    c.état.FeuilleRadiateurs.SetRedraw(true);
    c.fenêtres.ActiveBoutonFeuille(5, true);
    c.fenêtres.ActiveBoutonFeuille(2, true);
    CacheProgression(c, AfficheurProgression::Feuille);
    c.état.PassageInterrompu = false;
}

}  // namespace

bool EauPlusChaudeQueLesLocaux(ContexteCalcul& c)
{
    const VariablesCommunes& v = c.v();
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            const Pièce pièce = v.Dessin(x, y);
            if (!EstRadiateur(pièce)) continue;
            const double arrivée = LitNombre(LitChamp(d, x, y, TempératureSortieTube(TubeRadiateur(pièce))));
            const double local = LitNombre(LitChamp(d, x, y, TempératureLocal));
            if (arrivée > local) continue;
            ArrêtSurCellule(c, x, y,
                            Résultat::Échec("L'eau n'arrive à ce radiateur qu'à " + Format(arrivée, "##0.0") +
                                            " °C, sans dépasser la température du local (" + Format(local, "##0.0") +
                                            " °C)."));
            EffaceValeursCalculéesFeuille(c.état.FeuilleRadiateurs);
            return false;
        }
    }
    return true;
}

PhasesPassage PhasesCalcul()
{
    PhasesPassage phases;
    phases.DépartsChaleur = PhaseDépartsChaleur;
    phases.DépartsSections = PhaseDépartsSections;
    phases.Retours = PhaseRetours;
    phases.PertesCharge = PhasePertesCharge;
    phases.CircuitIndex = PhaseCircuitIndex;
    phases.ÉquilibrageCircuits = PhaseÉquilibrageCircuits;
    return phases;
}

void LectureRéseauxRadiateurs(ContexteCalcul& c, const PhasesPassage& phases)
{
    if (c.état.PassageEnCours) return;
    const GardePassage garde(c.état);
    // Whichever way the pass ends, its last steps are shown.
    const ProgressionMontréeEnFin montrée(c);
    c.état.PassageInterrompu = true;
    VariablesCommunes& v = c.v();
    ÉtatPassage é;
    Prépare(c, é);

    if (!PhaseChemins(c, é)) return;
    if (!Lance(phases.DépartsChaleur, c, é)) return;
    if (phases.DépartsChaleur && !EauPlusChaudeQueLesLocaux(c)) return;
    if (!Lance(phases.DépartsSections, c, é)) return;

    v.FeuilleRadiateursChargée = false;
    // The supply phases' last state on screen while the project is written.
    AfficheProgression(c);
    if (c.état.EnregistrementAuPassage) c.fenêtres.EnregistreProjet();

    if (v.RésultatsEffacés) {
        FinReconstruction(c);
        return;
    }
    if (!Lance(phases.Retours, c, é)) return;
    if (!Lance(phases.PertesCharge, c, é)) return;
    if (!Lance(phases.CircuitIndex, c, é)) return;
    if (!Lance(phases.ÉquilibrageCircuits, c, é)) return;
    FinHydraulique(c);
}

PasseCalcul PasseCalculComplète()
{
    return {[](ContexteCalcul& c) { LectureRadiateurs(c); }, [](ContexteCalcul& c) { LectureRéseauxRadiateurs(c); }};
}
