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

// The filled rows of a grid, in order.
std::vector<LigneListe> LignesRemplies(const Grille& grille)
{
    std::vector<LigneListe> lignes;
    for (int l = 1; l < grille.Rows(); ++l) {
        if (LigneBlanche(grille, l)) continue;
        LigneListe ligne;
        for (int c = 0; c < grille.Cols(); ++c) ligne.push_back(grille.TextMatrix(l, c));
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

bool RangéeBlanche(const LigneListe& ligne)
{
    return std::all_of(ligne.begin(), ligne.end(), [](const std::string& champ) { return EstBlanc(champ); });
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
    std::vector<LigneListe> remplies;
    std::copy_if(lignes.begin(), lignes.end(), std::back_inserter(remplies),
                 [](const LigneListe& l) { return !RangéeBlanche(l); });

    // As the launcher does at each start: loaded, saved; loaded and saved again, the same bytes.
    Grille chargée;
    prépare(chargée);
    charge(chargée, lignes);
    const std::string première = OctetsListe(chargée);
    const std::vector<LigneListe> relues = LitLignesListe(première, champs);
    // The grid saved as the launcher saves it reads back as its filled rows, as they were (the
    // grid the launcher saves is the loaded one: checked there, not on a grid of its own).
    const std::vector<LigneListe> gardées = LignesRemplies(chargée);
    PROPRIETE(relues == gardées, nom + " : les rangées réécrites ne se relisent pas");
    Grille rechargée;
    prépare(rechargée);
    charge(rechargée, relues);
    PROPRIETE(OctetsListe(rechargée) == première, nom + " : un second chargement change le fichier");
    PROPRIETE(gardées.size() == remplies.size(),
              nom + " : " + std::to_string(gardées.size()) + " rangées gardées sur " + std::to_string(remplies.size()));
    if (champs == ChampsRegistre) {
        // The register only reorders its rows.
        std::vector<LigneListe> a = gardées, b = remplies;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        PROPRIETE(a == b, nom + " : le classement change des rangées");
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
