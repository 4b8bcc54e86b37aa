/*
 * Rebuilds the summary grid from the sheet in a fixed order: set-up, copying the chosen radiators
 * from row 4 down, sorting, counting identical ones, pricing, totals, the valve phase, and last
 * the closing of the exchange file. One ExécutionRécapitulation carries the grids, the totals and
 * the file's lines through these steps. Each step relies on the rows left by the one before:
 * counting leaves empty rows below the items, pricing stops at the first of them, and that row E
 * places the totals. The file is closed at the very end, so an early return never reaches it.
 */
#include "radiators/Recapitulation.h"

#include "radiators/FeuilleRadiateurs.h"
#include "radiators/RecapitulationInterne.h"
#include "socle/Nombres.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

// Indexed by column, so the count must match the nine columns set below. The 0 hides column 0,
// whose text still goes to the exchange file.
constexpr std::array<int, 9> LargeursRécapitulation = {0, 2400, 1700, 1800, 360, 700, 1100, 1100, 2100};

// Whatever way the summary ends: its grid draws again, the flag of a running summary drops.
class FinExécution {
public:
    FinExécution(ÉtatFenêtreRadiateurs& fenêtre, Grille& g) : fenêtre_(fenêtre), g_(g)
    {
        fenêtre_.RécapitulationEnCours = true;
    }
    ~FinExécution()
    {
        g_.SetRedraw(true);
        fenêtre_.RécapitulationEnCours = false;
    }
    // A copy's destructor would drop the flag while the run is still going.
    FinExécution(const FinExécution&) = delete;
    FinExécution& operator=(const FinExécution&) = delete;

private:
    ÉtatFenêtreRadiateurs& fenêtre_;
    Grille& g_;
};

std::string SansBlancsDevant(std::string texte)
{
    // An empty or all-blank text gives npos; the minimum brings it down to the size, so everything
    // is erased. With two leading blanks, "  22" becomes "22".
    texte.erase(0, std::min(texte.find_first_not_of(' '), texte.size()));
    return texte;
}

}  // namespace

ExécutionRécapitulation::ExécutionRécapitulation(ContexteRadiateurs& contexte)
    : r(contexte),
      g(contexte.Récapitulation()),
      f(contexte.Feuille())
{
}

std::string ExécutionRécapitulation::Clé(int ligne) const
{
    std::string clé(g.TexteVue(ligne, 1));
    clé.append(g.TexteVue(ligne, 2)).append(g.TexteVue(ligne, 3));
    return clé;
}

void ExécutionRécapitulation::Trie(int première, int dernière, int clé1, int clé2)
{
    // A range of one row would sort the whole grid.
    if (dernière > première) {
        g.SetRow(première);
        g.SetRowSel(dernière);
        g.SetCol(clé1);
        g.SetColSel(clé2);
        g.Sort(TriGénériqueCroissant);
    }
    g.SetRow(première);
    g.SetCol(0);
}

