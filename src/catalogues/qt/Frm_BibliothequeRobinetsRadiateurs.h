#pragma once
// `Frm_BibliothèqueRobinetsRadiateurs`, the catalogue editor ("Fichiers de radiateurs à eau
// chaude."): radiator, valve and outlet-fitting catalogues, shown without being modal from the
// main window's menu "Bibliothèques" › "Radiateurs/Robinets/Réglages"; its logic is
// catalogues/BibliothequeCatalogues.h. It opens the tariff sub-grid `Frm_Tarif` on the price rows.
// Closing it destroys it: the next opening starts again with an empty valve grid.
#include "catalogues/BibliothequeCatalogues.h"
#include "plateforme/FenetreUnique.h"

#include <QMainWindow>

#include <memory>

class EditeurGrille;
class QAction;
struct VariablesCommunes;

class Frm_BibliothequeRobinetsRadiateurs : public QMainWindow,
                                           public FenetreUnique<Frm_BibliothequeRobinetsRadiateurs> {
    Q_OBJECT
    friend class FenetreUnique<Frm_BibliothequeRobinetsRadiateurs>;

public:
    // Loads the window (colours into `variables` when given) at its first showing, and shows it.
    void Affiche(VariablesCommunes* variables = nullptr);
    // Loads the window without showing it (the tests).
    void Charge(VariablesCommunes* variables = nullptr);

    BibliothèqueCatalogues& Logique() { return *logique_; }

    EditeurGrille* Éditeur = nullptr;
    QAction* Mnu_NouveauRad = nullptr;
    QAction* Mnu_NouveauRob = nullptr;
    QAction* Mnu_NouvRacSortie = nullptr;
    QAction* Mnu_OuvrirRad = nullptr;
    QAction* Mnu_OuvrirRob = nullptr;
    QAction* Mnu_OuvrirRacSortie = nullptr;
    QAction* Mnu_Enregistrer = nullptr;
    QAction* Mnu_EnregistrerSous = nullptr;
    QAction* MnuInsérer = nullptr;
    QAction* MnuSuprimer = nullptr;
    QAction* Mnu_CopierColler = nullptr;
    QAction* Mnu_Copier = nullptr;
    QAction* Mnu_Coller = nullptr;

protected:
    void closeEvent(QCloseEvent* événement) override;
    void resizeEvent(QResizeEvent* événement) override;

private:
    explicit Frm_BibliothequeRobinetsRadiateurs(const Ports& ports);
    // The grid across the window, 7500 twips high; the window's height is the layout's.
    void Form_Resize();
    // After a command: the caption, the scroll bars and the window's height the layout asks for.
    void Suite();
    void OuvreTarif();

    std::unique_ptr<BibliothèqueCatalogues> logique_;
    bool chargée_ = false;
};
