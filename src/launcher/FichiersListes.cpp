#include "launcher/FichiersListes.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>

namespace {

// The field a line holds: the line less one leading and one trailing double quote (taken off in
// place: the line is not copied again).
std::string ChampDeLigne(std::string ligne)
{
    if (!ligne.empty() && ligne.back() == '"') ligne.pop_back();
    if (!ligne.empty() && ligne.front() == '"') ligne.erase(0, 1);
    return ligne;
}

// A cell as one line, added to `ligne`: a line break inside it (pasted text) becomes one blank, so
// that it cannot split the row over two fields.
void AjouteSurUneLigne(std::string& ligne, std::string_view texte)
{
    // The next CR and the next LF, each found by a search of one character and kept until passed
    // (a search for either of two characters tests every byte against both).
    std::size_t début = 0;
    std::size_t cr = texte.find('\r');
    std::size_t lf = texte.find('\n');
    while (true) {
        if (cr < début) cr = texte.find('\r', début);
        if (lf < début) lf = texte.find('\n', début);
        const std::size_t fin = std::min(cr, lf);
        if (fin == std::string_view::npos) {
            ligne.append(texte.substr(début));
            return;
        }
        ligne.append(texte.substr(début, fin - début));
        ligne += ' ';
        début = fin + (texte[fin] == '\r' && fin + 1 < texte.size() && texte[fin + 1] == '\n' ? 2 : 1);
    }
}

}  // namespace

std::vector<LigneListe> LitLignesListe(std::string_view octets, int champs)
{
    std::vector<LigneListe> lignes;
    LecteurChamps lecteur(octets);
    while (auto ligne = lecteur.Ligne()) {
        if (lignes.empty() || static_cast<int>(lignes.back().size()) == champs) {
            lignes.emplace_back();
            lignes.back().reserve(static_cast<std::size_t>(champs));
        }
        lignes.back().push_back(ChampDeLigne(std::move(*ligne)));
    }
    if (!lignes.empty()) lignes.back().resize(static_cast<std::size_t>(champs));
    return lignes;
}

bool EstBlanc(std::string_view texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' '; });
}

bool LigneBlanche(const Grille& grille, int ligne)
{
    for (int c = 0; c < grille.Cols(); ++c) {
        if (!EstBlanc(grille.TexteVue(ligne, c))) return false;
    }
    return true;
}

std::string OctetsListe(const Grille& grille)
{
    ÉcrivainChamps écrivain;
    std::string ligne;  // one buffer for every line
    for (int l = 1; l < grille.Rows(); ++l) {
        if (LigneBlanche(grille, l)) continue;
        for (int c = 0; c < grille.Cols(); ++c) {
            ligne.assign(1, '"');
            AjouteSurUneLigne(ligne, grille.TexteVue(l, c));
            ligne += '"';
            écrivain.Ligne(ligne);
        }
    }
    return écrivain.Octets();
}

FichierListe::FichierListe(std::filesystem::path dossier, std::string_view nom, int champs)
    : dossier_(std::move(dossier)), nom_(nom), champs_(champs)
{
}

std::filesystem::path FichierListe::Chemin() const
{
    return RésoutChemin(dossier_, nom_).value_or(dossier_ / nom_);
}

std::vector<LigneListe> FichierListe::Charge(Dialogues& dialogues)
{
    const auto chemin = TrouveDansDossier(dossier_, nom_);
    if (!chemin) return {};
    std::string octets;
    if (!LitFichier(*chemin, octets)) {
        illisible_ = true;
        dialogues.MsgBox("Fichier illisible ou incomplet : " + chemin->filename().string(), BoutonsMessage::OK,
                         IcôneMessage::Critique, "Calorvane");
        return {};
    }
    return LitLignesListe(octets, champs_);
}

void FichierListe::Enregistre(const Grille& grille, Dialogues& dialogues)
{
    if (illisible_) return;
    if (EnregistreAtomiquement(Chemin(), OctetsListe(grille))) return;
    if (erreurSignalée_) return;
    erreurSignalée_ = true;
    dialogues.MsgBox("Erreur lors de l'enregistrement de " + nom_ + ".", BoutonsMessage::OK, IcôneMessage::Critique,
                     "Calorvane");
}
