/*
 * Carries a pipe series between its file and the editor's grid, in both directions.
 * LitSérieTubesÉditeur reads a file into a SérieTubesLue, which PlaceSérieTubes lays out in the
 * grid; OctetsSérieTubes turns the grid into bytes for both save functions. Each stage finishes
 * its checks before it hands over a result: a failed read leaves the caller's structure as it was,
 * and a refused cell stops a save before the file is written.
 */
#include "catalogues/SerieTubesGrille.h"

#include "catalogues/FichiersEditeurs.h"
#include "shared/FichiersTables.h"
#include "socle/ChampsFichier.h"
#include "socle/ComparaisonNoms.h"
#include "socle/DossierSuite.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ExtensionSérie = ".txt";

// The material a file names: its name without ".txt" (a name of another extension is kept whole).
std::string MatièreDuFichier(const fs::path& chemin)
{
    std::string nom = chemin.filename().string();
    // The strict comparison leaves a file named just ".txt" with its whole name instead of an
    // empty material.
    if (nom.size() > ExtensionSérie.size() &&
        MêmeNom(std::string_view(nom).substr(nom.size() - ExtensionSérie.size()), ExtensionSérie))
        nom.resize(nom.size() - ExtensionSérie.size());
    return nom;
}

std::string Affiché(double valeur, std::string_view masque)
{
    std::string texte = Format(valeur, masque);
    std::replace(texte.begin(), texte.end(), ',', '.');
    return texte;
}

// The text a cell is written as. The header (rows 1 to 4) and the dimensions of a size (from its
// outer diameter on) are numbers, written with "." whatever separator was typed: a "," typed there
// is read as "." (the designation and the size in inches are texts, written as they stand).
std::string TexteÉcrit(const Grille& g, int ligne, int colonne)
{
    std::string texte(g.TexteVue(ligne, colonne));
    // Field numbers count from 1 and field 1 sits in row PremièreLigneTailleTubes, hence the -1.
    // The rows between the header and the outer diameter are the two text rows.
    const bool nombre = ligne < PremièreLigneTailleTubes || ligne >= PremièreLigneTailleTubes + ChampDiamètreExtérieurTube - 1;
    if (nombre) std::replace(texte.begin(), texte.end(), ',', '.');
    return texte;
}

}  // namespace

Résultat LitSérieTubesÉditeur(const fs::path& chemin, SérieTubesLue& lue)
{
    fs::path fichier = chemin;
    std::error_code erreur;
    // With an error code, exists does not throw; a path that cannot be examined counts as missing
    // and goes on to the search of the folder.
    if (!fs::exists(fichier, erreur)) {
        const auto trouvé = TrouveDansDossier(chemin.parent_path(), chemin.filename().string());
        if (!trouvé) return ÉchecIntrouvable(chemin);
        fichier = *trouvé;
    }
    std::string octets;
    if (!LitFichier(fichier, octets)) return ÉchecIllisible(chemin);
    SérieTubes série;
    // The largest possible limit makes the shared reader keep all the size lines, so a later save
    // does not shorten the file.
    if (!LitSérieTubes(octets, chemin.filename().string(), série, std::numeric_limits<std::size_t>::max()))
        return ÉchecIllisible(chemin);

    SérieTubesLue résultat;
    // Taken from the file actually found, whose name may come from the folder search rather than
    // from the requested path.
    résultat.matière = MatièreDuFichier(fichier);
    for (std::size_t k = 0; k < 3; ++k) résultat.enTête[k] = Affiché(série.EnTête[k], "0.0000");
    résultat.enTête[3] = Affiché(série.EnTête[3], "0.00");
    résultat.tailles.reserve(série.Lignes.size());
    for (const std::string& ligne : série.Lignes) {
        // Each field ends with a TAB. A text after the last TAB (a line edited by hand) is a field
        // all the same: the calculation reads it, and a save must not drop it.
        auto champs = static_cast<int>(std::count(ligne.begin(), ligne.end(), '\t'));
        // "A\tB\t" has two TABs and two fields; "A\tB" has one TAB and still two fields. An empty
        // line has none and becomes an empty size.
        if (!ligne.empty() && ligne.back() != '\t') ++champs;
        // A ninth field would have no row in the grid and would be lost at the next save, so the
        // whole file is refused.
        if (champs > ChampsTailleTubes) return ÉchecIllisible(chemin);
        std::vector<std::string> taille;
        for (int k = 1; k <= champs; ++k) taille.emplace_back(ChampTube(ligne, k));
        résultat.tailles.push_back(std::move(taille));
    }
    lue = std::move(résultat);
    return Résultat::Succès();
}

