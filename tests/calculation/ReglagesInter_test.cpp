#include "calculation/ReglagesInter.h"

#include "calculation/CheminsRadiateurs.h"
#include "reseaux/BancCalcul.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// The branch points found the plain way: every path's cells walked down a tree of entries from
// the origin, each child searched among its node's children, and every node of every path
// looked at for the branches leaving it.
std::vector<std::string> PointsCommunsSimples(const std::vector<std::string>& chemins, int numéroRéseau)
{
    struct Nœud {
        std::string_view entrée;
        std::vector<int> enfants;
        int premier = INT_MAX, premierFini = INT_MAX;
    };
    const int n = std::min(numéroRéseau, static_cast<int>(chemins.size()) - 1);
    std::vector<Nœud> nœuds(1);
    std::vector<std::vector<int>> parcours(static_cast<std::size_t>(std::max(n, 0)) + 1);
    for (int k = 1; k <= n; ++k) {
        std::vector<int>& p = parcours[static_cast<std::size_t>(k)];
        int nœud = 0;
        p.push_back(0);
        for (const std::string_view e : EntréesChemin(chemins[static_cast<std::size_t>(k)])) {
            int suivant = -1;
            for (const int enfant : nœuds[static_cast<std::size_t>(nœud)].enfants)
                if (nœuds[static_cast<std::size_t>(enfant)].entrée == e) suivant = enfant;
            if (suivant < 0) {
                suivant = static_cast<int>(nœuds.size());
                nœuds.push_back({e, {}, k, INT_MAX});
                nœuds[static_cast<std::size_t>(nœud)].enfants.push_back(suivant);
            }
            nœud = suivant;
            p.push_back(nœud);
        }
        nœuds[static_cast<std::size_t>(nœud)].premierFini = std::min(nœuds[static_cast<std::size_t>(nœud)].premierFini, k);
    }
    std::vector<std::string> points;
    std::unordered_set<std::string> trouvés;
    std::vector<char> brancheVue(nœuds.size(), 0), finVue(nœuds.size(), 0);
    for (int i = 1; i < n; ++i) {
        const std::vector<int>& p = parcours[static_cast<std::size_t>(i)];
        for (std::size_t j = 1; j + 1 < p.size(); ++j) {
            const Nœud& commun = nœuds[static_cast<std::size_t>(p[j])];
            std::vector<std::pair<int, std::string>> branches;
            for (const int enfant : commun.enfants) {
                if (enfant == p[j + 1] || brancheVue[static_cast<std::size_t>(enfant)]) continue;
                brancheVue[static_cast<std::size_t>(enfant)] = 1;
                branches.emplace_back(nœuds[static_cast<std::size_t>(enfant)].premier,
                                      std::string(commun.entrée).append(nœuds[static_cast<std::size_t>(enfant)].entrée));
            }
            if (commun.premierFini != INT_MAX && !finVue[static_cast<std::size_t>(p[j])]) {
                finVue[static_cast<std::size_t>(p[j])] = 1;
                branches.emplace_back(commun.premierFini, std::string(commun.entrée));
            }
            std::sort(branches.begin(), branches.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (auto& b : branches)
                if (trouvés.insert(b.second).second) points.push_back(std::move(b.second));
        }
    }
    return points;
}

std::string Entrée(int x, int y) { return std::to_string(x) + "§" + std::to_string(y) + "§"; }

// Paths down a random tree of cells, in a shuffled or a tree order: neighbours that share long
// runs of entries, paths that end where others go on, the same path twice, and entries that one
// another's texts begin with ("1§2§" and "1§23§"), so that a byte shared is no entry shared.
std::vector<std::string> CheminsAuHasard(std::mt19937& hasard, bool mélangés)
{
    std::vector<std::string> nœuds{""};
    std::vector<std::string> chemins{""};
    const int taille = std::uniform_int_distribution<int>(1, 60)(hasard);
    for (int i = 0; i < taille; ++i) {
        const std::string& parent = nœuds[std::uniform_int_distribution<std::size_t>(0, nœuds.size() - 1)(hasard)];
        const int x = std::uniform_int_distribution<int>(1, 3)(hasard);
        const int y = std::uniform_int_distribution<int>(1, 3)(hasard) * (hasard() % 2 ? 1 : 11);
        std::string fils = parent + Entrée(x, y);
        // A path ends here (a radiator), or at a later node below.
        if (hasard() % 3 == 0) chemins.push_back(fils);
        if (hasard() % 7 == 0) chemins.push_back(fils);
        nœuds.push_back(std::move(fils));
    }
    for (std::size_t i = 1; i < nœuds.size(); ++i)
        if (hasard() % 2 == 0) chemins.push_back(nœuds[i]);
    if (mélangés) std::shuffle(chemins.begin() + 1, chemins.end(), hasard);
    else std::sort(chemins.begin() + 1, chemins.end());
    // Now and then a text the walk would not write: a last entry left incomplete.
    if (chemins.size() > 2 && hasard() % 5 == 0) chemins[1] += "7§";
    return chemins;
}

}  // namespace

TEST(RéglagesInter, LesPointsSontCeuxDeLArbreParcouruPourChaqueChemin)
{
    std::mt19937 hasard(58);
    BancCalcul b;
    int avecPoints = 0;
    for (int essai = 0; essai < 400; ++essai) {
        b.état->CheminsRadiateurs = CheminsAuHasard(hasard, essai % 2 == 0);
        const int nombre = static_cast<int>(b.état->CheminsRadiateurs.size()) - 1;
        // Now and then fewer paths than the list holds, or more.
        b.état->NuméroRéseau = essai % 9 == 0 ? nombre / 2 : essai % 11 == 0 ? nombre + 3 : nombre;
        RéglagesInter(b.contexte);
        const std::vector<std::string> attendus = PointsCommunsSimples(b.état->CheminsRadiateurs, b.état->NuméroRéseau);
        ASSERT_EQ(b.état->PointsCommuns, attendus) << "essai " << essai;
        if (!attendus.empty()) ++avecPoints;
    }
    EXPECT_GT(avecPoints, 300);
}

TEST(RéglagesInter, DeuxCheminsVoisinsQuiPartagentDesOctetsMaisPasLaCellule)
{
    BancCalcul b;
    // The second and third texts begin with the same bytes as the first beyond their last shared
    // entry ("1§2§" of "1§23§"): only whole entries count.
    b.état->CheminsRadiateurs = {"", "5§5§1§2§3§3§", "5§5§1§23§4§4§", "5§5§1§2§3§", "5§5§1§2§"};
    b.état->NuméroRéseau = 4;
    RéglagesInter(b.contexte);
    EXPECT_EQ(b.état->PointsCommuns, PointsCommunsSimples(b.état->CheminsRadiateurs, 4));
    EXPECT_EQ(b.état->PointsCommuns, (std::vector<std::string>{"5§5§1§23§", "1§2§", "5§5§1§2§"}));
}
