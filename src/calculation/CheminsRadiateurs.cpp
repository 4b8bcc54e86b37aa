#include "calculation/CheminsRadiateurs.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/ReglagesInter.h"
#include "shared/ChampsCellule.h"
#include "socle/Nombres.h"

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::string_view Paragraphe = "§";

// An entry of a path: the cell's column and row written "00", each followed by "§".
void AjouteEntrée(std::string& chemin, CelluleDessin c)
{
    for (const int n : {c.colonne, c.ligne}) {
        if (n >= 0 && n < 10) chemin += '0';
        if (n >= 0) chemin += std::to_string(n);
        else chemin += Format(n, "00");
        chemin += Paragraphe;
    }
}

}  // namespace

std::vector<std::string_view> EntréesChemin(std::string_view chemin)
{
    std::vector<std::string_view> entrées;
    std::size_t début = 0;
    while (début < chemin.size()) {
        const std::size_t premier = chemin.find(Paragraphe, début);
        if (premier == std::string_view::npos) break;
        const std::size_t second = chemin.find(Paragraphe, premier + Paragraphe.size());
        if (second == std::string_view::npos) break;
        const std::size_t fin = second + Paragraphe.size();
        entrées.push_back(chemin.substr(début, fin - début));
        début = fin;
    }
    return entrées;
}

std::vector<CelluleDessin> CellulesChemin(std::string_view chemin)
{
    std::vector<CelluleDessin> cellules;
    for (const std::string_view e : EntréesChemin(chemin)) {
        const std::size_t p = e.find(Paragraphe);
        cellules.push_back({static_cast<int>(LitNombre(e.substr(0, p))), static_cast<int>(LitNombre(e.substr(p + Paragraphe.size())))});
    }
    return cellules;
}

CelluleDessin CelluleSuivanteChemin(Pièce p, int k, CelluleDessin c)
{
    using P = Pièce;
    const auto colonne = [&](int d) { return CelluleDessin{c.colonne + d, c.ligne}; };
    const auto ligne = [&](int d) { return CelluleDessin{c.colonne, c.ligne + d}; };
    switch (k) {
    case 2:
        if (p == P::CoudesVersBasGauche) return ligne(1);
        if (p == P::CoudesVersHautGauche) return ligne(-1);
        if (p == P::TubesHorizontaux) return colonne(-1);
        return colonne(1);
    case 3:
        if (p == P::CoudesVersBasDroit || p == P::CoudesVersHautDroit) return colonne(-1);
        if (p == P::CoudesVersBasGauche || p == P::CoudesVersHautGauche) return colonne(1);
        if (p == P::TubesVerticaux) return ligne(-1);
        return ligne(1);
    case 4:
        if (p == P::CoudesVersHautDroit) return ligne(-1);
        if (p == P::CoudesVersBasDroit) return ligne(1);
        if (p == P::TubesHorizontaux) return colonne(1);
        return colonne(-1);
    default:
        if (p == P::CoudesVersHautDroit) return colonne(-1);
        if (p == P::CoudesVersHautGauche) return colonne(1);
        if (p == P::TubesVerticaux) return ligne(1);
        return ligne(-1);
    }
}

bool PhaseChemins(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    ÉtatCalcul& état = c.état;
    const int dernièreLigne = std::min(c.vue().VScroll1.Max, DernierIndiceGrille);
    const int dernièreColonne = std::min(c.vue().HScroll1.Max, DernierIndiceGrille);
    // The cells the current walk has passed, marked with the radiator's number: a walk that comes
    // back to one of them goes round a loop of the drawing.
    const int côté = DernierIndiceGrille + 3;
    std::vector<int> passée(static_cast<std::size_t>(côté) * static_cast<std::size_t>(côté), 0);
    const auto marque = [&](CelluleDessin cel) -> int& {
        return passée[static_cast<std::size_t>(cel.colonne + 1) * static_cast<std::size_t>(côté) + static_cast<std::size_t>(cel.ligne + 1)];
    };
    std::vector<CelluleDessin> pasFaits;
    for (int y = 1; y <= dernièreLigne; ++y) {
        for (int x = 1; x <= dernièreColonne; ++x) {
            if (!EstRadiateur(v.Dessin(x, y))) continue;
            const int n = ++état.NuméroRéseau;
            if (static_cast<int>(état.CheminsRadiateurs.size()) <= n) état.CheminsRadiateurs.resize(static_cast<std::size_t>(n) + 1);
            c.fenêtre.ÉcritBarreÉtat("Calculs en cours ; Lecture des réseaux :" + std::to_string(n) + " / " +
                                     std::to_string(état.NombreRadiateurs));
            if (c.fenêtres.FeuilleRadiateursVisible()) PasProgression(c, é.Progression, "Lecture du réseau : ", false);
            // The path is written from the origin back to the radiator: the cells are gathered as
            // the walk meets them, then written once in the other order.
            pasFaits.clear();
            const auto écritChemin = [&] {
                std::string& chemin = état.CheminsRadiateurs[static_cast<std::size_t>(n)];
                chemin.clear();
                for (auto p = pasFaits.rbegin(); p != pasFaits.rend(); ++p) AjouteEntrée(chemin, *p);
                chemin.append(std::to_string(x)).append(Paragraphe).append(std::to_string(y)).append(Paragraphe);
            };
            CelluleDessin courante{x, y};
            for (int pas = 0; v.Dessin(courante.colonne, courante.ligne) != Pièce::DeuxTubesVerticauxOrigine &&
                              v.Dessin(courante.colonne, courante.ligne) != Pièce::Aucune;
                 ++pas) {
                // A walk of a tree never passes a cell twice, nor more cells than are drawn.
                int& vue = marque(courante);
                if (vue == n || pas > é.CellulesDessinées) {
                    écritChemin();
                    SignaleIncohérence(c, std::nullopt);
                    v.CalculPossible = false;
                    return false;
                }
                vue = n;
                std::array<double, 5> débits{};
                for (int k = 1; k <= 4; ++k)
                    débits[static_cast<std::size_t>(k)] = LitNombre(LitChamp(d, courante.colonne, courante.ligne, DébitTube(k)));
                int maxi = débits[1] > débits[2] ? 1 : 2;
                for (const int k : {3, 4})
                    if (débits[static_cast<std::size_t>(k)] > débits[static_cast<std::size_t>(maxi)]) maxi = k;
                é.DébitMaxi = débits[static_cast<std::size_t>(maxi)];
                é.DésignationMaxi = LitChamp(d, courante.colonne, courante.ligne, DésignationTube(maxi));
                é.LongueurMaxi = LitNombre(LitChamp(d, courante.colonne, courante.ligne, LongueurTube(maxi)));
                int k = 1;
                while (débits[static_cast<std::size_t>(k)] != é.DébitMaxi) ++k;
                const CelluleDessin suivante = CelluleSuivanteChemin(v.Dessin(courante.colonne, courante.ligne), k, courante);
                pasFaits.push_back(suivante);
                // A step out of the grid is a dead end.
                if (!DansLaGrille(suivante.colonne, suivante.ligne)) break;
                courante = suivante;
            }
            écritChemin();
        }
    }
    RéglagesInter(c);
    c.fenêtre.AffichageVertical();
    return true;
}
