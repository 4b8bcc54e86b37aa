// The valve and outlet-fitting phases of the summary: below the radiator totals, every distinct
// valve, then every distinct outlet fitting of the sheet with the number of radiators using it,
// priced from its catalogue, and the grand total of both lists.
#include "radiators/FeuilleRadiateurs.h"
#include "radiators/RecapitulationInterne.h"
#include "socle/Nombres.h"

namespace {

struct Organe {
    int titre;                    // the sheet row's offset from its table's base row
    int croissance;               // rows the summary gains when it runs out
    const char* enTête;           // the heading row's text
    const char* ligneFichier;     // the exchange file's heading line
    void (*prix)(ContexteRadiateurs&, int);
};

constexpr Organe Robinets{DécalageRobinet, 10, "Récapitulation des robinets.", "Robinetterie d'entrée :", TarifRobinet};
constexpr Organe Raccords{DécalageRéglage, 1, "Récapitulation des organes de réglage.", "Robinetterie de sortie :",
                          TarifRéglage};

// The items of the sheet appended after `x.courante`; their count.
int Collecte(ExécutionRécapitulation& x, const Organe& o)
{
    Grille& f = x.f;
    Grille& g = x.g;
    int nombre = 0;
    x.Recommence();
    for (int i = 1; i <= f.Rows() - 2; ++i) {
        x.Pas();
        if (f.TexteVue(i, 1) != TitreLigne(o.titre)) continue;
        f.SetMergeRow(i, false);
        for (int j = PremièreColonneRadiateur; j < f.Cols(); ++j) {
            if (CelluleVide(f.TexteVue(i, j))) continue;
            if (x.courante + o.croissance > g.Rows() - 1) g.SetRows(g.Rows() + o.croissance);
            ++x.courante;
            for (int d = 0; d < 3; ++d) g.SetTextMatrix(x.courante, 1 + d, f.TexteVue(i + d, j));
            ++nombre;
        }
    }
    return nombre;
}

// The first row from `ligne` whose brand column is empty.
int FinListe(const Grille& g, int ligne)
{
    while (ligne < g.Rows() && !g.TexteVue(ligne, 1).empty()) ++ligne;
    return ligne;
}

// Alignment, heading and the exchange file's lines of the block headed by row `enTête`; the last
// item row.
int Termine(ExécutionRécapitulation& x, const Organe& o, int enTête, bool progression)
{
    Grille& g = x.g;
    if (progression) x.Recommence();
    const int fin = FinListe(g, enTête + 1);
    for (int ligne = enTête + 1; ligne < fin; ++ligne) {
        if (progression) x.Pas();
        g.SetRow(ligne);
        for (int c = 1; c < g.Cols(); ++c) {
            g.SetCol(c);
            g.SetCellAlignment(c == 1 ? AlignementDroiteCentre : c == 2 ? AlignementGaucheCentre : AlignementGénéral);
        }
    }
    g.SetMergeRow(enTête, true);
    g.SetRow(enTête);
    for (int c = 1; c < g.Cols(); ++c) {
        g.SetTextMatrix(enTête, c, o.enTête);
        g.SetCol(c);
        g.SetCellFontBold(true);
    }
    x.boîte.Ligne(o.ligneFichier);
    x.Recommence();
    for (int ligne = enTête + 1; ligne < fin; ++ligne) {
        x.Pas();
        std::string désignation = g.TextMatrix(ligne, 1);
        désignation.append(" ").append(g.TexteVue(ligne, 2)).append(" ").append(g.TexteVue(ligne, 3));
        x.boîte.Ligne(désignation);
        for (const int c : {4, 5, 6, 8}) x.boîte.Ligne(g.TexteVue(ligne, c));
    }
    return fin - 1;
}

}  // namespace

bool ExécutionRécapitulation::Organes(int E)
{
    // Valves: the empty row that sorts first becomes the heading row H.
    const int H = E + 8;
    courante = H - 1;
    const int robinets = Collecte(*this, Robinets);
    if (robinets == 0) return false;
    Trie(H, H + robinets, 0, g.Cols() - 1);
    Recommence();
    Compte(H, H + robinets, [this](int ligne) { TarifRobinet(r, ligne); });
    const int V = Termine(*this, Robinets, H, true);

    // Outlet fittings, listed from under their heading row F.
    const int F = V + 2;
    AssureLigne(F);
    courante = F;
    const int raccords = Collecte(*this, Raccords);
    Trie(F + 1, F + raccords, 0, g.Cols() - 1);
    Recommence();
    if (raccords > 0) Compte(F + 1, F + raccords, [this](int ligne) { TarifRéglage(r, ligne); });
    const int G = std::max(F, Termine(*this, Raccords, F, false));

    // The grand total of both lists.
    double total = 0;
    for (int ligne = H; ligne <= G + 2; ++ligne) total += LitNombre(g.TexteVue(ligne, 7));
    AssureLigne(G + 3);
    g.SetTextMatrix(G + 3, 7, Format(total, "###,##0.00"));
    g.SetRow(G + 3);
    g.SetCol(7);
    g.SetCellFontBold(true);
    return true;
}
