#include "calculation/DepartsSections.h"

#include "calculation/ArretsCalcul.h"
#include "calculation/CheminsRadiateurs.h"
#include "calculation/CoefficientsSinguliers.h"
#include "calculation/FeuilleResultats.h"
#include "calculation/LecturesCellule.h"
#include "calculation/Progression.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <optional>

bool PhaseDépartsSections(ContexteCalcul& c, ÉtatPassage& é)
{
    VariablesCommunes& v = c.v();
    GrilleDonnéesCellule& d = v.DonnéesCellule;
    ÉtatCalcul& état = c.état;
    Grille& f = état.FeuilleRésultats;
    é.LigneFeuille = 2;
    TaillesCalculées tailles;
    MémoireRéférences références;
    for (é.IndiceRéseau = 1; é.IndiceRéseau <= état.NuméroRéseau; ++é.IndiceRéseau) {
        ÉcritBarreÉtatProgression(c, "Calculs en cours ; Ecriture des données des réseaux de départ :" +
                                         FormatInvariant(é.IndiceRéseau) + " / " + FormatInvariant(état.NombreRadiateurs));
        std::vector<CelluleDessin> chemin = CellulesChemin(état.CheminsRadiateurs[static_cast<std::size_t>(é.IndiceRéseau)]);
        std::reverse(chemin.begin(), chemin.end());
        if (chemin.empty()) continue;
        f.SetTextMatrix(é.LigneFeuille, 1, LitChamp(d, chemin[0].colonne, chemin[0].ligne, NomLocal));
        f.SetRow(é.LigneFeuille);
        f.SetCol(1);
        f.SetCellFontBold(true);
        ++é.LigneFeuille;
        RemiseProgression(c, é.Progression, false);
        std::optional<CelluleDessin> précédente, origine;
        for (const CelluleDessin cel : chemin) {
            PasProgression(c, é.Progression, "Lecture du réseau : ", true);
            const int x = cel.colonne, y = cel.ligne;
            const Pièce pièce = v.Dessin(x, y);
            if (pièce == Pièce::DeuxTubesVerticauxOrigine) {
                origine = cel;
                break;
            }
            CelluleDzéta cellule = LitCelluleDzéta(v, x, y);
            é.CatégorieSection = cellule.catégorie;
            const double débitMaxi = *std::max_element(cellule.débits.begin() + 1, cellule.débits.end());
            std::string dzétaPrincipal, dzétaBranche = "0";
            int tubePrincipal = 1;
            const auto coefficient = [&](int tube, double évalué, std::string& texte) {
                DzétaAller dzéta;
                const Résultat r = CalculDzétaAller(c, x, y, cellule, évalué, é.DébitEntrant, tube, dzéta, &tailles);
                if (!r) ArrêtSurCellule(c, x, y, r);
                texte = dzéta.Coefficient();
                return static_cast<bool>(r);
            };
            if (EstRadiateur(pièce)) {
                const int k = TubeRadiateur(pièce);
                é.DébitEntrant = cellule.débits[static_cast<std::size_t>(k)];
                tubePrincipal = k;
                if (!coefficient(k, é.DébitEntrant, dzétaPrincipal)) return false;
            } else if (pièce >= Pièce::TubesHorizontaux && pièce <= Pièce::CoudesVersBasGauche) {
                EcritChamp(d, x, y, DébitTube(1), FormatGénéral(débitMaxi));
                cellule.débits[1] = débitMaxi;
                if (!coefficient(1, débitMaxi, dzétaPrincipal)) return false;
            } else {
                // A junction: its branch toward the radiator, then its main tube toward the origin.
                int principal = 1;
                while (principal < 4 && cellule.débits[static_cast<std::size_t>(principal)] != débitMaxi) ++principal;
                const std::optional<int> côté = précédente ? TubeVers(cel, *précédente) : std::nullopt;
                int branche = côté.value_or(CôtéOpposé(principal));
                tubePrincipal = principal;
                if (branche == principal) tubePrincipal = CôtéOpposé(principal);
                if (!coefficient(branche, cellule.débits[static_cast<std::size_t>(branche)], dzétaBranche) ||
                    !coefficient(tubePrincipal, cellule.débits[static_cast<std::size_t>(tubePrincipal)], dzétaPrincipal))
                    return false;
                é.DébitEntrant = débitMaxi;
                EcritRéférences(f, v, c.sources.SériesTubes, é.LigneFeuille, x, y, branche, &références);
                ++é.LigneFeuille;
            }
            EcritRéférences(f, v, c.sources.SériesTubes, é.LigneFeuille, x, y, tubePrincipal, &références);
            f.SetRows(f.Rows() + 2);
            if (LitNombre(dzétaPrincipal) > 0) f.SetTextMatrix(é.LigneFeuille, 21, dzétaPrincipal);
            if (LitNombre(dzétaBranche) > 0) f.SetTextMatrix(é.LigneFeuille - 1, 21, dzétaBranche);
            précédente = cel;
            ++é.LigneFeuille;
        }
        if (origine) {
            const std::string départ = Format(é.TempératureDépartSaisie, "##0.000");
            EcritChamp(d, origine->colonne, origine->ligne, TempératureDépartOrigine, FormatGénéral(é.TempératureDépartSaisie));
            f.SetTextMatrix(é.LigneFeuille, 1, RéférenceCellule(origine->colonne, origine->ligne));
            f.SetTextMatrix(é.LigneFeuille, 11, départ);
            f.SetTextMatrix(é.LigneFeuille - 1, 10, départ);
        }
        é.LigneFeuille += 2;
    }
    for (int ligne = 1; ligne <= f.Rows() - 2; ++ligne)
        if (EstLigneSection(f.TexteVue(ligne, 1))) f.SetTextMatrix(ligne, 10, f.TexteVue(ligne + 1, 11));
    return true;
}
