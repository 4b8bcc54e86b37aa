#pragma once
// Hydravex's main window.
#include "plateforme/FenetreUnique.h"
#include "shared/VariablesCommunes.h"
#include "socle/Ports.h"

#include <QMainWindow>

#include <string>

class PanneauWidget;

class Form1 : public QMainWindow, public FenetreUnique<Form1> {
    Q_OBJECT
    friend class FenetreUnique<Form1>;

public:
    static constexpr const char* TitreFenêtre = " Hydravex - Installations bitube et radiateurs.";
    static constexpr const char* TexteVersion = " : Version : 2025.01";

    // The program's command line (everything after its name, as one text), given by main()
    // before the window is first used.
    static void DéfinitLigneCommande(std::string texte);
    // The project named on the command line at start, "" without one.
    const std::string& CheminLigneCommande() const { return m_cheminLigneCommande; }

    // The program's shared state: the drawing, its records, the flags, the cell size, the cursor.
    VariablesCommunes& Variables() { return m_variables; }

    // The cell data panel along the bottom of the window.
    PanneauWidget* Frame1 = nullptr;

private:
    explicit Form1(const Ports& ports);
    void Form_Load();

    Ports m_ports;
    VariablesCommunes m_variables;
    std::string m_cheminLigneCommande;
    inline static std::string s_ligneCommande;
};
