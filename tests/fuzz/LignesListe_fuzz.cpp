// The launcher's two list files (the register of studies, five lines a study, and the links, four
// lines a link; both edited by hand as well as by the launcher). The input is a file's content,
// read as each of the two lists. Checked: every row has the list's number of fields, none holding
// a line end; a list loaded as at start-up (ordered, entry row opened) and saved as the launcher
// saves it reads back as the grid's filled rows, every filled row of the file kept (the register
// only reordered); loaded and saved once more, it gives the same bytes (the grids only for lists
// of up to 100 000 rows and 4 MB).
#include "Fuzz.h"

#include "launcher/FichiersListes.h"
#include "launcher/GrillesListes.h"

#include <algorithm>

namespace {

constexpr std::size_t LignesAuPlus = 100000;
constexpr std::size_t OctetsAuPlus = 4 << 20;

bool RangéeBlanche(const ListeLue& liste, std::size_t r)
{
    for (std::size_t c = 0; c < static_cast<std::size_t>(liste.Champs()); ++c)
        if (!EstBlanc(liste.Champ(r, c))) return false;
    return true;
}

// Whether a row read back holds the texts of a grid's row.
bool MêmeRangée(const ListeLue& liste, std::size_t r, const Grille& grille, int l)
{
    if (liste.Champs() != grille.Cols()) return false;
    for (int c = 0; c < grille.Cols(); ++c)
        if (liste.Champ(r, static_cast<std::size_t>(c)) != grille.TexteVue(l, c)) return false;
    return true;
}

bool MêmesChamps(const ListeLue& a, std::size_t ra, const ListeLue& b, std::size_t rb)
{
    if (a.Champs() != b.Champs()) return false;
    for (std::size_t c = 0; c < static_cast<std::size_t>(a.Champs()); ++c)
        if (a.Champ(ra, c) != b.Champ(rb, c)) return false;
    return true;
}

// The rows in their sorted order, field by field (as their numbers: the rows are not copied).
std::vector<std::size_t> Classées(const ListeLue& liste, bool sansBlanches)
{
    std::vector<std::size_t> classées;
    classées.reserve(liste.Rangées());
    for (std::size_t r = 0; r < liste.Rangées(); ++r)
        if (!sansBlanches || !RangéeBlanche(liste, r)) classées.push_back(r);
    const auto champs = static_cast<std::size_t>(liste.Champs());
    std::sort(classées.begin(), classées.end(), [&](std::size_t a, std::size_t b) {
        for (std::size_t c = 0; c < champs; ++c)
            if (const int comparé = liste.Champ(a, c).compare(liste.Champ(b, c)); comparé != 0) return comparé < 0;
        return false;
    });
    return classées;
}

// The grid of a list as the launcher prepares it before loading: made once, each loading taking a
// copy of it (the copy shares the header row until it writes there, which a loading never does). A
// copy per input, not one grid kept from input to input: libFuzzer takes the storage a grid keeps
// for a leak (it runs the input again, then scans the heap).
template <void (*Prépare)(Grille&)>
const Grille& Préparée()
{
    static const Grille grille = [] {
        Grille g;
        Prépare(g);
        return g;
    }();
    return grille;
}

void VérifieListe(std::string_view contenu, int champs, const Grille& préparée,
                  void (*charge)(Grille&, const ListeLue&))
{
    const std::string nom = champs == ChampsRegistre ? "registre" : "liens";
    const ListeLue lignes = LitListe(contenu, champs);
    PROPRIETE(lignes.Champs() == champs, nom + " : des rangées de " + std::to_string(lignes.Champs()));
    // No field holds a line end; the rows that are not blank counted on the way.
    std::size_t remplies = 0;
    for (std::size_t r = 0; r < lignes.Rangées(); ++r) {
        bool blanche = true;
        for (std::size_t c = 0; c < static_cast<std::size_t>(champs); ++c) {
            const std::string_view champ = lignes.Champ(r, c);
            PROPRIETE(champ.find('\r') == std::string_view::npos && champ.find('\n') == std::string_view::npos,
                      nom + " : le champ " + Aperçu(champ));
            blanche = blanche && EstBlanc(champ);
        }
        if (!blanche) ++remplies;
    }
    // The grids hold what a launcher list holds (thousands of rows, under a megabyte); the inputs
    // of 10 MB are only read.
    if (lignes.Rangées() > LignesAuPlus || contenu.size() > OctetsAuPlus) return;

    // As the launcher does at each start: loaded, saved; loaded and saved again, the same bytes.
    Grille chargée = préparée;
    charge(chargée, lignes);
    const std::string première = OctetsListe(chargée);
    const ListeLue relues = LitListe(première, champs);
    // The grid saved as the launcher saves it reads back as its filled rows, as they were (the
    // grid the launcher saves is the loaded one: checked there, not on a grid of its own), read
    // in place in the grid.
    std::size_t gardées = 0;
    for (int l = 1; l < chargée.Rows(); ++l) {
        if (LigneBlanche(chargée, l)) continue;
        PROPRIETE(gardées < relues.Rangées() && MêmeRangée(relues, gardées, chargée, l),
                  nom + " : les rangées réécrites ne se relisent pas (ligne " + std::to_string(l) + " de la grille)");
        ++gardées;
    }
    PROPRIETE(gardées == relues.Rangées(), nom + " : " + std::to_string(relues.Rangées()) + " rangées relues pour " +
                                               std::to_string(gardées) + " remplies dans la grille");
    // Loaded again from what it saved, the grid holds the same filled rows in the same order, so it
    // saves the same bytes: the file is the filled rows' texts, each on its line, and no text read
    // from a file holds a line end (checked above). Compared with the rows read back, which are the
    // first grid's filled rows, rather than by writing the file a second time.
    Grille rechargée = préparée;
    charge(rechargée, relues);
    std::size_t encore = 0;
    for (int l = 1; l < rechargée.Rows(); ++l) {
        if (LigneBlanche(rechargée, l)) continue;
        PROPRIETE(encore < relues.Rangées() && MêmeRangée(relues, encore, rechargée, l),
                  nom + " : un second chargement change le fichier (ligne " + std::to_string(l) + " de la grille)");
        ++encore;
    }
    PROPRIETE(encore == relues.Rangées(), nom + " : un second chargement change le fichier (" + std::to_string(encore) +
                                              " rangées remplies pour " + std::to_string(relues.Rangées()) + ")");
    PROPRIETE(gardées == remplies,
              nom + " : " + std::to_string(gardées) + " rangées gardées sur " + std::to_string(remplies));
    if (champs == ChampsRegistre) {
        // The register only reorders its rows (the rows read back are the grid's filled rows).
        const std::vector<std::size_t> a = Classées(relues, false), b = Classées(lignes, true);
        PROPRIETE(std::equal(a.begin(), a.end(), b.begin(), b.end(),
                             [&](std::size_t x, std::size_t y) { return MêmesChamps(relues, x, lignes, y); }),
                  nom + " : le classement change des rangées");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* données, std::size_t taille)
{
    const std::string_view contenu = OctetsEntrée(données, taille);
    VérifieListe(contenu, ChampsRegistre, Préparée<PrépareGrilleRegistre>(), ChargeRegistre);
    VérifieListe(contenu, ChampsLiens, Préparée<PrépareGrilleLiens>(), ChargeLiens);
    return 0;
}
