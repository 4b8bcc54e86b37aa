#pragma once
// `Frm_RadiateursCalculs`, the radiator sheet window: the button bar `BarreBoutons` with its six
// commands, the tab control `SSTab3` holding the sheet `FlexGrid(0)` with its edit box `Text1(0)`
// and the summary `FlexGrid(1)`, the help line `TextAide`, and the strip `Picture1` with its
// caption `Label1` that show the progress of the calculation pass and of the summary.
//
// The sheet's grids are the calculation's (ÉtatCalcul): the window shows a copy of each, taken
// again whenever the model has changed. Before a handler of the sheet's Qt-free code runs, the
// window gives the model the grid's current cell and top row; afterwards it shows the model again
// (`Actualise`). The window's own state that is no grid (edit box, help line, grid in use) is its
// `ÉtatFenêtreRadiateurs`.
//
// It exists once, made at its first use (toolbar button 28, or the calculation when it first
// reaches the sheet), and is never destroyed while the main window lives: closing it, or an
// unload asked by the program, only hides it. It keeps itself above the other windows.
//
// Split by concern: layout, resize, tabs, progress and the calculation's adapter
// (Frm_RadiateursCalculs.cpp), the editing events (Frm_RadiateursCalculs_Edition.cpp), the
// buttons (Frm_RadiateursCalculs_Commandes.cpp).
#include "calculation/ContexteCalcul.h"
#include "plateforme/FenetreUnique.h"
#include "radiators/ContexteRadiateurs.h"

#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class GrilleWidget;
class PremierPlanCédé;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

// The three ways the sheet opens the catalogue browser: its button (modal, placed by itself), a
// right click on a "Radiateur " row (modal, flush beside the sheet), a right click in the edit
// box (without modality).
enum class ModeCatalogue { Bouton, ClicDroit, SansModalité };

class Frm_RadiateursCalculs : public QWidget, public FenetreUnique<Frm_RadiateursCalculs> {
    Q_OBJECT
    friend class FenetreUnique<Frm_RadiateursCalculs>;

public:
    static constexpr const char* Titre = " Calorvane : Calcul des radiateurs.";

    // What the sheet opens in windows of later folders; main() fills them. A command whose window
    // is not given says "L'application n'existe pas dans le répertoire.".
    struct Rappels {
        std::function<void(ModeCatalogue)> Catalogue;  // the catalogue browser; returns once closed when modal
        std::function<void()> CourbeRégulation;        // the heating curve, not modal
        std::function<void()> CourbePompe;             // the pump curves, not modal
        std::function<void()> VidéoAide;               // the video help
        std::function<bool()> ChargementCatalogue;     // the browser is filling its lists
    };
    static void DéfinitRappels(Rappels rappels) { s_rappels = std::move(rappels); }

    // A context on this window for the sheet's Qt-free code: the calculation's context as the
    // main window stands now, and the window's state. Not to be moved: `r` refers to `calcul`.
    struct Contexte {
        explicit Contexte(Frm_RadiateursCalculs& fenêtre);
        Contexte(const Contexte&) = delete;
        Contexte& operator=(const Contexte&) = delete;
        ContexteCalcul calcul;
        ContexteRadiateurs r;
    };

    // ---- Controls ----
    QFrame* BarreBoutons = nullptr;
    std::array<QPushButton*, 7> Command1{};  // there is no button 3
    QFrame* SSTab3 = nullptr;
    QTabBar* SSTab3Onglets = nullptr;  // tab 0 " Calcul des radiateurs", tab 1 "Récapitulation"
    std::array<GrilleWidget*, 2> FlexGrid{};
    QLineEdit* Text1 = nullptr;  // Text1(0), the edit box
    QPlainTextEdit* TextAide = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;

    ÉtatFenêtreRadiateurs& État() { return m_état; }

    // The building of the sheet from the drawing (the window's load), then the sheet on top and
    // the strip hidden.
    void Form_Load();
    // Lays the controls out: the width follows the sheet's columns, the heights the window's.
    void Form_Resize();
    // Shows the window (its copies of the grids brought up to date) above the others.
    void Montre();
    // Shows the model again: the grids when they changed, the current cell, the edit box, the help
    // line.
    void Actualise();
    // The window's place and outer size on the screen, in twips.
    QRect PlaceTwips() const;
    // Keeps the window above the others, or releases it. The program's own dialogs, message boxes
    // and editors come above it while they are shown, whatever was asked.
    void PremierPlan(bool dessus);

    // ---- Commands (Frm_RadiateursCalculs_Commandes.cpp) ----
    void Command1_Click(int Index);

    // ---- Editing (Frm_RadiateursCalculs_Edition.cpp) ----
    void SSTab3_Click(int onglet);

    // ---- Progress, in twips of the strip ----
    void ProgressionPrépare(double largeur);
    void ProgressionEfface();
    void ProgressionCases(const std::vector<CaseProgression>& cases);
    void ProgressionLégende(const std::string& texte);
    void ProgressionCache();

    ~Frm_RadiateursCalculs() override;

protected:
    void resizeEvent(QResizeEvent* évènement) override;
    void changeEvent(QEvent* évènement) override;
    void showEvent(QShowEvent* évènement) override;
    void closeEvent(QCloseEvent* évènement) override;
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    explicit Frm_RadiateursCalculs(const Ports& ports);
    void CréeBarreBoutons();
    void CréeOnglets();
    void CâbleÉdition();
    // The grid's current cell and top row given to the model, before a handler.
    void VersModèle();
    // A handler of the sheet's Qt-free code, with the model up to date before and shown after.
    void Traite(const std::function<void(ContexteRadiateurs&)>& traitement);
    // The events of the sheet are refused while the calculation runs (it lets events through).
    bool Occupée() const;
    void PlaceBoîteÉdition();
    // The closing step of the commands (the valve advice).
    void ÉtapeFinale();
    void Imprime();
    // A message box in front of the sheet (released from the top around it).
    void Message(const std::string& texte, IcôneMessage icône, const std::string& titre);
    // A window of a later folder that was not installed.
    void ApplicationAbsente();

    const Ports& m_ports;
    PremierPlanCédé* m_premierPlan = nullptr;
    ÉtatFenêtreRadiateurs m_état;
    std::array<std::uint64_t, 2> m_versions{};
    std::array<bool, 2> m_copiées{};
    bool m_miseEnPage = false;
    bool m_traitement = false;
    bool m_boîteRetenue = false;  // the edit box disabled while the browser opens from it
    double m_largeurBande = 0;
    inline static Rappels s_rappels;
};

// Gives the calculation the sheet window's answers (FenetresCalculQt::DéfinitFeuilleRadiateurs)
// and the main window its hooks: toolbar button 28 shows the sheet; the panel's edits, Open and
// the command-line open hide it (a sheet not made yet stays unmade). main() calls it once.
void InstalleFeuilleRadiateursCalculs();
