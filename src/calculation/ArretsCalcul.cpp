/*
 * Stops a calculation visibly: the cell concerned is scrolled into view and selected, then a
 * critical message is shown. ArrêtSurCellule builds on SignaleCelluleFautive and, like
 * SignaleIncohérence, goes on to clear the results. All work through the calculation context,
 * which gives them the shared variables, the drawing's view and the dialogues.
 */
#include "calculation/ArretsCalcul.h"

#include "calculation/Effacement.h"
#include "calculation/VerificationSaisies.h"
#include "editor/EditionSouris.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>

namespace {

// The cell is shown in the drawing's window: its column and row lie among the whole cells shown.
bool EnVue(const BarreDéfilement& barre, int indice, double zone, double cellule)
{
    // Only whole cells count: a zone of 100 with cells of 30 shows 3, so with Value at 5 the cells
    // 5, 6 and 7 are in view. A zero or negative size gives none.
    const int vues = zone > 0 && cellule > 0 ? static_cast<int>(std::floor(zone / cellule)) : 0;
    return indice >= barre.Value && indice < barre.Value + vues;
}

// The scroll value that shows `indice` about the middle of the window.
int ValeurCentrée(const BarreDéfilement& barre, int indice, double zone, double cellule)
{
    // At least one cell is assumed, so the offset is never negative. With 5 cells shown, index 20
    // asks for 18, which shows 18 to 22; Borne has the last word on the value.
    const int vues = zone > 0 && cellule > 0 ? std::max(1, static_cast<int>(std::floor(zone / cellule))) : 1;
    return barre.Borne(indice - (vues - 1) / 2);
}

}  // namespace

void AmèneEtSélectionne(ContexteCalcul& c, int x, int y)
{
    const VariablesCommunes& v = c.v();
    VueDessin& vue = c.vue();
    // Each axis is tested by itself, so a cell already in view in one direction leaves that scroll
    // bar alone.
    if (!EnVue(vue.HScroll1, x, vue.LargeurZone, v.LargeurCellule))
        c.fenêtre.RègleHScroll1(ValeurCentrée(vue.HScroll1, x, vue.LargeurZone, v.LargeurCellule));
    if (!EnVue(vue.VScroll1, y, vue.HauteurZone, v.HauteurCellule))
        c.fenêtre.RègleVScroll1(ValeurCentrée(vue.VScroll1, y, vue.HauteurZone, v.HauteurCellule));
    SélectionneCellule(c.fenêtre, x, y);
}

void SignaleCelluleFautive(ContexteCalcul& c, int x, int y, std::string_view raison)
{
    const std::string message = "Erreur de saisie constatée sur cette cellule, C" + Format(x, "###") + "; L" +
                                Format(y, "###") + "\r\n" + std::string(raison);
    // Selected before the message is shown, so that the cell it names is already the selected one.
    AmèneEtSélectionne(c, x, y);
    c.fenêtres.MontreFeuilleRadiateurs(false);
    c.dialogues.MsgBox(message, BoutonsMessage::OK, IcôneMessage::Critique, std::string(TitreErreurSaisie));
    c.v().SaisiesValides = false;
}

void ArrêtSurCellule(ContexteCalcul& c, int x, int y, const Résultat& échec)
{
    // A failure without a message of its own falls back on MotifDiamètres, so the reason line has
    // a text.
    SignaleCelluleFautive(c, x, y, échec.message.empty() ? MotifDiamètres : std::string_view(échec.message));
    VariablesCommunes& v = c.v();
    // The clearing would do nothing while a step holds the panel's handlers off.
    v.ChargementEnCours = false;
    EffacementDébit(c);
    // Set after the clearing, so that it is false on return whatever the clearing did.
    v.CalculPossible = false;
}

void SignaleIncohérence(ContexteCalcul& c, std::optional<CelluleDessin> cellule)
{
    // A walk may stop on no cell or outside the grid; the selection is then left as it is and the
    // message alone is shown.
    if (cellule && DansLaGrille(cellule->colonne, cellule->ligne)) AmèneEtSélectionne(c, cellule->colonne, cellule->ligne);
    c.dialogues.MsgBox(std::string(MessageIncohérence), BoutonsMessage::OK, IcôneMessage::Critique,
                       std::string(TitreIncohérence));
    // Lowered before EffacementDébit for the same reason as in ArrêtSurCellule.
    c.v().ChargementEnCours = false;
    EffacementDébit(c);
}