void ExécutionRécapitulation::Compte(int première, int dernière, const std::function<void(int)>& prix)
{
    // Each item takes the count of its later copies, which go, two empty rows coming in at the end
    // of the grid for each. The rows are first put in order on their keys alone: moving the grid's
    // rows for every copy would cost a thousand moves of the whole summary.
    const int fenêtre = dernière - première + 1;
    // The plan below needs the range to lie within the grid and to start at a row number above the
    // count of fixed rows. An empty range also goes to the other method, whose loop then does
    // nothing.
    if (fenêtre <= 0 || première <= g.FixedRows() || dernière >= g.Rows()) {
        CompteLigneÀLigne(première, dernière, prix);
        return;
    }
    // The rows from `première` to the grid's end, by their item's number (-1 for no item), then the
    // empty rows that come in.
    std::unordered_map<std::string, int> numéros;
    std::vector<int> suite;   // the summary's rows from `première`, as the removals leave them
    std::vector<int> items;   // the item number of each of those rows
    const int lignes = g.Rows();
    suite.reserve(static_cast<std::size_t>(lignes - première));
    items.reserve(static_cast<std::size_t>(lignes - première));
    for (int l = première; l < lignes; ++l) {
        const std::string clé = Clé(l);
        suite.push_back(l);
        // A key already seen keeps its number, a new one takes the next: keys A, B, A get 0, 1, 0.
        // The search for copies then compares integers instead of texts.
        items.push_back(CelluleVide(clé) ? -1 : numéros.try_emplace(clé, static_cast<int>(numéros.size())).first->second);
    }
    std::vector<std::string> nombres(static_cast<std::size_t>(fenêtre));
    std::vector<int> retirées;
    // With rows 4 to 6 holding A, A, B, position 0 finds its copy at 1: the count becomes 2, row 5
    // is noted for removal and B slides to position 1, where it counts 1. Position 2 is then an
    // incoming row, skipped. The index q stays put after a removal because the next row has moved
    // under it.
    for (int p = 0; p < fenêtre; ++p) {
        const int item = items[static_cast<std::size_t>(p)];
        if (item < 0) continue;
        std::string nombre(1, '1');
        for (int q = p + 1; q < fenêtre;) {
            if (items[static_cast<std::size_t>(q)] != item) {
                ++q;
                continue;
            }
            nombre = Format(LitNombre(nombre) + 1, "##,##0");
            retirées.push_back(suite[static_cast<std::size_t>(q)]);
            suite.erase(suite.begin() + q);
            items.erase(items.begin() + q);
            // Two entries for each one erased mirror the grid's empty rows and keep both lists at
            // least as long as the range, so the indexes stay valid. The -1 never matches an item.
            suite.insert(suite.end(), 2, -1);
            items.insert(items.end(), 2, -1);
        }
        nombres[static_cast<std::size_t>(p)] = std::move(nombre);
    }
    if (!retirées.empty()) {
        std::sort(retirées.begin(), retirées.end());
        // The first removal as the grid has always made it (the top row kept within the rows
        // left), the empty rows appended, then the other removals at once.
        const int première_retirée = retirées.front();
        g.RemoveItem(première_retirée);
        for (std::size_t n = 0; n < 2 * retirées.size(); ++n) g.AddItem("");
        std::vector<int> autres(retirées.begin() + 1, retirées.end());
        // The first removal had the lowest number, so the rows still to go have each moved up by
        // one: for 5, 7, 8, row 5 goes first, then 6 and 7.
        for (int& l : autres) --l;
        g.RemoveItems(autres);
    }
    // Cells are written only now that the rows have their final places: position p of the lists is
    // row première + p of the grid. The quantity is in column 5 before the item is priced.
    for (int p = 0; p < fenêtre; ++p) {
        Pas();
        if (items[static_cast<std::size_t>(p)] < 0) continue;
        const int i = première + p;
        g.SetTextMatrix(i, 4, "nb");
        g.SetTextMatrix(i, 5, nombres[static_cast<std::size_t>(p)]);
        if (prix) prix(i);
    }
}

void ExécutionRécapitulation::CompteLigneÀLigne(int première, int dernière, const std::function<void(int)>& prix)
{
    for (int i = première; i <= dernière; ++i) {
        Pas();
        const std::string clé = Clé(i);
        if (CelluleVide(clé)) continue;
        g.SetTextMatrix(i, 4, "nb");
        g.SetTextMatrix(i, 5, "1");
        // The row number advances only when nothing is removed, since a removal brings the next
        // row to k. The bound stays fixed, so rows from below the range may enter it and are
        // compared too.
        for (int k = i + 1; k <= dernière;) {
            if (Clé(k) != clé) {
                ++k;
                continue;
            }
            g.SetTextMatrix(i, 5, Format(LitNombre(g.TexteVue(i, 5)) + 1, "##,##0"));
            SuppressionLigneRécapitulation(g, k);
        }
        if (prix) prix(i);
    }
}