void PlaceSérieTubes(const SérieTubesLue& lue, Grille& g)
{
    const bool dessin = g.Redraw();
    g.SetRedraw(false);
    if (g.Rows() < LignesGrilleTubes) g.SetRows(LignesGrilleTubes);
    // Columns are added but never removed. The +1 is the label column, and the minimum of 2
    // guarantees column 1 for the material and header even when the series has no size.
    const int colonnes = std::max(g.Cols(), static_cast<int>(lue.tailles.size()) + 1);
    g.SetCols(std::max(colonnes, 2));
    // Emptied first because a shorter series, or a size with fewer than eight fields, would
    // otherwise leave values of the previous one in place.
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    g.SetTextMatrix(0, 1, lue.matière);
    for (int k = 0; k < 4; ++k) g.SetTextMatrix(k + 1, 1, lue.enTête[static_cast<std::size_t>(k)]);
    for (std::size_t t = 0; t < lue.tailles.size(); ++t) {
        const auto& champs = lue.tailles[t];
        for (std::size_t k = 0; k < champs.size(); ++k)
            g.SetTextMatrix(PremièreLigneTailleTubes + static_cast<int>(k), static_cast<int>(t) + 1, champs[k]);
    }
    g.SetRedraw(dessin);
}

Résultat OctetsSérieTubes(const Grille& g, std::string& octets)
{
    ÉcrivainChamps écrivain;
    for (int r = 1; r <= 4; ++r) {
        if (Résultat v = VérifieTexteÉcrit(g, r, 1); !v) return v;
        écrivain.Texte(TexteÉcrit(g, r, 1)).FinLigne();
    }
    for (int c = 1; c < g.Cols(); ++c) {
        // Skipped columns leave no gap in the file: sizes typed in columns 1 and 3 come back in
        // columns 1 and 2.
        if (g.TexteVue(PremièreLigneTailleTubes, c).empty()) continue;
        std::string ligne;
        for (int r = PremièreLigneTailleTubes; r < PremièreLigneTailleTubes + ChampsTailleTubes; ++r) {
            // A TAB would shift the fields that follow it and a line break would split the size,
            // so both are refused here.
            if (Résultat v = VérifieTexteÉcrit(g, r, c, "\t\r\n"); !v) return v;
            ligne += TexteÉcrit(g, r, c);
            // Empty cells get their TAB too, so each written size has exactly eight fields and
            // passes the count made on reading.
            ligne += '\t';
        }
        écrivain.Texte(ligne).FinLigne();
    }
    // Assigned only once all the cells have passed, so a failure leaves the caller's bytes
    // untouched.
    octets = écrivain.Octets();
    return Résultat::Succès();
}

Résultat EnregistreSérieTubes(const fs::path& dossierSuite, const Grille& g, fs::path* écrit)
{
    const std::string matière = g.TextMatrix(0, 1);
    const std::string nom = matière + std::string(ExtensionSérie);
    // The bare material is checked, not the name with its extension, since an empty material would
    // give ".txt", which is not an empty name.
    if (!NomFichierAdmis(matière)) return ÉchecNomIncorrect(nom);
    const auto chemin = RésoutChemin(dossierSuite, "Tubes/" + nom);
    if (!chemin) return ÉchecNomIncorrect(nom);
    std::string octets;
    if (Résultat r = OctetsSérieTubes(g, octets); !r) return r;
    if (Résultat r = EnregistreFichierÉditeur(*chemin, octets); !r) return r;
    // The path is reported only after a successful write, and the caller may pass null when it has
    // no use for it.
    if (écrit != nullptr) *écrit = *chemin;
    return Résultat::Succès();
}

Résultat EnregistreSérieTubesSous(const fs::path& chemin, const Grille& g)
{
    std::string octets;
    if (Résultat r = OctetsSérieTubes(g, octets); !r) return r;
    return EnregistreFichierÉditeur(chemin, octets);
}
