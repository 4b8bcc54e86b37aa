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

// Runs `un` on each of the million entries every iteration, adding up what it gives so that none
// of the work can be optimised away.
template <typename Entrée, typename Un>
void SurLeMillion(benchmark::State& état, const std::vector<Entrée>& entrées, Un un)
{
    for (auto _ : état) {
        decltype(un(entrées.front())) total{};
        for (const auto& e : entrées) total += un(e);
        benchmark::DoNotOptimize(total);
    }
    état.SetItemsProcessed(static_cast<std::int64_t>(état.iterations() * Nombre));
}

void LectureSimple(benchmark::State& état)
{
    SurLeMillion(état, Textes(), [](const std::string& t) { return LitNombre(t); });
}

void LectureTexteEnNombre(benchmark::State& état)
{
    SurLeMillion(état, Textes(), [](const std::string& t) { return TexteEnNombre(t); });
}

void FormatMasque(benchmark::State& état, const char* masque)
{
    SurLeMillion(état, Valeurs(), [masque](double x) { return Format(x, masque).size(); });
}

void FormatGénéralMillion(benchmark::State& état)
{
    SurLeMillion(état, Valeurs(), [](double x) { return FormatGénéral(x).size(); });
}
}  // namespace

BENCHMARK(LectureSimple)->Unit(benchmark::kMillisecond);
BENCHMARK(LectureTexteEnNombre)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, milliers, "###,##0.00")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, decimales, "##0.000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatMasque, entier, "00")->Unit(benchmark::kMillisecond);
BENCHMARK(FormatGénéralMillion)->Unit(benchmark::kMillisecond);
