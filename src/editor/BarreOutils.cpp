/*
 * Lays out the toolbar and routes its clicks, either to the window's own commands or to the
 * placing of a piece in the cursor cell. Command1_Click sorts the index into one of these paths.
 * On the piece path, OutilPièce gets its piece from PièceDeLOutil or, for the radiator tool, from
 * ChoixRadiateur, and an empty optional from either means there is nothing to place. The grid is
 * written only once the neighbour code has passed TestRaccordement; the cursor cell, scroll range
 * and panel are then refreshed from the new state.
 */
#include "editor/BarreOutils.h"

#include "editor/AffichageDessin.h"
#include "editor/Pieces.h"
#include "editor/Raccordement.h"
#include "shared/EnregistrementCellule.h"

namespace {

// The piece of each tool, from button 11 on.
constexpr std::array<Pièce, OutilRadiateur - PremierOutilPièce> PiècesDesOutils = {
    Pièce::CoudesVersBasGauche,
    Pièce::CoudesVersBasDroit,
    Pièce::CoudesVersHautGauche,
    Pièce::CoudesVersHautDroit,
    Pièce::DeuxTubesVerticauxCroix,
    Pièce::DeuxTubesVerticauxPiquagesGauche,
    Pièce::DeuxTubesVerticauxPiquagesDroit,
    Pièce::DeuxTubesHorizontauxPiquagesBas,
    Pièce::DeuxTubesHorizontauxPiquagesHaut,
    Pièce::TubesVerticaux,
    Pièce::TubesHorizontaux,
};

// Relies on the order of the enumerators: the pipe pieces must stay contiguous between these two
// bounds.
bool EstPièceDeTube(Pièce p) { return p >= Pièce::TubesHorizontaux && p <= Pièce::DeuxTubesHorizontauxPiquagesBas; }

}  // namespace

std::array<double, NombreBoutonsBarre> GauchesBoutonsBarre()
{
    std::array<double, NombreBoutonsBarre> gauches{};
    gauches[0] = GaucheBarre;
    for (int k = 1; k < NombreBoutonsBarre; ++k) {
        // Each position builds on the previous one, so a group gap shifts all the buttons after
        // it: button 1 lies at 2 + 375 + 1 = 378, button 11 at 2 + 11 × 376 + 5 = 4143.
        gauches[k] = gauches[k - 1] + CôtéBoutonBarre + EspaceBoutons + (DébutDeGroupe(k) ? EspaceGroupes : 0);
    }
    return gauches;
}

TailleImage TailleImageBouton(int index)
{
    if (index == 10) {
        return {16, 15};
    }
    if (index >= PremierOutilPièce && index <= 24) {
        return {16, 16};
    }
    return {23, 22};
}

std::optional<Pièce> PièceDeLOutil(int index)
{
    if (index < PremierOutilPièce || index >= OutilRadiateur) {
        return std::nullopt;
    }
    // Button 11 reads entry 0 and button 21 entry 10, the last; the range test above keeps the
    // index inside the table.
    return PiècesDesOutils[static_cast<std::size_t>(index - PremierOutilPièce)];
}

std::optional<Pièce> ChoixRadiateur(std::string_view code)
{
    // Sides count from 1, characters from 0. The length is tested first, so a code of another size
    // offers nothing instead of being read out of bounds.
    const auto offre = [&](int côté) { return code.size() == 4 && code[static_cast<std::size_t>(côté - 1)] == '1'; };
    if (offre(CôtéHaut)) {
        return Pièce::RadiateurBas;
    }
    if (offre(CôtéGauche)) {
        return Pièce::RadiateurDroit;
    }
    if (offre(CôtéDroit)) {
        return Pièce::RadiateurGauche;
    }
    if (offre(CôtéBas)) {
        return Pièce::RadiateurHaut;
    }
    return std::nullopt;
}

CellulesModifiées OutilPièce(FenêtreÉdition& f, int Index)
{
    VariablesCommunes& v = f.Variables();
    VueDessin& vue = f.Vue();
    const CelluleDessin cellule = vue.CelluleCurseur(v);

    // Done before any refusal below, so the cursor and panel are up to date even when no piece is
    // placed.
    f.Peint([&](Surface& s) { ::DéplaceCurseur(s, v, vue); });
    const Pièce actuelle = v.Dessin(cellule.colonne, cellule.ligne);
    if (EstRadiateur(actuelle)) {
        f.ActiveCommand2(true);
    } else if (EstPièceDeTube(actuelle)) {
        f.ActiveCommand2(false);
    }
    f.EcritCellule();

    const std::string code = AnalyseDessinsAutour(v.Dessin, cellule.colonne, cellule.ligne);
    // The origin of the network is placed only by a new drawing, never replaced by a tool.
    if (!DansLaZoneDessin(cellule.colonne, cellule.ligne) || code == "0000" ||
        actuelle == Pièce::DeuxTubesVerticauxOrigine) {
        return {};
    }
    std::optional<Pièce> pièce = PièceDeLOutil(Index);
    if (Index == OutilRadiateur) {
        pièce = ChoixRadiateur(code);
        f.ActiveCombo2(0, true);
        f.ActiveCombo2(1, true);
    }
    // The empty case must be tested first, since the connection test dereferences the piece.
    if (!pièce || !TestRaccordement(NuméroPièce(*pièce), code)) {
        return {};
    }

    for (const int bouton : BoutonsActivésParPièce) {
        f.ActiveBouton(bouton, true);
    }
    v.DonnéesCellule.PoseEnregistrement(cellule.colonne, cellule.ligne, EnregistrementCellule{});
    v.Dessin.PoseDessin(cellule.colonne, cellule.ligne, *pièce);
    f.Peint([&](Surface& s) { PeintCurseur(s, v, vue); });
    f.ActiveCommand2(EstRadiateur(*pièce));
    if (const auto maxima = vue.MaximaÉlargisPour(cellule, v.Dessin, v.LargeurCellule, v.HauteurCellule)) {
        f.RègleMaxima(*maxima);
    }

    f.EcritCellule();
    v.AncienneColonneCurseur = v.ColonneCurseur;
    v.AncienneLigneCurseur = v.LigneCurseur;
    f.DessinPicture2();
    f.FocusNomLocal();
    return {cellule};
}

void Command1_Click(FenêtreÉdition& f, int Index)
{
    if (Index >= 0 && Index < PremierOutilPièce) {
        // Disabling comes before the command, so any state the command itself gives these buttons
        // is the one that stays.
        for (const int bouton : BoutonsDésactivésParCommande) {
            f.ActiveBouton(bouton, false);
        }
        f.CommandeBarre(Index);
    } else if (Index >= PremierOutilPièce && Index <= DernierOutilPièce) {
        OutilPièce(f, Index);
    } else if (Index > DernierOutilPièce && Index < NombreBoutonsBarre) {
        f.CommandeBarre(Index);
    }
}
