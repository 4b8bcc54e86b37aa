/*
 * Keeps a copy of each primitive the base surface hands over instead of painting it, and measures
 * text by arithmetic on its code point count.
 */
#include "socle/SurfaceEnregistree.h"

namespace {

// Counts the bytes that are not UTF-8 continuation bytes: "é" (C3 A9) gives 1.
std::size_t NombreCaractères(const std::string& texte)
{
    std::size_t n = 0;
    for (const char c : texte) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++n;
        }
    }
    return n;
}

}  // namespace

SurfaceEnregistrée::SurfaceEnregistrée(int largeurPixels, int hauteurPixels, double résolutionX,
                                       double résolutionY)
    : Surface(largeurPixels, hauteurPixels, résolutionX, résolutionY)
{
}

void SurfaceEnregistrée::MétriqueTexte(double largeurCaractère, double hauteurLigne)
{
    largeurCaractère_ = largeurCaractère;
    hauteurLigne_ = hauteurLigne;
}

void SurfaceEnregistrée::Dessine(const Tracé& tracé)
{
    // Clearing comes before the append, so the erase itself stays as the list's first record.
    if (depuisEffacement_ && tracé.genre == GenreTracé::Effacement) tracés_.clear();
    tracés_.push_back(tracé);
}

TailleTexte SurfaceEnregistrée::MesureTexte(const std::string& texte, const Police&, int taillePixels) const
{
    return {static_cast<double>(NombreCaractères(texte)) * largeurCaractère_ * taillePixels,
            hauteurLigne_ * taillePixels};
}
