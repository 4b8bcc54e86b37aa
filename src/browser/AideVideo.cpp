/*
 * Maps a sheet number to a video folder, lists that folder's files, and marks the one handed to
 * the player. Charge has to run before ItemCheck, which joins the stored folder to the chosen file
 * name.
 */
#include "browser/AideVideo.h"

#include "socle/DossierSuite.h"

std::optional<std::string> DossierVidéosFeuille(int feuille)
{
    switch (feuille) {
    case 0:
    case 1:
    case 2: return "Vidéos de présentation/Feuille " + std::to_string(feuille);
    case 3: return std::string("Vidéos de présentation/Hydravex/Feuille 3");
    default: return std::nullopt;
    }
}

void ÉtatAideVidéo::Charge(const std::filesystem::path& dossierSuite, int feuille)
{
    // Cleared before either early return, so a sheet without a folder shows an empty list instead
    // of the files of the sheet loaded before.
    dossier_.clear();
    éléments_.clear();
    const std::optional<std::string> relatif = DossierVidéosFeuille(feuille);
    if (!relatif) return;
    const std::optional<std::filesystem::path> dossier = TrouveChemin(dossierSuite, *relatif);
    if (!dossier) return;
    dossier_ = *dossier;
    int k = 0;
    for (std::string& nom : ListeFichiers(dossier_)) {
        ++k;
        éléments_.push_back({k, "Clé" + std::to_string(k), std::move(nom), false, std::nullopt, false});
    }
}

std::optional<std::string> ÉtatAideVidéo::EnTête() const
{
    if (éléments_.empty()) return std::nullopt;
    return std::string(EnTêteAideVidéo);
}

bool ÉtatAideVidéo::ItemCheck(int index, LecteurMedia& lecteur)
{
    if (index < 1 || index > static_cast<int>(éléments_.size())) return false;
    for (ÉlémentVidéo& é : éléments_) {
        const bool coché = é.Index == index;
        é.Coché = coché;
        é.CouleurTexte = coché ? CouleurVidéoCochée : CouleurVidéoNonCochée;
        é.Gras = coché;
    }
    // Items count from 1 and the vector from 0, so index 3 plays éléments_[2].
    lecteur.Joue(dossier_ / std::filesystem::path(éléments_[static_cast<std::size_t>(index - 1)].Texte));
    return true;
}
