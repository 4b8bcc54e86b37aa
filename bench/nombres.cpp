// Reading and showing a million numbers: what a large network's open, calculation and results
// sheet ask of the number routines.
#include "socle/FormatNombres.h"
#include "socle/Nombres.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {
constexpr std::size_t Nombre = 1'000'000;

const std::vector<double>& Valeurs()
{
    static const std::vector<double> valeurs = [] {
        std::mt19937_64 alea(7);
        std::lognormal_distribution<double> loi(3.0, 2.5);  // from thousandths to millions
        std::vector<double> v(Nombre);
        for (auto& x : v) x = (alea() & 1 ? 1 : -1) * loi(alea);
        return v;
    }();
    return valeurs;
}

const std::vector<std::string>& Textes()
{
    static const std::vector<std::string> textes = [] {
        std::vector<std::string> t;
        t.reserve(Nombre);
        for (double x : Valeurs()) t.push_back(Format(x, "###,##0.000"));
        return t;
    }();
    return textes;
}

void LectureSimple(benchmark::State& état)
{
    const auto& textes = Textes();
    for (auto _ : état) {
        double somme = 0;
        for (const auto& t : textes) somme += LitNombre(t);
        benchmark::DoNotOptimize(somme);
    }
    état.SetItemsProcessed(static_cast<std::int64_t>(état.iterations() * Nombre));
}

void LectureTexteEnNombre(benchmark::State& état)
{
    const auto& textes = Textes();
    for (auto _ : état) {
        double somme = 0;
        for (const auto& t : textes) somme += TexteEnNombre(t);
        benchmark::DoNotOptimize(somme);
    }
    état.SetItemsProcessed(static_cast<std::int64_t>(état.iterations() * Nombre));
}

void FormatMasque(benchmark::State& état, const char* masque)
{
    const auto& valeurs = Valeurs();
    for (auto _ : état) {
        std::size_t longueur = 0;
        for (double x : valeurs) longueur += Format(x, masque).size();
        benchmark::DoNotOptimize(longueur);
    }
    état.SetItemsProcessed(static_cast<std::int64_t>(état.iterations() * Nombre));
}

void FormatGénéralMillion(benchmark::State& état)
{
    const auto& valeurs = Valeurs();
    for (auto _ : état) {
        std::size_t longueur = 0;
        for (double x : valeurs) longueur += FormatGénéral(x).size();
        benchmark::DoNotOptimize(longueur);
    }
    état.SetItemsProcessed(static_cast<std::int64_t>(état.iterations() * Nombre));
}
}  // namespace

BENCHMARK(LectureSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureTexteEnNombre)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, milliers, "###,##0.00")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, decimales, "##0.000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, entier, "00")->Unit(benchmark::kMillisecond);
BENCHMARK(FormatGénéralMillion)->Unit(benchmark::kMillisecond);
