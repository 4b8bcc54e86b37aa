/*
 * Walks a results sheet once from top to bottom, gathers section rows under the header row above
 * them, and marks from the spread of their flows whether a control valve is advised. The row tests
 * classify a line, LitValeursLigne turns a section row into a record, and the running figures of
 * the open group feed NécessiteRégulateur after each section. Results go back into the same sheet,
 * on the current row or the one before it, so they never change the class of a row still to be
 * read. The sheet is widened before the first write.
 */
#include "calculation/DPCV_PICV.h"

#include "socle/ChampsFichier.h"
#include "socle/FormatNombres.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"
#include "socle/Ports.h"

namespace {

constexpr const char* Circulateur = "Circulateur";

// The running figures of the open group.
struct ÉtatGroupe {
    std::string nom;
    double sommeDébits = 0;
    double sommePertes = 0;
    double plusGrand = 0;
    // Starts far above the flows so that the first section replaces it; starting from 0, it would
    // stay below any positive flow.
    double plusPetit = 1E30;
    // Once set, stays set until the group closes, so sections after the one that tripped the test
    // carry the label too.
    bool dpcv = false;
    bool picv = false;
};

std::string Nombre(double valeur) { return FormatGénéral(valeur); }

bool Blanc(std::string_view texte) { return SansBlancs(texte).empty(); }

}  // namespace

bool LigneVide(const Grille& f, int ligne)
{
    for (int c = 0; c < f.Cols(); ++c) {
        if (!Blanc(f.TexteVue(ligne, c))) return false;
    }
    return true;
}

bool LigneContient(const Grille& f, int ligne, const std::string& texte)
{
    const std::string cherché = EnMinusculesAscii(texte);
    for (int c = 0; c < f.Cols(); ++c) {
        if (EnMinusculesAscii(std::string(f.TexteVue(ligne, c))).find(cherché) != std::string::npos) return true;
    }
    return false;
}

bool EstLigneEnTête(const Grille& f, int ligne)
{
    return !TexteColonne0(f, ligne).empty() && !LigneContient(f, ligne, Circulateur);
}

bool EstLigneTronçon(const Grille& f, int ligne)
{
    // A row with both columns 0 and 1 filled counts as a header, so its flow enters no group.
    return !Blanc(f.TexteVue(ligne, 1)) && !LigneContient(f, ligne, Circulateur) && !EstLigneEnTête(f, ligne);
}

std::string TexteColonne0(const Grille& f, int ligne) { return std::string(SansBlancs(f.TexteVue(ligne, 0))); }

void LitValeursLigne(const Grille& f, std::vector<EnregistrementLigne>& liste, const std::string& groupe, int ligne,
                     const std::string& libellé, int c1, int c2, int c3, int c4, int c5)
{
    const auto valeur = [&](int c) { return TexteEnNombre(f.TexteVue(ligne, c)); };
    liste.push_back({groupe, libellé, valeur(c1), valeur(c2), valeur(c3), valeur(c4), valeur(c5), ligne});
}

void AssureColonnes(Grille& f, int base)
{
    // The highest index covered is base + 12, hence 53 columns for base 40; a wider sheet keeps
    // its width.
    if (f.Cols() <= base + 12) f.SetCols(base + 13);
}

void ÉcritEnregistrement(Grille& f, const EnregistrementLigne& e, int base)
{
    f.SetTextMatrix(e.Ligne, base, e.Groupe);
    f.SetTextMatrix(e.Ligne, base + 1, e.Libellé);
    int c = base + 2;
    for (const double v : {e.V1, e.V2, e.V3, e.V4, e.V5}) f.SetTextMatrix(e.Ligne, c++, Nombre(v));
}

void ÉcritConseilVanne(Grille& f, int ligne, int base, double somme1, double somme2, bool dpcv, bool picv,
                       const std::string& marqueur)
{
    f.SetTextMatrix(ligne, base + 7, Nombre(somme1));
    f.SetTextMatrix(ligne, base + 8, Nombre(somme2));
    f.SetTextMatrix(ligne, base + 9, dpcv ? "DPCV" : "");
    f.SetTextMatrix(ligne, base + 10, picv ? "PICV" : "");
    f.SetTextMatrix(ligne, base + 11, marqueur);
}

bool NécessiteRégulateur(double a, double b, double c, double d, bool& picv)
{
    picv = false;
    // Must come before the division: a flow of 0 or less has no usable ratio.
    if (b <= 0) {
        picv = true;
        return true;
    }
    const double r = a / b;
    // Flows of 250 and 200 give 1.25: picv is set, yet the flow test below stays false because it
    // needs more than 1.25.
    picv = r > 1.2;
    return r > 1.25 || c > 1.5 * d;
}

void AnalyseDPCV_PICV(Grille& f)
{
    constexpr int base = BaseConseilVannes;
    AssureColonnes(f, base);
    std::vector<EnregistrementLigne> enregistrements;
    bool ouvert = false;
    ÉtatGroupe g;
    const auto ferme = [&](int ligne, const char* marqueur) {
        ÉcritConseilVanne(f, ligne, base, g.sommeDébits, g.sommePertes, g.dpcv, g.picv, marqueur);
        ouvert = false;
        g = ÉtatGroupe{};
    };

    for (int r = f.FixedRows() + 1; r <= f.Rows() - 1; ++r) {
        if (LigneVide(f, r)) {
            // The totals go on the row above, which still belongs to the group; if that row is the
            // header itself, END replaces its HEADER marker.
            if (ouvert) ferme(r - 1, "END");
        } else if (LigneContient(f, r, Circulateur)) {
            // Here the circulator row itself receives the totals, without adding any flow of its
            // own.
            if (ouvert) ferme(r, "CIRC");
        } else if (EstLigneEnTête(f, r)) {
            // The previous group must be closed before its figures are reset for the new one.
            if (ouvert) ferme(r - 1, "HDR");
            ouvert = true;
            g = ÉtatGroupe{};
            g.nom = TexteColonne0(f, r);
            f.SetTextMatrix(r, base, g.nom);
            f.SetTextMatrix(r, base + 11, "HEADER");
        } else if (EstLigneTronçon(f, r) && ouvert) {
            LitValeursLigne(f, enregistrements, g.nom, r, std::string(SansBlancs(f.TexteVue(r, 1))), 16, 34, 35, 36, 37);
            // This reference holds only until the next append to the list, which may move the
            // records.
            const EnregistrementLigne& e = enregistrements.back();
            g.sommeDébits += e.V1;
            g.sommePertes += e.V2;
            if (e.V1 > g.plusGrand) g.plusGrand = e.V1;
            if (e.V1 < g.plusPetit) g.plusPetit = e.V1;
            // Both pressure figures are the group's running sum of losses, so the pressure test
            // compares that sum with itself and never fires: the flow ratio alone decides.
            if (NécessiteRégulateur(g.plusGrand, g.plusPetit, g.sommePertes, g.sommePertes, g.picv)) g.dpcv = true;
            ÉcritEnregistrement(f, e, base);
            f.SetTextMatrix(r, base + 7, Nombre(g.sommeDébits));
            f.SetTextMatrix(r, base + 8, Nombre(g.sommePertes));
            f.SetTextMatrix(r, base + 9, g.dpcv ? "DPCV" : "");
            f.SetTextMatrix(r, base + 10, g.picv ? "PICV" : "");
        }
    }
}
