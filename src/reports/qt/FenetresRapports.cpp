/*
 * Fills the callbacks through which the main window opens the report windows, and holds the
 * radiator sheet's callbacks that those windows read.
 */
#include "reports/qt/FenetresRapports.h"

#include "mainwindow/qt/Form1.h"
#include "reports/qt/Frm_CourbePompe.h"
#include "reports/qt/Frm_Metre.h"
#include "reports/qt/Frm_Recapitulation.h"

namespace {
// Its functions are empty until they are set, so callers test each one before calling it.
RappelsFeuilleRadiateurs s_feuille;
}

void DéfinitFeuilleRadiateurs(RappelsFeuilleRadiateurs rappels) { s_feuille = std::move(rappels); }
const RappelsFeuilleRadiateurs& FeuilleRadiateurs() { return s_feuille; }

void MontreCourbePompe(Form1& fenêtre, bool modale)
{
    Frm_CourbePompe& f = Frm_CourbePompe::Instance(fenêtre);
    // `modale` has no effect on a window already visible.
    if (f.isVisible()) {
        f.raise();
        f.activateWindow();
        return;
    }
    if (modale) {
        // Returns once the dialog is closed and, with WA_DeleteOnClose, destroyed: `f` must not be
        // used after it.
        f.exec();
    } else {
        f.show();
    }
}

void InstalleRapports()
{
    Form1::RappelsRapports r;
    r.MontreRécapitulation = [](Form1& f, Récapitulation genre) { FenetreRecapitulation::Affiche(f, genre); };
    // The pipe overview first when both are open, as the main window's click rule says.
    r.SélectionLigne1 = [](Form1&, Récapitulation genre) {
        if (FenetreRecapitulation* w = FenetreRecapitulation::Existante(genre)) w->SélectionLigne1();
    };
    r.Métré = [](Form1& f) { Frm_Metre::Affiche(f); };
    r.CourbePompe = [](Form1& f) { MontreCourbePompe(f, true); };
    Form1::DéfinitRapports(std::move(r));
}
