/*
 * Builds the loss coefficient of one pipe run as one-decimal text. LitCelluleDzéta first gathers
 * what a cell's fields say; CalculDzétaAller or CalculDzétaRetour then sizes the run and hands its
 * diameter and dynamic pressure to CoefficientAller or CoefficientRetour, which add PartieFixe to
 * half of PartieSupplémentaire. Tubes are recognised by their flow, compared exactly, so the flows
 * passed in must be the very values read from the cell. The thread_local last texts only save
 * formatting and carry no result from one call to another.
 */
#include "calculation/CoefficientsSinguliers.h"

#include "calculation/DernierTexte.h"
#include "editor/Pieces.h"
#include "shared/ChampsCellule.h"
#include "shared/Hydraulique.h"
#include "socle/ChampsFichier.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// Turns a NaN, an infinity or a negative into 0, so the curve fits need no check of their own
// outside their range.
double Positif(double x) { return std::isfinite(x) && x > 0 ? x : 0; }

bool SérieAcier(std::string_view catégorie) { return catégorie == "00" || catégorie == "01"; }

std::string UneDécimale(double x) { return Format(x, "#0.0"); }

// The same, through the last value this caller formatted (most coefficients repeat the one
// before: 0 on a straight run, a tee's table value).
std::string UneDécimale(DernierTexte& dernier, double x) { return std::string(dernier.De(x, [](double y) { return UneDécimale(y); })); }

// The first tube of `tubes` whose flow equals `débit`.
std::optional<int> TubeDuDébit(const CelluleDzéta& c, std::initializer_list<int> tubes, double débit)
{
    // With equal flows the order of the list decides which tube is taken. A NaN flow matches none.
    for (const int k : tubes)
        if (c.débits[static_cast<std::size_t>(k)] == débit) return k;
    return std::nullopt;
}

// One orientation of a tee: the three tubes it has, the order in which they are tried, and which
// of them is the branch; the other two form the run.
struct Té {
    std::array<int, 3> ordre;                // e, in order
    std::array<std::array<int, 2>, 3> autres; // o for each e, in order
    int branche;
};

std::optional<Té> TéDe(Pièce p)
{
    switch (p) {
    case Pièce::DeuxTubesVerticauxPiquagesDroit: return Té{{1, 3, 4}, {{{3, 4}, {1, 4}, {1, 3}}}, 4};
    case Pièce::DeuxTubesVerticauxPiquagesGauche: return Té{{1, 2, 3}, {{{3, 2}, {3, 1}, {1, 2}}}, 2};
    case Pièce::DeuxTubesHorizontauxPiquagesHaut: return Té{{1, 2, 4}, {{{2, 4}, {1, 4}, {1, 2}}}, 1};
    case Pièce::DeuxTubesHorizontauxPiquagesBas: return Té{{2, 3, 4}, {{{3, 4}, {2, 4}, {2, 3}}}, 3};
    default: return std::nullopt;
    }
}

// The fixed part of a tee: the values of a straight passage (designations differ, equal), of a
// run tube meeting the branch and of the branch meeting a run tube.
std::string PartieTé(const CelluleDzéta& c, const Té& té, double évalué, double voisin, const char* passage[2])
{
    // Example with the branch on 4 and all designations equal: evaluated 1 meeting 3 is a straight
    // passage, passage[1]; 1 meeting 4 gives "1.5"; 4 meeting 1 gives "3.0". Different
    // designations give passage[0], "2.0" and "3.5".
    for (std::size_t i = 0; i < 3; ++i) {
        const int e = té.ordre[i];
        if (c.débits[static_cast<std::size_t>(e)] != évalué) continue;
        for (const int o : té.autres[i]) {
            if (c.débits[static_cast<std::size_t>(o)] != voisin) continue;
            const bool égales = c.désignations[static_cast<std::size_t>(e)] == c.désignations[static_cast<std::size_t>(o)];
            if (e != té.branche && o != té.branche) return égales ? passage[1] : passage[0];
            if (o == té.branche) return égales ? "1.5" : "2.0";
            return égales ? "3.0" : "3.5";
        }
        // Only the first tube carrying the evaluated flow counts: when neither of its neighbours
        // has the flow met, a later tube of the same flow is not tried.
        return "";
    }
    return "";
}

std::string PartieCroixAller(const CelluleDzéta& c, double évalué, double voisin)
{
    const auto e = TubeDuDébit(c, {1, 2, 3, 4}, évalué);
    if (!e) return "";
    // Indexed by the evaluated tube, row 0 unused. Each row ends with the tube itself, so that
    // when several tubes share the flow met, another tube is preferred and the tube meets itself
    // only as a last resort, which gives no value.
    static constexpr int ordres[5][4] = {{}, {3, 2, 4, 1}, {1, 3, 4, 2}, {1, 2, 4, 3}, {1, 2, 3, 4}};
    for (const int o : ordres[*e]) {
        if (c.débits[static_cast<std::size_t>(o)] != voisin) continue;
        if (o == *e) return "";
        return CôtéOpposé(*e) == o ? "0.5" : "2.0";
    }
    return "";
}

