#pragma once
// Hydravex's calculation on its windows: the one calculation state of the program, the windows
// that answer the calculation (FenetresCalculQt), the context every command builds from the main
// window (its editing side, the panel's lists, the installed ports), and the commands the main
// window reaches through its hooks: the settings window, the results window, the clearing of the
// results and the state of a running Calculer.
#include "calculation/ContexteCalcul.h"
#include "calculation/EtatCalcul.h"

#include <functional>
#include <memory>

class Form1;
class FenetresCalculQt;

class CalculsHydravex {
public:
    // The program's one instance (made by InstalleCalculsHydravex).
    static CalculsHydravex& instance();

    // The main window it works for, from its start-up until it is destroyed (then the state and
    // the calculation's windows go with it).
    void Attache(Form1& fenêtre);
    bool Attachée() const { return m_form != nullptr; }
    Form1& Principale() { return *m_form; }

    ÉtatCalcul& État() { return *m_état; }
    FenetresCalculQt& Fenêtres() { return *m_fenêtres; }
    // A context on the main window as it stands (its lists as the panel holds them now).
    ContexteCalcul Contexte();

    // Calculer, refused while one runs; the panel takes no edit meanwhile.
    void Calculer();
    // A command that runs the calculation pass as Calculer does (Calculer itself, the radiator
    // sheet's balancing): refused while a Calculer runs (false); the panel takes no edit
    // meanwhile, and the results window shows the new sheet.
    bool CommeCalculer(const std::function<void(ContexteCalcul&)>& commande);
    // Enregistrer of the settings window, refused while a Calculer runs.
    void Enregistrer();
    // The clearing of an input's change; nothing while a Calculer runs.
    void EffacementDébit();
    bool CalculEnCours() const { return m_état->CalculEnCours; }

private:
    CalculsHydravex();
    void Détache();

    Form1* m_form = nullptr;
    std::unique_ptr<ÉtatCalcul> m_état;
    std::unique_ptr<FenetresCalculQt> m_fenêtres;
};

// Gives the main window its hooks to the calculation (Form1::DéfinitCalculs); main() calls it
// before the window is made.
void InstalleCalculsHydravex();
