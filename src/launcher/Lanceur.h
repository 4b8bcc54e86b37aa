#pragma once
// The launcher's window without its widgets: the two lists and their files, the page changes
// that save them, the start-up and the closing, and the handlers of the grids, the in-cell
// editors, the search boxes, the picture menu and the study browser that need more than one
// control. The window owns the widgets and answers `FenêtreLanceur`; a test answers it with a
// recording fake.
#include "launcher/FichiersListes.h"
#include "launcher/Recherches.h"
#include "socle/Grille.h"
#include "socle/Ports.h"

#include <filesystem>
#include <string>

// Pages of the tab control `SSTab1`.
inline constexpr int PageApplications = 0;
inline constexpr int PageDossiers = 1;
inline constexpr int PageRéférences = 2;
inline constexpr int PageLiens = 3;

// The search boxes `Text2(i)`: 2 the browser's, 1 the register's, 3 the links'.
inline constexpr int RechercheDossiers = 2;
inline constexpr int RechercheRéférences = 1;
inline constexpr int RechercheLiens = 3;

class FenêtreLanceur {
public:
    virtual ~FenêtreLanceur() = default;
    // The browser on its start folder ("Dossiers" of the launcher's folder).
    virtual void PlaceNavigateur() = 0;
    // `FiltreFichiers`: the file list takes the pattern of the selected filter option.
    virtual void FiltreFichiers() = 0;
    // The search box `Text2(index)` gets the focus, its whole text selected.
    virtual void ActiveRecherche(int index) = 0;
    virtual void MontrePicture1(bool visible) = 0;
    // The in-cell editor `Text3(i)` laid over the current cell of grid i, with that cell's text,
    // and shown; it does not take the focus.
    virtual void PlaceÉditeur(int i) = 0;
    // Whether the editor of grid i was left shown (whatever page is current).
    virtual bool ÉditeurVisible(int i) const = 0;
    virtual void CacheÉditeur(int i) = 0;
    // Writes the editor's text; as typing would, its change handler then runs (ÉditeurModifié).
    virtual void ÉcritÉditeur(int i, const std::string& texte) = 0;
    virtual void ActiveCommand3(bool actif) = 0;
    // Minimises the launcher's window.
    virtual void Réduit() = 0;
};

class ÉtatLanceur {
public:
    // `dossier`: the launcher's folder, where the lists live. The grids are the window's.
    ÉtatLanceur(const Ports& ports, std::filesystem::path dossier, Grille& registre, Grille& liens,
                FenêtreLanceur& fenêtre);

    // `Form_Load` after the caption: loads and orders both lists, places the browser, makes page 0
    // current (which writes both lists back without their blank rows), GrilleCourante 0.
    void Démarrage();
    // `SSTab1_Click`: page `page` became current.
    void PageChangée(int page);
    // `Form_QueryUnload`: writes the register, then the links. Closing is never refused.
    void Fermeture();

    int Page() const { return page_; }
    int GrilleCourante() const { return grilleCourante_; }
    Grille& GrilleListe(int i) { return i == 0 ? registre_ : liens_; }
    const FichierListe& FichierRegistre() const { return fichierRegistre_; }
    const FichierListe& FichierLiens() const { return fichierLiens_; }

    // ---- The grids and their editors
    // `MSHFlexGrid1_Click(i)`: Command3 follows column 2 of the links; a filled Lien opens;
    // otherwise the editor goes over the current cell.
    void ClicGrille(int i);
    // `Text3_Change`: the editor's text into the current cell of grid GrilleCourante. A text that
    // the list file would not give back as typed (a character Windows-1252 lacks, a line break) is
    // refused with the message of Hydravex's panel: the editor gets the cell's text back, the cell
    // is unchanged, and the result is false.
    bool ÉditeurModifié(const std::string& texte);
    // `Text3_KeyDown`: the arrows move the editor from cell to cell.
    void ToucheÉditeur(Touche touche);
    // `MSHFlexGrid1_KeyDown(i)`: before the grid handles the key.
    void ToucheGrille(int i, Touche touche);
    // `MSHFlexGrid1_Scroll`: hides the editor of grid GrilleCourante.
    void GrilleDéfilée();
    // `Command2_Click(0)`, `Command2_Click(1)`, `Command3_Click`.
    void InsèreLigneRegistre();
    void SupprimeLigneRegistre();
    void SupprimeLigneLiens();
    // `Text2_KeyDown(i)` for the register's and the links' boxes: `texte` is the box's text before
    // the key's own character.
    void ToucheRecherche(Touche touche, std::string_view texte);

    // ---- The picture menu and the browser
    // `Image1_Click(index)`.
    void ClicImage(int index);
    // `File1_DblClick`: opens `nom` of `dossier` when page 1 is current; a failure gives ShellEx's message.
    void OuvreÉtude(const std::filesystem::path& dossier, const std::string& nom);

private:
    void Enregistre(FichierListe& fichier, const Grille& grille);
    void ÉditeurSurCelluleCourante();

    const Ports ports_;
    std::filesystem::path dossier_;
    Grille& registre_;
    Grille& liens_;
    FenêtreLanceur& fenêtre_;
    FichierListe fichierRegistre_;
    FichierListe fichierLiens_;
    int page_ = PageApplications;
    int grilleCourante_ = 0;
};