double Coude(std::string_view catégorie, double diamètre)
{
    return SérieAcier(catégorie) ? AjustementB(diamètre) : AjustementC(diamètre);
}

// The fixed part: an elbow's fit, a tee's or the cross's table, nothing for other pieces.
std::string PartieFixe(const CelluleDzéta& c, double évalué, double voisin, double diamètre, bool retour)
{
    thread_local DernierTexte coudes;
    // The range test relies on the elbows standing side by side in Pièce: a value inserted between
    // the two bounds would be treated as an elbow.
    if (c.pièce >= Pièce::CoudesVersHautDroit && c.pièce <= Pièce::CoudesVersBasGauche) return UneDécimale(coudes, Coude(c.catégorie, diamètre));
    if (const auto té = TéDe(c.pièce)) {
        // Both arrays follow PartieTé's indexing: first the value for different designations, then
        // the one for equal ones.
        static const char* passageAller[2] = {"0.5", ""};
        static const char* passageRetour[2] = {"1.0", "0.5"};
        return PartieTé(c, *té, évalué, voisin, retour ? passageRetour : passageAller);
    }
    if (c.pièce == Pièce::DeuxTubesVerticauxCroix) return retour ? "3.5" : PartieCroixAller(c, évalué, voisin);
    return "";
}

std::string LitListe(const VariablesCommunes& v, int x, int y, int tube) { return LitChamp(v.DonnéesCellule, x, y, DzétaTube(tube)); }

}  // namespace

// Near zero the denominator is negative (below a diameter of about 0.5 here, about 0.3 in
// AjustementB), and Positif makes that 0.
double AjustementA(double d) { return Positif(1 / (-72.9303150075 + 73.3607714899 * std::pow(d, 0.00876086779287))); }
double AjustementB(double d) { return Positif(0.596219259139 / (1 - 1.02296738307 * std::exp(-0.0671658990132 * d))); }
// The negative exponent would make a zero diameter infinite, hence the test before the powers.
double AjustementC(double d) { return d > 0 ? Positif(3.42546532609 * std::pow(1.00718579605, d) * std::pow(d, -0.573617568801)) : 0; }

double PartieSupplémentaire(std::string_view liste, std::string_view catégorie, double diamètre, double débitKv, double pd)
{
    if (SansBlancs(liste).empty()) return 0;
    std::array<double, 3> éléments{};
    std::size_t début = 0;
    // "2;1;0.5;1" gives 2, 1 and 0.5; the fourth item is ignored. A list ending in ';' leaves
    // début equal to the size, which substr still accepts as an empty item.
    for (std::size_t i = 0; i < 3 && début <= liste.size(); ++i) {
        const std::size_t fin = liste.find(';', début);
        éléments[i] = LitNombre(liste.substr(début, fin == std::string_view::npos ? std::string_view::npos : fin - début));
        if (fin == std::string_view::npos) break;
        début = fin + 1;
    }
    const auto [grands, petits, kv] = éléments;
    const bool acier = SérieAcier(catégorie);
    const double z1 = grands > 0 ? grands * (acier ? AjustementA(diamètre) : AjustementC(diamètre)) : 0;
    const double z2 = petits > 0 ? petits * (acier ? AjustementB(diamètre) : AjustementC(diamètre)) : 0;
    // The Kv loss in daPa, for water at about 1000 kg/m³, over the dynamic pressure. 500 kg/h
    // through a Kv of 5 loses (0.1 * 500 / 5)² = 100 daPa; with pd = 50 the term is 2.
    const double z3 = kv > 0 && pd > 0 ? std::pow(0.1 * débitKv / kv, 2) / pd : 0;
    // Each term is filtered alone, so one that is not finite does not wipe out the other two.
    return Positif(z1) + Positif(z2) + Positif(z3);
}

std::string DzétaAller::Coefficient() const
{
    thread_local DernierTexte sommes;
    return UneDécimale(sommes, LitNombre(Dzéta) + LitNombre(Complémentaire));
}

DzétaAller CoefficientAller(const CelluleDzéta& c, double évalué, double voisin, std::string_view liste, double diamètre,
                            double pd)
{
    // Two last texts, because the fixed and extra values alternate and would keep displacing each
    // other in a single one.
    thread_local DernierTexte fixes, supplémentaires;
    // On the supply the evaluated flow also serves as the flow of the Kv; CoefficientRetour
    // receives that one separately.
    return {UneDécimale(fixes, LitNombre(PartieFixe(c, évalué, voisin, diamètre, false))),
            UneDécimale(supplémentaires, PartieSupplémentaire(liste, c.catégorie, diamètre, évalué, pd) / 2)};
}

