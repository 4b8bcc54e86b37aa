#pragma once
// Hydravex's main window.
#include "editor/BarreEtat.h"
#include "editor/Minuterie.h"
#include "editor/VueDessin.h"
#include "plateforme/FenetreUnique.h"
#include "shared/VariablesCommunes.h"
#include "socle/Ports.h"
#include "socle/Surface.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>

class DessinWidget;
class EditionForm1;
class PanneauWidget;
class QLabel;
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
    ~Form1() override;
    // The project named on the command line at start, "" without one.
    const std::string& CheminLigneCommande() const { return m_cheminLigneCommande; }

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

    // The window layout: places the controls, clears the drawing to its grid and, for a new
    // drawing (Vue().NouveauDessin), sets the scroll range, centres the view, puts the cursor on
    // window cell (10, 6) and places the origin piece there. Marks the drawing modified.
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

    // ---- Editing: toolbar, mouse release, keys, timer, status bar (Form1_Edition.cpp,
    // Form1_BarreOutils.cpp, Form1_Souris.cpp, Form1_Clavier.cpp, Form1_Minuterie.cpp) ----
    // The toolbar, in one row along the top; the status bar; the redraw-and-autosave timer.
    std::array<QPushButton*, 30> Command1{};
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;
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
    // How the timer saves a project that has a file: the Save command, reporting its failure
    // instead of showing it.
    std::function<Résultat()> SauvegardeProjet;

signals:
    // The grid cell under the cursor has changed (a selection, a scroll): the panel shows the
    // record of the cell that edits now go to.
    void celluleCouranteChangee();
    // The status bar must name the cursor cell again.
    void barreEtatDemandee();

protected:
    // The layout runs whenever the window's client area changes size.
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    friend class EditionForm1;
    explicit Form1(const Ports& ports);
    void Form_Load();
    void CréeVue();
    void InitialiseNouveauDessin(double premièreColonneAuDelà, double premièreLigneAuDelà);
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

    Ports m_ports;
    VariablesCommunes m_variables;
    std::string m_cheminLigneCommande;
    VueDessin m_vue;
    std::unique_ptr<EditionForm1> m_édition;
    Minuterie m_minuterie;
    QLabel* m_texteBarreÉtat = nullptr;
    inline static std::string s_ligneCommande;
};
