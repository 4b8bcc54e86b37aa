/*
 * Holds the callbacks into the radiator sheet and opens the heating curve: window created,
 * parameters asked for, drawing requested, then shown. Both callbacks start empty, so their users
 * test them before calling.
 */
#include "browser/qt/FenetresCourbe.h"

#include "browser/qt/Frm_CourbeRegulation.h"
#include "browser/qt/Frm_ParametresCourbeRegulation.h"
#include "mainwindow/qt/Form1.h"

namespace {
RappelsFeuilleCourbe s_feuille;
}

void DéfinitFeuilleCourbe(RappelsFeuilleCourbe rappels) { s_feuille = std::move(rappels); }
const RappelsFeuilleCourbe& FeuilleCourbe() { return s_feuille; }

void InstalleCourbeRégulation()
{
    Form1::DéfinitCourbeRégulation([](Form1& f) { MontreCourbeRégulation(f, true); });
}

void MontreCourbeRégulation(Form1& fenêtre, bool modale)
{
    if (Frm_CourbeRegulation* ouverte = Frm_CourbeRegulation::Existante(); ouverte && ouverte->isVisible()) {
        ouverte->raise();
        ouverte->activateWindow();
        return;
    }
    Frm_CourbeRegulation& courbe = Frm_CourbeRegulation::Instance(fenêtre);
    // The load: the sheet leaves the topmost layer, then the parameters are asked for.
    if (s_feuille.QuittePremierPlan) s_feuille.QuittePremierPlan();
    // The dialog's result is not looked at: the curve opens however the dialog was closed.
    Frm_ParametresCourbeRegulation::Instance(fenêtre).exec();
    courbe.DemandeTracé();
    if (modale) courbe.exec();
    else courbe.show();
}
