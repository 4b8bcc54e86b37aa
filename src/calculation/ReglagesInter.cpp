#include "calculation/ReglagesInter.h"

#include "calculation/CheminsRadiateurs.h"
#include "socle/ChampsFichier.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <climits>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// The paths as a tree of their entries from the origin: the paths through a node share its
// entries, so the paths that leave path i at one of its cells are those of the node's other
// branches, each found once rather than by comparing every pair of paths.
// A node's children are a chain in the order they were met (first child, each child's next
// sibling): most nodes have one child, and a list of their own would cost each an allocation.
struct Nœud {
    std::string_view entrée;
    int premierEnfant = -1;    // nodes, in the order they were met (-1: none)
    int dernierEnfant = -1;
    int frère = -1;            // the parent's next child
    int enfants = 0;
    // Where its entry ends in the text of a path through it: the paths through a node share
    // every byte up to there.
    std::size_t fin = 0;
    int premier = INT_MAX;     // the lowest path number through the node
    int premierFini = INT_MAX; // the lowest path number that ends at the node
};

// How many leading bytes two texts share, compared eight at a time (a path text is a few
// thousand bytes, and each is compared with the one before it).
std::size_t OctetsCommuns(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= n; i += 8) {
            std::uint64_t x = 0, y = 0;
            std::memcpy(&x, a.data() + i, 8);
            std::memcpy(&y, b.data() + i, 8);
            if (x != y) return i + static_cast<std::size_t>(std::countr_zero(x ^ y) / 8);
        }
    }
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

}  // namespace

