#pragma once
// The model selection window (Frm_Sélection): the list of the series' models on a grid, the help
// text under it, modal. The catalogue browser opens it with its brand, series and the two maxima
// as typed; a pick writes the radiator into the sheet, sizes it, and closes this window and the
// browser (through the hook the browser gives).
#include "radiators/ContexteRadiateurs.h"
#include "radiators/Selection.h"

#include <QDialog>

#include <functional>

class GrilleWidget;
class QPlainTextEdit;

class FenetreSelection : public QDialog {
    Q_OBJECT
public:
    FenetreSelection(ContexteRadiateurs& r, std::string marque, std::string série, std::string longueurMaxi,
                     std::string hauteurMaxi, QWidget* parent = nullptr);

    // Runs after a pick, before this window closes: the browser closes itself.
    std::function<void()> fermeNavigateur = [] {};

    const ÉtatSélection& état() const { return s_; }
    GrilleWidget* grille() const { return grille_; }
    QPlainTextEdit* aide() const { return aide_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void Applique();
    int HauteurAide() const;

    ContexteRadiateurs& r_;
    ÉtatSélection s_;
    GrilleWidget* grille_ = nullptr;
    QPlainTextEdit* aide_ = nullptr;
};
