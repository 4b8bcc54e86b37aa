#include "calculation/EnvoiExcel.h"

#include "calculation/ClasseurXlsx.h"
#include "calculation/FeuilleResultats.h"
#include "socle/ChampsFichier.h"
#include "socle/EnregistrementAtomique.h"
#include "socle/Grille.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The merged group titles of row 1: first and last sheet column.
constexpr std::array<std::array<int, 2>, 6> GroupesTitres = {{{2, 6}, {7, 8}, {9, 15}, {16, 24}, {25, 33}, {35, 39}}};
// The sheet columns that start a title of row 1 ("A + R", column 34, stands alone).
constexpr std::array<int, 7> DébutsTitres = {2, 7, 9, 16, 25, 34, 35};
// The last sheet column of the laid-out rows (worksheet column "AM").
constexpr int DernièreColonneMiseEnForme = 39;
// The two roughness columns, "W" and "AF".
constexpr std::array<int, 2> ColonnesMasquées = {23, 32};
// A worksheet cell holds at most this many characters.
constexpr std::size_t CaractèresMaxi = FeuilleXlsx::CaractèresMaxi;

bool Blanc(std::string_view texte) { return texte.find_first_not_of(' ') == std::string_view::npos; }

// The text as the worksheet keeps it: CR LF as one line break, at most the characters a cell holds
// (cut between two characters).
std::string TexteCellule(std::string_view texte)
{
    std::string t;
    t.reserve(texte.size());
    std::size_t caractères = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const auto octet = static_cast<unsigned char>(texte[i]);
        if (octet == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') continue;
        if ((octet & 0xC0) != 0x80 && ++caractères > CaractèresMaxi) break;
        t.push_back(texte[i]);
    }
    return t;
}

// The width of a text in characters: its longest line.
double LargeurTexte(std::string_view texte)
{
    double plusLongue = 0, ligne = 0;
    for (const char c : texte) {
        if (c == '\n') {
            plusLongue = std::max(plusLongue, ligne);
            ligne = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++ligne;
        }
    }
    return std::max(plusLongue, ligne);
}

Résultat Échec(const fs::path& chemin) { return Résultat::Échec("Erreur lors de l'enregistrement de " + chemin.string() + ".", chemin.string()); }

}  // namespace

