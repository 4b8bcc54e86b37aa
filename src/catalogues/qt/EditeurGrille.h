#pragma once
// The grid of the catalogue editors on screen: a GrilleWidget with column 0 fixed, and the box
// `Text1` laid over its current cell. The widget hands the grid's events (Click, DblClick,
// RowColChange, LeaveCell, Scroll) and the box's keys to the editing (catalogues/EditionGrille.h)
// and answers what the editing asks of its window.
#include "catalogues/EditionGrille.h"
#include "catalogues/FenetresEditeurs.h"

#include <QWidget>

#include <functional>

class GrilleWidget;
class QLineEdit;

class EditeurGrille : public QWidget, public FenetreGrille {
    Q_OBJECT

public:
    explicit EditeurGrille(QWidget* parent = nullptr);

    // The editing this widget serves, once it is made (it needs the widget's grid).
    void Relie(ÉditionGrille& édition);
    Grille& grille();

    // The look the catalogue windows give their box, on the active colour.
    void AspectCatalogue(const AspectBoîte& aspect, Couleur fond);

    GrilleWidget* FlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;

    // What the window does for the editing: open the tariff, refresh its help line.
    std::function<void()> SurTarif;
    std::function<void()> SurAide;

    // The key code the editing knows for a Qt key (13 Enter, 27 Esc, 17 Ctrl, 37 to 40 the
    // arrows; other keys keep Qt's code), and the shift state (1 Shift, 2 Ctrl, 4 Alt).
    static int CodeTouche(int toucheQt);
    static int ÉtatMaj(Qt::KeyboardModifiers modificateurs, int toucheQt);

    // FenetreGrille
    void PlaceBoîte(int décalageHaut) override;
    void ActualiseBoîte() override;
    void CaretÀLaFin() override;
    void SélectionneTout() override;
    void FocusGrille() override;
    void OuvreTarif() override;
    void AideEnBasDePage() override;

protected:
    bool eventFilter(QObject* objet, QEvent* événement) override;
    void resizeEvent(QResizeEvent* événement) override;

private:
    int Pixels(int twips) const;

    ÉditionGrille* édition_ = nullptr;
};
