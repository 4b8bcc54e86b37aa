// The launcher's lists at a size far beyond a design office's: 5 000 studies and 2 000 links read
// from their files, put in order with the entry row opened, and written back as the start-up does.
#include "launcher/FichiersListes.h"
#include "launcher/GrillesListes.h"
#include "socle/PortsFactices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int Études = 5000;
constexpr int Liens = 2000;

std::string Champ(const std::string& texte) { return "\"" + texte + "\"\r\n"; }

// A folder with both lists, removed at the end.
struct DossierListes {
    std::filesystem::path chemin;

    DossierListes()
    {
        std::string modèle = (std::filesystem::temp_directory_path() / "calorvane-bench-XXXXXX").string();
        if (::mkdtemp(modèle.data()) != nullptr) chemin = modèle;
        std::string registre;
        for (int i = 0; i < Études; ++i) {
            // References in no order, some of them texts.
            const int n = (i * 7919) % 90000 + 10000;
            registre += Champ(i % 50 == 0 ? "R\xE9" "f " + std::to_string(n) : std::to_string(n));
            registre += Champ("Client " + std::to_string(i % 300));
            registre += Champ("R\xE9sidence " + std::to_string(i) + ", b\xE2timent " + std::to_string(i % 7));
            registre += Champ("Chauffage bitube, note de calcul");
            registre += Champ(std::to_string(1 + i % 28) + "/0" + std::to_string(1 + i % 9) + "/2025");
        }
        std::string liens;
        for (int i = 0; i < Liens; ++i) {
            liens += Champ("D\xE9signation " + std::to_string((i * 31) % 40));
            liens += Champ(i % 9 == 0 ? "" : "\xC9" "tude " + std::to_string((i * 17) % 25));
            liens += Champ("Nom " + std::to_string((i * 13) % 500));
            liens += Champ(i % 100 == 0 ? "ZZZZ" : "https://site" + std::to_string(i) + ".exemple.fr");
        }
        std::ofstream(chemin / "Etudes-R\xC3\xA9" "f\xC3\xA9rences.txt", std::ios::binary) << registre;
        std::ofstream(chemin / "Liens_Internet.txt", std::ios::binary) << liens;
    }
    ~DossierListes()
    {
        std::error_code e;
        std::filesystem::remove_all(chemin, e);
    }
};

void BM_ChargerTrierEnregistrer5000Études2000Liens(benchmark::State& state)
{
    DossierListes dossier;
    FauxDialogues dialogues;
    for (auto _ : state) {
        FichierListe fichierRegistre(dossier.chemin, NomRegistreEtudes, ChampsRegistre);
        FichierListe fichierLiens(dossier.chemin, NomListeLiens, ChampsLiens);
        Grille registre;
        Grille liens;
        PrépareGrilleRegistre(registre);
        ChargeRegistre(registre, fichierRegistre.Charge(dialogues));
        PrépareGrilleLiens(liens);
        ChargeLiens(liens, fichierLiens.Charge(dialogues));
        fichierRegistre.Enregistre(registre, dialogues);
        fichierLiens.Enregistre(liens, dialogues);
        benchmark::DoNotOptimize(registre.Rows() + liens.Rows());
    }
    if (!dialogues.messages.empty()) state.SkipWithError(dialogues.messages.front().texte.c_str());
}
BENCHMARK(BM_ChargerTrierEnregistrer5000Études2000Liens)->Unit(benchmark::kMillisecond);

// The orders alone, the lists read once beforehand: the register by reference, the links by
// designation, then object and name within it, each with its entry row.
void BM_Trier5000Études2000Liens(benchmark::State& state)
{
    DossierListes dossier;
    FauxDialogues dialogues;
    const ListeLue études = FichierListe(dossier.chemin, NomRegistreEtudes, ChampsRegistre).Charge(dialogues);
    const ListeLue liens = FichierListe(dossier.chemin, NomListeLiens, ChampsLiens).Charge(dialogues);
    for (auto _ : state) {
        Grille registre;
        Grille grilleLiens;
        PrépareGrilleRegistre(registre);
        ChargeRegistre(registre, études);
        PrépareGrilleLiens(grilleLiens);
        ChargeLiens(grilleLiens, liens);
        benchmark::DoNotOptimize(registre.Rows() + grilleLiens.Rows());
    }
    if (!dialogues.messages.empty()) state.SkipWithError(dialogues.messages.front().texte.c_str());
}
BENCHMARK(BM_Trier5000Études2000Liens)->Unit(benchmark::kMillisecond);

}  // namespace
