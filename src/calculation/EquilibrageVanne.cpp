#include "calculation/EquilibrageVanne.h"

#include "socle/TablePlate.h"
#include "socle/ChampsFichier.h"
#include "socle/Grille.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int ColonneDébitRetour = 25;
constexpr int ColonnePerteSection = 34;
constexpr int ColonneRobinet = 35;
constexpr int ColonneRaccord = 36;
constexpr int ColonneKv = 39;
constexpr int ColonneTotalCircuit = 40;
constexpr int ColonneTube = 41;
constexpr int ColonneTotalTrié = 42;
constexpr int ColonneDébutTrié = 43;
constexpr std::string_view Réglage = "Réglage";

// Nothing but the blanks SansBlancs takes away: a number starts with no blank, so its first
// character answers (these walks ask it of every row of the sheet, several times).
bool Vide(std::string_view texte)
{
    for (const char c : texte)
        if (c != ' ' && c != '\t') return false;
    return true;
}
double Valeur(const Grille& f, int ligne, int colonne) { return LitNombre(f.TexteVue(ligne, colonne)); }

// What the valves' walk asks of a row (columns 25, 36 and 40), as bits.
enum MarqueVanne : std::uint8_t {
    SansDébit = 1,   // column 25 blank: the row ends the circuit
    EnRéglage = 2,   // column 36 reads "Réglage"
    TotalÉcrit = 4,  // column 40 holds a circuit's total
};
std::uint8_t MarqueDeTextes(std::string_view débit, std::string_view raccord, std::string_view total)
{
    return static_cast<std::uint8_t>((Vide(débit) ? SansDébit : 0) | (raccord == Réglage ? EnRéglage : 0) |
                                     (Vide(total) ? 0 : TotalÉcrit));
}

// What the circuits' walk reads of a stored block of the sheet (below).
struct LuDuBloc {
    double section = 0;
    bool nommé = false;      // column 43 names a circuit's start
    bool sansDébit = false;  // column 25 blank: the row ends a circuit
    std::uint8_t marque = 0; // what the valves' walk asks of the row
    bool valide = false;
};

}  // namespace

int FinLignesÉcrites(const Grille& f) { return f.FinLignesStockées(); }

