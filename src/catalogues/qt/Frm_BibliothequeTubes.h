#pragma once
// `Frm_BibliothèqueTubes`, the pipe-series editor (" Fichier tubes."): shown modally from the main
// window's menu "Bibliothèques" › "Tubes"; its logic is catalogues/BibliothequeTubes.h. Closing it
// destroys it: the next opening starts with a new grid.
#include "catalogues/BibliothequeTubes.h"
#include "plateforme/FenetreUnique.h"

#include <QDialog>

#include <memory>

class EditeurGrille;
class QAction;
class QMenuBar;
struct VariablesCommunes;

class Frm_BibliothequeTubes : public QDialog, public FenetreUnique<Frm_BibliothequeTubes> {
    Q_OBJECT
    friend class FenetreUnique<Frm_BibliothequeTubes>;

public:
    // Loads the window (colours into `variables` when given) and shows it modally.
    void Affiche(VariablesCommunes* variables = nullptr);
    // Loads the window without showing it (the tests).
    void Charge(VariablesCommunes* variables = nullptr);

    BibliothèqueTubes& Logique() { return *logique_; }

    EditeurGrille* Éditeur = nullptr;
    QMenuBar* Barre = nullptr;
    QAction* Mnu_Nouveau = nullptr;
    QAction* Mnu_Ouvrir = nullptr;
    QAction* Mnu_Enregistrer = nullptr;
    QAction* Mnu_EnregistrerSous = nullptr;
    QAction* MnuInsérer = nullptr;
    QAction* MnuSuprimer = nullptr;

protected:
    void closeEvent(QCloseEvent* événement) override;
    void keyPressEvent(QKeyEvent* événement) override;
    void resizeEvent(QResizeEvent* événement) override;

private:
    explicit Frm_BibliothequeTubes(const Ports& ports);
    // The grid across the window, as high as its rows; the window's height follows the grid.
    void Form_Resize();

    std::unique_ptr<BibliothèqueTubes> logique_;
    bool chargée_ = false;
};
