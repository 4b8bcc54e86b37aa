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

void VérifieListe(std::string_view contenu, int champs, void (*prépare)(Grille&),
                  void (*charge)(Grille&, const ListeLue&))
{
    const std::string nom = champs == ChampsRegistre ? "registre" : "liens";
    const ListeLue lignes = LitListe(contenu, champs);
    PROPRIETE(lignes.Champs() == champs, nom + " : des rangées de " + std::to_string(lignes.Champs()));
    for (std::size_t r = 0; r < lignes.Rangées(); ++r) {
        for (std::size_t c = 0; c < static_cast<std::size_t>(champs); ++c)
            PROPRIETE(lignes.Champ(r, c).find('\r') == std::string_view::npos && lignes.Champ(r, c).find('\n') == std::string_view::npos,
                      nom + " : le champ " + Aperçu(lignes.Champ(r, c)));
    }
    // The grids hold what a launcher list holds (thousands of rows, under a megabyte); the inputs
    // of 10 MB are only read.
    if (lignes.Rangées() > LignesAuPlus || contenu.size() > OctetsAuPlus) return;
    std::size_t remplies = 0;
    for (std::size_t r = 0; r < lignes.Rangées(); ++r)
        if (!RangéeBlanche(lignes, r)) ++remplies;

    // As the launcher does at each start: loaded, saved; loaded and saved again, the same bytes.
    Grille chargée;
    prépare(chargée);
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
    Grille rechargée;
    prépare(rechargée);
    charge(rechargée, relues);
    PROPRIETE(OctetsListe(rechargée) == première, nom + " : un second chargement change le fichier");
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
    VérifieListe(contenu, ChampsRegistre, PrépareGrilleRegistre, ChargeRegistre);
    VérifieListe(contenu, ChampsLiens, PrépareGrilleLiens, ChargeLiens);
    return 0;
}
