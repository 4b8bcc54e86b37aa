#include "calculation/IsolationTuyaux.h"

#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The class text of one side, nothing when the side has no loss to judge.
std::optional<std::string> TexteCôté(double d, double tm, double ta, double l, double q, const char* côté,
                                     const char* tropÉlevées)
{
    if (!(d * tm * ta * l * q > 0) || tm == ta) return std::nullopt;
    const double u = q / (tm - ta) / l;
    const int classe = ClasseIsolation(u, d);
    if (classe == 0) return std::string(tropÉlevées);
    return std::string(côté) + " = Isolation Classe " + std::to_string(classe);
}

}  // namespace

int ClasseIsolation(double u, double d)
{
    if (u <= 1.5 * d + 0.16) return 4;
    if (u < 2.0 * d + 0.18) return 3;
    if (u < 2.6 * d + 0.20) return 2;
    return 0;
}

std::string InfoBulleIsolation(const Grille& f, int ligne)
{
    const auto nombre = [&](int colonne) { return LitNombre(f.TexteVue(ligne, colonne)); };
    const std::string_view désignation = f.TexteVue(ligne, 4);
    const std::size_t barre = désignation.find('/');
    const double d = LitNombre(barre == std::string_view::npos ? désignation : désignation.substr(barre + 1)) / 1000;
    const double ta = nombre(9);
    const double l = nombre(5);

    const std::optional<std::string> départ =
        TexteCôté(d, (nombre(11) + nombre(10)) / 2, ta, l, nombre(14), "Départ", "Départ,(pertes trop élevées)");
    const std::optional<std::string> retour =
        TexteCôté(d, (nombre(13) + nombre(12)) / 2, ta, l, nombre(15), " ; Retour", "Retour ,(pertes trop élevées)");
    // A return without loss empties the whole text, supply included.
    if (!retour) return "";
    return départ.value_or("") + *retour;
}

int LigneSousPointeur(const Grille& f, int y, const std::function<int(int)>& haut)
{
    for (int i = f.TopRow(); i <= f.Rows() - 1; ++i) {
        const int dessus = haut(i);
        if (dessus >= y) break;
        if (dessus + f.RowHeight(i) > y) return i;
    }
    return 0;
}

std::pair<int, int> BandeIsolation(const Grille& f)
{
    // The left edge of the first "Isolation" column where the grid shows it: the fixed columns,
    // then the scrolling columns from the first one shown.
    int gauche = 0;
    for (int c = 0; c < f.FixedCols(); ++c) gauche += f.ColWidth(c);
    for (int c = f.LeftCol(); c < PremièreColonneIsolation; ++c) gauche += f.ColWidth(c);
    const int droite = gauche + f.ColWidth(PremièreColonneIsolation) + f.ColWidth(PremièreColonneIsolation + 1);
    return {gauche + MargeBandeIsolation, droite - MargeBandeIsolation};
}

bool DansBandeIsolation(const Grille& f, int x)
{
    // Scrolled past the first "Isolation" column, the band is not shown whole: no tooltip.
    if (f.LeftCol() > PremièreColonneIsolation) return false;
    const auto [début, fin] = BandeIsolation(f);
    return x > début && x < fin;
}

double PerteChaleurMètre(double d, double t1, double t2, double lambda, double e)
{
    if (!(d + 2 * e > d)) return 999999;
    return 6.28318530717958 * lambda * (t1 - t2) / std::log((d + 2 * e) / d);
}
