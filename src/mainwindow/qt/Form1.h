#pragma once
// Hydravex's main window.
#include "editor/BarreEtat.h"
#include "editor/FenetreEdition.h"
#include "editor/Insertion.h"
#include "editor/Minuterie.h"
#include "editor/VueDessin.h"
#include "mainwindow/AttributionLocal.h"
#include "mainwindow/CommandesMenu.h"
#include "mainwindow/CommandesProjet.h"
#include "plateforme/FenetreUnique.h"
#include "shared/VariablesCommunes.h"
#include "socle/Ports.h"
#include "socle/Surface.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DessinWidget;
class EditionForm1;
class Frm_ListeLocaux;
class PanneauWidget;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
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

    // The catalogue editors, a later folder than this window's: main() gives the way to show
    // them before the window is made. An editor without one keeps its menu item disabled.
    struct RappelsBibliothèques {
        std::function<void()> Tubes;     // "Bibliothèques" › "Tubes": the pipe-series editor, modal
        std::function<void()> Robinets;  // "Radiateurs/Robinets/Réglages": the catalogue editor
    };
    static void DéfinitBibliothèques(RappelsBibliothèques rappels);

    // The calculation's windows and commands, a later folder than this window's: main() gives
    // them before the window is made. Without them "Canalisations" stays disabled, buttons 10, 24
    // and 25 do nothing and an edit's clearing of the results is this window's own.
    struct RappelsCalculs {
        // Once, at the window's first start-up (inside its making): the settings window loads
        // (fluid list and table) for this window.
        std::function<void(Form1&)> Charge;
        // "Canalisations" and button 10: the settings window, modeless.
        std::function<void()> MontreRéglages;
        // Button 25: the results sheet window.
        std::function<void()> MontreRésultats;
        // Every change of an input: the calculation's clearing of the results (nothing during a
        // calculation or while ChargementEnCours is set).
        std::function<void()> EffacementDébit;
        // The shared settings were set by an open: the settings window shows them again.
        std::function<void()> RéglagesOuverts;
        // A Calculer is running: the commands that would change the project wait for its end.
        std::function<bool()> CalculEnCours;
    };
    static void DéfinitCalculs(RappelsCalculs rappels) { s_calculs = std::move(rappels); }
    // What the editing rules and the calculation ask of this window.
    FenêtreÉdition& Édition();
    // The folder of the suite the window reads its data from.
    const std::filesystem::path& DossierDeLaSuite() const { return m_dossierSuite; }
    // A Calculer is running.
    bool CalculEnCours() const { return s_calculs.CalculEnCours && s_calculs.CalculEnCours(); }
    ~Form1() override;

    // The program's shared state: the drawing, its records, the flags, the cell size, the cursor.
    VariablesCommunes& Variables() { return m_variables; }
    // The view's own state (scroll bars as last set, visible cells, starting view, drag).
    VueDessin& Vue() { return m_vue; }

    // ---- The drawing view (Form1_Vue.cpp) ----
    // The drawing, its two scroll bars, the cell data panel and its enlarged piece. Code that
    // scrolls sets HScroll1 or VScroll1's value: the change handler runs at once, inside the call.
    DessinWidget* Picture1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    PanneauWidget* Frame1 = nullptr;
    QWidget* Picture2 = nullptr;  // the panel's enlarged piece

    // The window layout: places the controls and clears the drawing to its grid; then, while no
    // loading is under way (not during a zoom or an open), it sets the scroll range, centres the
    // view, puts the cursor on window cell (10, 6) and clicks it, and for a new drawing
    // (Vue().NouveauDessin) places the origin piece there. Marks the drawing modified.
    void Form_Resize();
    // Repaints every visible cell; the cursor gets its fill when the vertical scroll value has not
    // changed since the last such redraw. Clears DessinModifié.
    void AffichageVertical();
    // Repaints the visible cells when the horizontal scroll value has changed since the last such
    // redraw; nothing otherwise.
    void AffichageHorizontal();
    // Moves the painted cursor to (ColonneCurseur, LigneCurseur) after a caller changed it: the
    // cell left and the cursor cell are repainted, nothing else.
    void DéplaceCurseur();
    // The zoom: the cell size times or divided by 1.1 (within 0.5 to 8 cm), the layout again
    // without touching the scroll values, the cursor or the drawing.
    void MnuZoomPlus_Click();
    void MnuZoomMoins_Click();
    // The scroll bars' change handlers.
    void HScroll1_Change();
    void VScroll1_Change();
    // The mouse on the drawing, X and Y in centimetres from the top-left corner of window cell
    // (1, 1). A press starts a drag (size-all pointer); a move with the left button drags the
    // view by whole cells; a release over a grid cell selects it.
    void Picture1_MouseDown(int Button, int Shift, double X, double Y);
    void Picture1_MouseMove(int Button, int Shift, double X, double Y);
    void Picture1_MouseUp(int Button, int Shift, double X, double Y);

    // ---- Editing: toolbar, mouse release, keys, timer, status bar (EditionForm1.cpp,
    // Form1_BarreOutils.cpp, Form1_Souris.cpp, Form1_Clavier.cpp, Form1_Minuterie.cpp) ----
    // The status bar along the bottom: one text, replaced whole.
    QStatusBar* StatusBar1 = nullptr;
    void Command1_Click(int Index);
    // A key on the drawing: the key codes of editor/Clavier.h.
    void Picture1_KeyDown(int KeyCode, int Shift);
    void Timer1_Timer();
    // The status bar: the cursor cell's text in one of its two forms, or any text.
    void TexteBarreÉtat(FormeBarreÉtat forme);
    void ÉcritBarreÉtat(const std::string& texte);
    std::string TexteStatusBar1() const;
    // Selects a grid cell from code (opening a project, the input check, the overviews), as a
    // click in it would; the cell must be in view.
    void SélectionneCellule(int colonne, int ligne);

    // ---- Start-up, menus, shutdown and the project (Form1_Demarrage.cpp, Form1_Menus.cpp,
    // Form1_Projet.cpp) ----

    // The button bar, made by the toolbar (CréeBarreOutils) as the window is built.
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
    // Save As: Save under a name asked anew; once written, the title is the new path.
    IssueEnregistrement MnuEnregistrerSous_Click();
    // Opens the project at `chemin` at start, without a dialog.
    void OuvreSuiteDoubleClic(const std::string& chemin);
    // Whether closing, New or Open must ask "Enregistrer les modifications ?".
    bool ProjetModifié() const;

    // The Edition menu. Copy remembers the cursor cell; paste puts the parts of it chosen in
    // `Frm_Coller` into the cursor cell; the insertions and shifts make room in the drawing (a
    // refusal is shown, titled "Calorvane.").
    void MnuCopier_Click();
    void MnuColler_Click();
    void MnuInsérerLigne_Click();
    void MnuInsérerColonne_Click();
    void MnuDécalageDroite_Click();
    void MnuDécalageBas_Click();

    // "Calculs" › "Canalisations" (and button 10): the calculation settings window.
    void MnuCalculs_Click();
    // Starts Scaldorn, which captures and prints an area of the screen.
    void Imprimer_Click();
    // The "Bibliothèques" menu.
    void Mnu_Tubes_Click();
    void Mnu_Robinets_Click();
    // "Options" › "Choix de couleur": the inactive-colour dialog, modal, then `Colorise`.
    void Mnu_Couleurs_Click();
    // The inactive-colour dialog belongs to a folder built after this one: the program's main()
    // gives how to show it (the window, and what recolours it while the dialog previews).
    using ChoixCouleur = std::function<void(Form1&, std::function<void()> colorise)>;
    static void DéfinitChoixCouleur(ChoixCouleur montre) { s_choixCouleur = std::move(montre); }
    // The help of the program: the PDF "HV - Aide générale.pdf" of the folder "Aide", shown by
    // the PDF viewer of a later folder, which main() gives as the way to show a document (a
    // folder of the suite and a file name in it). Without one the item does nothing.
    void Mnu_AideUtilisation_Click();
    using LecteurPDF = std::function<void(const std::filesystem::path& dossier, const std::string& fichier)>;
    static void DéfinitLecteurPDF(LecteurPDF charge) { s_lecteurPDF = std::move(charge); }
    // The heating curve belongs to a later folder: main() gives the way to show it (toolbar
    // button 27, modal). Without one the button does nothing.
    static void DéfinitCourbeRégulation(std::function<void(Form1&)> montre) { s_courbeRégulation = std::move(montre); }

    // The overviews, the take-off and the pump curve belong to a later folder: main() gives the
    // way to show them. Without one, their buttons do nothing.
    struct RappelsRapports {
        std::function<void(Form1&, Récapitulation)> MontreRécapitulation;  // the panel's Command3 / Command4
        std::function<void(Form1&, Récapitulation)> SélectionLigne1;       // a drawing click while one is open
        std::function<void(Form1&)> Métré;                                 // toolbar button 23
        std::function<void(Form1&)> CourbePompe;                           // toolbar button 29, modal
    };
    static void DéfinitRapports(RappelsRapports rappels) { s_rapports = std::move(rappels); }

    // The radiator sheet belongs to a later folder: main() gives the way to show it (toolbar
    // button 28) and to hide it (the panel's edits, New, Open and the command-line open, before
    // anything else). Hiding a sheet that was never made does nothing. Without them, button 28
    // does nothing.
    struct RappelsFeuille {
        std::function<void()> Montre;
        std::function<void()> Masque;
    };
    static void DéfinitFeuilleRadiateurs(RappelsFeuille rappels) { s_feuille = std::move(rappels); }
    static void MasqueFeuilleRadiateurs()
    {
        if (s_feuille.Masque) s_feuille.Masque();
    }

    // Keeps a window above all others, or releases it.
    static void WindowOnTop(QWidget& fenêtre);
    static void WindowNotOnTop(QWidget& fenêtre);

