#include "browser/FeuilleRadiateursCatalogue.h"

#include "calculation/Progression.h"
#include "radiators/FeuilleRadiateurs.h"

std::optional<int> FeuilleRadiateursCatalogue::LigneRadiateur(int ligne, int colonne) const
{
    // The block of the row by the sheet's rule, never a search that could leave the sheet: a row
    // past the last table, or a column of titles or units, names no radiator.
    if (ligne < 0 || colonne < PremièreColonneRadiateur || colonne > DernièreColonneRadiateur) return std::nullopt;
    const Grille& g = r_.calcul.état.FeuilleRadiateurs;
    const int R = LigneDuTableau(ligne, DécalageRadiateur);
    if (R >= g.Rows() || colonne >= g.Cols() || g.TextMatrix(R, 1) != TitreLigne(DécalageRadiateur)) return std::nullopt;
    return R;
}

void FeuilleRadiateursCatalogue::ÉcritAide(std::string_view texte)
{
    r_.fenêtre.TextAide = std::string(texte);
    if (rappels_.Actualise) rappels_.Actualise();
}

void FeuilleRadiateursCatalogue::AideEnBasDePage() { r_.fenêtres().AideEnBasDePage(0); }

void FeuilleRadiateursCatalogue::CacheProgression() { ::CacheProgression(r_.calcul, AfficheurProgression::Feuille); }

void FeuilleRadiateursCatalogue::ÉcritBoîteÉdition(const std::string& texte)
{
    r_.fenêtre.Text1.Texte = texte;
    if (rappels_.Actualise) rappels_.Actualise();
}

void FeuilleRadiateursCatalogue::CalculRadiateurs()
{
    if (rappels_.CalculRadiateurs) rappels_.CalculRadiateurs();
}

void FeuilleRadiateursCatalogue::AnnuleCalculRadiateurs() { r_.v().CalculRadiateursFait = false; }

PlaceFeuille FeuilleRadiateursCatalogue::Place() const { return rappels_.Place ? rappels_.Place() : PlaceFeuille{}; }