Résultat ÉcritClasseurRésultats(const Grille& f, int nombreLignes, int nombreColonnes, const fs::path& chemin)
{
    nombreLignes = std::clamp(nombreLignes, 0, f.Rows());
    nombreColonnes = std::clamp(nombreColonnes, 0, f.Cols());
    // The pass makes room for its rows ahead: past the last row written, one empty row is
    // exported (the sheet's own trailing row), not the thousands of rows it never used.
    int dernièreÉcrite = std::min(nombreLignes - 1, LignesTitresFeuilleRésultats - 1);
    for (int r = nombreLignes - 1; r >= LignesTitresFeuilleRésultats; --r) {
        if (!f.LigneÉcrite(r)) continue;
        bool vide = true;
        for (int c1 = 1; c1 < nombreColonnes && vide; ++c1) vide = Blanc(f.TexteVue(r, c1));
        if (!vide) {
            dernièreÉcrite = r;
            break;
        }
    }
    nombreLignes = std::min(nombreLignes, dernièreÉcrite + 2);
    // What a worksheet holds at most.
    nombreLignes = std::min<long long>(nombreLignes, FeuilleXlsx::LignesMaxi);
    nombreColonnes = std::min(nombreColonnes, FeuilleXlsx::ColonnesMaxi + 1);

    FeuilleXlsx x;
    // Room for every cell at once (memory untouched costs nothing): no copy as the list grows.
    x.cellules.reserve(static_cast<std::size_t>(nombreLignes) * static_cast<std::size_t>(std::max(nombreColonnes, DernièreColonneMiseEnForme + 1)));
    // A results sheet repeats few texts many times (series, sizes, flows): each distinct text is
    // prepared and measured once, found again by the sheet's own bytes.
    std::unordered_map<std::string_view, std::uint32_t> numéros;
    numéros.reserve(1u << 14);
    std::vector<double> largeurChaîne;
    std::vector<double> largeurs(static_cast<std::size_t>(std::max(nombreColonnes, DernièreColonneMiseEnForme + 1)), 0);
    const auto chaîne = [&](std::string_view brut) {
        const auto [it, nouveau] = numéros.try_emplace(brut, static_cast<std::uint32_t>(x.chaînes.size()));
        if (nouveau) {
            x.chaînes.push_back(TexteCellule(brut));
            largeurChaîne.push_back(LargeurTexte(x.chaînes.back()));
        }
        return it->second;
    };
    // A column often repeats the text of the row above (a series, a size, a temperature): that
    // text's number is kept by column and found again without a look-up.
    struct Précédente {
        std::string_view texte;
        std::uint32_t numéro = CelluleXlsx::Vide;
    };
    std::vector<Précédente> précédentes(largeurs.size());
    const auto texte = [&](int r, int c1, std::string_view brut, StyleXlsx style, bool mesuré) {
        Précédente& p = précédentes[static_cast<std::size_t>(c1)];
        if (p.numéro == CelluleXlsx::Vide || p.texte != brut) p = {brut, chaîne(brut)};
        const std::uint32_t n = p.numéro;
        x.cellules.push_back({static_cast<std::uint32_t>(r + 1), static_cast<std::uint16_t>(c1), style, n});
        double& largeur = largeurs[static_cast<std::size_t>(c1)];
        if (mesuré) largeur = std::max(largeur, largeurChaîne[n]);
    };
    const auto blanche = [&](int r, int c1, StyleXlsx style) {
        x.cellules.push_back({static_cast<std::uint32_t>(r + 1), static_cast<std::uint16_t>(c1), style, CelluleXlsx::Vide});
    };

    // Row 1: the group titles, each over its merged columns (which the widths leave out), and
    // "A + R" on its own.
    for (int c1 = 1; c1 <= DernièreColonneMiseEnForme; ++c1) {
        const auto groupe = std::find_if(GroupesTitres.begin(), GroupesTitres.end(),
                                         [&](const auto& g) { return c1 >= g[0] && c1 <= g[1]; });
        const bool débutTitre = groupe != GroupesTitres.end() ? c1 == (*groupe)[0]
                                                              : std::find(DébutsTitres.begin(), DébutsTitres.end(), c1) != DébutsTitres.end();
        const std::string_view brut = débutTitre && c1 < nombreColonnes && nombreLignes > 0 ? f.TexteVue(0, c1) : std::string_view{};
        if (brut.empty()) blanche(0, c1, StyleXlsx::Titre);
        else texte(0, c1, brut, StyleXlsx::Titre, groupe == GroupesTitres.end());
    }

    // Rows 2 on: every cell that is not only blanks; row 2 is the titles', later rows without a
    // location are totals.
    for (int r = 1; r < nombreLignes; ++r) {
        const bool ligneTitres = r == 1;
        const bool total = !ligneTitres && f.TexteVue(r, 2).empty();
        const StyleXlsx style = ligneTitres ? StyleXlsx::Titre : total ? StyleXlsx::Gras : StyleXlsx::Aucun;
        for (int c1 = 1; c1 < nombreColonnes; ++c1) {
            const std::string_view brut = f.TexteVue(r, c1);
            const StyleXlsx styleCellule = c1 <= DernièreColonneMiseEnForme ? style : StyleXlsx::Aucun;
            if (!Blanc(brut)) texte(r, c1, brut, styleCellule, true);
            else if (styleCellule != StyleXlsx::Aucun) blanche(r, c1, styleCellule);
        }
        for (int c1 = std::max(nombreColonnes, 1); c1 <= DernièreColonneMiseEnForme && style != StyleXlsx::Aucun; ++c1)
            blanche(r, c1, style);
    }

    // The widths from the texts (a bold text takes a little more room), the roughness columns
    // hidden.
    for (int c1 = 1; c1 < static_cast<int>(largeurs.size()) && c1 <= FeuilleXlsx::ColonnesMaxi; ++c1) {
        const double largeur = largeurs[static_cast<std::size_t>(c1)];
        const bool masquée = std::find(ColonnesMasquées.begin(), ColonnesMasquées.end(), c1) != ColonnesMasquées.end();
        if (masquée) x.colonnes.push_back({c1, 0, true});
        else if (largeur > 0) x.colonnes.push_back({c1, std::min(255.0, largeur * 1.1 + 2)});
    }
    for (const auto& [première, dernière] : GroupesTitres) x.fusions.push_back({1, première, 1, dernière});
    x.lignesFigées = 2;
    x.ligneSélection = 3;
    x.colonneSélection = 1;

    std::string octets;
    if (!ClasseurXlsx(x, octets)) return Échec(chemin);
    if (!EnregistreAtomiquement(chemin, octets)) return Échec(chemin);
    return Résultat::Succès();
}

