#pragma once
// The radiator catalogue panel on screen: the frames "Catalogues :" and "Radiateurs : " with the
// brand, series and model lists, the scroll bars, the boxes, the photograph and its buttons, and
// (in Hydravex's browser) the size filter and the "Sélectionner" and "Annuler" buttons. Every
// user action goes to the panel's model, and the model's state comes back onto the widgets with
// their signals blocked. Hydravex's catalogue browser and Tessivar's window both carry it.
#include "browser/CatalogueBrowserModel.h"
#include "socle/Couleur.h"

#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class PanneauCatalogue : public QWidget {
    Q_OBJECT

public:
    struct Options {
        bool AvecChoix = true;          // the size filter, "Sélectionner" and "Annuler" (Hydravex)
        Couleur CouleurInactive = CouleurSystèmeInfoFond;  // background of the lists and boxes
    };
    PanneauCatalogue(CatalogueBrowserModel& modèle, Options options, QWidget* parent = nullptr);

    // Copies the model's state onto the widgets, signals blocked.
    void Applique();
    // Gives the boxes and the lists their background.
    void Colorise(Couleur inactive);

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    std::array<QLineEdit*, 19> Text1{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QLabel*, 20> Label1{};
    QLabel* Label2 = nullptr;
    QLabel* Picture1 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* CommandSelectionner = nullptr;
    QPushButton* Command6 = nullptr;

    // What the window does for the buttons that leave the panel (the technical sheet, the pick,
    // the cancel).
    std::function<void()> SurCommand8;
    std::function<void()> SurSélectionner;
    std::function<void()> SurAnnuler;
    // Run after each user action once the model's state is on the widgets.
    std::function<void()> AprèsAction;

protected:
    bool eventFilter(QObject* objet, QEvent* évènement) override;

private:
    // Hands a user action to the model, then shows its state.
    void Action(const std::function<void()>& gestionnaire);
    void MontrePhoto();

    CatalogueBrowserModel& modèle_;
    Options options_;
    int demandesPhotoMontrées_ = 0;
};