void EquilibrageVanne(Grille& f, double& plusGrand)
{
    const int lignes = f.Rows();
    // Rows from there on are empty: each walk below passes an empty row without a change, once
    // it has met one.
    const int écrites = std::min(lignes - 1, FinLignesÉcrites(f));
    // The circuits' totals.
    // A circuit's running total goes to the same two cells at each of its rows, cells this walk
    // does not read: only the last total is written, once the circuit (or its start) ends.
    int compteur = 2, début = 0;
    double total = 0;
    bool àÉcrire = false;
    // What the walk reads of a stored block (columns 1, 25, 34, 35, 36, 41 and 43), by the block
    // (Grille::BlocDeLaLigne): the rows of a section laid again on each path through it share one
    // block, so hold the same texts, and give what the first of them gave. A row the walk writes
    // may have its block changed in place or given up (and its address taken by another block):
    // what was read of that block is forgotten first.
    TablePlate<std::uintptr_t, LuDuBloc, RèglesBlocLigne> lus;
    // What the valves' walk (further below) asks of each row from 2 to the last one written, as
    // the texts stand then: marked at this walk's read of the row, and kept true through this
    // walk's and the valves' writes. A row not stored is empty: it ends a circuit.
    std::vector<std::uint8_t> marques(static_cast<std::size_t>(std::max(écrites, 1)) + 1, SansDébit);
    const auto oublie = [&](int ligne) {
        if (const std::uintptr_t bloc = f.BlocDeLaLigne(ligne); bloc != 0) lus.Garde(bloc, {});
    };
    const auto écrit = [&] {
        if (!àÉcrire) return;
        const std::string texte = Format(total, "0.0");
        oublie(début);
        f.SetTextMatrix(début, ColonneTotalCircuit, texte);
        marques[static_cast<std::size_t>(début)] |= TotalÉcrit;
        oublie(compteur);
        f.SetTextMatrix(compteur, ColonneTotalTrié, texte);
        f.SetTextMatrix(compteur, ColonneDébutTrié, Format(début, "0"));
        àÉcrire = false;
    };
    // The first filled row of each valve (cell and tube): the rows whose column 36 is filled stay
    // filled below (a "Réglage" becomes a pressure), so it is the same row all along. Gathered in
    // the same walk: the totals write none of the columns it reads (1, 36, 41). A row whose block
    // was met already names a valve already met.
    std::map<std::pair<std::string, std::string>, int> premières;
    // One walk over the stored rows, each read in one go; a row not stored is empty, so it ends a
    // circuit like a row without a return flow. What a row gives is read before any write, which
    // may move the row's storage.
    const auto fin = [&] {
        écrit();
        total = 0;
    };
    int suivante = 2;  // the row after the last one read
    // The rows whose column 43 names a circuit's start: below the sorted circuits' rows nothing
    // here writes that column, so they are those the walk sees (none, on a sheet laid by a pass),
    // and the valves' walk need not read every row's column 43 again.
    std::vector<int> débutsNommés;
    f.LitLignesÉcrites(2, écrites, [&](int ligne, const VueTextesLigne& textes) {
        if (ligne > suivante) fin();
        suivante = ligne + 1;
        LuDuBloc lu;
        {
            auto [déjà, nouveau] = lus.Place(f.BlocDeLaLigne(ligne));
            if (nouveau || !déjà->valide) {
                déjà->nommé = !Vide(textes.Texte(ColonneDébutTrié));
                if (!Vide(textes.Texte(ColonneRaccord)))
                    premières.emplace(std::pair{std::string(textes.Texte(1)), std::string(textes.Texte(ColonneTube))}, ligne);
                déjà->sansDébit = Vide(textes.Texte(ColonneDébitRetour));
                déjà->section = déjà->sansDébit ? 0
                                                : LitNombre(textes.Texte(ColonnePerteSection)) + LitNombre(textes.Texte(ColonneRobinet)) +
                                                      LitNombre(textes.Texte(ColonneRaccord));
                déjà->marque = MarqueDeTextes(textes.Texte(ColonneDébitRetour), textes.Texte(ColonneRaccord),
                                              textes.Texte(ColonneTotalCircuit));
                déjà->valide = true;
            }
            lu = *déjà;
        }
        marques[static_cast<std::size_t>(ligne)] = lu.marque;
        if (lu.nommé) débutsNommés.push_back(ligne);
        if (lu.sansDébit) {
            fin();
            return;
        }
        const double section = lu.section;
        if (total == 0) {
            écrit();
            début = ligne;
            ++compteur;
        }
        total += section;
        if (total > plusGrand) plusGrand = total;
        àÉcrire = true;
    });
    écrit();  // the last circuit, ended by the rows left or by the sheet's end
    // The exchange sort by decreasing total. Rows past the last circuit hold nothing (0) and the
    // totals are never negative, so no exchange ever reaches them: the rows of the circuits are
    // sorted in memory, in the same order of comparisons and exchanges.
    // The sort exchanges a total and the row it came from; the two texts of that row follow.
    struct Entrée {
        double total;
        int ligne;
    };
    std::vector<Entrée> entrées;
    std::vector<std::pair<std::string, std::string>> textes;  // columns 42 and 43, by row from 2
    const int dernière = std::min(compteur, lignes - 1);
    for (int ligne = 2; ligne <= dernière; ++ligne) {
        entrées.push_back({Valeur(f, ligne, ColonneTotalTrié), ligne});
        textes.emplace_back(f.TextMatrix(ligne, ColonneTotalTrié), f.TextMatrix(ligne, ColonneDébutTrié));
    }
    for (std::size_t i = 0; i + 1 < entrées.size(); ++i)
        for (std::size_t j = i + 1; j < entrées.size(); ++j)
            if (entrées[i].total < entrées[j].total) std::swap(entrées[i], entrées[j]);
    for (std::size_t i = 0; i < entrées.size(); ++i) {
        const auto& [texteTotal, texteDébut] = textes[static_cast<std::size_t>(entrées[i].ligne - 2)];
        f.SetTextMatrix(2 + static_cast<int>(i), ColonneTotalTrié, texteTotal);
        f.SetTextMatrix(2 + static_cast<int>(i), ColonneDébutTrié, texteDébut);
    }
    // The valves, circuit by circuit in that order.
    const double plusGrandAffiché = LitNombre(Format(plusGrand, "0.0"));
    // A row's marks: those of the circuits' walk for the rows it read (the sort writes columns 42
    // and 43 only), else from its texts (a named start may send the walk to row 0 or 1).
    const auto marque = [&](int ligne) -> std::uint8_t {
        if (ligne >= 2 && static_cast<std::size_t>(ligne) < marques.size()) return marques[static_cast<std::size_t>(ligne)];
        return MarqueDeTextes(f.TexteVue(ligne, ColonneDébitRetour), f.TexteVue(ligne, ColonneRaccord),
                              f.TexteVue(ligne, ColonneTotalCircuit));
    };
    const auto vanne = [&](int i) {
        if (Vide(f.TexteVue(i, ColonneDébutTrié))) return;
        double totalCircuit = 0;
        for (int ligne = static_cast<int>(Valeur(f, i, ColonneDébutTrié)); ligne <= lignes - 1; ++ligne) {
            const std::uint8_t m = marque(ligne);
            if (m & TotalÉcrit) totalCircuit = Valeur(f, ligne, ColonneTotalCircuit);
            if (m & EnRéglage) {
                const int première = premières.at({f.TextMatrix(ligne, 1), f.TextMatrix(ligne, ColonneTube)});
                if (f.TexteVue(première, ColonneRaccord) != Réglage) {
                    f.SetTextMatrix(ligne, ColonneRaccord, f.TextMatrix(première, ColonneRaccord));
                    f.SetTextMatrix(ligne, ColonneKv, f.TextMatrix(première, ColonneKv));
                } else {
                    const double reste = plusGrandAffiché - totalCircuit;
                    const std::string kv =
                        reste > 0 ? Format(0.1 * Valeur(f, ligne, ColonneDébitRetour) / std::sqrt(reste), "0.0") : "KVS";
                    f.SetTextMatrix(ligne, ColonneRaccord, Format(reste, "0.0"));
                    f.SetTextMatrix(ligne, ColonneKv, kv);
                }
                // Column 36 now holds a pressure, or the first row's text, which is no "Réglage".
                if (ligne >= 2 && static_cast<std::size_t>(ligne) < marques.size())
                    marques[static_cast<std::size_t>(ligne)] &= static_cast<std::uint8_t>(~EnRéglage);
            }
            if (m & SansDébit) break;
        }
    };
    const int borne = std::min(lignes - 2, écrites);
    for (int i = 2; i <= std::min(borne, dernière); ++i) vanne(i);
    for (const int i : débutsNommés)
        if (i > dernière && i <= borne) vanne(i);
}