namespace {

// The folders of the workbooks a program was given: they stay while the program may read them, and
// go when Hydravex ends.
std::vector<fs::path>& DossiersOuverts()
{
    static std::vector<fs::path> dossiers;
    return dossiers;
}

void EffaceDossiersOuverts()
{
    for (const fs::path& d : DossiersOuverts()) {
        std::error_code ignorée;
        fs::remove_all(d, ignorée);
    }
    DossiersOuverts().clear();
}

void GardeJusquÀLaFin(const fs::path& dossier)
{
    if (DossiersOuverts().empty()) std::atexit(EffaceDossiersOuverts);
    DossiersOuverts().push_back(dossier);
}

void MessageÉchec(Dialogues& dialogues, const std::string& nom)
{
    dialogues.MsgBox("Erreur lors de l'enregistrement de " + nom + ".", BoutonsMessage::OK, IcôneMessage::Critique,
                     "Calorvane.");
}

bool FinitParXlsx(const std::string& nom)
{
    if (nom.size() < 5) return false;
    std::string fin = nom.substr(nom.size() - 5);
    for (char& c : fin) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return fin == ".xlsx";
}

}  // namespace

DemandeFichier DemandeEnregistrementClasseur(const std::string& cheminProjet)
{
    DemandeFichier demande;
    demande.titre = "Enregistrer le classeur";
    demande.filtre = "Classeur Excel (*.xlsx)|*.xlsx";
    const fs::path projet(cheminProjet);
    if (!cheminProjet.empty()) {
        demande.dossier = projet.parent_path().string();
        demande.nomFichier = projet.stem().string() + ".xlsx";
    } else {
        demande.nomFichier = NomClasseurRésultats;
    }
    return demande;
}

fs::path EnvoiTableauExcel(const Grille& f, int nombreLignes, int nombreColonnes, Dialogues& dialogues,
                           Programmes& programmes, const fs::path& dossierTemporaire, const std::string& cheminProjet)
{
    // A folder of its own, readable by the user alone, whose name nobody can foresee.
    std::string modèle = (dossierTemporaire / "calorvane-XXXXXX").string();
    const char* dossier = mkdtemp(modèle.data());
    const fs::path chemin = (dossier != nullptr ? fs::path(dossier) : dossierTemporaire) / NomClasseurRésultats;
    const auto effaceDossier = [&] {
        if (dossier == nullptr) return;
        std::error_code ignorée;
        fs::remove_all(fs::path(dossier), ignorée);
    };
    const Résultat écrit = dossier != nullptr ? ÉcritClasseurRésultats(f, nombreLignes, nombreColonnes, chemin)
                                              : Échec(chemin);
    std::string octets;
    if (écrit && LitFichier(chemin, octets)) {
        if (programmes.OuvreDocument(chemin.string()) == RésultatOuverture::Ouvert) {
            GardeJusquÀLaFin(fs::path(dossier));
            return chemin;
        }
        effaceDossier();
        dialogues.MsgBox(MessageTableurAbsent, BoutonsMessage::OK, IcôneMessage::Critique);
    } else {
        // The temporary folder is no place the user knows: the message names the workbook.
        effaceDossier();
        MessageÉchec(dialogues, NomClasseurRésultats);
        octets.clear();
    }
    // Nothing computed is lost: the workbook goes where the user says (written again when the
    // temporary one could not be).
    const DemandeFichier demande = DemandeEnregistrementClasseur(cheminProjet);
    while (const std::optional<std::string> choisi = dialogues.ShowSave(demande)) {
        if (choisi->empty()) break;
        const fs::path cible = FinitParXlsx(*choisi) ? fs::path(*choisi) : fs::path(*choisi + ".xlsx");
        const Résultat enregistré = octets.empty() ? ÉcritClasseurRésultats(f, nombreLignes, nombreColonnes, cible)
                                                   : EnregistreAtomiquement(cible, octets);
        if (enregistré) return cible;
        dialogues.MsgBox(enregistré.message, BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
    }
    return {};
}
