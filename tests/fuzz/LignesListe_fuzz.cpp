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

bool RangéeBlanche(const LigneListe& ligne)
{
    return std::all_of(ligne.begin(), ligne.end(), [](const std::string& champ) { return EstBlanc(champ); });
}

// Whether a row read back holds the texts of a grid's row.
bool MêmeRangée(const LigneListe& ligne, const Grille& grille, int l)
{
    if (static_cast<int>(ligne.size()) != grille.Cols()) return false;
    for (int c = 0; c < grille.Cols(); ++c)
        if (ligne[static_cast<std::size_t>(c)] != grille.TexteVue(l, c)) return false;
    return true;
}

// The rows in their sorted order (as pointers: the rows are not copied).
std::vector<const LigneListe*> Classées(const std::vector<LigneListe>& lignes, bool sansBlanches)
{
    std::vector<const LigneListe*> classées;
    classées.reserve(lignes.size());
    for (const LigneListe& l : lignes)
        if (!sansBlanches || !RangéeBlanche(l)) classées.push_back(&l);
    std::sort(classées.begin(), classées.end(), [](const LigneListe* a, const LigneListe* b) { return *a < *b; });
    return classées;
}

void VérifieListe(std::string_view contenu, int champs, void (*prépare)(Grille&),
                  void (*charge)(Grille&, const std::vector<LigneListe>&))
{
    const std::string nom = champs == ChampsRegistre ? "registre" : "liens";
    const std::vector<LigneListe> lignes = LitLignesListe(contenu, champs);
    for (const LigneListe& ligne : lignes) {
        PROPRIETE(static_cast<int>(ligne.size()) == champs, nom + " : une rangée de " + std::to_string(ligne.size()));
        for (const std::string& champ : ligne)
            PROPRIETE(champ.find_first_of("\r\n") == std::string::npos, nom + " : le champ " + Aperçu(champ));
    }
    // The grids hold what a launcher list holds (thousands of rows, under a megabyte); the inputs
    // of 10 MB are only read.
    if (lignes.size() > LignesAuPlus || contenu.size() > OctetsAuPlus) return;
    const auto remplies = static_cast<std::size_t>(
        std::count_if(lignes.begin(), lignes.end(), [](const LigneListe& l) { return !RangéeBlanche(l); }));

    // As the launcher does at each start: loaded, saved; loaded and saved again, the same bytes.
    Grille chargée;
    prépare(chargée);
    charge(chargée, lignes);
    const std::string première = OctetsListe(chargée);
    const std::vector<LigneListe> relues = LitLignesListe(première, champs);
    // The grid saved as the launcher saves it reads back as its filled rows, as they were (the
    // grid the launcher saves is the loaded one: checked there, not on a grid of its own), read
    // in place in the grid.
    std::size_t gardées = 0;
    for (int l = 1; l < chargée.Rows(); ++l) {
        if (LigneBlanche(chargée, l)) continue;
        PROPRIETE(gardées < relues.size() && MêmeRangée(relues[gardées], chargée, l),
                  nom + " : les rangées réécrites ne se relisent pas (ligne " + std::to_string(l) + " de la grille)");
        ++gardées;
    }
    PROPRIETE(gardées == relues.size(), nom + " : " + std::to_string(relues.size()) + " rangées relues pour " +
                                            std::to_string(gardées) + " remplies dans la grille");
    Grille rechargée;
    prépare(rechargée);
    charge(rechargée, relues);
    PROPRIETE(OctetsListe(rechargée) == première, nom + " : un second chargement change le fichier");
    PROPRIETE(gardées == remplies,
              nom + " : " + std::to_string(gardées) + " rangées gardées sur " + std::to_string(remplies));
    if (champs == ChampsRegistre) {
        // The register only reorders its rows (the rows read back are the grid's filled rows).
        const std::vector<const LigneListe*> a = Classées(relues, false), b = Classées(lignes, true);
        PROPRIETE(std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const LigneListe* x, const LigneListe* y) { return *x == *y; }),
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
