// The results window on the sheet of a generated building of 1 000 radiators (some 190 000 rows,
// two million texts), shown offscreen and painted for real: what the user waits for when the
// window opens on a new sheet (the sheet taken into the window, its columns fitted to their texts,
// the first picture; the same cells under a new version, and a sheet calculated anew), when the
// scroll bar is dragged to the end and back, and when one column changes width.
#include "calculation/CommandesCalcul.h"
#include "calculation/PassageReseaux.h"
#include "calculation/qt/CalculsHydravex.h"
#include "calculation/qt/Frm_CalculsReseaux.h"
#include "mainwindow/qt/Form1.h"
#include "plateforme/GrilleWidget.h"
#include "reseaux/BancCalcul.h"

#include "PrincipalQt.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Counts the paints of the grid's cells, to show that each step measured paints once.
struct CompteurPeintures : QObject {
    int peintures = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++peintures;
        return false;
    }
};

// The main window and the results window over a working suite folder of their own (what the
// program writes stays there), the sheet of the building in the calculation's state.
struct FenêtreRésultats {
    BancCalcul calcul;
    DossierTemporaire dossier;
    PortsFactices faux;
    std::unique_ptr<InstallationPorts> installation;
    Frm_CalculsReseaux* w = nullptr;
    CompteurPeintures compteur;

    explicit FenêtreRésultats(benchmark::State& state)
    {
        RéseauGénéré r;
        if (!calcul.Génère({1000, 1}, r)) {
            state.SkipWithError("génération");
            return;
        }
        // The generator chooses no radiators for so large a building: the first Calculer writes
        // the supply sections and stops there, the radiator sheet left to its radiators.
        calcul.fenêtres.construitFeuille = [this] { calcul.v().ErreurFeuilleRadiateurs = true; };
        Calculer(calcul.contexte, PasseCalculComplète());
        if (!calcul.Messages().empty()) {
            state.SkipWithError(calcul.Messages()[0].texte.c_str());
            return;
        }
        SuiteDeTravail(dossier, DossierSuiteConstruite());
        ::setenv("CALORVANE_SUITE", dossier.Chemin().c_str(), 1);
        installation = std::make_unique<InstallationPorts>(faux.ports());
        InstalleCalculsHydravex();
        Form1& f = Form1::instance();
        f.resize(1024, 720);
        f.show();
        CalculsHydravex::instance().État().FeuilleRésultats = calcul.état->FeuilleRésultats;
        f.Command1_Click(25);
        w = &Frm_CalculsReseaux::instance();
        QApplication::processEvents();
        w->FlexGrid1->vue()->viewport()->installEventFilter(&compteur);
    }
    ~FenêtreRésultats()
    {
        Frm_CalculsReseaux::détruitInstance();
        Form1::détruitInstance();
        Form1::DéfinitCalculs({});
    }
    FenêtreRésultats(const FenêtreRésultats&) = delete;
    FenêtreRésultats& operator=(const FenêtreRésultats&) = delete;

    Grille& Feuille() { return CalculsHydravex::instance().État().FeuilleRésultats; }
    // The pending refreshes done and the grid painted (once: the paint of the update it asked for).
    void Peint() { QApplication::processEvents(); }
    void Compte(benchmark::State& state, int départ)
    {
        state.counters["peintures_par_pas"] =
            static_cast<double>(compteur.peintures - départ) / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    }
};

// A new sheet (the calculation's changed since the window took it) shown.
void BM_OuvertureFeuilleMilleRadiateurs(benchmark::State& state)
{
    FenêtreRésultats f(state);
    if (f.w == nullptr) return;
    Grille& feuille = f.Feuille();
    const int départ = f.compteur.peintures;
    for (auto _ : state) {
        // The same cells under a new version, as the end of a Calculer leaves them.
        feuille.SetRedraw(false);
        feuille.SetRedraw(true);
        f.w->Actualise();
        f.Peint();
    }
    f.Compte(state, départ);
    state.counters["lignes"] = feuille.Rows();
}
BENCHMARK(BM_OuvertureFeuilleMilleRadiateurs)->Unit(benchmark::kMillisecond);

// The window opened after a new Calculer: a sheet whose rows are all stored anew, while the
// window's copy still holds the rows of the calculation before (which it then gives up and frees),
// as when the user calculates again and looks at the results. The calculation is not timed.
void BM_OuvertureAprèsUnNouveauCalcul(benchmark::State& state)
{
    FenêtreRésultats f(state);
    if (f.w == nullptr) return;
    const int départ = f.compteur.peintures;
    for (auto _ : state) {
        state.PauseTiming();
        Calculer(f.calcul.contexte, PasseCalculComplète());
        f.Feuille() = f.calcul.état->FeuilleRésultats;
        state.ResumeTiming();
        f.w->Actualise();
        f.Peint();
    }
    f.Compte(state, départ);
    state.counters["lignes"] = f.Feuille().Rows();
    // The rows stored, and the distinct blocks among them (the rest repeat a row cell for cell):
    // what the window's walks of the sheet read.
    const Grille& g = f.w->FlexGrid1->grille();
    std::vector<std::uintptr_t> blocs;
    for (int r = 0; r < g.Rows(); ++r)
        if (const std::uintptr_t b = g.BlocDeLaLigne(r)) blocs.push_back(b);
    state.counters["stockées"] = static_cast<double>(blocs.size());
    std::sort(blocs.begin(), blocs.end());
    state.counters["blocs"] = static_cast<double>(std::unique(blocs.begin(), blocs.end()) - blocs.begin());
}
BENCHMARK(BM_OuvertureAprèsUnNouveauCalcul)->Unit(benchmark::kMillisecond)->Iterations(6);

// The vertical bar from its start to its end, then back (each a step the user sees).
void BM_DéfilementJusquAuBout(benchmark::State& state)
{
    FenêtreRésultats f(state);
    if (f.w == nullptr) return;
    QScrollBar& barre = *f.w->FlexGrid1->barreVerticale();
    bool enBas = false;
    const int départ = f.compteur.peintures;
    for (auto _ : state) {
        enBas = !enBas;
        barre.setValue(enBas ? barre.maximum() : barre.minimum());
        f.Peint();
    }
    f.Compte(state, départ);
    barre.setValue(barre.maximum());
    f.Peint();
    if (f.w->FlexGrid1->grille().TopRow() < 1000) state.SkipWithError("pas défilé");
}
BENCHMARK(BM_DéfilementJusquAuBout)->Unit(benchmark::kMillisecond);

// One column (the room's name) made wider, then back, scrolled half-way down.
void BM_LargeurDUneColonne(benchmark::State& state)
{
    FenêtreRésultats f(state);
    if (f.w == nullptr) return;
    Grille& g = f.w->FlexGrid1->grille();
    QScrollBar& barre = *f.w->FlexGrid1->barreVerticale();
    barre.setValue(barre.maximum() / 2);
    f.Peint();
    const int largeur = g.ColWidth(2);
    bool large = false;
    const int départ = f.compteur.peintures;
    for (auto _ : state) {
        large = !large;
        g.SetColWidth(2, large ? largeur + 600 : largeur);
        f.w->FlexGrid1->Actualiser();
        f.Peint();
    }
    f.Compte(state, départ);
}
BENCHMARK(BM_LargeurDUneColonne)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return ExécuteBancsQt<QApplication>(argc, argv);
}
