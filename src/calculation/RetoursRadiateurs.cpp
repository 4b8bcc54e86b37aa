#include "calculation/RetoursRadiateurs.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CoefficientsSinguliers.h"
#include "calculation/EquilibrageVanne.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LecturesCellule.h"
#include "calculation/LignesPartagees.h"
#include "calculation/SortieTube.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A radiator's connection pipe: its tube (length and size line) toward the neighbour, the
// neighbour's tube that receives the water, and the radiator's fields of its heat loss and of its
// coefficient (the side the piece is named after, as the radiator balancing reads it).
struct Raccordement {
    int tube, reçoit, perte, coefficient;
};

Raccordement RaccordementRadiateur(Pièce p)
{
    switch (p) {
    case Pièce::RadiateurHaut: return {3, 1, 3, 1};
    case Pièce::RadiateurBas: return {1, 3, 1, 3};
    case Pièce::RadiateurDroit: return {4, 2, 2, 2};
    default: return {2, 4, 4, 4};  // RadiateurGauche
    }
}

// The side by which a straight pipe or an elbow entered by tube k sends its water on: its other
// branch; none when k is not one of its branches.
std::optional<int> AutreCôté(Pièce p, int k)
{
    if (!AtteintCôté(p, k)) return std::nullopt;
    for (int côté = 1; côté <= 4; ++côté)
        if (côté != k && AtteintCôté(p, côté)) return côté;
    return std::nullopt;
}

// Whether two texts of cells are the same, compared in place: a cell holds a few bytes, and the
// set-up compares two cells of every row of the sheet (a call of memcmp would cost more than the
// bytes). Texts of 4 to 16 bytes are compared as two words that overlap in the middle.
bool MêmeTexte(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    if (n > 16) return a == b;
    const auto mots = [&](auto mot) {
        constexpr std::size_t t = sizeof mot;
        decltype(mot) a0, a1, b0, b1;
        std::memcpy(&a0, a.data(), t);
        std::memcpy(&a1, a.data() + n - t, t);
        std::memcpy(&b0, b.data(), t);
        std::memcpy(&b1, b.data() + n - t, t);
        return ((a0 ^ b0) | (a1 ^ b1)) == 0;
    };
    if (n >= 8) return mots(std::uint64_t{});
    if (n >= 4) return mots(std::uint32_t{});
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

IssuePas Arrêt(ContexteCalcul& c, CelluleDessin cellule, const Résultat& r)
{
    ArrêtSurCellule(c, cellule.colonne, cellule.ligne, r);
    return IssuePas::Échec;
}

}  // namespace

bool PréparationRetours(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    Grille& f = c.état.FeuilleRésultats;
    // One step a row, as the strip counts them; the rows after the last one written hold no cell
    // (this walk writes none into column 1): their steps are taken at once.
    const int dernière = f.Rows() - 2;
    const int écrites = std::min(dernière, FinLignesÉcrites(f));
    CellulesDesLignes cellules;
    for (int ligne = 1; ligne <= écrites; ++ligne) {
        PasProgression(c, é.Progression, std::nullopt, false);
        const std::optional<CelluleDessin> cellule = cellules.De(f, ligne);
        if (!cellule) continue;
        // Most rows already hold their next row's text: SetTextMatrix would find it and do nothing.
        if (const std::string_view suivant = f.TexteVue(ligne + 1, 11); !MêmeTexte(f.TexteVue(ligne, 10), suivant))
            f.SetTextMatrix(ligne, 10, suivant);
        const int x = cellule->colonne, y = cellule->ligne;
        const Pièce pièce = v.Dessin(x, y);
        if (!EstRadiateur(pièce)) continue;
        f.SetTextMatrix(ligne, 12, VueChamp(d, x, y, TempératureRetourRadiateur));
        const double entrée = LitNombre(VueChamp(d, x, y, TempératureRetourRadiateur));
        const double débit = LitNombre(VueChamp(d, x, y, DébitRéelRadiateur));
        const Raccordement r = RaccordementRadiateur(pièce);
        const CelluleDessin voisin = CelluleDuCôté(*cellule, r.tube);
        EcritChamp(d, voisin.colonne, voisin.ligne, DébitRetourTube(r.reçoit), FormatGénéral(débit));
        double sortie = 0, perte = 0;
        const double longueur = LitNombre(VueChamp(d, x, y, LongueurTube(r.tube)));
        if (Résultat res = PerteChaleurRetour(c, x, y, r.tube, débit, longueur, entrée, sortie, perte); !res) {
            Arrêt(c, *cellule, res);
            return false;
        }
        const std::string texteSortie = Format(sortie, "###.000");
        const std::string textePerte = Format(perte, "####");
        f.SetTextMatrix(ligne, 13, texteSortie);
        f.SetTextMatrix(ligne, 25, Format(débit, "###0"));
        f.SetTextMatrix(ligne + 1, 12, texteSortie);
        EcritChamp(d, voisin.colonne, voisin.ligne, TempératureEntréeRetourTube(r.reçoit), texteSortie);
        EcritChamp(d, x, y, PerteChaleurRetourTube(r.perte), textePerte);
        EcritChamp(d, x, y, DzétaRetourTube(r.coefficient), Format(2, "###.0#"));
        f.SetTextMatrix(ligne, 15, textePerte);
    }
    PasProgressionSansCase(c, é.Progression, dernière - std::max(écrites, 0));
    return true;
}

