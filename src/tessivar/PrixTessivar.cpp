// The module PrixTessivar: the price lists as Tessivar reads them.
#include "tessivar/PrixTessivar.h"

#include "socle/Nombres.h"

#include <cmath>

std::vector<PaireListe> PairesTessivar(std::string_view liste)
{
    std::vector<PaireListe> paires;
    std::size_t début = 0;
    // Each "-" closes one pair, so the loop never pushes what follows the last one. With
    // "10;95-15;140-" the first dash is at index 5, which gives {10, 95} and moves début to 6; the
    // second gives {15, 140}, and the next find returns npos.
    for (std::size_t fin = liste.find('-'); fin != std::string_view::npos; fin = liste.find('-', début)) {
        const std::string_view paire = liste.substr(début, fin - début);
        const std::size_t pointVirgule = paire.find(';');
        if (pointVirgule == std::string_view::npos)
            paires.push_back({std::string(paire), std::string(paire)});
        else
            paires.push_back({std::string(paire.substr(0, pointVirgule)), std::string(paire.substr(pointVirgule + 1))});
        début = fin + 1;
    }
    return paires;
}

const PaireListe* PaireDuCompte(const std::vector<PaireListe>& paires, std::string_view compte)
{
    const double n = LitNombre(compte);
    // The tests come before the cast because converting a double outside the int range is
    // undefined. A count of 12.5 is refused rather than cut to 12, and a NaN fails the first
    // comparison.
    if (n != std::floor(n) || n < 0 || n > 2147483647.0) return nullptr;
    return PaireDuNombre(paires, static_cast<int>(n));
}

namespace {

// At most one of the two amounts is filled for a list, so their sum is whichever applies, or 0.
struct Montant {
    double unitaire = 0;  // one pair: its value
    double liste = 0;     // several pairs: the value of the count
};

Montant MontantListe(std::string_view texte, std::string_view compte, const std::function<void()>& absentDuTarif)
{
    const std::vector<PaireListe> paires = PairesTessivar(texte);
    Montant m;
    if (paires.size() == 1) {
        m.unitaire = LitNombre(paires.front().valeur);
    } else if (paires.size() > 1) {
        // Only a list of several pairs looks for the count; a single pair ignores its own count.
        if (const PaireListe* paire = PaireDuCompte(paires, compte))
            m.liste = LitNombre(paire->valeur);
        else
            absentDuTarif();
    }
    return m;
}

}  // namespace

std::optional<double> PrixCatalogue(std::string_view prixElément, std::string_view prixPartieFixe,
                                    std::string_view compte, const std::function<void()>& absentDuTarif)
{
    const Montant élément = MontantListe(prixElément, compte, absentDuTarif);
    const Montant fixe = MontantListe(prixPartieFixe, compte, absentDuTarif);
    const double partieFixe = fixe.unitaire + fixe.liste;
    // The unit price is multiplied by the count, the list price is already a total. For 10
    // elements and a fixed part of 50, "1;30-" gives 50 + 30 × 10 = 350, while "10;280-15;400-"
    // gives 50 + 280 = 330. A fixed part alone gives no price.
    if (élément.unitaire > 0) return partieFixe + élément.unitaire * LitNombre(compte);
    if (élément.liste > 0) return partieFixe + élément.liste;
    return std::nullopt;
}