void RéglagesInter(ContexteCalcul& c)
{
    ÉtatCalcul& état = c.état;
    état.PointsCommuns.clear();
    const int n = std::min(état.NuméroRéseau, static_cast<int>(état.CheminsRadiateurs.size()) - 1);

    std::vector<Nœud> nœuds(1);
    // The nodes of each path from the origin, path after path in one list: path k's are
    // parcours[débuts[k]] to parcours[débuts[k + 1] − 1].
    std::vector<int> parcours;
    std::vector<std::size_t> débuts(static_cast<std::size_t>(std::max(n, 0)) + 2, 0);
    // How many entries each path shares with the one before: its nodes up to that one are path
    // k − 1's.
    std::vector<std::size_t> partagées(débuts.size(), 0);
    // Paths that follow one another mostly share a long run of entries: the entries of path k
    // that lie whole within the bytes its text shares with path k − 1's are path k − 1's entries
    // (an entry is read from the bytes before its end alone), so they reach the same nodes, taken
    // from path k − 1 without a search. Only the rest of the text is read into entries.
    std::string_view précédent;
    for (int k = 1; k <= n; ++k) {
        const std::string_view chemin = état.CheminsRadiateurs[static_cast<std::size_t>(k)];
        const std::size_t octetsCommuns = OctetsCommuns(chemin, précédent);
        const std::size_t avant = débuts[static_cast<std::size_t>(k - 1)];
        // Path k − 1's entries (its nodes after the origin's) that end within the shared bytes.
        const std::size_t finAvant = parcours.size();
        const auto communes = static_cast<std::size_t>(
            std::upper_bound(parcours.begin() + static_cast<std::ptrdiff_t>(std::min(avant + 1, finAvant)),
                             parcours.begin() + static_cast<std::ptrdiff_t>(finAvant), octetsCommuns,
                             [&](std::size_t octets, int nœud) { return octets < nœuds[static_cast<std::size_t>(nœud)].fin; }) -
            (parcours.begin() + static_cast<std::ptrdiff_t>(std::min(avant + 1, finAvant))));
        débuts[static_cast<std::size_t>(k)] = parcours.size();
        const std::size_t repris = communes + (communes > 0 ? 1 : 0);
        const std::size_t taille = parcours.size();
        parcours.resize(taille + std::max<std::size_t>(repris, 1));
        std::copy_n(parcours.begin() + static_cast<std::ptrdiff_t>(avant), repris,
                    parcours.begin() + static_cast<std::ptrdiff_t>(taille));
        partagées[static_cast<std::size_t>(k)] = communes;
        int nœud = parcours.back();
        const std::size_t début = nœuds[static_cast<std::size_t>(nœud)].fin;
        for (const std::string_view e : EntréesChemin(chemin.substr(début))) {
            int suivant = -1;
            for (int enfant = nœuds[static_cast<std::size_t>(nœud)].premierEnfant; enfant >= 0;
                 enfant = nœuds[static_cast<std::size_t>(enfant)].frère)
                if (nœuds[static_cast<std::size_t>(enfant)].entrée == e) suivant = enfant;
            if (suivant < 0) {
                suivant = static_cast<int>(nœuds.size());
                nœuds.push_back({e, -1, -1, -1, 0, static_cast<std::size_t>(e.data() - chemin.data()) + e.size(), k, INT_MAX});
                Nœud& parent = nœuds[static_cast<std::size_t>(nœud)];
                if (parent.dernierEnfant < 0) parent.premierEnfant = suivant;
                else nœuds[static_cast<std::size_t>(parent.dernierEnfant)].frère = suivant;
                parent.dernierEnfant = suivant;
                ++parent.enfants;
            }
            nœud = suivant;
            parcours.push_back(nœud);
        }
        nœuds[static_cast<std::size_t>(nœud)].premierFini = std::min(nœuds[static_cast<std::size_t>(nœud)].premierFini, k);
        précédent = chemin;
    }
    débuts[static_cast<std::size_t>(std::max(n, 0)) + 1] = parcours.size();

    // The points found, as their bytes in the path texts (which stay as they are meanwhile): a
    // node's entry and its child's stand side by side in the text of the path that met the child
    // first, whose entries are read one after the other.
    std::unordered_set<std::string_view> trouvés;
    // A node has one parent: a branch (a node and one of its children, or a node where a path
    // ends) met again gives the text it gave the first time, already found — it is passed
    // without its text being built again (every path meets every branch along its way).
    std::vector<char> brancheVue(nœuds.size(), 0), finVue(nœuds.size(), 0);
    // What of each node is still to be met: its children not seen yet, and its end not seen yet
    // when a path ends there. A node whose one thing left is the child the path goes on by gives
    // nothing (most nodes: a run of pipe has one child).
    std::vector<int> àVoir(nœuds.size(), 0);
    for (std::size_t i = 0; i < nœuds.size(); ++i)
        àVoir[i] = nœuds[i].enfants + (nœuds[i].premierFini != INT_MAX ? 1 : 0);
    ÉcrivainChamps fichier;
    struct Branche {
        int premier;
        std::string_view point;
    };
    std::vector<Branche> branches;
    for (int i = 1; i < n; ++i) {
        const std::span<const int> p(parcours.data() + débuts[static_cast<std::size_t>(i)],
                                     débuts[static_cast<std::size_t>(i) + 1] - débuts[static_cast<std::size_t>(i)]);
        // Cell j + 1 of path i (from 1): the paths that share its cells before it part there.
        // A node path i − 1 went through, on to the node path i goes on to, was met with that
        // very child: every other branch and the end there were seen then, so nothing is left
        // but that child (passed below). Path i's first nodes up to its shared entries are such
        // nodes, but for the last of them.
        for (std::size_t j = std::max<std::size_t>(1, partagées[static_cast<std::size_t>(i)]); j + 1 < p.size(); ++j) {
            const int resteÀVoir = àVoir[static_cast<std::size_t>(p[j])];
            if (resteÀVoir == 0 || (resteÀVoir == 1 && !brancheVue[static_cast<std::size_t>(p[j + 1])])) continue;
            const Nœud& commun = nœuds[static_cast<std::size_t>(p[j])];
            branches.clear();
            for (int enfant = commun.premierEnfant; enfant >= 0; enfant = nœuds[static_cast<std::size_t>(enfant)].frère) {
                if (enfant == p[j + 1] || brancheVue[static_cast<std::size_t>(enfant)]) continue;
                brancheVue[static_cast<std::size_t>(enfant)] = 1;
                --àVoir[static_cast<std::size_t>(p[j])];
                const Nœud& autre = nœuds[static_cast<std::size_t>(enfant)];
                branches.push_back({autre.premier, std::string_view(autre.entrée.data() - commun.entrée.size(),
                                                                     commun.entrée.size() + autre.entrée.size())});
            }
            if (commun.premierFini != INT_MAX && !finVue[static_cast<std::size_t>(p[j])]) {
                finVue[static_cast<std::size_t>(p[j])] = 1;
                --àVoir[static_cast<std::size_t>(p[j])];
                branches.push_back({commun.premierFini, commun.entrée});
            }
            std::sort(branches.begin(), branches.end(), [](const Branche& a, const Branche& b) { return a.premier < b.premier; });
            for (const Branche& b : branches) {
                if (!trouvés.insert(b.point).second) continue;
                fichier.Texte(b.point).FinLigne();
                état.PointsCommuns.emplace_back(b.point);
            }
        }
    }
    // Nothing reads the file: a folder that refuses it leaves the calculation going.
    (void)EnregistreAtomiquement(c.sources.DossierSuite / FichierPointsCommuns, fichier.Octets());
}