bool RetireEntrée(MarcheRetour& m, CelluleDessin& cellule)
{
    if (m.Restant == 0 || m.Restant > m.Chemin.size()) return false;
    cellule = m.Chemin[--m.Restant];
    return true;
}

ValeursSection LitValeursSection(const VariablesCommunes& v, int x, int y)
{
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    ValeursSection s;
    s.pièce = v.Dessin(x, y);
    for (int k = 1; k <= 4; ++k) {
        const auto i = static_cast<std::size_t>(k);
        s.Q[i] = LitNombre(VueChamp(d, x, y, DébitRetourTube(k)));
        s.L[i] = LitNombre(VueChamp(d, x, y, LongueurTube(k)));
        s.Te[i] = LitNombre(VueChamp(d, x, y, TempératureEntréeRetourTube(k)));
        s.T[i] = s.Te[i];
        s.Désignations[i] = VueChamp(d, x, y, DésignationTube(k));
    }
    s.Catégorie = VueChamp(d, x, y, CatégorieTube);
    return s;
}

IssuePas PasRetourTubes(ContexteCalcul& c, MarcheRetour& m, BalayagesRetours& b, ValeursSection& s)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    const int x = m.Section.colonne, y = m.Section.ligne;
    m.CatégorieSection = s.Catégorie;
    int k = 1;
    while (k <= 4 && !(s.Q[static_cast<std::size_t>(k)] > 0)) ++k;
    if (EstTubeOuCoude(s.pièce) && k <= 4) {
        if (const auto déjà = b.TubesCalculés.find(IndexCellule(x, y)); déjà != b.TubesCalculés.end()) {
            m.DébitSection = déjà->second;
            m.OrigineAtteinte = false;
            return IssuePas::Fin;
        }
        const auto i = static_cast<std::size_t>(k);
        const double débit = s.Q[i];
        double sortie = 0, perte = 0;
        if (Résultat r = PerteChaleurRetour(c, x, y, 1, débit, s.L[1], s.Te[i], sortie, perte); !r) return Arrêt(c, m.Section, r);
        const std::string texteSortie = Format(sortie, "##0.000");
        EcritChamp(d, x, y, TempératureSortieRetourTube(1), texteSortie);
        EcritChamp(d, x, y, PerteChaleurRetourTube(1), Format(perte, "#####"));
        EcritChamp(d, x, y, DébitRetourTube(1), FormatGénéral(débit));
        EcritChamp(d, x, y, TempératureEntréeRetourTube(1), Format(s.Te[i], "##0.000"));
        if (k != 1) {
            EffaceChamp(d, x, y, DébitRetourTube(k));
            EffaceChamp(d, x, y, TempératureEntréeRetourTube(k));
        }
        std::optional<CelluleDessin> reçoit;
        if (const std::optional<int> côté = AutreCôté(s.pièce, k)) {
            reçoit = CelluleDuCôté(m.Section, *côté);
            const int tube = CôtéOpposé(*côté);
            EcritChamp(d, reçoit->colonne, reçoit->ligne, TempératureEntréeRetourTube(tube), texteSortie);
            EcritChamp(d, reçoit->colonne, reçoit->ligne, DébitRetourTube(tube), FormatGénéral(débit));
        }
        m.DzétaSection = LitChamp(d, x, y, DzétaTube(1));
        m.DébitSection = débit;
        const CelluleDzéta cellule{s.pièce, {0, débit, s.Q[2], s.Q[3], débit}, s.Désignations, s.Catégorie};
        std::string dzéta;
        if (Résultat r = CalculDzétaRetour(c, x, y, cellule, m.DzétaSection, débit, m.DébitEntrant, débit, dzéta); !r)
            return Arrêt(c, m.Section, r);
        m.DzétaSection = dzéta;
        EcritChamp(d, x, y, DzétaRetourTube(1), dzéta);
        m.OrigineAtteinte = reçoit && v.Dessin(reçoit->colonne, reçoit->ligne) == Pièce::DeuxTubesVerticauxOrigine;
        b.TubesCalculés.emplace(IndexCellule(x, y), débit);
        ++b.Avancées;
        return IssuePas::Fin;
    }
    for (const int n : {4, 2, 1, 3}) {
        const auto i = static_cast<std::size_t>(n);
        if (!(s.Te[i] > 0 && s.Q[i] > 0 && s.L[i] > 0)) continue;
        double sortie = 0, perte = 0;
        if (Résultat r = PerteChaleurRetour(c, x, y, n, s.Q[i], s.L[i], s.Te[i], sortie, perte); !r) return Arrêt(c, m.Section, r);
        EcritChamp(d, x, y, TempératureSortieRetourTube(n), Format(sortie, "##0.000"));
        EcritChamp(d, x, y, PerteChaleurRetourTube(n), Format(perte, "#####"));
        s.T[i] = sortie;
    }
    return IssuePas::Jonction;
}
