#include "calculation/FeuilleResultats.h"

#include "calculation/DernierTexte.h"
#include "mainwindow/PanneauCellule.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "shared/VariablesCommunes.h"
#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <array>
#include <cmath>

namespace {

constexpr std::string_view Canalisation = "Canalisation";
constexpr std::string_view Isolation = "Isolation";
constexpr std::string_view Thermique = "Thermique";
constexpr std::string_view Aller = "Hydraulique Aller, (Débit théorique)";
constexpr std::string_view Retour = "Hydraulique Retour, (Débit calculé)";
constexpr std::string_view AplusR = "A + R";
constexpr std::string_view Equilibrage = "Equilibrage";

struct Colonne {
    std::string_view groupe;
    std::string_view titre;
    int largeur = 700;      // twips; 0 hides the column
    double taille = 8;      // points of the title
};

// Columns 0 to 39; the work columns after them have no titles and are hidden.
const std::array<Colonne, 40> Colonnes = {{
    {"", "", 0},
    {"", "Nom\r\nRepère", 1700},
    {Canalisation, "Locali-\r\nsation", 800},
    {Canalisation, "Type", 1000},
    {Canalisation, "φ", 700, 12},
    {Canalisation, "L\r\n(m)"},
    {Canalisation, "Rugo-\r\nsité"},
    {Isolation, "Condu.\r\n(W/m.K)"},
    {Isolation, "Epais.\r\n(m)"},
    {Thermique, "θa\r\n(°C)"},
    {Thermique, "θo dep\r\n(°C)"},
    {Thermique, "θ dep.\r\n(°C)"},
    {Thermique, "θo ret.\r\n(°C)"},
    {Thermique, "θ ret.\r\n(°C)"},
    {Thermique, "Q dep.\r\n(W/h)"},
    {Thermique, "Q ret.\r\n(W/h)"},
    {Aller, "Débit\r\n(kg/h)"},
    {Aller, "Vit.\r\n(m/s)"},
    {Aller, "J/m\r\n(DaPa)"},
    {Aller, "J x L\r\n(DaPa)"},
    {Aller, "V²/2g\r\n(DaPa)"},
    {Aller, "ζ", 700, 10},
    {Aller, "ζ x\r\nV²/2g"},
    {Aller, "Rugo-\r\nsité", 0},
    {Aller, "Σ ΔP\r\n(DaPa)"},
    {Retour, "Débit\r\n(kg/h)"},
    {Retour, "Vit.\r\n(m/s)"},
    {Retour, "J/m\r\n(DaPa)"},
    {Retour, "J x L\r\n(DaPa)"},
    {Retour, "V²/2g\r\n(DaPa)"},
    {Retour, "ζ", 700, 10},
    {Retour, "ζ x\r\nV²/2g"},
    {Retour, "Rugo-\r\nsité", 0},
    {Retour, "Σ ΔP\r\n(DaPa)"},
    {AplusR, "Σ ΔP\r\n(DaPa)"},
    {Equilibrage, "Robinet\r\n(DaPa)", 850},
    {Equilibrage, "Raccord\r\n(DaPa)", 1050},
    {Equilibrage, "Σ ΔP\r\n(DaPa)"},
    {Equilibrage, "Equil. ΔP\r\n(DaPa)", 850},
    {Equilibrage, "KV", 850},
}};

void TitreCellule(Grille& f, int ligne, int colonne, std::string_view texte, double taille)
{
    f.SetRow(ligne);
    f.SetCol(colonne);
    f.SetCellAlignment(AlignementCentreCentre);
    f.SetCellFontBold(true);
    f.SetTextMatrix(ligne, colonne, texte);
    f.SetCellFontSize(taille);
}

double Valeur(const VariablesCommunes& v, int x, int y, int champ) { return LitNombre(VueChamp(v.DonnéesCellule, x, y, champ)); }

template <class Liste>
std::string_view Entrée(const Liste& liste, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < liste.size() ? std::string_view(liste[static_cast<std::size_t>(i)])
                                                                 : std::string_view();
}

// A room temperature as the sheet shows it: a number to the nearest degree, any other text as it
// stands (a blank stays blank).
std::string TempératureAmbiante(std::string_view champ)
{
    const std::optional<double> nombre = NombreTapé(SansBlancs(champ));
    return nombre ? Format(*nombre, "##0") : std::string(champ);
}

// The last few room temperatures and their texts: a building's rooms hold a few temperatures, and
// a path goes through rooms of several. A text is compared byte for byte; the oldest one makes
// way for a new one. The text is valid until the next call.
class DernièresAmbiantes {
public:
    std::string_view De(std::string_view champ)
    {
        // The one found last first: rows of one room follow each other.
        if (Même(gardées_[dernière_], champ)) return gardées_[dernière_].texte;
        for (std::size_t i = 0; i < gardées_.size(); ++i)
            if (Même(gardées_[i], champ)) {
                dernière_ = i;
                return gardées_[i].texte;
            }
        dernière_ = suivante_;
        suivante_ = (suivante_ + 1) % gardées_.size();
        Gardée& g = gardées_[dernière_];
        g.texte = TempératureAmbiante(champ);
        g.champ.assign(champ);
        g.valide = true;
        return g.texte;
    }

private:
    struct Gardée {
        bool valide = false;
        std::string champ, texte;
    };
    static bool Même(const Gardée& g, std::string_view champ) { return g.valide && g.champ == champ; }
    std::array<Gardée, 8> gardées_;
    std::size_t suivante_ = 0, dernière_ = 0;
};

}  // namespace

std::int32_t IndexListe(std::string_view champ)
{
    // Two digits, as the cell panel writes these fields, are their own value.
    if (const int valeur = DeuxChiffres(champ); valeur >= 0) return valeur;
    return EntierPair(LitNombre(champ));
}

