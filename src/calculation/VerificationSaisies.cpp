#include "calculation/VerificationSaisies.h"

#include "calculation/Effacement.h"
#include "calculation/LecturesCellule.h"
#include "editor/EditionSouris.h"
#include "shared/ChampsCellule.h"
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

namespace {

double Valeur(const GrilleDonnéesCellule& d, int x, int y, int champ) { return LitNombre(LitChamp(d, x, y, champ)); }

bool Blanc(std::string_view texte) { return texte.find_first_not_of(' ') == std::string_view::npos; }

// The length fields that must be above 0 for a piece that is not a radiator, in the order they
// are checked.
std::vector<int> LongueursÀContrôler(Pièce pièce)
{
    switch (pièce) {
    case Pièce::TubesHorizontaux:
    case Pièce::TubesVerticaux:
    case Pièce::CoudesVersHautDroit:
    case Pièce::CoudesVersHautGauche:
    case Pièce::CoudesVersBasDroit:
    case Pièce::CoudesVersBasGauche: return {LongueurTube(1)};
    case Pièce::DeuxTubesVerticauxPiquagesDroit: return {LongueurTube(1), LongueurTube(3), LongueurTube(4)};
    case Pièce::DeuxTubesVerticauxPiquagesGauche: return {LongueurTube(1), LongueurTube(2), LongueurTube(3)};
    case Pièce::DeuxTubesVerticauxCroix: return {LongueurTube(1), LongueurTube(2), LongueurTube(3), LongueurTube(4)};
    case Pièce::DeuxTubesHorizontauxPiquagesHaut: return {LongueurTube(1), LongueurTube(2), LongueurTube(4)};
    case Pièce::DeuxTubesHorizontauxPiquagesBas: return {LongueurTube(2), LongueurTube(3), LongueurTube(4)};
    default: return {};
    }
}

// The list entry a choice field names exists and is not blank.
bool ChoixValable(const std::vector<std::string>& liste, std::string_view champ)
{
    const std::optional<std::string> élément = ÉlémentChoisi(liste, champ);
    return élément && !std::all_of(élément->begin(), élément->end(), [](char c) { return c == ' '; });
}

// The cell is shown in the drawing's window: its column and row lie among the whole cells shown.
bool EnVue(const BarreDéfilement& barre, int indice, double zone, double cellule)
{
    const int vues = zone > 0 && cellule > 0 ? static_cast<int>(std::floor(zone / cellule)) : 0;
    return indice >= barre.Value && indice < barre.Value + vues;
}

// The scroll value that shows `indice` about the middle of the window.
int ValeurCentrée(const BarreDéfilement& barre, int indice, double zone, double cellule)
{
    const int vues = zone > 0 && cellule > 0 ? std::max(1, static_cast<int>(std::floor(zone / cellule))) : 1;
    return barre.Borne(indice - (vues - 1) / 2);
}

}  // namespace

std::optional<std::string_view> MotifRejetSaisies(const VariablesCommunes& v, int x, int y,
                                                  const std::vector<std::string>& robinets,
                                                  const std::vector<std::string>& raccords)
{
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    const Pièce pièce = v.Dessin(x, y);
    if (EstRadiateur(pièce)) {
        // A flow of 0 kg/h would hold up every junction of its path.
        if (!(Valeur(d, x, y, DéperditionsLocal) > 0) || DébitNominalRadiateur(d, x, y, v.Réglages) == 0)
            return MotifDéperditions;
        if (!(Valeur(d, x, y, LongueurTube(TubeRadiateur(pièce))) > 0)) return MotifLongueur;
        if (!ChoixValable(robinets, LitChamp(d, x, y, RobinetChoisi))) return MotifRobinet;
        if (!ChoixValable(raccords, LitChamp(d, x, y, RaccordChoisi))) return MotifRaccord;
    } else {
        for (const int champ : LongueursÀContrôler(pièce))
            if (!(Valeur(d, x, y, champ) > 0)) return MotifLongueur;
    }
    if (pièce == Pièce::DeuxTubesVerticauxOrigine) return std::nullopt;
    for (int k = 1; k <= 4; ++k)
        if (LitChamp(d, x, y, DiamètreImposé(k)) == "01" && Blanc(LitChamp(d, x, y, DésignationTube(k))))
            return MotifDiamètres;
    for (int k = 1; k <= 4; ++k)
        if (LitChamp(d, x, y, DiamètreImposé(k)) == "01" && LitChamp(d, x, y, LigneTube(k)) == "00")
            return MotifDiamètres;
    if (!(Valeur(d, x, y, TempératureLocal) > 0)) return MotifTempératureAmbiante;
    return std::nullopt;
}

void VérificationSaisies(ContexteCalcul& c, int x, int y)
{
    if (const auto motif = MotifRejetSaisies(c.v(), x, y, c.robinets, c.raccords)) SignaleCelluleFautive(c, x, y, *motif);
}

void SignaleCelluleFautive(ContexteCalcul& c, int x, int y, std::string_view raison)
{
    const std::string message = "Erreur de saisie constatée sur cette cellule, C" + Format(x, "###") + "; L" +
                                Format(y, "###") + "\r\n" + std::string(raison);
    VariablesCommunes& v = c.v();
    VueDessin& vue = c.vue();
    if (!EnVue(vue.HScroll1, x, vue.LargeurZone, v.LargeurCellule))
        c.fenêtre.RègleHScroll1(ValeurCentrée(vue.HScroll1, x, vue.LargeurZone, v.LargeurCellule));
    if (!EnVue(vue.VScroll1, y, vue.HauteurZone, v.HauteurCellule))
        c.fenêtre.RègleVScroll1(ValeurCentrée(vue.VScroll1, y, vue.HauteurZone, v.HauteurCellule));
    SélectionneCellule(c.fenêtre, x, y);
    c.fenêtres.MontreFeuilleRadiateurs(false);
    c.dialogues.MsgBox(message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreErreurSaisie));
    v.SaisiesValides = false;
}

void ArrêtSurCellule(ContexteCalcul& c, int x, int y, const Résultat& échec)
{
    SignaleCelluleFautive(c, x, y, échec.message.empty() ? MotifDiamètres : std::string_view(échec.message));
    VariablesCommunes& v = c.v();
    // The clearing would do nothing while a step holds the panel's handlers off.
    v.ChargementEnCours = false;
    EffacementDébit(c);
    v.CalculPossible = false;
}
