#pragma once
// The radiator catalogue browser (`Frm_RadiateurFichierAccès`): the catalogue panel beside the
// radiator sheet, from which the engineer picks the brand, series and model of the radiator of
// the sheet's current column. The sheet opens it three ways (its button, a right click on a
// "Radiateur " row, a right click in its edit box); every close unloads it, and the next opening
// loads it afresh on the sheet's radiator or on the brand and series shown last.
//
// The sheet belongs to a folder built before this one: it reaches the browser through hooks that
// the program's main() fills with the functions below, and the browser reaches it through the
// `FeuilleCatalogue` it is given. The model selection (`Frm_Sélection`) is reached the same way.
#include "browser/CatalogueBrowserModel.h"
#include "socle/Couleur.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class PanneauCatalogue;

class Frm_RadiateurFichierAcces : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* Titre = "Fichiers radiateurs.";

    // Loads the window on the sheet (its `Form_Load`); an open window is unloaded first. The
    // sheet's inactive colour paints the lists and boxes.
    static Frm_RadiateurFichierAcces& Charge(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent = nullptr);
    // The open window, or none.
    static Frm_RadiateurFichierAcces* Instance();
    // Unloads the window when it is open (the model selection's pick ends it this way, also from
    // inside nested modal loops: the deletion waits for them).
    static void Ferme();

    // The three openers of the sheet. By its button: modal, the window places itself 70 twips
    // from the sheet. By a right click on a "Radiateur " row: placed flush, modal. By a right
    // click in the edit box: shown without modality. The modal ones return once it has closed.
    static void OuvreParBouton(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent = nullptr);
    static void OuvreParClicDroit(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent = nullptr);
    static void OuvreSansModalité(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent = nullptr);

    // The model selection of the sizing's folder: shows it modally and gives back
    // `AppelDepuisSélection` once it has closed; and unloads it. Given by main().
    struct Sélection {
        std::function<int()> Montre;
        std::function<void()> Décharge;
    };
    static void DéfinitSélection(Sélection sélection) { s_sélection = std::move(sélection); }

    // Places the window beside the sheet (flush or with the 70-twip gap), in twips.
    void Place(bool collé);
    // The window's outer width in twips, as the sheet reads it (before it first shows: the client
    // width and a single fixed border).
    double LargeurTwips() const;

    ~Frm_RadiateurFichierAcces() override;

    CatalogueBrowserModel& Modèle() { return m_modèle; }
    PanneauCatalogue* Panneau = nullptr;

protected:
    // Placed again once shown: the frame's width is known only then.
    void showEvent(QShowEvent* évènement) override;

private:
    Frm_RadiateurFichierAcces(FeuilleCatalogue& feuille, Couleur inactive, QWidget* parent);
    void Command8_Click();
    void CommandSélectionner_Click();
    void Command6_Click();

    FeuilleCatalogue& m_feuille;
    CatalogueBrowserModel m_modèle;
    bool m_collé = false;
    inline static MémoireCatalogue s_mémoire;
    inline static QPointer<Frm_RadiateurFichierAcces> s_instance;
    inline static Sélection s_sélection;
};