std::string_view TitreGroupeRésultats(int colonne)
{
    return colonne >= 0 && colonne < static_cast<int>(Colonnes.size()) ? Colonnes[static_cast<std::size_t>(colonne)].groupe
                                                                        : std::string_view();
}

std::string_view TitreColonneRésultats(int colonne)
{
    return colonne >= 0 && colonne < static_cast<int>(Colonnes.size()) ? Colonnes[static_cast<std::size_t>(colonne)].titre
                                                                        : std::string_view();
}

void ConstruitFeuille(Grille& f, Couleur couleurInactive)
{
    f.SetRedraw(false);
    // The rows of the last pass are dropped before the rest is cleared: the clear then walks the
    // three rows left, not the half million of a large building's sheet, and leaves them as the
    // clear of the whole sheet followed by the cut would.
    f.SetRows(3);
    f.Clear();
    f.SetCols(ColonnesFeuilleRésultats);
    f.SetFixedRows(LignesTitresFeuilleRésultats);
    f.SetFixedCols(2);
    f.SetBackColor(couleurInactive);
    f.SetBackColorFixed(couleurInactive);
    f.SetRowHeight(1, static_cast<int>(std::lround(2.5 * f.HauteurLigneDéfaut())));
    for (int colonne = 0; colonne < ColonnesFeuilleRésultats; ++colonne)
        f.SetColWidth(colonne, colonne < static_cast<int>(Colonnes.size()) ? Colonnes[static_cast<std::size_t>(colonne)].largeur : 0);
    f.SetMergeCells(FusionLibre);
    f.SetMergeRow(0, true);
    for (int colonne = 2; colonne <= 39; ++colonne)
        TitreCellule(f, 0, colonne, Colonnes[static_cast<std::size_t>(colonne)].groupe, 10);
    for (int colonne = 1; colonne <= 39; ++colonne)
        TitreCellule(f, 1, colonne, Colonnes[static_cast<std::size_t>(colonne)].titre, Colonnes[static_cast<std::size_t>(colonne)].taille);
}

void EcritRéférences(Grille& f, const VariablesCommunes& v, const std::vector<std::string>& séries, int ligneFeuille,
                     int x, int y, int k)
{
    f.SetRows(f.Rows() + 1);
    f.PoseTextes(ligneFeuille, TextesRéférences(v, séries, x, y, k));
}

TextesLigne TextesRéférences(const VariablesCommunes& v, const std::vector<std::string>& séries, int x, int y, int k)
{
    static constexpr int colonnes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 16, 23};
    thread_local DernierTexte rugosités, longueurs, sorties, conductivités, épaisseurs;
    thread_local DernièresAmbiantes ambiantes;
    const GrilleDonnéesCellule& d = v.DonnéesCellule;
    const std::optional<double> rugosité = RugositéTube(d, x, y);
    const std::string_view texteRugosité =
        rugosité ? rugosités.De(*rugosité, [](double r) { return Format(r, "#0.0000"); }) : std::string_view();
    const double conductivité = Valeur(v, x, y, ConductivitéIsolant);
    const std::string référence = RéférenceCellule(x, y);
    const auto général = [](double x) { return FormatGénéral(x); };
    const std::array<std::string_view, 2> isolation{
        conductivité > 0 ? conductivités.De(conductivité, général) : std::string_view(),
        conductivité > 0 ? épaisseurs.De(Valeur(v, x, y, EpaisseurIsolant), général) : std::string_view()};
    const std::array<std::string_view, 12> textes{
        référence,
        Entrée(ÉlémentsEmplacement, IndexListe(VueChamp(d, x, y, EmplacementTube))),
        Entrée(séries, IndexListe(VueChamp(d, x, y, CatégorieTube))),
        VueChamp(d, x, y, DésignationTube(k)),
        longueurs.De(Valeur(v, x, y, LongueurTube(k)), [](double l) { return Format(l, "####0.00"); }),
        texteRugosité,
        isolation[0],
        isolation[1],
        ambiantes.De(VueChamp(d, x, y, TempératureLocal)),
        sorties.De(Valeur(v, x, y, TempératureSortieTube(k)), [](double t) { return Format(t, "##0.000"); }),
        VueChamp(d, x, y, DébitTube(k)),
        texteRugosité};
    // Built in one piece, with room for its columns up to 23, its texts and a few more bytes for
    // the supply rows' coefficient and inlet temperature.
    TextesLigne ligne;
    ligne.Remplit(colonnes, textes, 24, 16);
    return ligne;
}

std::optional<CelluleDessin> CelluleDeLaLigne(std::string_view texte)
{
    // "C", digits, ":L", digits, and nothing else. At most nine digits each: their value is read
    // as it goes (every phase asks this of every row of the sheet).
    auto chiffres = [&](std::size_t début, std::size_t& fin, int& valeur) {
        fin = début;
        valeur = 0;
        while (fin < texte.size() && texte[fin] >= '0' && texte[fin] <= '9' && fin - début < 10) {
            valeur = fin - début < 9 ? valeur * 10 + (texte[fin] - '0') : valeur;
            ++fin;
        }
        return fin > début && fin - début <= 9;
    };
    if (texte.empty() || texte[0] != 'C') return std::nullopt;
    std::size_t finColonne = 0, finLigne = 0;
    int colonne = 0, ligne = 0;
    if (!chiffres(1, finColonne, colonne) || texte.substr(finColonne, 2) != ":L" ||
        !chiffres(finColonne + 2, finLigne, ligne) || finLigne != texte.size())
        return std::nullopt;
    return CelluleDessin{colonne, ligne};
}
