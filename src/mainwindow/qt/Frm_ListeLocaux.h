#pragma once
// `Frm_ListeLocaux`: the room list (ListeLocaux.h), from which the engineer gives a room to the
// radiator cell selected in the main window. It reads room heat-loss files ("Ouvrir une liste"),
// receives the rooms of a heat-loss study opened by the main window's Open, files the rooms typed
// in the panel, and starts the sibling heat-loss programs Ventrabel and Pomerast.
//
// The window exists once and keeps its list while the program runs; closing it hides it. What it
// needs of the main window goes through `PanneauLocaux` (AttributionLocal.h), given once with
// DéfinitPanneau.
#include "mainwindow/AttributionLocal.h"
#include "mainwindow/ListeLocaux.h"
#include "plateforme/FenetreUnique.h"
#include "socle/Ports.h"

#include <QDialog>

#include <string>

class GrilleWidget;
class QGroupBox;
class QLineEdit;
class QPushButton;

class Frm_ListeLocaux : public QDialog, public FenetreUnique<Frm_ListeLocaux> {
    friend class FenetreUnique<Frm_ListeLocaux>;

public:
    static constexpr const char* Titre = " Calorvane : Liste des locaux.";
    // The setting holding the maker's web address, shown when a sibling program is missing.
    static constexpr const char* RéglageSiteFabricant = "SiteFabricant";
    static constexpr const char* SiteFabricantParDéfaut = "https://www.calorvane.example";

    // The main window, once, before the list is used from it.
    void DéfinitPanneau(PanneauLocaux* panneau) { panneau_ = panneau; }

    // --- Calls of the main window
    // The room-list button `Command2`: shows the list modally for the current cell.
    void Affiche();
    // The Open command with a heat-loss study: reads the study and, when it is whole, replaces the
    // list with its rooms (the window is not shown). A refused file shows "Fichier illisible ou
    // incomplet : " + its name (critical) and leaves the list as it was; one too large for the
    // memory left shows "Mémoire insuffisante pour lire le fichier : " + its name. True when
    // imported: the main window then hides `Text1(31)` and `Label1(31)`.
    bool OuvrirFichierSdv(const std::string& chemin);
    // `AjoutePièce`, from `Text1_LostFocus` of the panel, before the field is written.
    void AjoutePièce();

    const ListeLocaux& Liste() const { return liste_; }
    const TaillesListeLocaux& Tailles() const { return tailles_; }

    GrilleWidget* FlexGrid1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Ouvrir une liste"
    QPushButton* Command2 = nullptr;  // "Effacer la liste"
    QPushButton* Command3 = nullptr;  // Ventrabel
    QPushButton* Command4 = nullptr;  // Pomerast
    QLineEdit* Text1 = nullptr;       // the hint below the grid

protected:
    void showEvent(QShowEvent* événement) override;

private:
    explicit Frm_ListeLocaux(const Ports& ports);

    void Command1_Click();
    void Command2_Click();
    void LanceProgrammePertes(const char* programme);
    void Form_Activate();
    void FlexGrid1_Click();
    void Dimensionnement();
    // Shows the list in the grid: texts, looks, hidden rows, widths.
    void AfficheListe();
    // A list read from `chemin` too large for the memory left to show: emptied, and the message
    // of MessageMémoireInsuffisante shown, rather than the program ending.
    void ListeTropGrande(const std::string& chemin);
    int MesureTwips(std::string_view texte, bool gras) const;
    int Pixels(int twips) const;

    Ports ports_;
    PanneauLocaux* panneau_ = nullptr;
    ListeLocaux liste_;
    TaillesListeLocaux tailles_;
};