FinRécapitulation RécapitulationRadiateurs(ContexteRadiateurs& r, const OpérationsEnregistrement& opérations)
{
    // The steps let window events through, so a second request can arrive during a run. It leaves
    // before the guard is built; otherwise the guard's destructor would drop the flag of the first
    // run.
    if (r.fenêtre.RécapitulationEnCours) return FinRécapitulation::Ignorée;
    ExécutionRécapitulation x(r);
    // Whichever way the summary ends, its last step is shown.
    const ProgressionMontréeEnFin montrée(r.calcul);
    Grille& g = x.g;
    Grille& f = x.f;
    // Built after x and montrée, hence destroyed before them: the grid draws again and the flag
    // drops before the last progress step is shown.
    const FinExécution fin(r.fenêtre, g);
    VariablesCommunes& v = r.v();
    FenêtresCalcul& fenêtres = r.fenêtres();

    // Set-up: the title over the whole width, hidden row 1, the widths.
    g.Clear();
    g.SetCols(9);
    if (g.Rows() < 4) g.SetRows(4);
    g.SetMergeCells(FusionLibre);
    g.SetMergeRow(0, true);
    g.SetRowHeight(1, 0);
    g.SetRowHeight(0, 550);
    g.SetFillStyle(RemplissageSimple);
    g.SetRow(0);
    for (int c = 0; c < g.Cols(); ++c) {
        // The same text goes in every column so that the merged row shows it as one band.
        g.SetTextMatrix(0, c, "Récapitulation des radiateurs à eau chaude");
        g.SetCol(c);
        g.SetCellAlignment(AlignementCentreCentre);
        g.SetCellFontSize(12);
        g.SetCellFontBold(true);
        g.SetColWidth(c, LargeursRécapitulation[static_cast<std::size_t>(c)]);
    }
    g.SetGridLines(LignesGrillePlates);
    g.SetFocusRect(false);
    g.SetBackColor(v.CouleurInactive);
    // Pending events are handled while the grid still draws; drawing then stays off until the run
    // ends.
    r.calcul.événements.DoEventsSansSaisie();
    g.SetRedraw(false);
    // Only a starting size: AssureLigne adds rows when the collection needs more. A sheet of 100
    // rows gives 35 before EntierPair.
    g.SetRows(std::max(4, EntierPair(f.Rows() * 7.0 / 20)));
    x.courante = 3;
    PrépareProgression(r.calcul, AfficheurProgression::Feuille, 7560);
    fenêtres.ProgressionLégende(AfficheurProgression::Feuille, "Lecture des tableaux : ");

    // Collection: every chosen radiator of the sheet, table by table.
    TotauxRécapitulation& t = x.totaux;
    // Row L is recognised by its title, and the other values are read at fixed distances from it:
    // type and model one and two rows below, heat two above, flow five below. An empty cell in row
    // L means no radiator in that column.
    for (int L = 1; L <= f.Rows() - 2; ++L) {
        x.Pas(false);
        if (f.TexteVue(L, 1) != TitreLigne(DécalageRadiateur)) continue;
        f.SetMergeRow(L, false);
        for (int c = PremièreColonneRadiateur; c < f.Cols(); ++c) {
            if (CelluleVide(f.TexteVue(L, c))) continue;
            x.AssureLigne(++x.courante);
            g.SetTextMatrix(x.courante, 1, f.TexteVue(L, c));
            g.SetTextMatrix(x.courante, 2, SansBlancsDevant(f.TextMatrix(L + 1, c)));
            g.SetTextMatrix(x.courante, 3, f.TexteVue(L + 2, c));
            t.chaleur += LitNombre(f.TexteVue(L - 2, c));
            t.débit += LitNombre(f.TexteVue(L + 5, c));
            ++t.radiateurs;
        }
    }
    // The guard is still alive during the message, so the flag stays set until it is closed. By
    // then the previous summary has already been cleared.
    if (t.radiateurs < 2) {
        CacheProgression(r.calcul, AfficheurProgression::Feuille);
        fenêtres.FeuillePremierPlan(true);
        r.dialogues().MsgBox(std::string(MessageMinimumRécapitulation), BoutonsMessage::OK, IcôneMessage::Critique,
                             "Calorvane");
        return FinRécapitulation::Minimum;
    }

    // Identical radiators as one line.
    const int dernière = t.radiateurs + 3;
    x.Trie(4, dernière, 1, 3);
    x.Recommence();
    // Compte finds copies anywhere in the range, so the sort only settles the order of the lines.
    // No pricing is passed here: the callback returns nothing and could not stop the run, while a
    // missing tariff must.
    x.Compte(4, dernière, nullptr);
    for (int ligne = 4; ligne < g.Rows() && !g.TexteVue(ligne, 1).empty(); ++ligne) {
        g.SetRow(ligne);
        for (int c = 0; c < g.Cols(); ++c) {
            g.SetCol(c);
            g.SetCellAlignment(c == 2 ? AlignementGaucheCentre : AlignementDroiteCentre);
        }
    }
    g.SetMergeCells(FusionRestreinteLignes);
    const auto enTête = [&](int ligne, int colonne, std::string_view texte) {
        g.SetTextMatrix(ligne, colonne, texte);
        g.SetRow(ligne);
        g.SetCol(colonne);
        g.SetCellAlignment(AlignementCentreCentre);
        g.SetCellFontBold(true);
    };
    // Equal neighbouring texts merge: "Désignation" spans columns 1 to 5, "Prix € HT" 6 and 7, and
    // in the next row "Quantité" covers both the unit and the number.
    g.SetMergeRow(2, true);
    for (int c = 1; c <= 7; ++c) enTête(2, c, c <= 5 ? "Désignation" : "Prix € HT");
    g.SetMergeRow(3, true);
    const char* colonnes[] = {"Marque", "Type", "Modèle", "Quantité", "Quantité", "Unitaire", "Total"};
    for (int c = 1; c <= 7; ++c) enTête(3, c, colonnes[c - 1]);

    // Prices.
    x.Recommence();
    // Without duplicates no empty row lies in the range and the total goes just below it. Five
    // radiators of which two are copies leave items in rows 4 to 6, so E becomes 7.
    int E = dernière + 1;
    for (int ligne = 4; ligne <= dernière; ++ligne) {
        x.Pas();
        if (CelluleVide(g.TexteVue(ligne, 1))) {
            E = ligne;
            break;
        }
        if (!TarifRadiateur(r, ligne, t)) return FinRécapitulation::Abandonnée;
    }
    x.AssureLigne(E);
    double total = 0;
    for (int ligne = 4; ligne <= E; ++ligne) total += LitNombre(g.TexteVue(ligne, 7));
    g.SetTextMatrix(E, 7, Format(total, "###,##0.00"));
    g.SetRow(E);
    g.SetCol(7);
    g.SetCellFontBold(true);

    // The radiator lines of the exchange file.
    x.Recommence();
    for (int ligne = 4; ligne < g.Rows() && !g.TexteVue(ligne, 1).empty(); ++ligne) {
        x.Pas();
        std::string désignation = g.TextMatrix(ligne, 1);
        désignation.append(" ").append(g.TexteVue(ligne, 2)).append(" ").append(g.TexteVue(ligne, 3));
        x.boîte.Ligne(désignation);
        // Six lines per radiator, in this order: the joined designation, then unit, quantity, unit
        // price and columns 0 and 8. The line total of column 7 is left out.
        for (const int c : {4, 5, 6, 0, 8}) x.boîte.Ligne(g.TexteVue(ligne, c));
    }

    // The six totals.
    if (g.Rows() - 1 <= E + 6) g.SetRows(E + 10);
    const std::pair<std::string_view, std::string> totaux[] = {
        {"Nombre de radiateurs :", Format(t.radiateurs, "##,###")},
        {"Capacité en eau (litre) : ", Format(t.capacité, "###,###")},
        {"Exposant caractéristique mini (m) :", Format(t.exposantMini, "#.00")},
        {"Exposant caractéristique maxi (m) :", Format(t.exposantMaxi, "#.00")},
        {"Chaleur émise (W/h) :", Format(t.chaleur, "###,###,###")},
        {"Débit d'eau du circuit (kg/h) :", Format(t.débit, "###,###")},
    };
    for (int i = 0; i < 6; ++i) {
        g.SetTextMatrix(E + 1 + i, 1, totaux[i].first);
        g.SetTextMatrix(E + 1 + i, 2, totaux[i].second);
        x.boîte.Ligne(totaux[i].first);
        x.boîte.Ligne(totaux[i].second);
    }
    x.courante = E + 7;

    const bool robinets = x.Organes(E);
    // The end without valves leaves the progress strip as the run left it.
    if (robinets) CacheProgression(r.calcul, AfficheurProgression::Feuille);
    // Drawing resumes before the save, so a failure message appears over the finished summary.
    g.SetRedraw(true);
    // A failed save is only reported: the summary stays in the grid and the returned value still
    // depends on the valves alone.
    if (const Résultat écrit = x.boîte.Ferme(r.calcul.sources.DossierSuite, opérations); !écrit) {
        fenêtres.FeuillePremierPlan(false);
        r.dialogues().MsgBox("Erreur lors de l'enregistrement de " + std::string(NomBoîteAuxLettres) + ".",
                             BoutonsMessage::OK, IcôneMessage::Critique, "Calorvane.");
        fenêtres.FeuillePremierPlan(true);
    }
    return robinets ? FinRécapitulation::Complète : FinRécapitulation::SansRobinet;
}