std::string CoefficientRetour(const CelluleDzéta& c, double évalué, double voisin, std::string_view liste, double diamètre,
                              double pd, double débitKv)
{
    return UneDécimale(LitNombre(PartieFixe(c, évalué, voisin, diamètre, true)) +
                       PartieSupplémentaire(liste, c.catégorie, diamètre, débitKv, pd) / 2);
}

CelluleDzéta LitCelluleDzéta(const VariablesCommunes& v, int x, int y)
{
    CelluleDzéta c;
    c.pièce = v.Dessin(x, y);
    const ChampsEnPlace champ(v.DonnéesCellule, x, y);  // nine fields of one record
    for (int k = 1; k <= 4; ++k) {
        c.débits[static_cast<std::size_t>(k)] = LitNombre(champ(DébitTube(k)));
        c.désignations[static_cast<std::size_t>(k)].assign(champ(DésignationTube(k)));
    }
    c.catégorie.assign(champ(CatégorieTube));
    return c;
}

// Null when the size is not known yet. CalculDzétaAller uses the entry at once, before anything
// else is stored in the table.
const TaillesCalculées::Taille* TaillesCalculées::Cherche(int x, int y, int tube, double débit) const
{
    return table_.Trouve({static_cast<std::uint32_t>(IndexCellule(x, y)), tube, débit});
}

void TaillesCalculées::Retient(int x, int y, int tube, double débit, Taille taille)
{
    // A flow that is not a number is never found again: nothing is kept for it.
    table_.Garde({static_cast<std::uint32_t>(IndexCellule(x, y)), tube, débit}, taille);
}

Résultat CalculDzétaAller(ContexteCalcul& c, int x, int y, const CelluleDzéta& cellule, double évalué, double voisin,
                          int tube, DzétaAller& dzéta, TaillesCalculées* déjà)
{
    VariablesCommunes& v = c.v();
    // Only the size is reused. The flow met and the list of extra losses are not in the key, so
    // the coefficient is worked out again each time. The series, designation and roughness are not
    // in it either: a table must not outlive a change to them.
    if (const TaillesCalculées::Taille* t = déjà ? déjà->Cherche(x, y, tube, évalué) : nullptr) {
        dzéta = CoefficientAller(cellule, évalué, voisin, LitListe(v, x, y, tube), t->diamètre, t->pressionDynamique);
        return Résultat::Succès();
    }
    SectionTube s;
    s.Débit = FormatGénéral(évalué);
    s.Code = cellule.catégorie;
    s.Désignation = cellule.désignations[static_cast<std::size_t>(tube)];
    s.Ligne = LitChamp(v.DonnéesCellule, x, y, LigneTube(tube));
    s.Rugosité = RugositéTube(v.DonnéesCellule, x, y).value_or(0);
    // A failure leaves before Retient and before dzéta is written, so no failed size is stored and
    // the caller's coefficient stays as it was.
    if (Résultat r = ChoixCalculTube(v, c.sources, v.Réglages, s, x, y, DiamètreImposé(tube)); !r) return r;
    if (déjà) déjà->Retient(x, y, tube, évalué, {s.Diamètre, s.PressionDynamique});
    dzéta = CoefficientAller(cellule, évalué, voisin, LitListe(v, x, y, tube), s.Diamètre, s.PressionDynamique);
    return Résultat::Succès();
}

Résultat CalculDzétaRetour(ContexteCalcul& c, int x, int y, const CelluleDzéta& cellule, std::string_view liste,
                           double évalué, double voisin, double débitKv, std::string& dzéta)
{
    VariablesCommunes& v = c.v();
    SectionTube s;
    s.Débit = FormatGénéral(évalué);
    s.Code = cellule.catégorie;
    // Unlike the supply, no tube number is given, so the designation comes from the first of tubes
    // 1 to 4 with this flow.
    if (const auto k = TubeDuDébit(cellule, {1, 2, 3, 4}, évalué)) s.Désignation = cellule.désignations[static_cast<std::size_t>(*k)];
    s.Rugosité = RugositéTube(v.DonnéesCellule, x, y).value_or(0);
    if (Résultat r = PerteChargeTubeNommé(v, c.sources, v.Réglages, s); !r) return r;
    dzéta = CoefficientRetour(cellule, évalué, voisin, liste, s.Diamètre, s.PressionDynamique, débitKv);
    return Résultat::Succès();
}
