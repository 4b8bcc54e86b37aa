#include "launcher/FichiersListes.h"

#include "socle/ChampsFichier.h"
#include "socle/DossierSuite.h"
#include "socle/EnregistrementAtomique.h"

#include <algorithm>

namespace {

// The field a line holds: the line less one leading and one trailing double quote.
std::string ChampDeLigne(std::string_view ligne)
{
    if (!ligne.empty() && ligne.front() == '"') ligne.remove_prefix(1);
    if (!ligne.empty() && ligne.back() == '"') ligne.remove_suffix(1);
    return std::string(ligne);
}

// A cell as one line: a line break inside it (pasted text) becomes one blank, so that it cannot
// split the row over two fields.
std::string SurUneLigne(std::string_view texte)
{
    std::string ligne;
    ligne.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\r' || texte[i] == '\n') {
            if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
            ligne += ' ';
        } else {
            ligne += texte[i];
        }
    }
    return ligne;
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
        lignes.back().push_back(ChampDeLigne(*ligne));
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
    for (int l = 1; l < grille.Rows(); ++l) {
        if (LigneBlanche(grille, l)) continue;
        for (int c = 0; c < grille.Cols(); ++c) {
            std::string ligne(1, '"');
            ligne += SurUneLigne(grille.TexteVue(l, c));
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
