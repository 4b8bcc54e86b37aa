/*
 * Turns the text fields of drawing cells into the flows, tube numbers and list entries that the
 * calculation works with. The functions keep no state and write nothing to the grid, so a flow
 * follows the fields and settings as they stand at the call. A flow stored by an earlier run takes
 * precedence, and the number and text readings fall back on the same heat-loss formula.
 */
#include "calculation/LecturesCellule.h"

#include "shared/ChampsCellule.h"
#include "shared/DonneesCellule.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <cmath>

double DébitDéperditionsRadiateur(const GrilleDonnéesCellule& données, int colonne, int ligne,
                                  const RéglagesCalcul& réglages)
{
    const double pertes = LitNombre(VueChamp(données, colonne, ligne, DéperditionsLocal));
    // A loss of 1000 with a drop of 20 gives 42.95, hence 43.
    return EntierPair(pertes * 0.859 / LitRéglage(réglages.Chute()));
}

double DébitNominalRadiateur(const GrilleDonnéesCellule& données, int colonne, int ligne,
                             const RéglagesCalcul& réglages)
{
    const double réel = LitNombre(VueChamp(données, colonne, ligne, DébitRéelRadiateur));
    if (réel != 0) return réel;
    return DébitDéperditionsRadiateur(données, colonne, ligne, réglages);
}

std::string TexteDébitNominal(const GrilleDonnéesCellule& données, int colonne, int ligne,
                              const RéglagesCalcul& réglages)
{
    const std::string réel = LitChamp(données, colonne, ligne, DébitRéelRadiateur);
    if (LitNombre(réel) != 0) return réel;
    // Field 53 reads 0 here, so this call ends in the heat-loss formula.
    return FormatGénéral(DébitNominalRadiateur(données, colonne, ligne, réglages));
}

int TubeRadiateur(Pièce pièce)
{
    // The neighbour lies opposite the side in the name: "RadiateurBas" joins the cell above it,
    // tube 1. TubeCoefficientRadiateur numbers the sides the other way round, so the two are not
    // interchangeable.
    switch (pièce) {
    case Pièce::RadiateurBas: return 1;
    case Pièce::RadiateurGauche: return 2;
    case Pièce::RadiateurHaut: return 3;
    case Pièce::RadiateurDroit: return 4;
    default: return 0;
    }
}

std::optional<int> TubeVers(CelluleDessin c, CelluleDessin p)
{
    if (p.colonne == c.colonne && p.ligne == c.ligne - 1) return 1;
    if (p.ligne == c.ligne && p.colonne == c.colonne + 1) return 2;
    if (p.colonne == c.colonne && p.ligne == c.ligne + 1) return 3;
    if (p.ligne == c.ligne && p.colonne == c.colonne - 1) return 4;
    // Diagonal cells and the cell itself end here too; TubeLigneJonction relies on the latter.
    return std::nullopt;
}

std::optional<std::size_t> IndexChoisi(std::string_view champ, std::size_t taille)
{
    const std::string_view texte = SansBlancs(champ);
    // Digits alone pass, so "-1" and "1.5" are refused rather than rounded.
    if (texte.empty() || texte.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const double index = LitNombre(texte);
    // Compared before the cast, so that a very long digit string cannot overflow the index.
    if (index >= static_cast<double>(taille)) return std::nullopt;
    return static_cast<std::size_t>(index);
}

std::optional<std::string> ÉlémentChoisi(const std::vector<std::string>& liste, std::string_view champ)
{
    const std::optional<std::size_t> index = IndexChoisi(champ, liste.size());
    if (!index) return std::nullopt;
    return liste[*index];
}

TubeChaleur TubeChaleurCellule(const GrilleDonnéesCellule& d, int x, int y, int tubeLigne, double débit,
                               double longueur, double entrée)
{
    TubeChaleur t;
    t.Code = VueChamp(d, x, y, CatégorieTube);
    t.Débit = débit;
    t.Longueur = longueur;
    t.TempératureEntrée = entrée;
    t.TempératureAmbiante = LitNombre(VueChamp(d, x, y, TempératureLocal));
    t.Emplacement = VueChamp(d, x, y, EmplacementTube);
    t.EpaisseurIsolant = LitNombre(VueChamp(d, x, y, EpaisseurIsolant));
    t.ConductivitéIsolant = LitNombre(VueChamp(d, x, y, ConductivitéIsolant));
    // A fractional line number is cut toward zero.
    t.Ligne = static_cast<int>(LitNombre(VueChamp(d, x, y, LigneTube(tubeLigne))));
    return t;
}
