/*
 * Decides whether the texts typed for one drawn cell can enter a calculation. The tests run in a
 * fixed order and the first that fails gives the reason, so a cell with several mistakes shows
 * them one at a time. The helpers read and judge single fields without changing them;
 * VérificationSaisies alone acts on the answer, by reporting the cell.
 */
#include "calculation/VerificationSaisies.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/LecturesCellule.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <algorithm>

namespace {

double Valeur(const GrilleDonnéesCellule& d, int x, int y, int champ) { return LitNombre(LitChamp(d, x, y, champ)); }

// An empty text counts as blank too, since the search then finds nothing. Only the space character
// is skipped: a tab makes the text non-blank.
bool Blanc(std::string_view texte) { return texte.find_first_not_of(' ') == std::string_view::npos; }

// The length fields that must be above 0 for a piece that is not a radiator, in the order they
// are checked.
std::vector<int> LongueursÀContrôler(Pièce pièce)
{
    // Each tee leaves out the one tube number it does not have: 2 for the right-hand tee, 4 for
    // the left, 3 for the upper, 1 for the lower. The origin falls to the default, so no length is
    // asked of it.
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
    // all_of is true on an empty entry, so that one is refused like an entry made of spaces.
    const std::optional<std::string> élément = ÉlémentChoisi(liste, champ);
    return élément && !std::all_of(élément->begin(), élément->end(), [](char c) { return c == ' '; });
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
    // Radiators do not leave here: they go on through the size and temperature tests below.
    if (pièce == Pièce::DeuxTubesVerticauxOrigine) return std::nullopt;
    // All four tubes are tested whatever the piece, and any text other than "01" counts as not
    // imposed.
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
