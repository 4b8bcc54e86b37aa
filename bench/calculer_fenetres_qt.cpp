// Calculer after a change of the settings on a generated building of 1 000 radiators, each with
// its radiator chosen, twice: without windows (the recording fakes, the project written by the
// real writer, the radiator sheet rebuilt with every column recalculated) and through Hydravex's
// windows on the offscreen platform (the main window with the project opened, the settings
// window's "Calculer", the real window adapters, the radiator sheet window, the events let through
// by Qt's event loop), then their ratio. The windows' progress is what the difference pays for.
// The building is the one of the benchmark of Calculer, in the "Maximale" mode at the window's
// default velocity; the command's last message (if any) is printed as each side's label and must
// be the same on both sides.
#include "BatimentFonte.h"
#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "calculation/qt/CalculsHydravex.h"
#include "calculation/qt/Frm_Calculs.h"
#include "mainwindow/FichierProjet.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/BoucleEvenementsQt.h"
#include "radiators/BancRadiateurs.h"
#include "radiators/ConstructionFeuille.h"
#include "radiators/qt/Frm_RadiateursCalculs.h"
#include "socle/DossierTemporaire.h"
#include "socle/PortsFactices.h"

#include "PrincipalQt.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int Radiateurs = 1000;

// Mean wall time of each side, ms, and its last message, for the comparison printed at the end.
double msSansFenêtres = 0;
double msFenêtres = 0;
std::string finSansFenêtres;
std::string finFenêtres;

// The building of the benchmark of Calculer.
std::unique_ptr<BancRadiateurs> Bâtiment(benchmark::State& state)
{
    auto banc = BâtimentRadiateursFonte(state, Radiateurs);
    // The "Maximale" mode the windows' side chooses, at the window's default velocity.
    banc->v().Réglages.VitesseMaximale = true;
    return banc;
}

// The wall time of the iterations alone (the building's generation and opening left out).
struct Chrono {
    double ms = 0;
    int fois = 0;
    double Moyenne() const { return fois > 0 ? ms / fois : 0; }
};
class Mesure {
public:
    explicit Mesure(Chrono& c) : c_(c) {}
    ~Mesure()
    {
        c_.ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0_).count();
        ++c_.fois;
    }
    Mesure(const Mesure&) = delete;
    Mesure& operator=(const Mesure&) = delete;

private:
    Chrono& c_;
    std::chrono::steady_clock::time_point t0_ = std::chrono::steady_clock::now();
};

VueProjet Vue(BancRadiateurs& banc) { return {banc.b.vue().VScroll1.Max, banc.b.vue().HScroll1.Max, 10000, 8000, 1, 1}; }

void BM_CalculerSansFenêtres(benchmark::State& state)
{
    auto banc = Bâtiment(state);
    BancRadiateurs* p = banc.get();
    p->b.fenêtres.construitFeuille = [p] { ConstruitFeuilleRadiateurs(p->r); };
    p->b.fenêtres.enregistre = [p, &state] {
        if (!EnregistreFichierProjet(p->b.dossier.Chemin() / "Bâtiment.hvx", p->v(), Vue(*p), p->v().Réglages))
            state.SkipWithError("enregistrement");
    };
    Chrono chrono;
    for (auto _ : state) {
        const Mesure m(chrono);
        banc->v().ParamètresPrécédents = {};
        banc->b.ports.dialogues.messages.clear();
        Calculer(banc->b.contexte, PasseCalculComplète());
    }
    msSansFenêtres = chrono.Moyenne();
    finSansFenêtres = banc->Messages().empty() ? std::string("sans message") : banc->Messages().back().texte;
    state.SetLabel(finSansFenêtres);
    state.counters["lignes_feuille"] = banc->f().Rows();
}

