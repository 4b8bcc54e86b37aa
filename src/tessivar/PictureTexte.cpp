// The module PictureTexte: a text in a font of its own on a picture.
#include "tessivar/PictureTexte.h"

namespace {

// The first `n` characters (code points) of a UTF-8 text: the face is cut by characters, as the
// desktop's font description counts them, never in the middle of one.
std::string PremiersCaractères(const std::string& texte, std::size_t n)
{
    std::size_t caractères = 0;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if ((static_cast<unsigned char>(texte[i]) & 0xC0u) != 0x80u) {
            if (caractères == n) return texte.substr(0, i);
            ++caractères;
        }
    }
    return texte;
}

}  // namespace

Police PoliceDuStyle(const StylePolice& style)
{
    Police police;
    police.nom = PremiersCaractères(style.NomPolice, LongueurMaximaleNomPolice);
    police.taille = style.Taille;
    police.gras = style.Gras;
    police.italique = style.Italique;
    police.souligné = style.Souligné;
    return police;
}

void ÉcrireTextePicture(Surface& picture, const std::string& texte, const StylePolice& style)
{
    TexteIncliné t;
    t.texte = texte;
    t.x = picture.CurrentX();
    t.y = picture.CurrentY();
    t.angle = style.Angle;
    t.police = PoliceDuStyle(style);
    t.couleur = picture.ForeColor();
    picture.Écrit(t);
}
