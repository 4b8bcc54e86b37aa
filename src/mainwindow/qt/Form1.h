#pragma once
// Hydravex's main window.
#include "mainwindow/CommandesMenu.h"
#include "mainwindow/CommandesProjet.h"
#include "plateforme/FenetreUnique.h"
#include "shared/VariablesCommunes.h"
#include "socle/Ports.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QPushButton;
class QTimer;

class Form1 : public QMainWindow, public FenetreUnique<Form1> {
    Q_OBJECT
    friend class FenetreUnique<Form1>;

public:
    static constexpr const char* TitreFenêtre = " Hydravex - Installations bitube et radiateurs.";
    static constexpr const char* TexteVersion = " : Version : 2025.01";

    // The program's command line (everything after its name, as one text), given by main()
    // before the window is first used.
    static void DéfinitLigneCommande(std::string texte);

    // The program's shared state: the drawing, its records, the flags, the cell size, the cursor.
    VariablesCommunes& Variables() { return m_variables; }

    // ---- Start-up, menus, shutdown and the project (Form1_Demarrage.cpp, Form1_Menus.cpp,
    // Form1_Projet.cpp) ----

    // The button bar; the toolbar creates the buttons, a button not created yet is null.
    std::array<QPushButton*, NombreBoutonsBarre> Command1{};
    // The redraw-and-autosave timer, ticking every 500 ms from the start-up.
    QTimer* Timer1 = nullptr;

    // The menu bar: the top menu "Calculs" and the items other windows enable or call.
    QMenu* MnuCalcul = nullptr;
    QAction* MnuNouveau = nullptr;
    QAction* MnuOuvrir = nullptr;
    QAction* MnuEnregistrer = nullptr;
    QAction* MnuEnregistrerSous = nullptr;
    QAction* Imprimer = nullptr;
    QAction* MnuCopier = nullptr;
    QAction* MnuColler = nullptr;
    QAction* MnuInsérerLigne = nullptr;
    QAction* MnuInsérerColonne = nullptr;
    QAction* MnuDécalageDroite = nullptr;
    QAction* MnuDécalageBas = nullptr;
    QAction* MnuZoomPlus = nullptr;
    QAction* MnuZoomMoins = nullptr;
    QAction* MnuCalculs = nullptr;
    QAction* Mnu_Couleurs = nullptr;
    QAction* Mnu_Robinets = nullptr;
    QAction* Mnu_Tubes = nullptr;
    QAction* Mnu_AideUtilisation = nullptr;

    // The lists the start-up fills from the suite folder (radiator valves, outlet fittings, pipe
    // series), in folder order, and the entry each selects.
    const std::vector<std::string>& Robinets() const { return m_robinets; }
    const std::vector<std::string>& Raccords() const { return m_raccords; }
    const std::vector<std::string>& SériesTubes() const { return m_séries; }

    // Enables or disables the buttons of the bar from a mask (CommandesMenu.h).
    void CommandesMenu(std::string_view masque);
    // The default drawing scales.
    void Paramétrage();

    // The project commands.
    void MnuNouveau_Click() { NouveauDossier(); }
    void MnuOuvrir_Click() { OuvrirDossier(); }
    void NouveauDossier();
    void OuvrirDossier();
    // Save; the outcome tells the timer and the calculation whether the project is on disk.
    IssueEnregistrement MnuEnregistrer_Click();
    IssueEnregistrement MnuEnregistrerSous_Click();
    // Opens the project at `chemin` at start, without a dialog.
    void OuvreSuiteDoubleClic(const std::string& chemin);
    // The calculation settings as the project file keeps them.
    RéglagesCalcul RéglagesCourants() const { return m_réglagesCalcul; }
    // Whether closing, New or Open must ask "Enregistrer les modifications ?".
    bool ProjetModifié() const;

    // Starts Scaldorn, which captures and prints an area of the screen.
    void Imprimer_Click();
    // The help of the program (the PDF "HV - Aide générale.pdf" of the folder "Aide").
    void Mnu_AideUtilisation_Click();

    // Keeps a window above all others, or releases it.
    static void WindowOnTop(QWidget& fenêtre);
    static void WindowNotOnTop(QWidget& fenêtre);

protected:
    // Closing the window ends the program, after the question when the project has unsaved
    // changes (Annuler, or a save that did not happen, keeps the window open).
    void closeEvent(QCloseEvent* évènement) override;

private:
    explicit Form1(const Ports& ports);
    void Form_Load();
    bool Form_QueryUnload();
    void CréeMenus();
    void RemplitListes();
    // The update check of the start-up (product "HY"); it waits for its answer and never stops
    // the start-up.
    void VérificationMiseÀJour();
    // A heat-loss study chosen in the Open dialog: its rooms go to the room list.
    void OuvrirFichierSdv(const std::string& chemin);
    // The question before the current project is dropped (New, Open).
    bool AbandonAccepté();
    // An opened project takes the place of the current one: drawing, path, view, settings, title.
    void AdopteProjetLu(ProjetLu&& projet, const std::string& chemin);
    void RestaureRéglagesCalcul(const RéglagesCalcul& réglages);
    // Clears the computed fields of the drawing after an open.
    void EffacementDébit();
    // The state of the drawing window that the project file keeps, and its restoring.
    VueProjet VueCourante() const;
    void AppliqueVue(const VueProjet& vue);
    // The layout of a new drawing, which places its origin.
    void DessinNeuf();
    // The top-left visible cell becomes the cursor cell, shown in the panel.
    void SélectionneCelluleHautGauche();
    // The current state counts as saved from now on.
    void MarqueEnregistré();

    Ports m_ports;
    std::filesystem::path m_dossierSuite;
    VariablesCommunes m_variables;
    SuiviModifications m_suivi;
    RéglagesCalcul m_réglagesCalcul = RéglagesCalculDéfaut;
    std::vector<std::string> m_robinets;
    std::vector<std::string> m_raccords;
    std::vector<std::string> m_séries;
    bool m_premierChargement = true;
    bool m_enregistrementEnCours = false;
    inline static std::string s_ligneCommande;
};
