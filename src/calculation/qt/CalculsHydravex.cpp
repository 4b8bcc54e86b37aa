/*
 * Ties the calculation to the main window. InstalleCalculsHydravex hands over the hooks; when the
 * window loads, one of them attaches it, and from then on each command builds a fresh context from
 * the window and passes it to the free function of the same name. Commands do nothing without a
 * window or while a calculation runs. When the window is destroyed, the state is replaced by a new
 * one.
 */
#include "calculation/qt/CalculsHydravex.h"

#include "calculation/CommandesCalcul.h"
#include "calculation/Effacement.h"
#include "calculation/PassageReseaux.h"
#include "calculation/qt/FenetresCalculQt.h"
#include "calculation/qt/Frm_Calculs.h"
#include "calculation/qt/Frm_CalculsReseaux.h"
#include "mainwindow/qt/Form1.h"
#include "mainwindow/qt/PanneauWidget.h"

CalculsHydravex::CalculsHydravex()
    : m_état(std::make_unique<ÉtatCalcul>()), m_fenêtres(std::make_unique<FenetresCalculQt>(*this))
{
}

CalculsHydravex& CalculsHydravex::instance()
{
    static CalculsHydravex calculs;
    return calculs;
}

void CalculsHydravex::Attache(Form1& fenêtre)
{
    m_form = &fenêtre;
    // destroyed is emitted from the QObject destructor, when the Form1 part is already gone, so
    // Détache may clear the pointer but must not use the window.
    QObject::connect(&fenêtre, &QObject::destroyed, [this] { Détache(); });
}

void CalculsHydravex::Détache()
{
    // The calculation's windows show the main window's state: they go with it, and a new main
    // window starts with a new calculation.
    Frm_Calculs::détruitInstance();
    Frm_CalculsReseaux::détruitInstance();
    m_form = nullptr;
    // A reference obtained earlier from État() is no longer valid after this line.
    m_état = std::make_unique<ÉtatCalcul>();
}

ContexteCalcul CalculsHydravex::Contexte()
{
    // There is no null test here: a window must be attached, which the commands below check before
    // they call.
    Form1& f = *m_form;
    const ÉtatPanneau& panneau = f.Frame1->État();
    const Ports& ports = PortsInstallés();
    return ContexteCalcul{f.Édition(),
                          *m_fenêtres,
                          ports.dialogues,
                          ports.événements,
                          *m_état,
                          SourcesTables{f.DossierDeLaSuite(), panneau.Combo1[ComboSérie].éléments},
                          panneau.Combo2[0].éléments,
                          panneau.Combo2[1].éléments};
}

void CalculsHydravex::Calculer()
{
    // The leading :: reaches the free function; the bare name would find the member, which takes
    // no arguments.
    CommeCalculer([](ContexteCalcul& c) { ::Calculer(c, PasseCalculComplète()); });
}

bool CalculsHydravex::CommeCalculer(const std::function<void(ContexteCalcul&)>& commande)
{
    if (m_form == nullptr || CalculEnCours()) return false;
    Form1& f = *m_form;
    // The pass lets events through: the panel takes no edit meanwhile (the clearing it would ask
    // is refused anyway), and the main window keeps the drawing until the end.
    f.Frame1->setEnabled(false);
    {
        ContexteCalcul c = Contexte();
        commande(c);
    }
    // Events let through by the command can destroy the window, and Détache then clears m_form.
    // The pointer is therefore tested before f is used again; the result is still true because the
    // command was run.
    if (m_form == nullptr) return true;
    f.Frame1->setEnabled(true);
    if (Frm_CalculsReseaux::existe()) Frm_CalculsReseaux::instance().Actualise();
    return true;
}

void CalculsHydravex::Enregistrer()
{
    if (m_form == nullptr || CalculEnCours()) return;
    ContexteCalcul c = Contexte();
    ::Enregistrer(c);
}

void CalculsHydravex::EffacementDébit()
{
    if (m_form == nullptr || CalculEnCours()) return;
    ContexteCalcul c = Contexte();
    ::EffacementDébit(c);
}

void InstalleCalculsHydravex()
{
    Form1::DéfinitCalculs({
        .Charge =
            [](Form1& fenêtre) {
                // The order matters: Form_Load reaches the settings through Principale(), which
                // needs the window attached.
                CalculsHydravex& calculs = CalculsHydravex::instance();
                calculs.Attache(fenêtre);
                Frm_Calculs::instance().Form_Load();
            },
        .MontreRéglages =
            [] {
                Frm_Calculs& réglages = Frm_Calculs::instance();
                réglages.AfficheRéglages();
                réglages.show();
                // show() alone does not bring an already visible window to the front.
                réglages.raise();
                réglages.activateWindow();
            },
        .MontreRésultats =
            [] {
                Frm_CalculsReseaux& résultats = Frm_CalculsReseaux::instance();
                résultats.show();
                résultats.raise();
                résultats.activateWindow();
            },
        .EffacementDébit = [] { CalculsHydravex::instance().EffacementDébit(); },
        .RéglagesOuverts =
            [] {
                if (Frm_Calculs::existe()) Frm_Calculs::instance().AfficheRéglages();
            },
        .CalculEnCours = [] { return CalculsHydravex::instance().CalculEnCours(); },
    });
}