signals:
    // The grid cell under the cursor has changed (a selection, a scroll): the panel shows the
    // record of the cell that edits now go to.
    void celluleCouranteChangee();
    // The status bar must name the cursor cell again.
    void barreEtatDemandee();

protected:
    // The layout runs whenever the window's client area changes size.
    bool eventFilter(QObject* objet, QEvent* évènement) override;

    // Closing the window ends the program, after the question when the project has unsaved
    // changes (Annuler, or a save that did not happen, keeps the window open).
    void closeEvent(QCloseEvent* évènement) override;

private:
    friend class EditionForm1;
    explicit Form1(const Ports& ports);
    void Form_Load();
    void CréeVue();
    // The view as the layout starts it: the scroll range and its middle, the cursor on window cell
    // (10, 6) and a click there; a new drawing also gets its origin under the cursor.
    void InitialiseVue(double premièreColonneAuDelà, double premièreLigneAuDelà);
    void Zoome(bool (*change)(VariablesCommunes&));
    // The scroll handlers' common steps, after a change to `valeur`: the redraw given, then the
    // cursor, the status bar and the panel.
    void Défilement(int valeur, const std::function<void(Surface&)>& repeint);

    // The layout for the window's present size; what the timer compares: the scroll bars'
    // product and the window's position, in twips².
    MiseEnPage MiseEnPageActuelle() const;
    MesuresFenêtre Mesures() const;
    void CréeÉdition();
    void CréeBarreOutils();
    // What toolbar button `index` runs when it is not a piece tool.
    void CommandeBarre(int index);

    // The Save command with its dialog and its message through `dialogues`: the timer's autosave
    // takes a failure onto the status bar instead of a box.
    IssueEnregistrement Enregistre(Dialogues& dialogues);
    bool Form_QueryUnload();
    void CréeMenus();
    void RemplitListes();
    // The update check of the start-up (product "HY"); it waits for its answer and never stops
    // the start-up.
    void VérificationMiseÀJour();
    // A heat-loss study chosen in the Open dialog: its rooms go to the room list.
    void OuvrirFichierSdv(const std::string& chemin);
    // An insertion or a shift with the scroll state of the window, then the redraws.
    void CommandeInsertion(const std::function<RésultatInsertion(ÉtatDéfilement&)>& commande, bool insertion);
    // The question before the current project is dropped (closing, New, Open).
    bool AbandonAccepté();
    // An opened project takes the place of the current one: drawing, path, view, settings, title.
    void AdopteProjetLu(ProjetLu&& projet, const std::string& chemin);
    // The settings an open restores: the four texts, the fluid "Eau" of the fluid list, and both
    // as those of the last complete calculation.
    void RestaureRéglagesCalcul(const TextesRéglages& textes);
    // Clears the computed fields of the drawing after an open (EffaceRésultatsDessin) and redraws,
    // even while the open holds ChargementEnCours.
    void EffacementDébit();
    // An input changed: the calculation's clearing (RappelsCalculs::EffacementDébit), or without
    // the calculation the same clearing as an open's, unless ChargementEnCours is set.
    void EffacementDébitSaisie();
    // The state of the drawing window that the project file keeps, and its restoring.
    VueProjet VueCourante() const;
    void AppliqueVue(const VueProjet& vue);
    // The layout of a new drawing, which places its origin.
    void DessinNeuf();
    // The top-left visible cell becomes the cursor cell, shown in the panel.
    void SélectionneCelluleHautGauche();
    // The current state counts as saved from now on.
    void MarqueEnregistré();
    // The panel's links to the room list and the singular-loss editor.
    void CâblePanneau();
    Frm_ListeLocaux& ListeDesLocaux();

    Ports m_ports;
    std::filesystem::path m_dossierSuite;
    VariablesCommunes m_variables;
    VueDessin m_vue;
    SuiviModifications m_suivi;
    bool m_premierChargement = true;
    bool m_enregistrementEnCours = false;
    std::optional<CelluleDessin> m_copiée;  // the cell of the last copy
    std::unique_ptr<PanneauLocaux> m_panneauLocaux;  // what the room list reaches of this window
    std::unique_ptr<EditionForm1> m_édition;
    Minuterie m_minuterie;
    QLabel* m_texteBarreÉtat = nullptr;
    inline static std::string s_ligneCommande;
    inline static RappelsBibliothèques s_bibliothèques;
    inline static RappelsCalculs s_calculs;
    inline static ChoixCouleur s_choixCouleur;
    inline static LecteurPDF s_lecteurPDF;
    inline static std::function<void(Form1&)> s_courbeRégulation;
    inline static RappelsRapports s_rapports;
    inline static RappelsFeuille s_feuille;
    bool m_coloriseEnAttente = false;  // a preview's recolouring is already scheduled
};