// Hydravex's main window and radiator sheet window over a suite folder of their own whose entries
// lead to the built suite folder, the fakes as ports but Qt's event loop, the building opened.
class Hydravex {
public:
    explicit Hydravex(benchmark::State& state)
    {
        namespace fs = std::filesystem;
        const fs::path suite = DossierSuiteConstruite();
        for (const auto& entrée : fs::directory_iterator(suite)) {
            const std::string nom = entrée.path().filename().string();
            if (nom == "TestRéseaux1.txt" || nom == "Dossiers") continue;
            const fs::path cible = dossier_.Chemin() / nom;
            if (entrée.is_directory()) fs::create_directory_symlink(entrée.path(), cible);
            else fs::create_symlink(entrée.path(), cible);
        }
        fs::create_directory(dossier_.Chemin() / "Dossiers");
        ::setenv("CALORVANE_SUITE", dossier_.Chemin().c_str(), 1);
        InstalleCalculsHydravex();
        InstalleFeuilleRadiateursCalculs();

        // The building written by the real writer, then opened as the engineer opens it.
        const fs::path projet = dossier_.Chemin() / "Dossiers" / "Bâtiment.hvx";
        {
            auto banc = Bâtiment(state);
            if (!EnregistreFichierProjet(projet, banc->v(), Vue(*banc), banc->v().Réglages)) state.SkipWithError("projet");
        }
        Form1& f = Form1::instance();
        f.resize(1024, 720);
        f.show();
        QApplication::processEvents();
        faux_.dialogues.réponsesOuverture = {projet.string()};
        f.MnuOuvrir->trigger();
        // The velocity mode is not saved with a project: the engineer chooses it again.
        f.MnuCalculs->trigger();
        Frm_Calculs::instance().Option1[0]->click();
        QApplication::processEvents();
        if (f.Variables().NombreRadiateurs() != Radiateurs) state.SkipWithError("ouverture");
    }
    ~Hydravex()
    {
        Form1::détruitInstance();
        Form1::DéfinitFeuilleRadiateurs({});
        Form1::DéfinitCalculs({});
        ::unsetenv("CALORVANE_SUITE");
    }
    Hydravex(const Hydravex&) = delete;
    Hydravex& operator=(const Hydravex&) = delete;

    // "Calculer" of the settings window.
    void Calculer()
    {
        Form1::instance().Variables().ParamètresPrécédents = {};
        faux_.dialogues.messages.clear();
        Frm_Calculs::instance().Command1->click();
    }
    std::string DernierMessage() const
    {
        return faux_.dialogues.messages.empty() ? std::string("sans message") : faux_.dialogues.messages.back().texte;
    }

private:
    DossierTemporaire dossier_;
    PortsFactices faux_;
    BoucleÉvénementsQt événements_;
    InstallationPorts installation_{Ports{faux_.dialogues, faux_.programmes, faux_.pressePapiers, faux_.imprimante,
                                          faux_.captureÉcran, faux_.http, faux_.réglages, événements_}};
};

void BM_CalculerParLesFenêtres(benchmark::State& state)
{
    Hydravex h(state);
    Chrono chrono;
    for (auto _ : state) {
        const Mesure m(chrono);
        h.Calculer();
        // What the run left for the windows to repaint, as the event loop does when it ends.
        QApplication::processEvents();
    }
    msFenêtres = chrono.Moyenne();
    finFenêtres = h.DernierMessage();
    state.SetLabel(finFenêtres);
}

}  // namespace

// An iteration takes seconds: two give the measure.
BENCHMARK(BM_CalculerSansFenêtres)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK(BM_CalculerParLesFenêtres)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

int main(int argc, char** argv)
{
    ExécuteBancsQt<QApplication>(argc, argv);
    if (msSansFenêtres <= 0 || msFenêtres <= 0) return 0;
    const bool pareils = finFenêtres == finSansFenêtres;
    std::printf("fenêtres / sans fenêtres : %.0f ms / %.0f ms = %.2f (but : 1,5 au plus)%s\n", msFenêtres, msSansFenêtres,
                msFenêtres / msSansFenêtres, pareils ? "" : " ; les deux calculs finissent autrement !");
    return pareils ? 0 : 1;
}
