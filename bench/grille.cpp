// The grid model at the size of the largest results sheet: 25 000 rows of 60 columns.
#include "socle/Grille.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int Lignes = 25000;
constexpr int Colonnes = 60;

Grille GrillePleine()
{
    Grille g;
    g.SetCols(Colonnes);
    g.SetRows(Lignes);
    g.SetFixedRows(2);
    g.SetFixedCols(2);
    for (int r = 0; r < Lignes; ++r) {
        for (int c = 0; c < Colonnes; ++c) g.SetTextMatrix(r, c, std::to_string((r * 7919 + c * 104729) % 100000));
    }
    return g;
}

void RemplirCelluleParCellule(benchmark::State& état)
{
    for (auto _ : état) {
        Grille g = GrillePleine();
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(RemplirCelluleParCellule)->Unit(benchmark::kMillisecond);

void LireToutesLesCellules(benchmark::State& état)
{
    const Grille g = GrillePleine();
    for (auto _ : état) {
        std::size_t total = 0;
        for (int r = 0; r < Lignes; ++r) {
            for (int c = 0; c < Colonnes; ++c) total += g.TexteVue(r, c).size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(LireToutesLesCellules)->Unit(benchmark::kMillisecond);

// A window taking its copy of a full sheet, then a cell written into the copy.
void CopierPuisÉcrireUneCellule(benchmark::State& état)
{
    const Grille g = GrillePleine();
    for (auto _ : état) {
        Grille copie = g;
        copie.SetTextMatrix(Lignes / 2, 3, "écrit");
        benchmark::DoNotOptimize(copie.TexteVue(Lignes / 2, 3));
    }
}
BENCHMARK(CopierPuisÉcrireUneCellule)->Unit(benchmark::kMillisecond);

void TrierSurDeuxClés(benchmark::State& état)
{
    for (auto _ : état) {
        état.PauseTiming();
        Grille g = GrillePleine();
        g.SetRow(2);
        g.SetRowSel(Lignes - 1);
        g.SetCol(3);
        g.SetColSel(4);
        état.ResumeTiming();
        g.Sort(TriGénériqueCroissant);
        benchmark::DoNotOptimize(g.TexteVue(2, 3));
    }
}
BENCHMARK(TrierSurDeuxClés)->Unit(benchmark::kMillisecond);

// What the widget asks at every refresh: the merged cells of one screenful.
void FusionsDUnÉcran(benchmark::State& état)
{
    Grille g = GrillePleine();
    g.SetMergeCells(FusionRestreinteLignes);
    for (int c = 0; c < 6; ++c) g.SetMergeCol(c, true);
    g.SetMergeRow(0, true);
    for (auto _ : état) {
        benchmark::DoNotOptimize(g.PlagesFusionnées({12000, 2, 12050, Colonnes - 1}));
    }
}
BENCHMARK(FusionsDUnÉcran)->Unit(benchmark::kMicrosecond);

// A finished results sheet's repeated rows put in one block each: 190 000 rows of forty numbers
// laid as ten thousand distinct sections, as a Calculer on a 1 000-radiator building leaves them.
// Each round takes a copy (a pointer a row) and hashes, compares and shares its rows; the blocks
// the copy gives up stay the sheet's, so every round does the same work.
void PartagerLesLignesÉgales(benchmark::State& état)
{
    constexpr int LignesFeuille = 190000;
    constexpr int Distinctes = 10000;
    Grille g;
    g.SetCols(Colonnes);
    g.SetRows(LignesFeuille);
    g.SetFixedRows(2);
    for (int r = 2; r < LignesFeuille; ++r) {
        const int section = (r * 7919) % Distinctes;
        TextesLigne t;
        for (int c = 1; c <= 40; ++c) t.Écrit(c, std::to_string(section * 61 + c) + "." + std::to_string(c % 7));
        g.PoseTextes(r, t);
    }
    std::size_t partagées = 0;
    for (auto _ : état) {
        Grille copie = g;
        partagées = copie.PartageLignesÉgales();
        benchmark::DoNotOptimize(copie.TexteVue(LignesFeuille / 2, 3));
    }
    état.counters["lignes_partagées"] = static_cast<double>(partagées);
}
BENCHMARK(PartagerLesLignesÉgales)->Unit(benchmark::kMillisecond);

// The same sheet as the calculation lays it: each row laid from one of the ten thousand sections'
// kept rows (PoseLigne), so the rows of a section already hold one block, no copy beside. The share
// finds each row's block already the first one's, and does the same work at every round.
void PartagerDesLignesPoséesDeLignesGardées(benchmark::State& état)
{
    constexpr int LignesFeuille = 190000;
    constexpr int Distinctes = 10000;
    Grille sections;
    sections.SetCols(Colonnes);
    sections.SetRows(Distinctes);
    std::vector<Grille::LigneGardée> gardées;
    for (int s = 0; s < Distinctes; ++s) {
        TextesLigne t;
        for (int c = 1; c <= 40; ++c) t.Écrit(c, std::to_string(s * 61 + c) + "." + std::to_string(c % 7));
        sections.PoseTextes(s, t);
        gardées.push_back(sections.GardeLigne(s));
    }
    Grille g;
    g.SetCols(Colonnes);
    g.SetRows(LignesFeuille);
    g.SetFixedRows(2);
    for (int r = 2; r < LignesFeuille; ++r) g.PoseLigne(r, gardées[static_cast<std::size_t>((r * 7919) % Distinctes)]);
    for (auto _ : état) {
        benchmark::DoNotOptimize(g.PartageLignesÉgales());
        benchmark::DoNotOptimize(g.TexteVue(LignesFeuille / 2, 3));
    }
}
BENCHMARK(PartagerDesLignesPoséesDeLignesGardées)->Unit(benchmark::kMillisecond);

}  // namespace
